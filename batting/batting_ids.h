// Type and sprite ids that the batting, running and fielding handlers use, looked up once when the
// handlers are attached (every folder's types and sprites exist by then), so no handler looks a name
// up per frame.
#pragma once

#include <array>

#include "batting/routines.h"
#include "platform/runtime.h"

namespace game {

inline constexpr int kShotCount = 7;

struct BattingIds {
  // The striker and his seven shot zones and overlays, indexed by Shot.
  rt::TypeId batsman;
  std::array<rt::TypeId, kShotCount> zone;
  std::array<rt::TypeId, kShotCount> overlay;
  // Flags and markers.
  rt::TypeId object32, object33, object77, cam_target;
  // The tap pad, its tap point and the two strip buttons.
  rt::TypeId all_and_dir, and_pointdir, butt_loft, butt_run;
  rt::TypeId object183, object193;
  // Running.
  rt::TypeId runner, non_striker, stop_right, wide;
  // Fielding.
  rt::TypeId fielder, umpire, ball, fielder_area, object72;

  // Looks.
  rt::SpriteId sprite20, sprite22, sprite5, sprite14, sprite31, sprite32, sprite85;
  rt::SpriteId ban_fie_rd, ban_fie_run, ban_run1, rundub, sprite485;
};

// Looks every id up and keeps it for this runtime.
void bind_batting_ids(rt::Runtime& rt);
// The ids of this runtime (bound by attach_batting_handlers).
const BattingIds& batting_ids(const rt::Runtime& rt);

}  // namespace game
