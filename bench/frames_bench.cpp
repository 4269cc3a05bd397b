// How fast the game runs: headless frames after the opening, one frame rendered to a picture against
// a plain fill of the same buffer, the time from an empty runtime to the first drawn frame (cold and
// warm), frames with a ball in play, a whole match, and the contact phase with crowds of instances
// that touch their own type. Each benchmark is short.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/self_contacts.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "testing/scripted_batsman.h"
#include "testing/headless_game.h"

namespace {

// The start-up scene has played its opening after this many frames.
constexpr int kOpeningFrames = 110;

using Game = game::testing::GameUnderTest;  // a whole game, headless, started, in a fresh data folder

void BM_HeadlessFrame(benchmark::State& state) {
  Game g(1);
  g.step(kOpeningFrames);
  for (auto _ : state) g.step(1);
  state.SetItemsProcessed(state.iterations());  // items per second = frames per second
}
BENCHMARK(BM_HeadlessFrame)->MinTime(0.2);

void BM_RenderFrame(benchmark::State& state) {
  Game g(1);
  g.step(kOpeningFrames);
  rt::Canvas canvas(g.rt().window_width(), g.rt().window_height());
  for (auto _ : state) {
    canvas.clear({0, 0, 0, 255});
    g.rt().draw(&canvas);
    benchmark::DoNotOptimize(canvas.pixels().data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(0.3);

// What a rendered frame is measured against: a plain fill of a buffer of the same size.
void BM_FillFrameBuffer(benchmark::State& state) {
  rt::Canvas canvas(640, 600);
  std::uint32_t v = 0xff000000u;
  for (auto _ : state) {
    std::fill(canvas.pixels().begin(), canvas.pixels().end(), v++);
    benchmark::DoNotOptimize(canvas.pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillFrameBuffer)->Unit(benchmark::kMillisecond)->MinTime(0.3);

// A frame that runs and draws, as the window does 30 times a second.
void BM_RunAndRenderFrame(benchmark::State& state) {
  Game g(1);
  g.step(kOpeningFrames);
  rt::Canvas canvas(g.rt().window_width(), g.rt().window_height());
  for (auto _ : state) {
    canvas.clear({0, 0, 0, 255});
    g.rt().frame(&canvas);
    benchmark::DoNotOptimize(canvas.pixels().data());
  }
}
BENCHMARK(BM_RunAndRenderFrame)->Unit(benchmark::kMillisecond)->MinTime(0.3);

void first_drawn_frame() {
  Game g(1);
  rt::Canvas canvas(g.rt().window_width(), g.rt().window_height(), {0, 0, 0, 255});
  g.rt().frame(&canvas);
  benchmark::DoNotOptimize(canvas.pixels().data());
}

// Warm: the fonts are open and the strings drawn before are kept from the iteration before.
void BM_ConstructionToFirstDrawnFrame(benchmark::State& state) {
  first_drawn_frame();
  for (auto _ : state) first_drawn_frame();
}
BENCHMARK(BM_ConstructionToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Cold, as the start of the program: every font closed and every drawn string forgotten first.
void BM_ColdFirstDrawnFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    rt::text::clear_cache();
    state.ResumeTiming();
    first_drawn_frame();
  }
}
BENCHMARK(BM_ColdFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Headless frames while a ball is in play, with the scripted batsman bowling, tapping and running
// through one match after another. Only those frames are timed and counted: the scoreboard, the
// dice and the batsman's own choices between frames are not. in_play_fps is frames over their time.
void BM_DeliveryInPlay(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::uint64_t seed = 7;
  auto g = std::make_unique<game::testing::GameUnderTest>(seed);
  game::testing::start_team_match(*g, 50, seed);
  auto batsman = std::make_unique<game::testing::ScriptedBatsman>(*g, seed);
  const rt::TypeId ball = g->type("ball");
  std::int64_t frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    const bool in_play = g->rt().count(ball) > 0;
    const std::int64_t before = g->rt().frame_number();
    const auto t0 = Clock::now();
    const game::testing::MatchReport r = batsman->play_match(1);
    if (in_play) {
      seconds += std::chrono::duration<double>(Clock::now() - t0).count();
      frames += g->rt().frame_number() - before;
    }
    if (r.ended || r.stuck) {
      state.PauseTiming();
      batsman.reset();
      g = std::make_unique<game::testing::GameUnderTest>(++seed);
      game::testing::start_team_match(*g, 50, seed);
      batsman = std::make_unique<game::testing::ScriptedBatsman>(*g, seed);
      state.ResumeTiming();
    }
  }
  state.counters["in_play_frames"] = static_cast<double>(frames);
  state.counters["in_play_fps"] = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
  state.counters["us_per_in_play_frame"] = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_DeliveryInPlay)->MinTime(0.3);

// A whole five-over team match, headless: the set-up, the computer's dice innings and the user's on
// the field, played by the scripted batsman.
void BM_FiveOverMatch(benchmark::State& state) {
  std::int64_t frames = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    game::testing::GameUnderTest g(seed);
    game::testing::start_team_match(g, 5, seed);
    game::testing::ScriptedBatsman batsman(g, seed++);
    frames += batsman.play_match(60000).frames;
  }
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_FiveOverMatch)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// n instances of one type that touches its own type: the frame grows with n, not with n * n.
void BM_SelfContacts(benchmark::State& state) {
  bench::SelfContacts scene(static_cast<int>(state.range(0)));
  scene.step(2);
  for (auto _ : state) scene.step(1);
  state.counters["pairs_a_frame"] = static_cast<double>(scene.pairs_last_frame());
}
BENCHMARK(BM_SelfContacts)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

}  // namespace

BENCHMARK_MAIN();
