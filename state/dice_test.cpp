// The dice innings: the odds of a ball and the timers that switch and stop with the wickets.
#include <gtest/gtest.h>

#include "core/counters.h"
#include "state/dice.h"
#include "testing/match_steps.h"

namespace game::testing {
namespace {

struct Rates { double runs_per_ball, wicket_rate; };

Rates sample(GameUnderTest& g, const DiceRow& row, int balls) {
  long runs = 0, wickets = 0;
  for (int i = 0; i < balls; ++i) {
    const BallOutcome o = throw_dice(g.rt(), row);
    runs += runs_of(o);
    wickets += o == BallOutcome::Wicket;
  }
  return {static_cast<double>(runs) / balls, static_cast<double>(wickets) / balls};
}

TEST(Dice, TheComputersTopOrderScoresAboutARunABallAndLosesAWicketEvery53) {
  GameUnderTest g(7);
  const Rates r = sample(g, dice_innings(DiceSide::Computer).early, 400000);
  EXPECT_NEAR(r.runs_per_ball, 1.007, 0.01);
  EXPECT_NEAR(1 / r.wicket_rate, 53, 2.5);
}

TEST(Dice, EachRowGivesTheOddsOfItsChain) {
  // Expected runs per ball and wickets per ball from the chain of dice.
  auto expected = [](const DiceRow& d) {
    const int dice[] = {d.one, d.two, d.three, d.four, d.six, d.wicket};
    const int runs[] = {1, 2, 3, 4, 6, 0};
    double miss = 1, mean = 0, wicket = 0;
    for (int k = 0; k < 6; ++k) {
      const double hit = miss / dice[k];
      mean += hit * runs[k];
      if (k == 5) wicket = hit;
      miss -= hit;
    }
    return Rates{mean, wicket};
  };
  GameUnderTest g(11);
  for (const DiceInnings& innings : kDiceInnings) {
    for (const DiceRow& row : {innings.early, innings.late}) {
      const Rates want = expected(row);
      const Rates got = sample(g, row, 200000);
      EXPECT_NEAR(got.runs_per_ball, want.runs_per_ball, 0.015);
      EXPECT_NEAR(got.wicket_rate, want.wicket_rate, 0.002);
    }
  }
}

// A bare instance to tick the dice on: no handlers of its own get in the way.
rt::Instance& ticker(GameUnderTest& g) { return g.rt().create("uchoose", 0, 0); }

TEST(Dice, TheSixthWicketSwitchesToTheTailEndOdds) {
  GameUnderTest g(3);
  rt::Instance& self = ticker(g);
  g.c().opwk_score = 5;
  for (int ball = 0; ball < 2000 && g.c().opwk_score == 5; ++ball) {
    simulate_ball(g.rt(), self, DiceSide::Computer, 0);
    if (g.c().opwk_score == 5) {
      EXPECT_EQ(self.timers[0], 2);
      EXPECT_EQ(self.timers[1], 0);
    }
  }
  ASSERT_EQ(g.c().opwk_score, 6);
  EXPECT_EQ(self.timers[0], 0);
  EXPECT_EQ(self.timers[1], 2);
}

TEST(Dice, TheTenthWicketStopsTheDiceInTheSameTick) {
  GameUnderTest g(5);
  rt::Instance& self = ticker(g);
  g.c().banwk_score = 9;
  double balls = 0;
  while (g.c().banwk_score == 9 && balls < 2000) {
    simulate_ball(g.rt(), self, DiceSide::UserSide, 1);
    balls += 1;
    EXPECT_EQ(g.c().bandel_score, balls);  // every tick is a ball; the over is rolled elsewhere
    if (g.c().banwk_score == 9) {
      EXPECT_EQ(self.timers[1], 2);
    }
  }
  ASSERT_EQ(g.c().banwk_score, 10);
  EXPECT_EQ(self.timers[0], 0);
  EXPECT_EQ(self.timers[1], 0);
}

TEST(Dice, ThePartnerBowlsEveryFiftyFrames) {
  GameUnderTest g(5);
  rt::Instance& self = ticker(g);
  simulate_ball(g.rt(), self, DiceSide::Partner, 0);
  EXPECT_EQ(self.timers[0] + self.timers[1], 50);
}

}  // namespace
}  // namespace game::testing
