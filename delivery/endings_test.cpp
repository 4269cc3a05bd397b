// The delivery's endings through real frames: the wide, the four and the six, the runs and the run
// out at the bowler's stumps, bowled; and what they share: the over, the wicket and the next batsman,
// the change of strike in both kinds of play, the field put back and the pauses.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

#include "core/places.h"
#include "core/screens.h"
#include "delivery/boundary_rope.h"
#include "delivery/endings_test_fixture.h"
#include "delivery/routines.h"

namespace game::testing {
namespace {

using Pauses = std::vector<int>;

// ---------------------------------------------------------------- the wide

TEST(Wide, TakesTheBallBackFromTheStrikerOnEveryRow) {
  for (int k = 1; k <= 11; ++k) {
    SCOPED_TRACE(k);
    EndingGame g;
    g.seat_batsmen(k, k == 11 ? 10 : k + 1);
    auto& c = g.c();
    c.ball_score = 4;
    c.udel_score = 9;
    c.batting_card_balls[k - 1] = 3;
    c.batting_card_runs[k - 1] = 12;
    c.score_health = 40;
    c.usc_score = 12;
    g.send_ball(kIntoLeftWide.x, kIntoLeftWide.y, "sprite5", kIntoLeftWide.speed, kIntoLeftWide.dir);
    ASSERT_TRUE(g.step_until_ended(5));
    EXPECT_EQ(c.score_health, 41);
    EXPECT_EQ(c.usc_score, 12);
    EXPECT_EQ(c.batting_card_runs[k - 1], 12);
    EXPECT_EQ(c.batting_card_balls[k - 1], 2);
    EXPECT_EQ(c.ball_score, 3);
    EXPECT_EQ(c.udel_score, 8);
  }
}

TEST(Wide, OnTheSixthBallLeavesTheOverOpenWithoutSoundOrPause) {
  EndingGame g;
  g.seat_batsmen(1, 2);
  g.c().ball_score = 6;
  g.c().over_health = 3;
  g.rt().sound().clear_calls();
  g.rt().create(g.type("object33"), 32, 16);
  g.send_ball(kIntoLeftWide.x, kIntoLeftWide.y, "sprite5", kIntoLeftWide.speed, kIntoLeftWide.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(g.c().ball_score, 5);
  EXPECT_EQ(g.c().over_health, 3);
  EXPECT_TRUE(g.field_shown());
  EXPECT_EQ(g.strike().y, card_row_y(1));
  EXPECT_EQ(g.ui().pauses(), Pauses{});
  EXPECT_TRUE(g.rt().sound().calls().empty());
  EXPECT_EQ(g.count("object183"), 1);
  EXPECT_EQ(g.count("object33"), 0);
  EXPECT_TRUE(g.shows("batsman", "ban_pre_rd"));
}

TEST(Wide, TheRightZoneReachesOutToTheRightAndAHitBallCrossesBothFreely) {
  EndingGame g;
  g.send_ball(3160, 2384, "sprite5", 5, 90);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(g.c().score_health, 1);
  // After a hit the zones give no contact: a ball crossing them rolls on.
  rt::Instance& hit = g.hit_ball(3030, 2384, "sprite5", 5, 90);
  g.step(4);
  EXPECT_TRUE(hit.alive);
  EXPECT_EQ(g.c().score_health, 1);
}

TEST(Wide, ABallBetweenAGuidelineAndTheStumpsGoesThroughToTheKeeper) {
  EndingGame g;
  rt::Instance& b = g.send_ball(3050, 2384, "sprite5", 5, 90);
  g.step(3);
  EXPECT_TRUE(b.alive);
  EXPECT_EQ(g.c().score_health, 0);
}

// ---------------------------------------------------------------- the boundary

struct BoundaryCase {
  const char* look;
  int runs;
};

class Boundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(Boundary, ScoresByTheBallsLookToTheStrikersRow) {
  const BoundaryCase& bc = GetParam();
  EndingGame g;
  g.seat_batsmen(4, 2);
  auto& c = g.c();
  c.ball_score = 3;
  c.score_health = 20;
  c.usc_score = 5;
  c.batting_card_runs[3] = 5;
  // Two runs completed and a third under way when the ball reaches the rope.
  c.run_score = 2;
  g.first("runner")->hspeed = 3;
  g.first("runner")->x += 60;
  const bool lofted = bc.runs == 6;
  rt::Instance& b = g.hit_ball(kOverLongOn.x, kOverLongOn.y, bc.look, kOverLongOn.speed, kOverLongOn.dir);
  if (lofted) {
    b.visible = false;
    g.first("object72")->show(g.rt().sprite("sprite84"), 136, 1.135);
  }
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(c.batting_card_runs[3], 5 + bc.runs);
  EXPECT_EQ(c.usc_score, 5 + bc.runs);
  EXPECT_EQ(c.score_health, 20 + bc.runs);
  // The runs run are dropped and the runner is back at rest; the strike and the over stay.
  EXPECT_EQ(c.run_score, 0);
  EXPECT_EQ(g.first("runner")->x, 494);
  EXPECT_EQ(g.first("runner")->hspeed, 0);
  EXPECT_EQ(g.strike().y, card_row_y(4));
  EXPECT_EQ(c.ball_score, 3);
  EXPECT_TRUE(g.field_shown());
  EXPECT_TRUE(g.shows("object72", "sprite85"));
  EXPECT_TRUE(g.played("sound2"));
  EXPECT_EQ(g.ui().pauses(), Pauses{500});
  EXPECT_TRUE(g.shows("batsman", "ban_pre_rd"));
}

INSTANTIATE_TEST_SUITE_P(ByLook, Boundary,
                         ::testing::Values(BoundaryCase{"sprite5", 4}, BoundaryCase{"sprite31", 6},
                                           BoundaryCase{"sprite32", 6}),
                         [](const auto& p) { return std::string(p.param.look); });

// A picture of a four: the camera follows the ball along the ground to the rope.
TEST(Boundary, PictureOfAFourAtTheRope) {
  EndingGame g;
  // Square of the wicket on the off side, where nobody stands deep, 150 px inside the rope.
  const RopePoint rope = rope_point(160 * std::numbers::pi / 180);
  const RopePoint centre = rope_point(0), across = rope_point(std::numbers::pi);
  const double cx = (centre.x + across.x) / 2, cy = (centre.y + across.y) / 2;
  const double reach = std::hypot(rope.x - cx, rope.y - cy);
  const double from_x = rope.x - (rope.x - cx) * 150 / reach, from_y = rope.y - (rope.y - cy) * 150 / reach;
  const double dir = std::atan2(-(rope.y - from_y), rope.x - from_x) * 180 / std::numbers::pi;
  rt::Instance& ball = g.hit_ball(from_x, from_y, "sprite5", 9, dir);
  g.rt().camera("field_view").follow_id = ball.id;
  ASSERT_TRUE(g.step_until([&] { return distance_outside_rope(ball.x, ball.y) > -20; }, 200));
  const rt::Canvas frame = g.ui().render();
  g.snapshot("boundary_four");
  // The ball is in the picture: a red pixel near the middle of the field port, where the camera
  // keeps it.
  bool red = false;
  for (int y = 200; y < 400 && !red; ++y)
    for (int x = 220; x < 420 && !red; ++x) {
      const rt::Rgba p = frame.at(x, y);
      red = p.r > 150 && p.g < 90 && p.b < 90;
    }
  EXPECT_TRUE(red);
  ASSERT_TRUE(g.step_until_ended(20));
  EXPECT_EQ(g.c().score_health, 4);
}

TEST(Boundary, SixOnTheLastBallChangesStrikeClosesTheOverAndWaitsForThePlayButton) {
  EndingGame g;
  g.seat_batsmen(3, 5);
  g.c().ball_score = 6;
  g.c().over_health = 1;
  g.hit_ball(kOverLongOn.x, kOverLongOn.y, "sprite31", kOverLongOn.speed, kOverLongOn.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(g.strike().x, 1300);
  EXPECT_EQ(g.strike().y, card_row_y(5));
  EXPECT_EQ(g.c().over_health, 2);
  EXPECT_EQ(g.c().ball_score, 0);
  EXPECT_TRUE(g.scoreboard_shown());
  EXPECT_TRUE(g.button().visible);
  EXPECT_EQ(g.count("object183"), 1);
  // Within the rows' hand-over time the marker's row is the striker's and the old one the partner's.
  g.step(12);
  EXPECT_EQ(g.row_role(5), "sel_str");
  EXPECT_EQ(g.row_role(3), "sel_strno");

  // The play press returns to the field and adds a second button at the same place.
  show_menu_screen(g.rt(), 2);
  g.step();
  g.click(g.button().x, g.button().y);
  EXPECT_TRUE(g.field_shown());
  EXPECT_FALSE(g.button().visible);
  ASSERT_EQ(g.count("object183"), 2);
  for (rt::Instance* b : g.rt().all(g.type("object183"))) {
    EXPECT_EQ(b->x, kFieldCorner.x);
    EXPECT_EQ(b->y, kFieldCorner.y);
  }
}

TEST(Boundary, FourOnTheLastBallInSingleBatsmanPlayHandsTheStrikeToThePartner) {
  EndingGame g(Play::SingleBatsman);
  rt::Instance& user = g.user_on_strike();
  user.jump_to(1750, 530);
  g.c().ball_score = 6;
  g.hit_ball(kOverLongOn.x, kOverLongOn.y, "sprite5", kOverLongOn.speed, kOverLongOn.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(g.count("object55"), 0);
  ASSERT_EQ(g.count("objerver_nonstrike"), 1);
  EXPECT_EQ(g.first("objerver_nonstrike")->x, 1750);
  EXPECT_EQ(g.first("objerver_nonstrike")->y, 530);
  // No play button in this game: the over only switches to the scoreboard.
  EXPECT_EQ(g.c().over_health, 1);
  EXPECT_TRUE(g.scoreboard_shown());
  EXPECT_FALSE(g.button().visible);
  EXPECT_EQ(g.c().usc_score, 4);
}

// ---------------------------------------------------------------- runs at the bowler's stumps

struct RunsCase {
  double ball_of_over;
  double runs;
  bool strike_changes;
};

class Runs : public ::testing::TestWithParam<RunsCase> {};

TEST_P(Runs, CreditTheStrikerAndChangeStrikeByTheRunsAndTheOver) {
  const RunsCase& rc = GetParam();
  EndingGame g;
  g.seat_batsmen(2, 1);
  auto& c = g.c();
  c.ball_score = rc.ball_of_over;
  c.run_score = rc.runs;
  c.over_health = 4;
  g.rt().create(g.type("object33"), 32, 16);
  g.hit_ball(kToBowlersStumps.x, kToBowlersStumps.y, "sprite5", kToBowlersStumps.speed, kToBowlersStumps.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(c.batting_card_runs[1], rc.runs);
  EXPECT_EQ(c.usc_score, rc.runs);
  EXPECT_EQ(c.score_health, rc.runs);
  EXPECT_EQ(c.run_score, 0);
  EXPECT_EQ(g.strike().y, card_row_y(rc.strike_changes ? 1 : 2));
  const bool last_ball = rc.ball_of_over == 6;
  EXPECT_EQ(c.over_health, last_ball ? 5 : 4);
  EXPECT_EQ(c.ball_score, last_ball ? 0 : rc.ball_of_over);
  EXPECT_EQ(g.scoreboard_shown(), last_ball);
  EXPECT_EQ(g.button().visible, last_ball);
  EXPECT_EQ(c.wicket_health, 0);
  EXPECT_EQ(g.ui().pauses(), Pauses{});
  EXPECT_EQ(g.count("object183"), 1);
  EXPECT_EQ(g.count("object33"), 0);
  EXPECT_TRUE(g.shows("bowler", "ban_bow_rd"));
  EXPECT_TRUE(g.shows("fielder", "ban_fie_rd"));
}

INSTANTIATE_TEST_SUITE_P(ByBallAndRuns, Runs,
                         ::testing::Values(RunsCase{3, 0, false}, RunsCase{4, 1, true},
                                           RunsCase{2, 2, false}, RunsCase{5, 3, true},
                                           RunsCase{1, 4, false}, RunsCase{6, 1, false},
                                           RunsCase{6, 0, true}, RunsCase{6, 2, true},
                                           RunsCase{6, 3, false},
                                           // More than four: odd runs cross, as with one or three.
                                           RunsCase{2, 5, true}, RunsCase{6, 5, false},
                                           RunsCase{3, 6, false}),
                         [](const auto& p) {
                           return "Ball" + std::to_string(static_cast<int>(p.param.ball_of_over)) + "Runs" +
                                  std::to_string(static_cast<int>(p.param.runs));
                         });

TEST(Runs, ABatsmanStillRunningIsRunOutAfterTheRunsAreCredited) {
  EndingGame g;
  g.seat_batsmen(3, 4);
  auto& c = g.c();
  c.ball_score = 2;
  c.run_score = 2;
  c.wicket_health = 2;
  rt::Instance& runner = *g.first("runner");
  runner.hspeed = 3;
  runner.x += 90;
  g.rt().sound().clear_calls();
  g.hit_ball(kToBowlersStumps.x, kToBowlersStumps.y, "sprite5", kToBowlersStumps.speed, kToBowlersStumps.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(c.batting_card_runs[2], 2);
  EXPECT_EQ(c.score_health, 2);
  EXPECT_TRUE(g.played("sound3"));
  EXPECT_EQ(g.ui().pauses(), (Pauses{500, 500}));
  EXPECT_EQ(c.wicket_health, 3);
  EXPECT_EQ(c.banwk_score, 3);
  EXPECT_EQ(c.bansc_score, 2);
  EXPECT_EQ(runner.x, 494);
  EXPECT_EQ(runner.hspeed, 0);
  EXPECT_EQ(c.run_score, 0);
  // The marker goes to the first row below both batsmen; the striker's row is plain.
  EXPECT_EQ(g.strike().y, card_row_y(5));
  EXPECT_EQ(g.row_role(3), "scrplr");
  EXPECT_EQ(g.row_role(4), "sel_strno");
  EXPECT_TRUE(g.scoreboard_shown());
  EXPECT_TRUE(g.button().visible);
  g.step(2);
  EXPECT_EQ(g.row_role(5), "sel_str");
}

TEST(Runs, AnOddRunWithARunUnderWayStillPutsTheStrikerOut) {
  EndingGame g;
  g.seat_batsmen(1, 2);
  g.c().ball_score = 4;
  g.c().run_score = 1;
  g.first("runner")->hspeed = 3;
  g.hit_ball(kToBowlersStumps.x, kToBowlersStumps.y, "sprite5", kToBowlersStumps.speed, kToBowlersStumps.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  // The strike went to row 2 with the single, yet the batsman on strike when the ball was bowled is
  // out: row 1 is plain and the new batsman comes in on row 3.
  EXPECT_EQ(g.c().batting_card_runs[0], 1);
  EXPECT_EQ(g.row_role(1), "scrplr");
  EXPECT_EQ(g.strike().y, card_row_y(3));
  g.step(12);
  EXPECT_EQ(g.row_role(3), "sel_str");
  EXPECT_EQ(g.row_role(2), "sel_strno");
}

TEST(Runs, ASingleInSingleBatsmanPlayGivesThePartnerTheStrike) {
  EndingGame g(Play::SingleBatsman);
  g.user_on_strike().jump_to(1700, 500);
  g.c().ball_score = 3;
  g.c().run_score = 1;
  g.hit_ball(kToBowlersStumps.x, kToBowlersStumps.y, "sprite5", kToBowlersStumps.speed, kToBowlersStumps.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(g.count("object55"), 0);
  ASSERT_EQ(g.count("objerver_nonstrike"), 1);
  EXPECT_EQ(g.first("objerver_nonstrike")->x, 1700);
  EXPECT_EQ(g.c().usc_score, 1);
}

TEST(Runs, ASingleWithNobodyToHandTheStrikeToChangesNothingElse) {
  // Single-batsman play with the user's side batting on the field before any takeover.
  EndingGame g(Play::SingleBatsman);
  g.c().ball_score = 2;
  g.c().run_score = 1;
  g.hit_ball(kToBowlersStumps.x, kToBowlersStumps.y, "sprite5", kToBowlersStumps.speed, kToBowlersStumps.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(g.count("objerver_nonstrike"), 0);
  EXPECT_EQ(g.c().score_health, 1);
  EXPECT_TRUE(g.field_shown());
}

TEST(Runs, ABallInTheAirPassingOverTheBowlersStumpsChangesNothing) {
  for (const char* look : {"sprite31", "sprite32"}) {
    SCOPED_TRACE(look);
    EndingGame g;
    g.seat_batsmen(1, 2);
    g.c().run_score = 1;
    rt::Instance& bowler = *g.first("bowler");
    bowler.jump_to(3056, 2572);
    rt::Instance& b = g.hit_ball(3072, 2606, look, 2, 270);
    g.step(6);  // the ball lies over the stumps for several frames
    EXPECT_TRUE(b.alive);
    EXPECT_EQ(g.count("object183"), 0);
    EXPECT_EQ(bowler.y, 2572);
    EXPECT_EQ(g.c().run_score, 1);
    EXPECT_EQ(g.c().score_health, 0);
  }
}

// ---------------------------------------------------------------- bowled, the wicket, the next batsman

struct NextBatsmanCase {
  int striker, partner;
  double wickets_before;
  double marker_y;
};

class Bowled : public ::testing::TestWithParam<NextBatsmanCase> {};

TEST_P(Bowled, CallsTheNextBatsmanToTheFirstRowBelowBoth) {
  const NextBatsmanCase& nc = GetParam();
  EndingGame g;
  g.seat_batsmen(nc.striker, nc.partner);
  g.c().wicket_health = nc.wickets_before;
  g.send_ball(kIntoStumps.x, kIntoStumps.y, "sprite5", kIntoStumps.speed, kIntoStumps.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(g.c().wicket_health, nc.wickets_before + 1);
  EXPECT_EQ(g.strike().x, 1300);
  EXPECT_EQ(g.strike().y, nc.marker_y);
  EXPECT_EQ(g.row_role(nc.striker), "scrplr");
  EXPECT_EQ(g.row_role(nc.partner), "sel_strno");
  EXPECT_EQ(g.count("sel_str"), 0);
}

INSTANTIATE_TEST_SUITE_P(ByRows, Bowled,
                         ::testing::Values(NextBatsmanCase{4, 2, 3, 295}, NextBatsmanCase{3, 5, 3, 320},
                                           NextBatsmanCase{1, 2, 0, 245},
                                           // The tenth wicket: the marker goes below the card.
                                           NextBatsmanCase{10, 11, 9, 470},
                                           NextBatsmanCase{11, 9, 9, 470}),
                         [](const auto& p) {
                           return "Rows" + std::to_string(p.param.striker) + "And" + std::to_string(p.param.partner);
                         });

TEST(Bowled, TheNewBatsmansRowBecomesTheStrikersOnTheNextFrames) {
  EndingGame g;
  g.seat_batsmen(4, 2);
  g.send_ball(kIntoStumps.x, kIntoStumps.y, "sprite5", kIntoStumps.speed, kIntoStumps.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  g.step(2);
  EXPECT_EQ(g.row_role(5), "sel_str");
  EXPECT_EQ(g.row_role(4), "scrplr");
  EXPECT_EQ(g.row_role(2), "sel_strno");
}

TEST(Bowled, OnTheSixthBallTheOverIsClosedBeforeTheWicketIsSaved) {
  EndingGame g;
  g.seat_batsmen(1, 2);
  g.c().ball_score = 6;
  g.c().over_health = 7;
  g.c().score_health = 33;
  g.rt().sound().clear_calls();
  g.rt().create(g.type("object77"), 0, 0);
  g.send_ball(kIntoStumps.x, kIntoStumps.y, "sprite5", kIntoStumps.speed, kIntoStumps.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(g.c().over_health, 8);
  EXPECT_EQ(g.c().ball_score, 0);
  EXPECT_EQ(g.c().wicket_health, 1);
  EXPECT_EQ(g.c().banov_score, 8);
  EXPECT_EQ(g.c().banwk_score, 1);
  EXPECT_EQ(g.c().bansc_score, 33);
  EXPECT_TRUE(g.scoreboard_shown());
  EXPECT_TRUE(g.button().visible);
  EXPECT_EQ(g.count("object183"), 1);
  EXPECT_EQ(g.count("object77"), 0);
  EXPECT_TRUE(g.played("sound3"));
  EXPECT_EQ(g.ui().pauses(), Pauses{500});
}

TEST(Bowled, InSingleBatsmanPlayMovesNoMarkerAndEndsTheUsersInnings) {
  EndingGame g(Play::SingleBatsman);
  g.seat_batsmen(1, 2);
  g.strike().jump_to(1620, 195);  // the computer batted first: the marker stands in its column
  g.user_on_strike();
  g.rt().create(g.type("objerver_nonstrike"), 0, 0);
  g.c().banwk_score = 2;
  g.c().wicket_health = 2;
  g.send_ball(kIntoStumps.x, kIntoStumps.y, "sprite5", kIntoStumps.speed, kIntoStumps.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(g.strike().x, 1620);
  EXPECT_EQ(g.strike().y, 195);
  EXPECT_EQ(g.row_role(1), "sel_str");
  EXPECT_EQ(g.count("object54"), 0);
  EXPECT_EQ(g.count("object55"), 0);
  EXPECT_EQ(g.count("objerver_nonstrike"), 0);
  EXPECT_EQ(g.c().banwk_score, 3);
  EXPECT_TRUE(g.button().visible);  // its next press resumes the side's dice innings
  EXPECT_TRUE(g.scoreboard_shown());
}

// ---------------------------------------------------------------- the field put back

TEST(ResetField, PutsEveryFigureBackAndTheCameraOnItsAnchor) {
  EndingGame g;
  rt::Instance& bowler = *g.first("bowler");
  rt::Instance& keeper = *g.first("keeper");
  rt::Instance& fielder = *g.first("fielder");
  rt::Instance& batsman = *g.first("batsman");
  const double fx = fielder.xstart, fy = fielder.ystart;
  bowler.jump_to(3056, 2572);
  keeper.jump_to(3040, 2330);
  batsman.jump_to(3050, 2420);
  fielder.jump_to(fx + 80, fy + 40);
  fielder.set_motion(6.9, 30);
  g.first("ball_spin")->x += 45;
  rt::Instance& b = g.hit_ball(kOverLongOn.x, kOverLongOn.y, "sprite5", kOverLongOn.speed, kOverLongOn.dir);
  g.rt().camera("field_view").follow_id = b.id;
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(bowler.x, 3060);
  EXPECT_EQ(bowler.y, 2700);
  EXPECT_EQ(keeper.x, 3064);
  EXPECT_EQ(batsman.x, kBatsmanRest.x);
  EXPECT_EQ(fielder.x, fx);
  EXPECT_EQ(fielder.y, fy);
  EXPECT_EQ(fielder.speed(), 0);
  EXPECT_EQ(g.first("ball_spin")->x, 350);
  for (rt::Instance* w : g.rt().all(g.type("wide"))) EXPECT_EQ(w->sprite, g.rt().sprite("sprite28"));
  EXPECT_TRUE(g.shows("ball_marker", "sprite3"));
  EXPECT_TRUE(g.shows("fielder_area", "sprite20"));
  g.step();
  const rt::Camera& view = g.rt().camera("field_view");
  EXPECT_EQ(view.x, kFieldCorner.x);
  EXPECT_EQ(view.y, kFieldCorner.y);
  EXPECT_EQ(view.follow_id, g.first("view_anchor")->id);
}

TEST(ResetField, TheComputersAimWandersInACompassDirectionAtTwo) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    EndingGame g(Play::Team, true, seed);
    g.first("ball_marker")->jump_to(3060, 2500);
    g.send_ball(kIntoLeftWide.x, kIntoLeftWide.y, "sprite5", kIntoLeftWide.speed, kIntoLeftWide.dir);
    ASSERT_TRUE(g.step_until_ended(5));
    const rt::Instance& m = *g.first("ball_marker");
    EXPECT_EQ(m.x, 3072);
    EXPECT_EQ(m.y, 2480);
    EXPECT_NEAR(m.speed(), 2, 1e-9);
    const double d = m.direction() / 45;
    EXPECT_NEAR(d, std::round(d), 1e-6);
  }
}

TEST(ResetField, TheTwoPlayerAimSweepsRightAndKeepsItsVerticalMotion) {
  EndingGame g(Play::Team, false);
  rt::Instance& m = *g.first("ball_marker");
  m.hspeed = 0;
  m.vspeed = 6;
  g.send_ball(kIntoLeftWide.x, kIntoLeftWide.y, "sprite5", kIntoLeftWide.speed, kIntoLeftWide.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(m.hspeed, 6);
  EXPECT_EQ(m.vspeed, 6);
}

TEST(ResetField, TheRunnerIsLeftAloneWhereTheEndingSaysSo) {
  // A wide: neither the runner nor the runs of the ball are touched.
  EndingGame g;
  rt::Instance& runner = *g.first("runner");
  runner.x = 520;
  runner.hspeed = 3;
  g.c().run_score = 1;
  g.send_ball(kIntoLeftWide.x, kIntoLeftWide.y, "sprite5", kIntoLeftWide.speed, kIntoLeftWide.dir);
  ASSERT_TRUE(g.step_until_ended(5));
  EXPECT_EQ(runner.hspeed, 3);
  EXPECT_EQ(g.c().run_score, 1);
}

// ---------------------------------------------------------------- whole deliveries

struct LeftBallCase {
  const char* name;
  double aim_x;
  double slider_x;
  double runs, wickets, balls;  // what the delivery adds
};

class LeftBall : public ::testing::TestWithParam<LeftBallCase> {};

// The batsman leaves the ball: where it pitches and how it turns decide between a dot ball (keeper,
// bowler, stumps), a wide and bowled.
TEST_P(LeftBall, EndsTheDeliveryByWhereItPasses) {
  const LeftBallCase& lc = GetParam();
  EndingGame g;
  g.seat_batsmen(1, 2);
  g.c().ball_score = 2;
  g.first("ball_spin")->x = lc.slider_x;
  g.bowl();
  // Past the run-up mark that fixes the aim, before the release: the aim is put where the case says.
  ASSERT_TRUE(g.step_until([&] { return g.bowler().y < 2628; }, 200));
  ASSERT_EQ(g.count("ball"), 0);
  g.marker().stop();
  g.marker().jump_to(lc.aim_x, 2460);
  ASSERT_TRUE(g.step_until([&] { return g.count("ball") == 0 && g.count("object183") == 1; }, 600));
  EXPECT_EQ(g.c().score_health, lc.runs);
  EXPECT_EQ(g.c().wicket_health, lc.wickets);
  EXPECT_EQ(g.c().ball_score, 2 + lc.balls);
  EXPECT_EQ(g.c().batting_card_balls[0], lc.balls);
  EXPECT_EQ(g.bowler().x, 3060);
  EXPECT_EQ(g.bowler().y, 2700);
}

INSTANTIATE_TEST_SUITE_P(ByLine, LeftBall,
                         ::testing::Values(LeftBallCase{"dot", 3055, 350, 0, 0, 1},
                                           LeftBallCase{"wide", 3050, 260, 1, 0, 0},
                                           LeftBallCase{"bowled", 3072, 350, 0, 1, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace game::testing
