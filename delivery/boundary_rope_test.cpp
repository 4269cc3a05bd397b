// The boundary rope as the scene places it: a closed ring that every ball leaving the square meets
// close to the drawn rope, clear of every figure, drawn white on the grass; and far enough that the
// field cuts off a weak shot while a well-timed one can beat it to the rope.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

#include "core/places.h"
#include "core/screens.h"
#include "delivery/boundary_rope.h"
#include "delivery/endings_layout.h"
#include "delivery/endings_test_fixture.h"

namespace game::testing {
namespace {

namespace L = endings_layout;

std::vector<rt::Rect> rope_boxes(GameUnderTest& g) {
  std::vector<rt::Rect> boxes;
  for (rt::Instance* seg : g.rt().all(g.type("boundary"))) {
    auto box = g.rt().mask_rect(*seg);
    if (box) boxes.push_back(*box);
  }
  return boxes;
}

bool touches(const std::vector<rt::Rect>& boxes, const rt::Rect& r) {
  for (const rt::Rect& b : boxes)
    if (b.overlaps(r)) return true;
  return false;
}

TEST(BoundaryRope, IsAClosedRingOfAFewSegmentsThatEveryBallMeetsAtTheRope) {
  GameUnderTest g;
  const std::vector<rt::Rect> boxes = rope_boxes(g);
  ASSERT_EQ(boxes.size(), boundary_rope().size());
  // A few dozen segments: one for every 70 to 160 px of rope.
  double perimeter = 0;
  for (int i = 0; i < 3600; ++i) {
    const RopePoint a = rope_point(2 * std::numbers::pi * i / 3600), b = rope_point(2 * std::numbers::pi * (i + 1) / 3600);
    perimeter += std::hypot(b.x - a.x, b.y - a.y);
  }
  EXPECT_GE(static_cast<double>(boxes.size()), perimeter / 160);
  EXPECT_LE(static_cast<double>(boxes.size()), perimeter / 70);
  // A ball (6 px box) leaving the batsman or the bowler's end at the fastest and a slow speed, in
  // every direction: it meets a segment, and first within a few pixels of the rope.
  struct From { double x, y; };
  for (From from : {From{kBatsmanRest.x, kBatsmanRest.y}, From{3072, 2620}}) {
    for (double speed : {120.0 / 11, 2.0}) {
      for (double deg = 0; deg < 360; deg += 0.5) {
        const double dx = std::cos(deg * std::numbers::pi / 180), dy = -std::sin(deg * std::numbers::pi / 180);
        double x = from.x, y = from.y;
        bool met = false;
        for (int f = 0; f < 2000 && !met; ++f) {
          x += dx * speed;
          y += dy * speed;
          met = touches(boxes, {x - 3, y - 3, x + 3, y + 3});
        }
        ASSERT_TRUE(met) << "a ball at " << deg << " degrees never met the rope";
        const double off = distance_outside_rope(x, y);
        EXPECT_GE(off, -(L::kInwardReach + 3 * std::numbers::sqrt2 + 0.5)) << deg;
        EXPECT_LE(off, L::kContactOffset + L::kContactPad + speed) << deg;
      }
    }
  }
}

TEST(BoundaryRope, StandsClearOfEveryFigureAndMarkOnTheField) {
  GameUnderTest g;
  const std::vector<rt::Rect> boxes = rope_boxes(g);
  for (const char* type : {"fielder", "umpire", "keeper", "bowler", "batsman", "non_striker", "stump1",
                           "stump2", "wide", "ball_marker", "object48", "object47", "yorker"}) {
    for (rt::Instance* i : g.rt().all(g.type(type))) {
      SCOPED_TRACE(type);
      EXPECT_LT(distance_outside_rope(i->x, i->y), -40) << i->x << "," << i->y;
      if (auto box = g.rt().mask_rect(*i)) {
        EXPECT_FALSE(touches(boxes, *box));
      }
    }
  }
}

TEST(BoundaryRope, IsDrawnAsAWhiteRopeOnTheGrass) {
  GameUnderTest g;
  rt::Camera& view = g.rt().camera("field_view");
  show_field_view(g.rt());
  view.follow_id = 0;
  view.follow_type = rt::kNoType;
  // Long-on's rope at the bottom of the ground, and a diagonal piece.
  for (double deg : {90.0, 45.0, 200.0}) {
    SCOPED_TRACE(deg);
    const RopePoint p = rope_point(deg * std::numbers::pi / 180);
    view.x = p.x - 320;
    view.y = p.y - 200;
    rt::Canvas frame = g.ui().render();
    auto at = [&](double sx, double sy) {
      return frame.at(static_cast<int>(std::lround(sx - view.x)), static_cast<int>(std::lround(sy - view.y)) + view.port.y);
    };
    const rt::Rgba rope = at(p.x, p.y);
    EXPECT_GT(rope.r, 220);
    EXPECT_GT(rope.g, 220);
    EXPECT_GT(rope.b, 210);
    // A little inside the rope: grass.
    const double a = deg * std::numbers::pi / 180;
    const rt::Rgba grass = at(p.x - 20 * std::cos(a), p.y - 20 * std::sin(a));
    EXPECT_GT(grass.g, grass.r + 40);
    EXPECT_GT(grass.g, grass.b + 40);
  }
  g.snapshot("boundary_rope_long_on");
}

// The ball as a hit along the ground leaves it, from the batsman, with the real field chasing it.
bool reaches_the_rope(double power, double direction) {
  EndingGame g;
  g.hit_ball(kBatsmanRest.x, kBatsmanRest.y, "sprite5", power / 11, direction);
  const double before = g.c().score_health;
  g.step_until_ended(900);
  return g.c().score_health == before + 4;
}

TEST(BoundaryRope, TheFieldCutsOffAWeakShotButAWellTimedOneCanBeatItToTheRope) {
  int weak = 0, strong = 0;
  for (double dir = 130; dir < 410; dir += 10) {
    weak += reaches_the_rope(40, dir);
    strong += reaches_the_rope(120, dir);
  }
  EXPECT_EQ(weak, 0);
  EXPECT_GE(strong, 4);
}

}  // namespace
}  // namespace game::testing
