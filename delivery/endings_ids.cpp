/*
 * Resolves the names of the types and sprites used by the delivery's endings into one shared
 * record, which the rest of the program reads through a const reference. look_up_ending_ids must
 * run after those names are registered and before anyone reads a handle.
 */
#include "delivery/endings_ids.h"

namespace game {

namespace {
EndingIds g_ids;
}

const EndingIds& ending_ids() { return g_ids; }

// The poses are built on the first call and the same strings are returned from then on.
const EndingPoses& ending_poses() {
  static const EndingPoses poses;
  return poses;
}

// Running it again overwrites every field in place, so references taken earlier see the new
// runtime's handles.
void look_up_ending_ids(rt::Runtime& rt) {
  EndingIds& d = g_ids;
  auto t = [&](const char* name) { return rt.type_id(name); };
  auto s = [&](const char* name) { return rt.sprite(name); };
  d.boundary = t("boundary");
  d.wide = t("wide");
  d.ball = t("ball");
  d.bowler = t("bowler");
  d.batsman = t("batsman");
  d.keeper = t("keeper");
  d.fielder = t("fielder");
  d.runner = t("runner");
  d.line2 = t("line2");
  d.stump1 = t("stump1");
  d.stump2 = t("stump2");
  d.ball_marker = t("ball_marker");
  d.ball_spin = t("ball_spin");
  d.fielder_area = t("fielder_area");
  d.view_anchor = t("view_anchor");
  d.object183 = t("object183");
  d.object72 = t("object72");
  d.flare1 = t("flare1");
  d.object65 = t("object65");
  d.object33 = t("object33");
  d.object46 = t("object46");
  d.object82 = t("object82");
  d.menu_play = t("menu_play");
  d.menu_teamautoplay = t("menu_teamautoplay");
  d.object55 = t("object55");
  d.objerver_nonstrike = t("objerver_nonstrike");
  d.strike = t("strike");
  d.sel_str = t("sel_str");
  d.sel_strno = t("sel_strno");
  d.scrplr = t("scrplr");
  d.sprite3 = s("sprite3");
  d.sprite5 = s("sprite5");
  d.sprite9 = s("sprite9");
  d.sprite20 = s("sprite20");
  d.sprite28 = s("sprite28");
  d.sprite31 = s("sprite31");
  d.sprite32 = s("sprite32");
  d.sprite85 = s("sprite85");
}

}  // namespace game
