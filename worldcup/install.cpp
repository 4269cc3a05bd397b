// The world cup's part of the game: its pictures, its object types in their fixed order, their
// handlers, and its placed instances (the play button, the draw list's cursor, floor and top mark,
// the read-outs and the champion's launchers).
#include "worldcup/install.h"

#include "core/handles.h"
#include "core/places.h"
#include "core/type_rows.h"
#include "worldcup/layout.h"
#include "worldcup/parts.h"

namespace game {
namespace {

namespace L = worldcup_layout;
namespace wc = worldcup;

// Depths: smaller is drawn later, on top.
constexpr int kListDepth = depth::kLabel;
constexpr int kCursorDepth = depth::kMarker;
constexpr int kBoardDepth = depth::kBoard;  // the list's board, behind the rows
constexpr int kButtonDepth = depth::kMenuButton;

// Rows before the cursor and the falling figure, so that in a frame the rows settle first and a
// row drawn by the stopped cursor is handled before the cursor wraps.
constexpr TypeRow kTypes[] = {
    {"wc_sign", "", 0, false},
    {"menu_wcplay", wc::kPlayButtonFace, kButtonDepth, true},
    {"group_sign", wc::kGroupSignFace, kListDepth, true},
    {"quarter_sign", wc::kQuarterSignFace, kListDepth, true},
    {"semi_sign", wc::kSemiSignFace, kListDepth, true},
    {"final_sign", wc::kFinalSignFace, kListDepth, true},
    {"pos", wc::kRowBlank, kListDepth, true},
    {"pos_red", wc::kCursorClimbing, kCursorDepth, true},
    {"pos_teamsel", wc::kCursorStopped, kCursorDepth, true},
    {"pos_floor", wc::kFloorFace, kBoardDepth, true},
    {"pos_top", wc::kTopFace, kListDepth, true},
    {"pos_user", wc::kMarkerBox, 0, false},
    {"pos_opp", wc::kMarkerBox, 0, false},
    {"obj_random", "", 0, true},
    {"obj_gravity", wc::kFallingBall, kListDepth, true},
    {"vartest", "", 0, true},
    {"spark1", "", 0, false},
    {"spark2", "", 0, false},
};

}  // namespace

namespace worldcup {

void add_assets(rt::Runtime& rt) { add_art(rt); }

void register_types(rt::Runtime& rt) {
  register_type_rows(rt, kTypes);
}

void attach_handlers(rt::Runtime& rt) {
  const Handles* id = &handles(rt);
  wc::attach_stage_handlers(rt, id);
  wc::attach_draw_list_handlers(rt, id);
  wc::attach_firework_handlers(rt, id);
}

void place_instances(rt::Runtime& rt) {
  const Handles& h = handles(rt);
  rt.create(h.menu_wcplay, L::kPlayButton.x, L::kPlayButton.y);
  rt.create(h.pos_floor, L::kFloor.x, L::kFloor.y);
  rt.create(h.pos_top, L::kTopMark.x, L::kTopMark.y);
  rt.create(h.pos_red, L::kListX, L::kCursorWrapY);
  rt.create(h.obj_random, L::kRandomReadout.x, L::kRandomReadout.y);
  rt.create(h.vartest, L::kGravityReadout.x, L::kGravityReadout.y);
  rt.create(h.obj_gravity, L::kFallingFigure.x, L::kFallingFigure.y);
  for (const Point& p : L::kLaunchers) rt.create(h.spark2, p.x, p.y);
}

}  // namespace worldcup
}  // namespace game
