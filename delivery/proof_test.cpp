// Whole deliveries with the computer bowling and a scripted batsman: he taps a sector when the ball
// is a few frames from his bat, along the ground or lofted, in each of the seven directions, or
// lets the ball go. Every hit must leave within its sector's 40 degrees at the swing's power / 11.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

#include "delivery/test_fixture.h"

namespace game::testing {
namespace {

struct Sector {
  const char* zone;
  double base;
  double dy;  // the zone's place below the batsman
};

constexpr Sector kSectors[] = {
    {"khu1", 130, -6}, {"sqr1", 170, 4}, {"cov1", 210, 14}, {"str1", 250, 24},
    {"ond1", 290, 14}, {"leg1", 330, 4}, {"swp1", 10, -6},
};

struct Outcome {
  bool hit = false;
  double direction = 0, speed = 0, power = 0;
};

// Bowls one ball; taps toward the middle of the sector (or not at all) when the ball, coming up
// the pitch, is about five frames from the zone, so the swing meets it near its peak.
Outcome play(FieldGame& g, const Sector* sector, bool lofted, const std::string& pictures = "") {
  g.bowl();
  if (lofted) {
    g.step(5);
    g.click(1196, 22);  // the Loft button on the match strip
    EXPECT_EQ(g.count("object32"), 1);
  }
  EXPECT_TRUE(g.step_until_released());
  if (!pictures.empty()) g.snapshot(pictures + "_release");
  EXPECT_TRUE(g.step_until([&] { return g.c().ball_score == 1; }, 300));  // the pitch
  if (!pictures.empty()) g.snapshot(pictures + "_pitch");
  const rt::Instance& batsman = *g.first("batsman");
  Outcome out;
  bool tapped = false;
  for (int i = 0; i < 300 && g.count("ball") == 1; ++i) {
    const rt::Instance& ball = *g.first("ball");
    const double pace = ball.speed();
    if (sector != nullptr && !tapped && ball.y < batsman.y + sector->dy + 19 + 5 * pace) {
      const double a = (sector->base + 20) * std::numbers::pi / 180;
      g.click(batsman.x + 100 * std::cos(a), batsman.y - 100 * std::sin(a));
      tapped = true;
    } else {
      g.step();
    }
    const rt::Instance* b = g.first("ball");
    if (b == nullptr) break;
    if (g.played("sound1") && !out.hit) {
      out.hit = true;
      // Let the contact run its last frame, then read the flight.
      g.step(3);
      const rt::Instance* flying = g.first("ball");
      if (flying == nullptr) break;
      out.direction = flying->direction();
      out.speed = flying->speed();
      if (!pictures.empty()) g.snapshot(pictures + "_hit");
      break;
    }
    if (sector == nullptr && b->visible) break;  // the keeper has it (or the delivery ended)
  }
  return out;
}

TEST(WholeDelivery, EverySectorAlongTheGroundAndLoftedLeavesWithinItsFortyDegrees) {
  int case_no = 0;
  for (const Sector& s : kSectors) {
    for (bool lofted : {false, true}) {
      SCOPED_TRACE(std::string(s.zone) + (lofted ? " lofted" : " along the ground"));
      FieldGame g(true, 200 + static_cast<std::uint64_t>(case_no));
      g.step(3 * case_no++);  // a different pace at each release
      const Outcome out = play(g, &s, lofted);
      ASSERT_TRUE(out.hit);
      EXPECT_LE(angle_from(s.base, out.direction), 40 + 1e-6);
      const double power = out.speed * 11;
      EXPECT_NEAR(power, std::round(power / 20) * 20, 1e-6);
      EXPECT_GE(power, 40 - 1e-6);
      EXPECT_LE(power, 120 + 1e-6);
      EXPECT_TRUE(g.shows("ball", lofted ? "sprite31" : "sprite5"));
      EXPECT_EQ(g.first("ball")->visible, !lofted);
      EXPECT_TRUE(g.shows("object72", lofted ? "sprite84" : "sprite85"));
    }
  }
}

TEST(WholeDelivery, ALeftBallPassesTheBatUntouched) {
  FieldGame g;
  const Outcome out = play(g, nullptr, false);
  EXPECT_FALSE(out.hit);
  EXPECT_FALSE(g.played("sound1"));
  EXPECT_EQ(g.count("ball_3d"), 0);  // taken by the keeper, or ended at the stumps or a wide
}

TEST(WholeDelivery, PicturesOfALoftedCoverDrive) {
  FieldGame g;
  g.step(7);
  const Outcome out = play(g, &kSectors[2], true, "delivery_lofted_cover");
  ASSERT_TRUE(out.hit);
  g.step(40);
  g.snapshot("delivery_lofted_cover_flight");
  const rt::Instance* picture = g.first("object72");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(g.shows("object72", "sprite84"));
}

}  // namespace
}  // namespace game::testing
