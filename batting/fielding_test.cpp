/*
 * Plays the fielders' contact handlers through real frames: most cases put a ball near or on the
 * fielder at fine leg, step the game, then read speeds, headings, sprites and start frames. Where
 * the ball is put decides which handler is tested: at a distance only the chase zone touches him,
 * while on his own point the ball does too. The last case lets frames pass and checks that the
 * umpire keeps his place.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

#include "batting/test_fixture.h"
#include "core/screens.h"

namespace game::testing {
namespace {

struct Fielding : BattingGame {
  Fielding() {
    show_field_view(rt());
    step();
  }
  // Fine leg, behind square on the leg side where nothing else stands near him.
  rt::Instance& fielder() {
    for (const batting_layout::FielderPlace& place : batting_layout::kFielders) {
      if (std::string(place.role) != "fine leg") continue;
      // The exact comparison of doubles below holds because place_instances puts the fielders at
      // the result of this same function.
      const Point at = batting_layout::fielder_place(place);
      for (rt::Instance* f : rt().all(type("fielder")))
        if (f->x == at.x && f->y == at.y) return *f;
    }
    // This failure does not end the test, so a fielder must still be returned for the reference.
    ADD_FAILURE() << "no fielder stands at fine leg";
    return *first("fielder");
  }
  // A ball in the given look, still, at a point; the chase zone that it carries switched on.
  rt::Instance& ball_at(double x, double y, const char* look) {
    rt::Instance& b = rt().create("ball", x, y);
    b.show(rt().sprite(look), 0, 1);
    rt().for_each(type("fielder_area"), [this](rt::Instance& z) { z.show(rt().sprite("sprite24"), 0, 1); });
    return b;
  }
  // The heading from a fielder to a point, in degrees as the runtime counts them.
  static double heading(const rt::Instance& from, double x, double y) {
    // Screen y grows downward, so its difference is negated. A point 100 left and 60 below gives
    // about -149 degrees, which the next line turns into 211.
    double d = std::atan2(-(y - from.y), x - from.x) * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
  }
};

TEST(Chase, AFielderInTheZoneRunsAtARisingBallAndAtAGroundBallFaster) {
  struct Case { const char* look; double speed; };
  for (const Case& k : {Case{"sprite31", 6.4}, Case{"sprite5", 6.9}}) {
    // A new game for each look, so that the fielder starts from his ready pose both times.
    Fielding g;
    rt::Instance& f = g.fielder();
    rt::Instance& ball = g.ball_at(f.x - 100, f.y + 60, k.look);
    g.step();
    EXPECT_TRUE(g.shows(f, "ban_fie_run")) << k.look;
    EXPECT_DOUBLE_EQ(f.image_index, 22) << k.look;
    EXPECT_NEAR(f.speed(), k.speed, 1e-9) << k.look;
    EXPECT_NEAR(f.direction(), Fielding::heading(f, ball.x, ball.y), 0.5) << k.look;
    EXPECT_EQ(f.tint, 8421504u) << "the computer side's colour";
    // Fielders the zone does not reach stand still in their ready pose.
    for (rt::Instance* other : g.rt().all(g.type("fielder"))) {
      if (other == &f) continue;
      // The zone may reach a neighbour as well, and he would then rightly be running.
      if (g.rt().overlaps(*other, *g.first("fielder_area"))) continue;
      EXPECT_EQ(other->speed(), 0);
      EXPECT_TRUE(g.shows(*other, "ban_fie_rd"));
    }
  }
}

TEST(Chase, AFallingBallIsNotFollowedAndTwoBallsAreNotChased) {
  Fielding g;
  rt::Instance& f = g.fielder();
  rt::Instance& ball = g.ball_at(f.x - 100, f.y, "sprite31");
  g.step();
  const double heading = f.direction();
  ball.show(g.rt().sprite("sprite32"), 0, 1);
  // From here the ball lies at about 243 degrees instead of 180, so a fielder who still homed in
  // on it would visibly turn.
  ball.jump_to(f.x - 50, f.y + 100);
  g.step();
  EXPECT_NEAR(f.direction(), heading, 1e-9) << "keeps its last heading while the ball falls";
  EXPECT_NEAR(f.speed(), 6.4, 1e-9);

  Fielding two;
  rt::Instance& f2 = two.fielder();
  two.ball_at(f2.x - 100, f2.y, "sprite5");
  two.ball_at(f2.x - 110, f2.y, "sprite5");
  two.step();
  // chases changes the pose before it counts the balls, so he takes the running pose but gets no
  // speed.
  EXPECT_TRUE(two.shows(f2, "ban_fie_run"));
  EXPECT_EQ(f2.speed(), 0) << "with two balls no fielder is aimed";
}

TEST(Catch, AFielderTouchingACatchableBallCatchesIt) {
  Fielding g;
  rt::Instance& f = g.fielder();  // in the ready pose
  rt::Instance& ball = g.ball_at(f.x, f.y, "sprite32");
  ball.set_motion(8, 0);
  // Starts from another sprite, so that sprite85 below can only come from the catch.
  g.rt().for_each(g.type("object72"), [&](rt::Instance& o) { o.show(g.rt().sprite("sprite84"), 136, 1.135); });
  g.step();
  // The catch pose also survives the chase handler, which runs after meets_ball and sets a fielder
  // running only from the ready pose.
  EXPECT_TRUE(g.shows(f, "ban_catch"));
  EXPECT_EQ(f.speed(), 0);
  EXPECT_EQ(ball.speed(), 0);
  EXPECT_TRUE(g.shows(*g.first("object72"), "sprite85")) << "tells the ball it was caught";
  g.snapshot("batting_catch");
}

TEST(PickUp, ARunningFielderPicksUpAGroundBallAndItIsThrownIn) {
  Fielding g;
  rt::Instance& f = g.fielder();
  rt::Instance& ball = g.ball_at(f.x - 60, f.y, "sprite5");
  ball.set_motion(4, 0);  // rolling toward him
  int frames = 0;
  // Ball and fielder close at 4 + 6.9 pixels a frame, so the 60 pixels are gone in about six
  // frames; the limit only ends a failed run.
  while (!g.shows(ball, "sprite20") && frames < 30) {
    g.step();
    ++frames;
  }
  ASSERT_TRUE(g.shows(ball, "sprite20")) << "the ball was never picked up";
  EXPECT_TRUE(g.shows(f, "ban_fie1"));
  EXPECT_DOUBLE_EQ(f.image_index, 30);
  EXPECT_EQ(ball.speed(), 0);
  // The pick-up blanks the ball before meets_ball tests for a ground ball again, so the stop
  // branch is skipped and does not blank the zone.
  EXPECT_TRUE(g.shows(*g.first("fielder_area"), "sprite14"));
  for (rt::Instance* other : g.rt().all(g.type("fielder"))) EXPECT_EQ(other->speed(), 0);
  g.snapshot("batting_pick_up");

  // The ball's own contact armed its throw before the pick-up killed it.
  g.step(20);
  EXPECT_TRUE(g.shows(ball, "sprite5"));
  const rt::Instance& bowler = *g.first("bowler");
  EXPECT_NEAR(ball.speed(), 10, 1e-9);
  EXPECT_NEAR(ball.direction(), Fielding::heading(ball, bowler.x, bowler.y), 0.5);
  EXPECT_TRUE(g.shows(f, "ban_fie_rd"));
  g.step(3);
  g.snapshot("batting_throw");
}

TEST(Stop, AGroundBallMeetingAStandingFielderStopsEveryFielderAndRollsOn) {
  Fielding g;
  rt::Instance& f = g.fielder();
  rt::Instance& runner = *g.first("fielder");  // another fielder on his way somewhere
  runner.set_motion(3, 90);
  rt::Instance& ball = g.ball_at(f.x, f.y, "sprite5");
  ball.set_motion(5, 0);
  // ball_at switched the zone on; blank again, it cannot set him running, and the ball meets a
  // standing fielder.
  g.rt().for_each(g.type("fielder_area"), [&](rt::Instance& z) { z.show(g.rt().sprite("sprite20"), 0, 1); });
  g.step();
  EXPECT_TRUE(g.shows(f, "ban_fie_rd"));
  EXPECT_EQ(runner.speed(), 0);
  EXPECT_TRUE(g.shows(*g.first("fielder_area"), "sprite20"));
  // Unlike the catch and the pick-up, the stop branch halts the fielders only.
  EXPECT_NEAR(ball.speed(), 5, 1e-9) << "the ball rolls on";
  EXPECT_TRUE(g.shows(ball, "sprite5"));
}

TEST(Umpire, StandsAtFigureScaleInHisOwnColours) {
  Fielding g;
  const rt::Instance& u = *g.first("umpire");
  const double x = u.x, y = u.y;
  g.step(30);
  EXPECT_DOUBLE_EQ(u.image_xscale, 0.7);
  EXPECT_DOUBLE_EQ(u.image_yscale, 0.7);
  EXPECT_EQ(u.x, x);
  EXPECT_EQ(u.y, y);
  EXPECT_EQ(u.tint, rt::kWhite);
  for (rt::Instance* f : g.rt().all(g.type("fielder"))) EXPECT_DOUBLE_EQ(f->image_xscale, 0.7);
}

}  // namespace
}  // namespace game::testing
