// Long random play: presses anywhere on whatever the cameras show, random keys held and released,
// saves and loads, for many thousands of frames under several seeds. Nothing may crash, every
// counter must stay a number, and a game that ends is started again.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "state/counters_visit.h"
#include "state/scripted_batsman.h"
#include "state/test_support.h"

namespace game::testing {
namespace {

constexpr rt::Key kKeys[] = {rt::Key::Left,  rt::Key::Right, rt::Key::Up,       rt::Key::Down,
                             rt::Key::NumPlus, rt::Key::Num0, rt::Key::NumSlash, rt::Key::NumStar,
                             rt::Key::W,     rt::Key::E,     rt::Key::S,        rt::Key::D,
                             rt::Key::Space, rt::Key::Ctrl};

void random_input(GameUnderTest& g, std::mt19937_64& rng) {
  std::uniform_int_distribution<int> action(0, 99);
  const int a = action(rng);
  if (a < 30) {
    // A press at a random point of the window, through whatever camera shows it.
    std::uniform_real_distribution<double> wx(0, g.rt().window_width());
    std::uniform_real_distribution<double> wy(0, g.rt().window_height());
    g.ui().press_window(wx(rng), wy(rng));
  } else if (a < 45) {
    g.ui().release();
  } else if (a < 52) {
    const rt::Key k = kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(rng)];
    // Ctrl restarts: keep it rare so the game gets somewhere between restarts.
    if (k == rt::Key::Ctrl && action(rng) > 5) return;
    g.ui().key_down(k);
  } else if (a < 60) {
    g.ui().key_up(kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(rng)]);
  }
}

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
      g.ui().release();
      for (rt::Key k : kKeys) g.ui().key_up(k);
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
