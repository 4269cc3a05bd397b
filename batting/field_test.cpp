// The field as it is set, through real frames from the hit on: a full-power loft along a deep
// fielder's line is caught by him and one into the gap square of the wicket clears the rope; a
// well-timed ground shot into a gap runs to the rope, one at a fielder in the ring gives a single
// to a batsman who runs at once and a run out to one who tries for a second; and a ball picked up
// near the bowler's stumps, with another fielder beside it, still comes to its ending.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <utility>

#include "batting/layout.h"
#include "batting/shot_table.h"
#include "delivery/endings_test_fixture.h"
#include "delivery/routines.h"

namespace game::testing {
namespace {

namespace L = batting_layout;

double direction_from(double x, double y, Point to) {
  const double d = std::atan2(-(to.y - y), to.x - x) * 180 / std::numbers::pi;
  return d < 0 ? d + 360 : d;
}

double angle_between(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

struct SetField : EndingGame {
  SetField() {
    seat_batsmen(1, 2);
    c().ball_score = 1;
  }

  // The ball leaves the bat of the zone whose sector holds the direction, at the swing's power,
  // through the game's own hit. The direction is the sector's base plus a whole spread of 0 to 40,
  // the nearest one to the wanted direction.
  rt::Instance& hit(double direction, double power, bool lofted) {
    const game::Shot shot = *shot_for_direction(direction);
    double base = 0;
    for (const game::Sector& s : kSectors) {
      if (s.shot == shot) {
        base = s.lower;
        break;
      }
    }
    const rt::Instance& zone = *first(shot_info(shot).zone);
    first("ball_marker")->show(rt().sprite("sprite20"), 0, 1);  // spent at the pitch
    rt::Instance& ball = rt().create(type("ball"), zone.x, zone.y);
    c().bat_health = power;
    c().angle_score = std::round(std::fmod(direction - base + 360, 360.0));
    if (lofted) rt().create(type("object32"), 0, 0);
    game::hit_ball(rt(), ball, base);
    return ball;
  }
  // The direction from a zone's hit point toward a fielder's place.
  double toward(const L::FielderPlace& f, game::Shot through) {
    const rt::Instance& zone = *first(shot_info(through).zone);
    return direction_from(zone.x, zone.y, L::fielder_place(f));
  }
  bool caught_by(const L::FielderPlace& f) {
    const Point at = L::fielder_place(f);
    for (rt::Instance* i : rt().all(type("fielder")))
      if (i->xstart == at.x && i->ystart == at.y && i->sprite == rt().sprite("ban_catch"))
        return true;
    return false;
  }
};

// The direction within [from, to] (degrees, going counter-clockwise) that is farthest from every
// fielder as the batsman sees them: the middle of the widest gap there.
double widest_gap(double from, double to) {
  double best = from, best_clearance = -1;
  for (double d = from + 0.5; d <= to; d += 0.5) {
    double clearance = 360;
    for (const L::FielderPlace& f : L::kFielders) clearance = std::min(clearance, angle_between(d, f.direction));
    if (clearance > best_clearance) {
      best_clearance = clearance;
      best = d;
    }
  }
  return std::fmod(best, 360.0);
}

TEST(DeepField, AFullPowerLoftAlongADeepFieldersLineIsCaughtByHim) {
  for (const L::FielderPlace& deep : L::kFielders) {
    if (deep.distance < 1000) continue;
    SCOPED_TRACE(deep.role);
    SetField g;
    const game::Shot through = *shot_for_direction(deep.direction);
    g.hit(g.toward(deep, through), 120, true);
    bool caught = false, falling = false;
    for (int f = 0; f < 200 && g.count("ball") > 0; ++f) {
      g.step();
      if (!falling && g.shows("ball", "sprite32")) g.snapshot(std::string("field_falling_to_") + deep.role);
      falling = falling || g.shows("ball", "sprite32");
      caught = caught || g.caught_by(deep);
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(g.c().wicket_health, 1);
    EXPECT_EQ(g.c().score_health, 0);
  }
}

TEST(DeepField, AFullPowerLoftIntoTheGapSquareOfTheWicketIsSix) {
  for (double gap : {widest_gap(170, 210), widest_gap(330, 370)}) {
    SCOPED_TRACE(gap);
    SetField g;
    g.hit(gap, 120, true);
    ASSERT_TRUE(g.step_until_ended(200));
    EXPECT_EQ(g.c().score_health, 6);
    EXPECT_EQ(g.c().wicket_health, 0);
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The sectors' spans (degrees, counter-clockwise) in front of and behind square, but the straight
// one, where the bowler stands in the gap between mid-off and mid-on.
constexpr std::pair<double, double> kSectorsBesideTheBowler[] = {
    {130, 170}, {170, 210}, {210, 250}, {290, 330}, {330, 370}, {370, 410}};

TEST(GroundShot, AWellTimedOneIntoAGapRunsToTheRopeForFour) {
  for (const auto& [from, to] : kSectorsBesideTheBowler) {
    const double gap = widest_gap(from, to);
    for (double power : {100.0, 120.0}) {
      SCOPED_TRACE(std::to_string(gap) + " degrees at " + std::to_string(power));
      SetField g;
      g.hit(gap, power, false);
      ASSERT_TRUE(g.step_until_ended(400));
      EXPECT_EQ(g.c().score_health, 4);
    }
  }
}

// A single taken as the ball leaves the bat is safe against every fielder short of the deep; a
// second run after it is not.
TEST(GroundShot, OneAtAFielderInTheRingIsASingleAndASecondRunIsARunOut) {
  constexpr int kReaction = 5;  // frames from the hit to the Run key
  for (const L::FielderPlace& f : L::kFielders) {
    if (f.distance > 1000) continue;
    for (int runs_tried : {1, 2}) {
      SCOPED_TRACE(std::string(f.role) + ", runs tried " + std::to_string(runs_tried));
      SetField g;
      g.hit(g.toward(f, *shot_for_direction(f.direction)), 100, false);
      int tried = 0;
      for (int frame = 0; frame < 300 && g.count("ball") > 0; ++frame) {
        if (tried < runs_tried && frame >= kReaction && g.first("runner")->hspeed == 0) {
          g.ui().tap_key(rt::Key::NumPlus);
          ++tried;
        }
        g.step();
      }
      ASSERT_EQ(g.count("ball"), 0);
      EXPECT_EQ(g.c().score_health, 1);
      EXPECT_EQ(g.c().wicket_health, runs_tried == 2 ? 1 : 0);
    }
  }
}

// A straight hit brings mid-off and mid-on (and the bowler) together at the bowler's end: one
// picks the ball up and throws it past the other to the bowler. The thrown ball is not chased and
// picked up again, so it goes on to the bowler and his stumps and every such delivery ends.
TEST(PickUp, EveryStraightHitThatFieldersMeetAtTheBowlersEndComesToItsEnding) {
  for (double power : {40.0, 80.0}) {
    for (double dir = 251; dir <= 290; dir += 1) {
      SCOPED_TRACE(std::to_string(power) + " at " + std::to_string(dir));
      SetField g;
      g.hit(dir, power, false);
      ASSERT_TRUE(g.step_until_ended(600));
      EXPECT_EQ(g.count("object183"), 1) << "the next ball is offered";
    }
  }
}

}  // namespace
}  // namespace game::testing
