// How the world cup's own files share the install steps (not for other folders).
#pragma once

#include "core/handles.h"
#include "core/places.h"
#include "platform/runtime.h"
#include "worldcup/tables.h"

namespace game {

// Makes a team (index into kTeams) hold a slot: everything covering the slot's point goes, then
// the team's logo is created there.
void put_team_on_slot(rt::Runtime& rt, Point slot, int team);

}  // namespace game

namespace game::worldcup {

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

// The handlers below keep the handles of the runtime they are attached to (bound before, kept by the
// runtime for its life).
// The stage press of the world-cup screen's play button.
void attach_stage_handlers(rt::Runtime& rt, const Handles* id);
// The draw list's rows, cursor, floor and markers, the draw index and the two read-outs.
void attach_draw_list_handlers(rt::Runtime& rt, const Handles* id);
// The champion's firework launchers.
void attach_firework_handlers(rt::Runtime& rt, const Handles* id);

}  // namespace game::worldcup
