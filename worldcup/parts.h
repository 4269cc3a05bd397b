// How the world cup's own files share the install steps (not for other folders).
#pragma once

#include <array>
#include <memory>

#include "platform/runtime.h"
#include "worldcup/tables.h"

namespace game::worldcup {

// Type and sprite ids the world cup's handlers use, looked up once when they are attached.
struct Ids {
  // The world cup's own types.
  rt::TypeId wc_sign, menu_wcplay, group_sign, quarter_sign, semi_sign, final_sign;
  rt::TypeId pos, pos_red, pos_teamsel, pos_floor, pos_top, pos_user, pos_opp;
  rt::TypeId obj_random, obj_gravity, vartest, spark1, spark2;
  // The pickers and overs arrows that the first stage press takes away.
  std::array<rt::TypeId, 8> set_up_controls{};
  // The rows' pictures in draw-list order, each row's team (index into kTeams), and the rows'
  // contact box.
  std::array<rt::SpriteId, kDrawList.size()> row_image{};
  std::array<int, kDrawList.size()> row_team{};
  rt::SpriteId row_mask = rt::kNoSprite;
};
using IdsPtr = std::shared_ptr<const Ids>;

IdsPtr look_up_ids(rt::Runtime& rt);

// Sprite names of the world cup's pictures.
inline constexpr const char* kPlayButtonFace = "wc_play_button";
inline constexpr const char* kWorldCupHeading = "sprite742";
inline constexpr const char* kGroupSignFace = "sign_group";
inline constexpr const char* kQuarterSignFace = "sign_quarter";
inline constexpr const char* kSemiSignFace = "sign_semi";
inline constexpr const char* kFinalSignFace = "sign_final";
inline constexpr const char* kRowBlank = "draw_row_blank";
inline constexpr const char* kRowMask = "draw_row_mask";
inline constexpr const char* kCursorClimbing = "draw_cursor_climbing";
inline constexpr const char* kCursorStopped = "draw_cursor_stopped";
inline constexpr const char* kFloorFace = "draw_floor";
inline constexpr const char* kTopFace = "draw_top";
inline constexpr const char* kMarkerBox = "draw_marker";
inline constexpr const char* kFallingBall = "falling_ball";

void add_art(rt::Runtime& rt);

// The stage press of the world-cup screen's play button.
void attach_stage_handlers(rt::Runtime& rt, const IdsPtr& id);
// The draw list's rows, cursor, floor and markers, the draw index and the two read-outs.
void attach_draw_list_handlers(rt::Runtime& rt, const IdsPtr& id);
// The champion's firework launchers.
void attach_firework_handlers(rt::Runtime& rt, const IdsPtr& id);

}  // namespace game::worldcup
