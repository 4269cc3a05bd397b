// The least an SDL program does to show a window: open it, present one black frame through the
// window's framebuffer, close it, exit. Its exec-to-exit time is the yardstick of the game's start.
#include <SDL.h>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // no OpenGL probe: the cheapest way
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 600, 0);
  if (!window) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_UpdateWindowSurface(window);
  SDL_PumpEvents();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
