// Whole five-over team matches played through the buttons and on the field by a scripted batsman
// who taps sectors, sometimes lofts, sometimes leaves the ball and sometimes runs. Every delivery
// must end, the innings must close at its overs, wickets or the chase, the match must end with a
// result, and the user's runs must add up: the card rows hold every run but the wides.
#include <gtest/gtest.h>
#include <numeric>

#include "testing/match_steps.h"
#include "testing/scripted_batsman.h"

namespace game::testing {
namespace {

class FiveOverMatch : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FiveOverMatch, EveryDeliveryEndsAndTheMatchAddsUp) {
  const std::uint64_t seed = GetParam();
  GameUnderTest g(seed);
  ASSERT_TRUE(start_team_match(g, 5, seed));
  ASSERT_EQ(g.c().ovsel_score, 5);
  ASSERT_EQ(g.first("object37")->x, 320 + 640 * 2) << "on the scoreboard";

  ScriptedBatsman batsman(g, seed);
  const MatchReport r = batsman.play_match(60000);
  ASSERT_FALSE(r.stuck) << "a delivery never ended";
  ASSERT_TRUE(r.ended) << "the match never finished; state " << button_state(g);

  const Counters& c = g.c();
  const double card_runs =
      std::accumulate(c.batting_card_runs.begin(), c.batting_card_runs.end(), 0.0);
  EXPECT_EQ(c.usc_score, card_runs) << "every run the user scored stands on a card row";
  EXPECT_EQ(c.bansc_score, card_runs + r.wides) << "the side's total is its rows plus the wides";
  EXPECT_GT(r.deliveries, 6);
  // The user's innings closed at its overs, its ten wickets or a won chase.
  EXPECT_TRUE(c.banov_score == 5 || c.banwk_score == 10 || c.bansc_score > c.opsc_score)
      << c.banov_score << " overs, " << c.banwk_score << " wickets";
  // So did the computer's.
  EXPECT_TRUE(c.opov_score == 5 || c.opwk_score == 10 || c.opsc_score > c.bansc_score);
  rt::Instance* b = action_button(g);
  ASSERT_NE(b, nullptr);
  g.step();
  g.click(b->x, b->y);  // the match end: interstitial, then the restart 5 frames later
  g.step(6);
  EXPECT_EQ(g.c().matchno_score, 1) << "outside the world cup the game starts again";
  EXPECT_EQ(g.c().score_health, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FiveOverMatch, ::testing::Values(11u, 22u, 33u, 44u));

}  // namespace
}  // namespace game::testing
