// Where the delivery's things stand, and the sizes that decide their contacts. One place for the
// numbers that the handlers, the art and the scene share.
#pragma once

#include "core/places.h"
#include "delivery/endings_layout.h"

namespace game::delivery_layout {

// The next-delivery button and the bowl request cover all of the field camera's view at rest (its
// corner and size are the core's places), so a press anywhere on the field bowls and the request
// always overlaps the aim point. view_anchor sits at the centre of that view; field_view centres
// on what it follows.
inline constexpr double kAnchorX = kFieldCorner.x + kFieldWidth / 2;
inline constexpr double kAnchorY = kFieldCorner.y + kFieldHeight / 2;

// Figures and marks (x, y).
inline constexpr double kBowlerX = 3060, kBowlerY = 2700;
inline constexpr double kMarkerX = 3072, kMarkerY = 2480;
inline constexpr double kStump1Y = 2373;
inline constexpr double kStump2X = 3072, kStump2Y = 2620;
inline constexpr double kKeeperReturnX = 3060, kKeeperReturnY = 2520;
inline constexpr double kReleaseHeight = 26;  // the ball leaves the hand this far above the bowler

// The aim point stays inside the walls: its centre between these bounds (its look is 14 px wide).
inline constexpr double kAimLeft = 3050, kAimRight = 3094, kAimTop = 2428, kAimBottom = 2522;
inline constexpr double kMarkerHalf = 7;
inline constexpr double kWallThickness = 12;

// The outfield: tiles of mown stripes cover the ground to well beyond the rope on every side, so
// the field camera, following the ball to the rope, never shows where they end (above the ground
// by less than the menus' screens, which end at y 600).
inline constexpr int kGrassTile = 480, kStripeWidth = 60;
inline constexpr int kGrassTilesAcross = 7, kGrassTilesDown = 7;
inline constexpr double kGrassLeft = endings_layout::kRopeCentreX - kGrassTilesAcross * kGrassTile / 2.0;
inline constexpr double kGrassRight = kGrassLeft + kGrassTilesAcross * kGrassTile;
inline constexpr double kGrassTop = 880, kGrassBottom = kGrassTop + kGrassTilesDown * kGrassTile;
// The fielding circle: 300 px about each set of stumps, joined along the pitch; the ring fielders
// stand about its line.
inline constexpr double kCircleRadius = 300;

// Length bands on the pitch (scene y). The general area covers the whole aim area; the good
// length and the short band lie over it (their looks win, being handled later).
inline constexpr double kAreaTop = 2418, kAreaBottom = 2532;
inline constexpr double kGoodTop = 2440, kGoodBottom = 2470;
inline constexpr double kShortTop = 2470, kShortBottom = 2532;
inline constexpr double kZoneLeft = 3036, kZoneRight = 3108;

// The yorker band lines the keeper up with every ball coming up the pitch: as wide as any ball
// can be, from the length zones up to the front of the batting-end stumps, so that the last line-up
// comes only a few frames before the keeper.
inline constexpr double kYorkerTop = 2376, kYorkerBottom = 2426;
inline constexpr double kYorkerLeft = 2990, kYorkerRight = 3150;

// Run-up marks (scene y of their contact boxes): the bowler (mask 20 px tall about his origin)
// does not touch the first while he stands at his mark, runs through it for about 28 frames, then
// through the second for about 12 frames before he reaches the bowling crease.
inline constexpr double kShakeTop = 2650, kShakeBottom = 2688;
inline constexpr double kStopTop = 2622, kStopBottom = 2628;
inline constexpr double kMarkWidth = 40;

// Figure masks, before the figures' 0.7 scale (so 24 x 20 and 31 x 16 on the field). The keeper's
// reach is his gloves either side: the yorker band last lines him up with the ball at the stumps,
// and a ball turned hard at full pace drifts up to about 15 px more before it reaches him.
inline constexpr double kBowlerMaskW = 34, kBowlerMaskH = 28;
inline constexpr double kKeeperMaskW = 44, kKeeperMaskH = 23;

// The pace needle sweeps a row of the match strip, between stop_left and stop_right:
// from its start at x 470 it steps 10 px a frame to 590 (pace 155, the top), turns, and back to 470
// (pace 35). The stops are columns the height of the strip; the runner keeps a stop_right of its
// own on its own row, away from the strip, so a run's length does not depend on the needle's.
inline constexpr double kNeedleStartX = 470, kNeedleY = 52;
inline constexpr double kNeedleTopX = 590;
inline constexpr double kStopLeftRightEdge = kNeedleStartX - 1;  // the needle at 470 touches it
inline constexpr double kStopRightLeftEdge = kNeedleTopX + 1;    // the needle at 590 touches it
inline constexpr double kStripTop = 0, kStripBottom = 75;
inline constexpr double kStopWidth = 12;
inline constexpr double kNeedleHalf = 2;  // the needle's contact box is 4 px wide

// The spin slider sits in the band of the "You:" figures, which stays on screen under the field.
// 350 is no turn; two stop_left posts bound its track 100 px either side.
inline constexpr double kSpinStartX = 350, kSpinY = 88;
inline constexpr double kSpinTrackHalf = 100;
inline constexpr double kSpinPostHalf = 4;
inline constexpr double kSpinRowTop = 76, kSpinRowBottom = 100;
inline constexpr double kSpinStep = 5;

// The chase zone the ball carries after the hit: a fielder runs at the ball once it comes within
// 150 px of him (along either axis). Wider, and the deep fielders would run in under a rising loft
// and be left behind when it comes down; narrower, and the ring would let more ground shots by.
// After a pick-up the zone (sprite14) reaches nobody: the thrown ball is not chased again, which
// would let two fielders near the bowler take it from each other for ever.
inline constexpr int kChaseWide = 300;

// The ball's timers: the lofted rise arms the catch window, the window the caught ending; the
// throw is armed by the contact with a fielder.
inline constexpr int kRiseTimer = 0, kCatchTimer = 1, kThrowTimer = 4, kCaughtTimer = 5;

// Frame counts of the two flight pictures (their animations start at frames 100 and 136 and must
// not wrap while a ball is in flight).
inline constexpr int kBowledFrames = 320;
inline constexpr int kLoftFrames = 290;

}  // namespace game::delivery_layout
