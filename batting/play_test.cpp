// A whole delivery through real frames: bowled by the computer, tapped, hit, run.
#include <cmath>
#include <gtest/gtest.h>

#include "batting/test_fixture.h"
#include "core/next_ball.h"
#include "core/places.h"
#include "core/screens.h"
#include "delivery/routines.h"

namespace game::testing {
namespace {

namespace L = batting_layout;

// The front edge of the straight zone's reach for a ball coming up the pitch (its centre's y).
constexpr double kStraightReachFront = kBatsmanRest.y + 24 + 16 + 3;

TEST(Play, ABallTappedStraightIsHitDownThePitchAndRunOn) {
  BattingGame g;
  g.rt().create("object46", 0, 0);
  g.first("ball_speed")->hspeed = 10;
  show_field_view(g.rt());
  g.step();
  offer_next_ball(g.rt());
  g.click(3350, 2650);  // the next-delivery button covers the field
  for (int i = 0; i < 300 && g.count("all_and_dir") == 0; ++i) g.step();
  ASSERT_EQ(g.count("all_and_dir"), 1) << "the release brings up the tap pad";
  EXPECT_EQ(g.count("butt_run"), 1);

  // Tap when the ball coming up the pitch will reach the bat about five frames after the shot.
  bool tapped = false;
  for (int i = 0; i < 300 && !tapped; ++i) {
    rt::Instance* ball = g.first("ball");
    if (ball != nullptr && ball->vspeed < 0 && ball->y - kStraightReachFront <= -ball->vspeed * 5) {
      g.click(kBatsmanRest.x, kBatsmanRest.y + 170);
      tapped = true;
    } else {
      g.step();
    }
  }
  ASSERT_TRUE(tapped);
  auto hit = [&] { return g.rt().any_shows(g.type("wide"), g.rt().sprite("sprite20")); };
  for (int i = 0; i < 20 && !hit(); ++i) g.step();
  ASSERT_TRUE(hit()) << "the ball met the armed straight zone";
  rt::Instance& ball = *g.first("ball");
  EXPECT_GE(ball.direction(), 250);
  EXPECT_LE(ball.direction(), 290);
  const double power = ball.speed() * 11;
  EXPECT_NEAR(power, std::round(power / 20) * 20, 1e-6) << "the swing's power at the hit";
  EXPECT_GE(power, 40);

  g.ui().tap_key(rt::Key::NumPlus);
  EXPECT_EQ(g.first("runner")->hspeed, 3);
  g.step(20);
  g.snapshot("batting_hit_and_run");
  EXPECT_GT(g.batsman().y, kBatsmanRest.y + 50) << "running down the pitch";
}

}  // namespace
}  // namespace game::testing
