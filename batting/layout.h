// Where the batting, running and fielding figures stand in the scene.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

#include "core/places.h"

namespace game::batting_layout {

// The striker's place at rest is the core's kBatsmanRest (3071, 2385). The runner's rest x: the
// batsman's y is 2385 - (494 - runner x), the non-striker's 2585 + (494 - runner x), so the two
// rest ys are 200 pixels apart.
inline constexpr double kRunnerRestX = 494;
inline constexpr double kNonStrikerRestY = 2585;
inline constexpr double kRunSpeed = 3;
// Where a run puts the two batsmen sideways.
inline constexpr double kBatsmanRunX = 3050;
inline constexpr double kNonStrikerRunX = 3090;

// The runner is a hidden driver. It runs on a row of its own, far from every screen and from the pace
// needle's stops, toward a stop of its own placed so that it touches it after 135 pixels (45 frames).
// The run's length is a matter of play, not of drawing: a single taken at the hit is safe when the
// ball goes to a fielder in the ring (his pick-up, the throw and the bowler's relay take longer than
// 45 frames) but not when it is hit straight back to the bowler, and a second run to the ring is
// a run out; at 150 pixels a third of the singles to the ring were run out, at 120 almost none.
// Each batsman covers 135 of the 200 pixels before both are back at their ends.
inline constexpr double kRunnerRowY = 1000;
inline constexpr double kRunLength = 135;

// The tap pad covers the whole field view from the field camera's corner (core/places.h), and the
// shot overlays stand there, large enough to cover the batsman wherever keys or a run take him. The
// two strip buttons take turns at one place of the match strip (kStripButton).

// Flags that have no place of their own.
inline constexpr Point kLoftFlagByButton{0, 0};
inline constexpr Point kLoftFlagByKey{16, 16};
inline constexpr Point kShotLock{32, 16};

// Nine fielders set for a right-hander in a limited-overs game, each placed by how far and in which
// direction (degrees, counter-clockwise, y down) he stands from the batsman (3071, 2385), who faces
// down the screen: his off side is the screen's left, "behind" is up, toward the keeper.
// - Two stand short behind square, where a glance (which leaves the bat slowly) goes, and take it
//   or catch it when it is lofted.
// - Five make the ring in front, about 300 px out: they cut off the ground shots near them (a single
//   to them is safe, a second run is not) and catch the mistimed loft, which they outrun.
// - Long-off and long-on stand deep on the lines of the straight lofts, where a loft at full power
//   (10.9 px a frame) is coming down in the catch window (110 to 120 frames after the hit, 1200 to
//   1300 px out): one struck along either's line is caught. Square of the wicket nobody stands deep,
//   and the rope is nearer there: a full-power loft into that gap clears it for six.
// Each stands clear of the bowler's line (x about 3060) so the bowled ball passes them.
struct FielderPlace {
  const char* role;
  double distance;   // from the batsman
  double direction;  // degrees, counter-clockwise, y down
};
inline constexpr std::array<FielderPlace, 9> kFielders{{
    {"third man", 280, 150},
    {"fine leg", 280, 30},
    {"point", 300, 190},
    {"cover", 300, 228},
    {"mid-off", 330, 260},
    {"mid-on", 330, 292},
    {"midwicket", 300, 332},
    {"long-off", 1310, 250},
    {"long-on", 1310, 290},
}};

// Where a fielder stands in the scene.
inline Point fielder_place(const FielderPlace& f) {
  const double a = f.direction * std::numbers::pi / 180;
  return {kBatsmanRest.x + f.distance * std::cos(a), kBatsmanRest.y - f.distance * std::sin(a)};
}

// The umpire stands behind the bowler's stumps (3072, 2620), a step to the side of the bowler's
// run-up (x 3060) so that the bowler runs past him.
inline constexpr Point kUmpire{3096, 2652};

}  // namespace game::batting_layout
