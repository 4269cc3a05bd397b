// Preloaded into a program (LD_PRELOAD) to note when it first presents a frame: the first call of
// SDL_RenderPresent writes the monotonic clock, in nanoseconds, to the file FIRST_PRESENT_FILE names.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool noted = false;
  real(renderer);
  if (noted) return;
  noted = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (const char* path = std::getenv("FIRST_PRESENT_FILE")) {
    if (std::FILE* f = std::fopen(path, "w")) {
      std::fprintf(f, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
      std::fclose(f);
    }
  }
}
