// Where the endings of a delivery put things, and the shapes that decide their contacts: the
// bowler's marks, the next-delivery button, the batting card, the wide zones and the boundary rope.
#pragma once

#include "core/places.h"

namespace game::endings_layout {

// The bowler's start (where a finished delivery sends him) and the hold point a returned ball
// meets him at, 48 px up the pitch from the bowler's stumps.
inline constexpr double kBowlerStartX = 3060, kBowlerStartY = 2700;
inline constexpr double kBowlerHoldX = 3056, kBowlerHoldY = 2572;

// The next-delivery button stands at the field camera's corner, and the strike marker kStrikeToRow
// left of the card row it marks (core/places.h).

// How long a boundary, a wicket or a catch holds the game.
inline constexpr int kPauseMs = 500;

// The aim point's motion between deliveries: it wanders when the computer bowls, and sweeps
// sideways in the two-player game.
inline constexpr double kAimWanderSpeed = 2;
inline constexpr double kAimSweepSpeed = 6;

// The runner is running while it moves right at this speed.
inline constexpr double kRunningSpeed = 3;

// The wide zones beside the batting-end stumps (3072, 2373; contact box x 3066..3078): each zone
// is everything outside its guideline, the left one at x 3037, the right one at 3105 (the same
// picture mirrored). A ball passing between a guideline and the stumps goes through to the keeper.
inline constexpr double kWideReach = 150;  // how far out from the guideline a zone reaches
inline constexpr double kWideDepth = 14;   // along the pitch: deeper than a ball moves in a frame
inline constexpr double kWideGuideline = 8;  // the drawn guideline's half length
inline constexpr double kStumpsX = 3072;

// The boundary rope: an ellipse around the middle of the pitch (stumps at y 2373 and 2620), long
// down the ground and shorter square. A lofted ball is in the air for 120 frames and falls in its
// last 10; at full power (10.9 px a frame) it is still in the air about 1300 px out, at 100 of
// swing power about 1080. So the rope stands, from the batsman, about 1140 px square and behind
// him, where a full-power loft clears it for six and a lesser one comes down first and runs on
// for four; about 1300 in the arcs of cover and midwicket; and about 1400 straight, where even a
// full-power loft comes down inside it and long-off and long-on, standing 1310 out, catch it.
inline constexpr double kRopeCentreX = 3070, kRopeCentreY = 2497;
inline constexpr double kRopeRadiusX = 1150, kRopeRadiusY = 1300;
// The rope is made of segments, each with a rectangular contact box. The boxes cover, without a gap,
// the ellipse kContactOffset outside the rope, padded so that a ball at the fastest speed (about 11 px
// a frame) cannot step over one; each box reaches at most kInwardReach inside the rope, which fixes
// how many segments the ring needs (about seventy).
inline constexpr double kContactOffset = 16;
inline constexpr double kContactPad = 4;
inline constexpr double kInwardReach = 16;
inline constexpr double kRopeThickness = 3;
inline constexpr int kRopeDepth = 880;  // over the grass, under the pitch markings and the figures

}  // namespace game::endings_layout
