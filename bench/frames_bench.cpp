// How fast the game runs: headless frames after the opening, one frame rendered to a picture, and
// the time from an empty runtime to the first drawn frame. Each benchmark is short.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/canvas.h"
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

void BM_ConstructionToFirstDrawnFrame(benchmark::State& state) {
  for (auto _ : state) {
    Game g(1);
    rt::Canvas canvas(g.rt().window_width(), g.rt().window_height(), {0, 0, 0, 255});
    g.rt().frame(&canvas);
    benchmark::DoNotOptimize(canvas.pixels().data());
  }
}
BENCHMARK(BM_ConstructionToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Headless frames while a ball is in play, with the scripted batsman bowling, tapping and running
// through one match after another; frames without a ball (the scoreboard, the dice) are not counted.
void BM_DeliveryInPlay(benchmark::State& state) {
  std::uint64_t seed = 7;
  auto g = std::make_unique<game::testing::GameUnderTest>(seed);
  game::testing::start_team_match(*g, 50, seed);
  auto batsman = std::make_unique<game::testing::ScriptedBatsman>(*g, seed);
  const rt::TypeId ball = g->type("ball");
  std::int64_t frames = 0;
  for (auto _ : state) {
    const bool in_play = g->rt().count(ball) > 0;
    const std::int64_t before = g->rt().frame_number();
    const game::testing::MatchReport r = batsman->play_match(1);
    if (in_play) frames += g->rt().frame_number() - before;
    if (r.ended || r.stuck) {
      state.PauseTiming();
      batsman.reset();
      g = std::make_unique<game::testing::GameUnderTest>(++seed);
      game::testing::start_team_match(*g, 50, seed);
      batsman = std::make_unique<game::testing::ScriptedBatsman>(*g, seed);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(frames);  // items per second = frames per second with a ball in play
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

}  // namespace

BENCHMARK_MAIN();
