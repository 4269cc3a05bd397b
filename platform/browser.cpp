// Opens a web address with xdg-open, started directly (no shell) with the address as one argument.
#include "platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

extern char** environ;

namespace rt {

namespace {
bool has_display() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  const std::string_view all = path;
  size_t start = 0;
  std::string candidate;
  while (start <= all.size()) {
    size_t end = all.find(':', start);
    if (end == std::string_view::npos) end = all.size();
    // An empty entry is the current folder.
    const std::string_view dir = end > start ? all.substr(start, end - start) : std::string_view(".");
    candidate.assign(dir);
    candidate += '/';
    candidate += program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}
}  // namespace

bool Browser::open(const std::string& url) {
  opened_.push_back(url);
  if (!enabled_ || !has_display() || !on_path("xdg-open")) return false;
  std::string program = "xdg-open";
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // Reap the opener when it exits, without holding up the game.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace rt
