// Type, sprite and camera handles the delivery's handlers use, looked up once when the handlers
// are attached (never by name inside a frame).
#pragma once

#include "platform/runtime.h"

namespace game {

struct DeliveryIds {
  // Own types.
  rt::TypeId object183, object193, bowler, object47, object48, line1, line2;
  rt::TypeId ball_speed, ball_spin, stop_left, stop_right;
  rt::TypeId ball_marker, bowling_area, perfect_lenth, bounce, marker_wall, object77, yorker;
  rt::TypeId ball, ball_3d, object72, flare1, object65, fielder_area, keeper;
  rt::TypeId stump1, stump2, pitch, object26, bowlers_fielding, view_anchor;
  // Other folders' types.
  rt::TypeId object46, object32, object33, batsman, fielder, wide, strike, runner;
  rt::TypeId butt_run, butt_loft, all_and_dir;
  rt::TypeId str1, cov1, sqr1, khu1, ond1, leg1, swp1;
  // Sprites.
  rt::SpriteId sprite3, sprite15, sprite16, sprite20, sprite5, sprite31, sprite32, sprite9;
  rt::SpriteId sprite14, sprite24, sprite84, sprite85, sprite100;
  rt::SpriteId bowler_mask, keeper_mask, pace_track, spin_track, field_grass, field_middle;
};

// Filled by attach_delivery_handlers; every runtime that runs this game installs the same types in
// the same order, so the handles are the same for all of them.
const DeliveryIds& delivery_ids();
void look_up_delivery_ids(rt::Runtime& rt);

}  // namespace game
