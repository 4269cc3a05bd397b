// The game in a window. Options for smoke runs: --frames N stops after N frames, --screenshot FILE
// writes the last picture, --seed N makes the dice repeat.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "platform/runtime.h"
#include "platform/window.h"
#include "game/install.h"

namespace {

// The whole text must be one number that fits T: "12x", "" and "+5" fail, and so does "-1" for the
// unsigned seed. "12x" still stores 12 before it fails, so callers must give up on false and not
// read the result.
template <class T>
bool parse_number(std::string_view s, T& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size();
}

int usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--frames N] [--screenshot FILE.png] [--seed N] [--scale N]\n", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  rt::WindowOptions options;
  std::uint64_t seed = std::random_device{}();
  // random_device gives 32 bits a call here, so two draws fill the high and the low half of the
  // seed.
  seed = (seed << 32) ^ std::random_device{}();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that comes last without its value matches no branch below and ends in the usage
    // text with exit code 2.
    const bool has_value = i + 1 < argc;
    if (arg == "--frames" && has_value) {
      if (!parse_number(argv[++i], options.max_frames) || options.max_frames < 0) return usage(argv[0]);
    } else if (arg == "--screenshot" && has_value) {
      options.screenshot = argv[++i];
    } else if (arg == "--seed" && has_value) {
      if (!parse_number(argv[++i], seed)) return usage(argv[0]);
    } else if (arg == "--scale" && has_value) {
      if (!parse_number(argv[++i], options.scale) || options.scale < 1) return usage(argv[0]);
    } else {
      return usage(argv[0]);
    }
  }

  rt::Runtime runtime(rt::Paths::from_environment(), seed);
  game::install(runtime);
  runtime.start();
  return rt::run_window(runtime, options);
}
