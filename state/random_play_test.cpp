// Long random play: presses anywhere on whatever the cameras show, random keys held and released,
// saves and loads, for many thousands of frames under several seeds. Nothing may crash, every
// counter must stay a number, and a game that ends is started again.
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

#include "core/counters_visit.h"
#include "testing/headless_game.h"
#include "testing/random_input.h"
#include "testing/scripted_batsman.h"

namespace game::testing {
namespace {

class RandomPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, ThousandsOfFramesOfRandomInputNeverBreakTheGame) {
  const std::uint64_t seed = GetParam();
  auto game = std::make_unique<GameUnderTest>(seed);
  std::mt19937_64 rng(seed * 7919);
  int restarts = 0;
  for (int frame = 0; frame < 20000; ++frame) {
    GameUnderTest& g = *game;
    random_input(g, rng);
    g.step();
    if (g.rt().ended()) {  // the exit button: start a new game, as a player would
      game = std::make_unique<GameUnderTest>(seed + static_cast<std::uint64_t>(++restarts));
      continue;
    }
    if (frame % 997 == 0) {
      Counters& c = g.c();
      c.visit([&](const std::string& name, double& v) {
        ASSERT_TRUE(std::isfinite(v)) << name << " at frame " << frame;
      });
      ASSERT_LE(g.rt().instances().size(), 2000u) << "instances pile up";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 2u, 3u));

// Matches played on the field with random presses and keys mixed in: steps of the batsman, the spin
// slider, switches between the menus and the field, stray taps, now and then a restart.
class RandomMatchPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomMatchPlay, MatchesWithStrayInputNeverBreakTheGame) {
  const std::uint64_t seed = GetParam();
  std::mt19937_64 rng(seed * 104729);
  auto game = std::make_unique<GameUnderTest>(seed);
  start_team_match(*game, 5, seed);
  auto batsman = std::make_unique<ScriptedBatsman>(*game, seed);
  int matches = 1;
  for (int turn = 0; turn < 30000; ++turn) {
    GameUnderTest& g = *game;
    if (std::uniform_int_distribution<int>(0, 99)(rng) < 4) {
      random_input(g, rng);
      g.step();
    } else {
      release_everything(g);
      const MatchReport r = batsman->play_match(1);
      ASSERT_FALSE(r.stuck) << "a delivery never ended, seed " << seed;
      if (r.ended || g.first("object37")->x == 320) {  // over, or started again: a new match
        batsman.reset();
        g.step(3);
        start_team_match(g, 5, seed + static_cast<std::uint64_t>(++matches));
        batsman = std::make_unique<ScriptedBatsman>(g, seed + static_cast<std::uint64_t>(matches));
      }
    }
    // Stray input never carries an innings past its end.
    const Counters& c = g.c();
    ASSERT_LE(c.wicket_health, 10) << "seed " << seed << ", turn " << turn;
    ASSERT_LE(c.ball_score, 6) << "seed " << seed << ", turn " << turn;
    if (g.rt().ended()) {
      batsman.reset();
      game = std::make_unique<GameUnderTest>(seed + 1000 + static_cast<std::uint64_t>(++matches));
      start_team_match(*game, 5, seed);
      batsman = std::make_unique<ScriptedBatsman>(*game, seed);
    }
  }
  Counters& c = game->c();
  c.visit([&](const std::string& name, double& v) { ASSERT_TRUE(std::isfinite(v)) << name; });
  EXPECT_GE(matches, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomMatchPlay, ::testing::Values(5u, 6u, 7u));

}  // namespace
}  // namespace game::testing
