/*
 * Starts runs by key and by button and follows them to the stop, checking places, poses and the
 * run score. A case that expects a run must call ball_was_hit first, because start_run does
 * nothing until a wide zone shows the blank sprite. After that the hidden runner's x carries the
 * run: both batsmen take their y from it, and its contact with the stop sends it home and adds the
 * run.
 */
#include <gtest/gtest.h>

#include "batting/test_fixture.h"
#include "core/screens.h"

namespace game::testing {
namespace {

namespace L = batting_layout;

struct Running : BattingGame {
  Running() {
    show_field_view(rt());
    step();
  }
  rt::Instance& runner() { return *first("runner"); }
  rt::Instance& partner() { return *first("non_striker"); }
  // Numpad plus, for one frame.
  void run_key() { ui().tap_key(rt::Key::NumPlus); }
};

// Frames from the key to the completed run: the runner covers the run's length at 3 a frame.
constexpr int kFramesPerRun = static_cast<int>(L::kRunLength / L::kRunSpeed);

TEST(StartRun, NothingHappensBeforeTheBallIsHit) {
  Running g;
  const rt::SpriteId pose = g.batsman().sprite;
  g.run_key();
  // place_instances does not create this button, so the test puts it up itself.
  g.rt().create("butt_run", kStripButton.x, kStripButton.y);
  g.click(kStripButton.x, kStripButton.y);
  g.step(kFramesPerRun);
  EXPECT_EQ(g.runner().hspeed, 0);
  EXPECT_EQ(g.runner().x, L::kRunnerRestX);
  EXPECT_EQ(g.c().run_score, 0);
  EXPECT_EQ(g.batsman().sprite, pose);
  EXPECT_EQ(g.batsman().x, kBatsmanRest.x);
}

TEST(StartRun, ARunCarriesBothBatsmenDownThePitchAndCountsAtTheStop) {
  Running g;
  g.ball_was_hit();
  g.run_key();
  EXPECT_EQ(g.runner().hspeed, 3);
  EXPECT_TRUE(g.shows(g.batsman(), "ban_run1"));
  EXPECT_DOUBLE_EQ(g.batsman().image_index, 20.5) << "from frame 20, one frame of motion on";
  EXPECT_TRUE(g.shows(g.partner(), "ban_run2"));
  EXPECT_EQ(g.batsman().x, L::kBatsmanRunX);
  EXPECT_EQ(g.partner().x, L::kNonStrikerRunX);

  // The key press used one frame, so this ends on frame 44 of 45: the runner has gone 132 pixels,
  // and its edge is still 1.5 short of the stop.
  g.step(kFramesPerRun - 2);
  // Each batsman stands as far from his rest as the runner stood from its rest when he was placed.
  const double run = g.runner().xprevious - L::kRunnerRestX;
  // With the runner at 623 before its last move, run is 129: the batsman stands at 2514 and his
  // partner at 2456.
  EXPECT_EQ(g.batsman().y, kBatsmanRest.y + run);
  EXPECT_EQ(g.partner().y, L::kNonStrikerRestY - run);
  EXPECT_GT(run, L::kRunLength - 10) << "the batsman is nearly at the end of his run";
  // The zones were placed before the batsman took this frame's y: they lag one step behind him.
  EXPECT_EQ(g.zone(Shot::Str).y, g.batsman().y - L::kRunSpeed + shot_info(Shot::Str).dy);
  EXPECT_EQ(g.c().run_score, 0) << "a run under way is not counted";

  g.step();
  EXPECT_EQ(g.c().run_score, 1);
  EXPECT_EQ(g.runner().x, L::kRunnerRestX);
  EXPECT_EQ(g.runner().hspeed, 0);
  EXPECT_TRUE(g.shows(g.batsman(), "ban_run1_st"));
  EXPECT_TRUE(g.shows(g.partner(), "ban_run2_st"));
  // The partner's y is set in his step, before the contact sent the runner home, so the return to
  // rest shows one frame later.
  g.step();
  EXPECT_EQ(g.batsman().y, kBatsmanRest.y);
  EXPECT_EQ(g.partner().y, L::kNonStrikerRestY);
  g.snapshot("batting_after_run");
}

TEST(StartRun, AKeyDuringARunGivesNoSecondRunAndRunsFollowOneAnother) {
  Running g;
  g.ball_was_hit();
  g.run_key();
  g.step(10);
  // A second press only sets the same speed again; the runner keeps its x, so the run neither
  // restarts nor counts twice.
  g.run_key();
  EXPECT_EQ(g.runner().hspeed, 3);
  g.step(kFramesPerRun);
  EXPECT_EQ(g.c().run_score, 1) << "one run for two presses";
  g.run_key();
  g.step(kFramesPerRun);
  g.run_key();
  g.step(kFramesPerRun);
  EXPECT_EQ(g.c().run_score, 3);
}

TEST(StartRun, TheRunButtonStartsARunAndItsFaceShowsIt) {
  Running g;
  g.ball_was_hit();
  g.rt().create("butt_run", kStripButton.x, kStripButton.y);
  g.step();
  rt::Instance& button = *g.first("butt_run");
  EXPECT_TRUE(g.shows(button, "sprite485"));
  g.click(kStripButton.x, kStripButton.y);
  EXPECT_EQ(g.runner().hspeed, 3);
  // The face is chosen in the button's own step from the runner's speed, so it needs a frame after
  // the click.
  g.step();
  EXPECT_TRUE(g.shows(button, "rundub"));
  g.step(kFramesPerRun / 2);
  g.snapshot("batting_running");
  g.step(kFramesPerRun);
  EXPECT_TRUE(g.shows(button, "sprite485"));
  EXPECT_EQ(g.c().run_score, 1);
}

TEST(StartRun, ALeftHanderRunsUnmirroredAndStandsMirrored) {
  Running g;
  g.c().plrstl_score = 2;
  g.ball_was_hit();
  g.run_key();
  EXPECT_DOUBLE_EQ(g.batsman().image_xscale, 0.7);
  EXPECT_DOUBLE_EQ(g.partner().image_xscale, 0.7);
  g.step(kFramesPerRun);
  // The negative scale mirrors the figure; it comes with the standing pose that run_complete
  // applies.
  EXPECT_DOUBLE_EQ(g.batsman().image_xscale, -0.7);
  EXPECT_DOUBLE_EQ(g.partner().image_xscale, 0.7);
}

TEST(StartRun, WithNoStrikerMarkedARunStillCounts) {
  Running g;
  g.c().plrstl_score = 0;
  g.ball_was_hit();
  g.run_key();
  EXPECT_TRUE(g.shows(g.batsman(), "ban_run1"));
  g.step(kFramesPerRun);
  EXPECT_EQ(g.c().run_score, 1);
  // start_run also shows the running pose directly, without the team kit, but run_complete relies
  // on the kit alone, so the running pose stays.
  EXPECT_TRUE(g.shows(g.batsman(), "ban_run1")) << "no standing pose without a hand";
}

}  // namespace
}  // namespace game::testing
