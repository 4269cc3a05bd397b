// The ball after the pitch: the hit along the ground and lofted, the catch window and the caught
// ending, the keeper's return, the throw and the bowler's relay to his stumps.
#include <gtest/gtest.h>
#include <optional>

#include "delivery/routines.h"
#include "delivery/test_fixture.h"

namespace game::testing {
namespace {

// A ball coming up the pitch at the straight zone, which stands armed at full width with the
// swing at the given power (no swing runs, so the power holds).
struct HitFixture : FieldGame {
  explicit HitFixture(double power, bool lofted) {
    c().bat_health = power;
    if (lofted) rt().create(type("object32"), 0, 0);
    rt::Instance& zone = *first("str1");
    zone.show(rt().sprite("sprite22"), 0, 1);
    zone.image_xscale = 1;
    rt::Instance& b = rt().create(type("ball"), 3071, 2440);
    b.set_motion(10, 90);
    ball_id = b.id;
  }
  rt::Instance* ball() { return rt().find(ball_id); }
  // Steps until the ball has been hit (its speed is the swing's); the frame's spread is returned.
  std::optional<double> step_until_hit() {
    for (int i = 0; i < 10; ++i) {
      step();
      if (ball() != nullptr && ball()->speed() != 10) return c().angle_score;
    }
    return std::nullopt;
  }
  void clear_the_outfield() {
    rt().destroy_all(type("fielder"));
    if (auto b = rt().find_type("boundary")) rt().destroy_all(*b);
  }
  std::int64_t ball_id = 0;
};

bool ring_of(const rt::Runtime& r, rt::Bgr colour) {
  for (const rt::Effect& e : r.effects())
    if (e.kind == rt::EffectKind::Ring && e.colour == colour && e.above) return true;
  return false;
}

TEST(Hit, AlongTheGroundFliesAtThePowerInTheZonesSpread) {
  HitFixture g(100, false);
  g.rt().create(g.type("flare1"), 0, 0);
  const auto spread = g.step_until_hit();
  ASSERT_TRUE(spread);
  rt::Instance& b = *g.ball();
  EXPECT_NEAR(b.speed(), 100.0 / 11, 1e-9);
  EXPECT_NEAR(angle_from(250, b.direction()), *spread, 1e-6);
  EXPECT_TRUE(b.visible);
  EXPECT_TRUE(g.shows("ball", "sprite5"));
  EXPECT_TRUE(ring_of(g.rt(), 65535));
  EXPECT_EQ(g.count("object65"), 0);
  EXPECT_EQ(g.count("flare1"), 0);
  EXPECT_TRUE(g.played("sound1"));
  for (rt::Instance* w : g.rt().all(g.type("wide"))) EXPECT_EQ(w->sprite, g.rt().sprite("sprite20"));
  EXPECT_TRUE(g.shows("fielder_area", "sprite24"));
  EXPECT_TRUE(g.shows("object72", "sprite85"));
  EXPECT_EQ(g.rt().camera("field_view").follow_id, b.id);
}

TEST(Hit, LoftedRisesHiddenBecomesCatchableAndLandsAfter120Frames) {
  HitFixture g(100, true);
  g.clear_the_outfield();
  ASSERT_TRUE(g.step_until_hit());
  EXPECT_TRUE(ring_of(g.rt(), 65535));
  EXPECT_EQ(g.count("object65"), 1);
  EXPECT_TRUE(g.shows("object72", "sprite84"));
  EXPECT_NEAR(g.first("object72")->image_index, 136, 1e-6);
  EXPECT_TRUE(g.shows("ball", "sprite31"));
  EXPECT_FALSE(g.ball()->visible);

  // Count from the last frame of the contact (the rise is re-armed on every frame of it).
  int since = 0;
  while (g.ball()->timers[delivery_layout::kRiseTimer] == 110) { g.step(); }
  since = 1;
  while (g.shows("ball", "sprite31")) { g.step(); ++since; }
  EXPECT_EQ(since, 110);
  EXPECT_TRUE(g.shows("ball", "sprite32"));
  while (g.shows("ball", "sprite32")) { g.step(); ++since; }
  EXPECT_EQ(since, 120);
  EXPECT_TRUE(g.shows("ball", "sprite5"));
  EXPECT_TRUE(g.ball()->visible);
  EXPECT_TRUE(g.shows("object72", "sprite85"));
  EXPECT_NEAR(g.ball()->speed(), 100.0 / 11, 1e-9);  // it rolls on
}

TEST(Hit, PerfectAlongTheGroundMakesNoPerfectLoftMarker) {
  HitFixture g(100, false);
  ASSERT_TRUE(g.step_until_hit());
  EXPECT_EQ(g.count("object65"), 0);
  HitFixture h(80, true);
  ASSERT_TRUE(h.step_until_hit());
  EXPECT_FALSE(ring_of(h.rt(), 65535));
  EXPECT_EQ(h.count("object65"), 0);
}

TEST(Catch, EndsTheDelivery140FramesAfterTheHitWithAWicketAndNoNextBall) {
  HitFixture g(60, true);
  g.clear_the_outfield();
  ASSERT_TRUE(g.step_until_hit());
  while (g.ball()->timers[delivery_layout::kRiseTimer] == 110) g.step();
  int since = 1;
  // A run under way when the ball is caught.
  while (!g.shows("ball", "sprite32")) {
    if (since == 90) g.ui().tap_key(rt::Key::NumPlus);
    else g.step();
    ++since;
  }
  ASSERT_EQ(g.first("runner")->hspeed, 3);
  // A fielder comes under the falling ball.
  const rt::Instance& b = *g.ball();
  g.rt().create(g.type("fielder"), b.x, b.y);
  const double wickets = g.c().wicket_health;
  while (g.ball() != nullptr && since < 400) { g.step(); ++since; }
  EXPECT_EQ(since, 140);
  EXPECT_EQ(g.count("ball"), 0);
  EXPECT_EQ(g.count("object183"), 0);
  EXPECT_EQ(g.c().run_score, 0);
  EXPECT_EQ(g.c().wicket_health, wickets + 1);
  EXPECT_TRUE(g.played("sound3"));
  EXPECT_TRUE(g.shows("object72", "sprite85"));
  EXPECT_FALSE(g.ui().pauses().empty());
  // The run under way died with the catch: no run is counted afterwards.
  EXPECT_EQ(g.first("runner")->hspeed, 0);
  g.step(100);
  EXPECT_EQ(g.c().run_score, 0);
}

TEST(Keeper, ReturnsABallThatPassedTheBatToTheBowlerWhoRelaysItToHisStumps) {
  FieldGame g;
  g.bowler().jump_to(3060, 2610);  // standing on the crease after the release
  g.rt().create(g.type("ball_3d"), 3064, 2350);
  g.rt().create(g.type("object77"), 0, 0);
  g.rt().create(g.type("ball"), 3064, 2350).set_motion(8, 90);
  ASSERT_TRUE(g.step_until([&] { return g.count("ball_3d") == 0; }, 5));
  rt::Instance& b = *g.first("ball");
  EXPECT_TRUE(g.played("sound4"));
  EXPECT_EQ(b.x, 3060);
  EXPECT_EQ(b.y, 2520);
  EXPECT_TRUE(b.visible);
  EXPECT_EQ(g.count("object77"), 0);
  EXPECT_NEAR(b.speed(), 5, 1e-9);
  EXPECT_NEAR(b.direction(), 270, 1e-6);
  // On the bowler: held at his mark, the ball goes on to the stumps at 10.
  ASSERT_TRUE(g.step_until([&] { return std::abs(b.speed() - 10) < 1e-9; }, 60));
  EXPECT_EQ(g.bowler().x, 3056);
  EXPECT_EQ(g.bowler().y, 2572);
  EXPECT_GT(b.y, 2572);
  EXPECT_GT(b.direction(), 270);  // down the pitch, a little toward x 3072
  EXPECT_LT(b.direction(), 360);
}

TEST(Throw, GroundBallMetByAStandingFielderIsThrownTwentyFramesAfterTheLastContact) {
  FieldGame g;
  rt::Instance& f = g.rt().create(g.type("fielder"), 3300, 2300);
  rt::Instance& b = g.rt().create(g.type("ball"), 3300, 2300);
  b.set_motion(1, 0);
  int last_contact = -1, frame = 0;
  bool thrown = false;
  while (frame < 80 && !thrown) {
    g.step();
    ++frame;
    if (g.rt().overlaps(b, f)) last_contact = frame;
    thrown = std::abs(b.speed() - 10) < 1e-9;
  }
  ASSERT_TRUE(thrown);
  EXPECT_EQ(frame - last_contact, 20);
  EXPECT_TRUE(g.shows("ball", "sprite5"));
  EXPECT_TRUE(g.shows("line2", "sprite9"));
  EXPECT_EQ(g.bowler().x, 3056);
  EXPECT_EQ(g.bowler().y, 2572);
  const double to_bowler = std::atan2(-(2572 - b.y), 3056 - b.x) * 180 / std::numbers::pi;
  EXPECT_NEAR(angle_from(to_bowler, b.direction()), 0, 1.5);
}

}  // namespace
}  // namespace game::testing
