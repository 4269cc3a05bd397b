// The next-delivery press, the bowl request, the run-up, the release, the two-player stages and
// the pace needle and spin slider, through real frames.
#include <algorithm>
#include <gtest/gtest.h>

#include "delivery/routines.h"
#include "delivery/test_fixture.h"

namespace game::testing {
namespace {

namespace L = delivery_layout;

// No step() follows bowl(), so its own frame must already have used up the request, set the bowler
// moving at -2 and put him in the run-up pose.
TEST(NextBall, PressStartsTheRunUpInTheFrameOfThePress) {
  FieldGame g;
  g.bowl();
  EXPECT_EQ(g.count("object183"), 0);
  EXPECT_EQ(g.count("object193"), 0);
  EXPECT_EQ(g.count("butt_loft"), 1);
  EXPECT_NEAR(g.bowler().vspeed, -2, 1e-9);
  EXPECT_TRUE(g.shows("bowler", "ban_bow"));
}

TEST(NextBall, RequestWaitsUntilTheAimPointTouchesIt) {
  FieldGame g;
  // With the aim point this far away the request cannot be touched, so it must outlast the five
  // frames while the bowler stands still.
  g.marker().jump_to(5000, 5000);
  g.bowl();
  g.step(5);
  EXPECT_EQ(g.count("object193"), 1);
  EXPECT_EQ(g.bowler().vspeed, 0);
  g.marker().jump_to(L::kMarkerX, L::kMarkerY);
  g.step();
  EXPECT_EQ(g.count("object193"), 0);
  EXPECT_NEAR(g.bowler().vspeed, -2, 1e-9);
}

TEST(NextBall, FurtherRequestDuringTheRunUpRestartsPosesAndClearsTheLoft) {
  FieldGame g;
  g.bowl();
  g.step(10);
  const double y = g.bowler().y;
  g.rt().create(g.type("object32"), 0, 0);
  g.rt().create(g.type("object193"), kFieldCorner.x, kFieldCorner.y);
  g.step();
  EXPECT_EQ(g.count("object32"), 0);
  EXPECT_EQ(g.count("object193"), 0);
  EXPECT_NEAR(g.bowler().vspeed, -2, 1e-9);
  // The y is exactly one frame's travel at -2 from where he was, so the second request restarts
  // the pose without sending him back to his mark.
  EXPECT_NEAR(g.bowler().y, y - 2, 1e-9);
  EXPECT_NEAR(g.bowler().image_index, 71, 3);  // the run-up pose started again from frame 71
}

TEST(Release, MakesTheBallAboveTheBowlerAndKeepsTheButtonsOnTheCrease) {
  FieldGame g;
  g.bowl();
  // This is an ASSERT because the next line dereferences the ball pointer, which must not happen
  // when no ball was released.
  ASSERT_TRUE(g.step_until_released());
  rt::Instance& ball = *g.first("ball");
  EXPECT_EQ(ball.x, g.bowler().x);
  EXPECT_EQ(ball.y, g.bowler().y - 26);
  EXPECT_FALSE(ball.visible);
  EXPECT_EQ(g.count("ball_3d"), 1);
  EXPECT_EQ(g.count("butt_run"), 1);
  EXPECT_EQ(g.count("all_and_dir"), 1);
  EXPECT_EQ(g.count("butt_loft"), 0);
  EXPECT_EQ(g.bowler().speed(), 0);
  EXPECT_GT(ball.speed(), 0);

  // Both are removed by hand so that the next frame has to make them again, and a count of 1 also
  // rules out duplicates.
  g.rt().destroy_all(g.type("butt_run"));
  g.rt().destroy_all(g.type("all_and_dir"));
  g.step();
  EXPECT_EQ(g.count("butt_run"), 1);
  EXPECT_EQ(g.count("all_and_dir"), 1);
  EXPECT_TRUE(g.shows("bowler", "ban_bow_rd"));
  EXPECT_EQ(g.bowler().image_index, 0);
  EXPECT_EQ(g.count("ball"), 1);
}

TEST(Release, ReadsThePaceFromTheNeedleAndFlaresOnlyAtTheTop) {
  // Pace is the needle's x less 435: 590 gives 155 and a ball speed of 155 / 12, about 12.92,
  // while 580 gives 145 and about 12.08.
  for (double x : {590.0, 580.0}) {
    SCOPED_TRACE(x);
    FieldGame g;
    g.bowl();
    // The needle is stopped first, otherwise it would sweep away from x during the run-up and the
    // release would read another pace.
    g.needle().hspeed = 0;
    g.needle().x = x;
    ASSERT_TRUE(g.step_until_released());
    EXPECT_EQ(g.c().bspeed_score, x - 435);
    EXPECT_NEAR(g.first("ball")->speed(), (x - 435) / 12, 1e-9);
    EXPECT_EQ(g.count("flare1"), x == 590 ? 1 : 0);
    // One flare can be counted in several of the six frames, so only zero or more than zero means
    // anything here.
    int flares_at_ball = 0;
    for (int i = 0; i < 6; ++i) {
      g.step();
      for (const rt::Effect& e : g.rt().effects())
        if (e.kind == rt::EffectKind::Flare && e.above) ++flares_at_ball;
    }
    if (x == 590) EXPECT_GT(flares_at_ball, 0);
    else EXPECT_EQ(flares_at_ball, 0);
  }
}

TEST(PaceNeedle, SweepsBetweenTheStopsAndTurnsRoundAtEach) {
  FieldGame g;
  double lo = 1e9, hi = -1e9;
  bool turned_at_top = false, turned_back = false;
  // The 120 px between the stops take 12 frames at 10 px a frame, so sixty frames cover several
  // sweeps both ways.
  for (int i = 0; i < 60; ++i) {
    g.step();
    const rt::Instance& n = g.needle();
    lo = std::min(lo, n.x);
    hi = std::max(hi, n.x);
    // Each visit to a stop overwrites its flag, so the last visit decides; visits to 470 count
    // only once 590 has been reached.
    if (n.x == 590) turned_at_top = n.hspeed == -10 && n.image_angle == 180;
    if (n.x == 470 && hi == 590) turned_back = n.hspeed == 10 && n.image_angle == 0;
    bool flare_under = false;
    for (const rt::Effect& e : g.rt().effects())
      if (e.kind == rt::EffectKind::Flare && !e.above && e.y == n.y && e.age == 1) flare_under = true;
    EXPECT_TRUE(flare_under);
  }
  EXPECT_EQ(lo, 470);
  EXPECT_EQ(hi, 590);
  // The lowest pace the needle can give is 470 - 435 = 35, so a released ball never gets a zero or
  // backward speed from it.
  EXPECT_GT(lo - 435, 0);
  EXPECT_TRUE(turned_at_top);
  EXPECT_TRUE(turned_back);
}

TEST(SpinSlider, ArrowsMoveItFivePixelsAFrameAndThePostsTurnItBack) {
  FieldGame g;
  EXPECT_EQ(g.c().spin_score, 350);
  g.ui().key_down(rt::Key::Right);
  // Four held frames at 5 px take the score from 350 to 370, and the frame after the key is
  // released must add nothing.
  g.step(4);
  g.ui().key_up(rt::Key::Right);
  g.step();
  EXPECT_EQ(g.c().spin_score, 370);
  g.ui().key_down(rt::Key::Left);
  double lowest = 1e9;
  for (int i = 0; i < 60; ++i) {
    g.step();
    // The minimum is taken each frame because the slider may already have come back from the post
    // when the loop ends.
    lowest = std::min(lowest, g.first("ball_spin")->x);
  }
  g.ui().key_up(rt::Key::Left);
  EXPECT_GE(lowest, L::kSpinStartX - L::kSpinTrackHalf);
  EXPECT_LE(g.first("ball_spin")->x, 265);
}

TEST(TwoPlayers, EachRequestAdvancesOneStageLineLengthPace) {
  FieldGame g(false);
  g.bowl();  // line: the sweep becomes a fall down the pitch
  EXPECT_EQ(g.marker().hspeed, 0);
  EXPECT_EQ(g.marker().vspeed, 6);
  EXPECT_EQ(g.count("object183"), 1);
  EXPECT_EQ(g.bowler().vspeed, 0);

  g.step(3);
  g.press_field();  // length: the aim point stops and the needle starts
  EXPECT_EQ(g.marker().speed(), 0);
  EXPECT_EQ(g.needle().hspeed, 10);
  EXPECT_EQ(g.count("object183"), 1);

  g.step(4);
  const double x_before = g.needle().x;
  g.press_field();  // pace: the needle's place is the pace, the bowler runs in
  // The needle moves one more 10 px step before the press reads it: from 510, for example, the
  // pace is 520 - 435 = 85. It is read before the needle returns to its start.
  EXPECT_EQ(g.c().bspeed_score, x_before + 10 - 435);
  EXPECT_EQ(g.needle().x, L::kNeedleStartX);
  EXPECT_EQ(g.needle().hspeed, 0);
  EXPECT_NEAR(g.bowler().vspeed, -2, 1e-9);
  EXPECT_EQ(g.count("object183"), 0);

  const double pace = g.c().bspeed_score;
  g.bowl();  // a request during the run-up finds no stage
  EXPECT_EQ(g.count("object183"), 0);
  EXPECT_EQ(g.needle().hspeed, 0);
  EXPECT_NEAR(g.bowler().vspeed, -2, 1e-9);
  ASSERT_TRUE(g.step_until_released());
  EXPECT_EQ(g.c().bspeed_score, pace);  // the release does not read the needle
}

TEST(RunUp, ShakesTheComputersAimThenFixesItInsideTheWalls) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    FieldGame g(true, seed);
    g.step(20);
    EXPECT_EQ(g.marker().x, L::kMarkerX);  // still at its start before the first ball
    EXPECT_EQ(g.marker().y, L::kMarkerY);
    g.bowl();
    bool shaken = false;
    // The frame limit ends the loop if no ball ever appears, so the test fails on the ball count
    // instead of hanging.
    while (g.count("ball") == 0 && g.rt().frame_number() < 400) {
      g.step();
      const rt::Instance& m = g.marker();
      if (std::abs(m.speed() - 10) < 1e-9) shaken = true;
      // The 10 px margin equals one frame's travel at the shaking speed, so the aim may overstep a
      // wall by a single step.
      EXPECT_GE(m.x, L::kAimLeft - 10);
      EXPECT_LE(m.x, L::kAimRight + 10);
      EXPECT_GE(m.y, L::kAimTop - 10);
      EXPECT_LE(m.y, L::kAimBottom + 10);
    }
    EXPECT_TRUE(shaken);
    EXPECT_EQ(g.count("ball"), 1);
    EXPECT_EQ(g.marker().speed(), 0);
  }
}

}  // namespace
}  // namespace game::testing
