// Closing the window ends the process quickly. Starts the game (the program named on the command
// line) on SDL's dummy drivers, lets it run, then sends SIGTERM, which SDL turns into the same quit
// event as the window's close button, and times the process's end.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLimit = std::chrono::milliseconds(250);

// Whether the process has a handler for SIGTERM yet (SDL installs one when it starts).
bool catches_sigterm(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAME\n", argv[0]);
    return 2;
  }
  // The leak checker of a sanitizer build would be timed with the exit; other tests run it.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  char* child_argv[] = {argv[1], nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[1], nullptr, nullptr, child_argv, environ) != 0) {
    std::perror("could not start the game");
    return 1;
  }
  const auto started = Clock::now();
  while (!catches_sigterm(pid)) {
    if (Clock::now() - started > std::chrono::seconds(30) || waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "the game never came up\n");
      kill(pid, SIGKILL);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // frames run, sounds are made and play
  const auto asked = Clock::now();
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "the game did not exit cleanly (status %d)\n", status);
    return 1;
  }
  std::printf("closed in %lld ms\n", static_cast<long long>(took.count()));
  if (took > kLimit) {
    std::fprintf(stderr, "closing took %lld ms, more than %lld\n", static_cast<long long>(took.count()),
                 static_cast<long long>(kLimit.count()));
    return 1;
  }
  return 0;
}
