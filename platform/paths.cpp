// Where the game keeps its files: $XDG_DATA_HOME/cricket, else ~/.local/share/cricket.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/runtime.h"

namespace rt {

namespace {
std::string home_dir() {
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return ".";
}
}  // namespace

Paths Paths::from_environment(const std::string& app_name) {
  Paths p;
  // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') {
    p.data_dir = std::string(x) + "/" + app_name;
  } else {
    p.data_dir = home_dir() + "/.local/share/" + app_name;
  }
  return p;
}

}  // namespace rt
