// Type and sprite handles of the delivery's endings, looked up once when their handlers are attached
// (never by name inside a frame).
#pragma once

#include <string>

#include "platform/runtime.h"

namespace game {

struct EndingIds {
  // Own types.
  rt::TypeId boundary, wide;
  // The field and its figures.
  rt::TypeId ball, bowler, batsman, keeper, fielder, runner, line2, stump1, stump2;
  rt::TypeId ball_marker, ball_spin, fielder_area, view_anchor;
  rt::TypeId object183, object72, flare1, object65, object33;
  // Modes, the action button and the single-batsman chain.
  rt::TypeId object46, object82, menu_play, menu_teamautoplay;
  rt::TypeId object55, objerver_nonstrike;
  // The batting card.
  rt::TypeId strike, sel_str, sel_strno, scrplr;
  // Looks.
  rt::SpriteId sprite3, sprite5, sprite9, sprite20, sprite28, sprite31, sprite32, sprite85;
};

// Poses the endings dress figures in, made once so a frame allocates nothing.
struct EndingPoses {
  const std::string batsman_ready{"ban_pre_rd"};
  const std::string bowler_ready{"ban_bow_rd"};
  const std::string fielder_ready{"ban_fie_rd"};
};

const EndingIds& ending_ids();
const EndingPoses& ending_poses();
void look_up_ending_ids(rt::Runtime& rt);

}  // namespace game
