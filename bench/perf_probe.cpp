// The figures `make perf` prints, one scenario a run: instruction counts are read by callgrind from
// the region each scenario marks (collection is switched on only around it), times and peak memory
// are measured here. Run it bare for times, under callgrind for instructions (scripts/perf.sh).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PROBE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define PROBE_COLLECT() ((void)0)
#endif

#include "bench/self_contacts.h"
#include "platform/canvas.h"
#include "testing/scripted_batsman.h"
#include "testing/headless_game.h"

namespace {

using Game = game::testing::GameUnderTest;
using Clock = std::chrono::steady_clock;
constexpr int kOpeningFrames = 110;

// Collection (under callgrind) is on while one of these lives.
struct Collect {
  Collect() { PROBE_COLLECT(); }
  ~Collect() { PROBE_COLLECT(); }
  Collect(const Collect&) = delete;
  Collect& operator=(const Collect&) = delete;
};

double seconds_since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

struct Spread {
  double median = 0, low = 0, high = 0;
};
Spread spread_of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return {};
  return {v[v.size() / 2], v.front(), v.back()};
}

long peak_rss_kb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Headless frames of the start-up scene once its opening has played.
int startup(int frames) {
  Game g(1);
  g.step(kOpeningFrames);
  {
    Collect on;
    g.step(frames);
  }
  std::printf("frames %d\n", frames);
  return 0;
}

// Headless frames of team matches played by the scripted batsman; only the frames that begin with a
// ball in play are collected.
int in_play(int frames) {
  std::uint64_t seed = 7;
  int counted = 0;
  while (counted < frames) {
    Game g(seed);
    game::testing::start_team_match(g, 5, seed);
    game::testing::ScriptedBatsman batsman(g, seed);
    const rt::TypeId ball = g.type("ball");
    while (counted < frames) {
      const bool live = g.rt().count(ball) > 0;
      const std::int64_t before = g.rt().frame_number();
      game::testing::MatchReport r;
      if (live) {
        Collect on;
        r = batsman.play_match(1);
      } else {
        r = batsman.play_match(1);
      }
      if (live) counted += static_cast<int>(g.rt().frame_number() - before);
      if (r.ended || r.stuck) break;
    }
    ++seed;
  }
  std::printf("frames %d\n", counted);
  return 0;
}

// The start-up scene drawn into a 640 x 600 picture; under callgrind, the drawing of `frames`
// pictures, bare, the time of a picture against a plain fill of the same buffer in the same run.
int render(int frames) {
  Game g(1);
  g.step(kOpeningFrames);
  rt::Canvas canvas(g.rt().window_width(), g.rt().window_height());
  g.rt().draw(&canvas);  // paints the sprites' frames once
  {
    Collect on;
    for (int i = 0; i < frames; ++i) g.rt().draw(&canvas);
  }
  std::vector<double> draw_t, fill_t;
  auto& px = canvas.pixels();
  for (int rep = 0; rep < 15; ++rep) {
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) g.rt().draw(&canvas);
    draw_t.push_back(seconds_since(t0) / frames);
    t0 = Clock::now();
    for (int i = 0; i < frames; ++i) {
      std::fill(px.begin(), px.end(), 0xff000000u + static_cast<std::uint32_t>(i));
      asm volatile("" : : "r"(px.data()) : "memory");
    }
    fill_t.push_back(seconds_since(t0) / frames);
  }
  const Spread d = spread_of(draw_t), f = spread_of(fill_t);
  std::vector<double> ratio;
  for (size_t i = 0; i < draw_t.size(); ++i) ratio.push_back(draw_t[i] / fill_t[i]);
  const Spread r = spread_of(ratio);
  std::printf("frames %d\n", frames);
  std::printf("render_ms %.3f %.3f %.3f\n", d.median * 1e3, d.low * 1e3, d.high * 1e3);
  std::printf("fill_ms %.4f %.4f %.4f\n", f.median * 1e3, f.low * 1e3, f.high * 1e3);
  std::printf("ratio %.1f %.1f %.1f\n", r.median, r.low, r.high);
  return 0;
}

// From an empty runtime to the first drawn frame, in a process that has drawn nothing before.
int first_frame() {
  const auto t0 = Clock::now();
  {
    Collect on;
    Game g(1);
    rt::Canvas canvas(g.rt().window_width(), g.rt().window_height(), {0, 0, 0, 255});
    g.rt().frame(&canvas);
  }
  std::printf("cold_ms %.2f\n", seconds_since(t0) * 1e3);
  return 0;
}

// Five-over matches played headless with every frame drawn, as a window would; peak memory after
// each one.
int memory(int matches) {
  long after_first = 0;
  for (int m = 0; m < matches; ++m) {
    Game g(static_cast<std::uint64_t>(m + 1));
    rt::Canvas canvas(g.rt().window_width(), g.rt().window_height(), {0, 0, 0, 255});
    g.ui().draw_every_frame(&canvas);
    game::testing::start_team_match(g, 5, static_cast<std::uint64_t>(m + 1));
    game::testing::ScriptedBatsman batsman(g, static_cast<std::uint64_t>(m + 1));
    const auto report = batsman.play_match(60000);
    const long rss = peak_rss_kb();
    if (m == 0) after_first = rss;
    std::printf("match %d frames %d peak_rss_mb %.1f added_mb %.1f sprite_cache_mb %.1f\n", m + 1, report.frames,
                static_cast<double>(rss) / 1024.0, static_cast<double>(rss - after_first) / 1024.0,
                static_cast<double>(g.rt().sprites().painted_bytes()) / (1024.0 * 1024.0));
  }
  return 0;
}

// n instances of a type that touches its own type, moving; the contact phase's frames.
int contacts(int n, int frames) {
  bench::SelfContacts scene(n);
  scene.step(2);
  {
    Collect on;
    scene.step(frames);
  }
  std::vector<double> t;
  for (int rep = 0; rep < 7; ++rep) {
    const auto t0 = Clock::now();
    scene.step(frames);
    t.push_back(seconds_since(t0) / frames);
  }
  const Spread s = spread_of(t);
  std::printf("frames %d\n", frames);
  std::printf("contacts %d pairs_a_frame %lld frame_ms %.3f %.3f %.3f\n", n, scene.pairs_last_frame(),
              s.median * 1e3, s.low * 1e3, s.high * 1e3);
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: cricket_perf startup FRAMES | in-play FRAMES | render FRAMES | first-frame |\n"
               "                    memory MATCHES | contacts N FRAMES\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string_view what = argv[1];
  auto arg = [&](int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; };
  if (what == "startup") return startup(arg(2, 300));
  if (what == "in-play") return in_play(arg(2, 1000));
  if (what == "render") return render(arg(2, 10));
  if (what == "first-frame") return first_frame();
  if (what == "memory") return memory(arg(2, 2));
  if (what == "contacts") return contacts(arg(2, 1600), arg(3, 20));
  return usage();
}
