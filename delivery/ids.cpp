/*
 * Resolves the names of types and sprites into handles once and keeps them in a single
 * process-wide table, which handlers then read through a const reference. The lookup has to run
 * after types are registered and sprites added, and before anything reads the table.
 */
#include "delivery/ids.h"

namespace game {

namespace {
// Shared by all runtimes in the process: a later lookup overwrites the table in place.
DeliveryIds g_ids;
}

// The reference always names the same object, so one taken before a lookup sees the handles filled
// in afterwards.
const DeliveryIds& delivery_ids() { return g_ids; }

void look_up_delivery_ids(rt::Runtime& rt) {
  DeliveryIds& d = g_ids;
  auto t = [&](const char* name) { return rt.type_id(name); };
  auto s = [&](const char* name) { return rt.sprite(name); };
  d.object183 = t("object183");
  d.object193 = t("object193");
  d.bowler = t("bowler");
  d.object47 = t("object47");
  d.object48 = t("object48");
  d.line1 = t("line1");
  d.line2 = t("line2");
  d.ball_speed = t("ball_speed");
  d.ball_spin = t("ball_spin");
  d.stop_left = t("stop_left");
  d.stop_right = t("stop_right");
  d.ball_marker = t("ball_marker");
  d.bowling_area = t("bowling_area");
  // The string must match the registered name letter for letter, this spelling included; the
  // compiler cannot catch a mismatch.
  d.perfect_lenth = t("perfect_lenth");
  d.bounce = t("bounce");
  d.marker_wall = t("marker_wall");
  d.object77 = t("object77");
  d.yorker = t("yorker");
  d.ball = t("ball");
  d.ball_3d = t("ball_3d");
  d.object72 = t("object72");
  d.flare1 = t("flare1");
  d.object65 = t("object65");
  d.fielder_area = t("fielder_area");
  d.keeper = t("keeper");
  d.stump1 = t("stump1");
  d.stump2 = t("stump2");
  d.pitch = t("pitch");
  d.object26 = t("object26");
  d.bowlers_fielding = t("bowlers_fielding");
  d.view_anchor = t("view_anchor");

  // Registered outside this folder, so those registrations must come before this lookup too.
  d.object46 = t("object46");
  d.object32 = t("object32");
  d.object33 = t("object33");
  d.batsman = t("batsman");
  d.fielder = t("fielder");
  d.wide = t("wide");
  d.strike = t("strike");
  d.runner = t("runner");
  d.butt_run = t("butt_run");
  d.butt_loft = t("butt_loft");
  d.all_and_dir = t("all_and_dir");
  // Hitting zones: base directions fall by 40 degrees from str1 at 250 to khu1 at 130, then rise
  // from ond1 at 290 to swp1 at 10 (370).
  d.str1 = t("str1");
  d.cov1 = t("cov1");
  d.sqr1 = t("sqr1");
  d.khu1 = t("khu1");
  d.ond1 = t("ond1");
  d.leg1 = t("leg1");
  d.swp1 = t("swp1");

  d.sprite3 = s("sprite3");
  d.sprite15 = s("sprite15");
  d.sprite16 = s("sprite16");
  d.sprite20 = s("sprite20");
  d.sprite5 = s("sprite5");
  d.sprite31 = s("sprite31");
  d.sprite32 = s("sprite32");
  d.sprite9 = s("sprite9");
  d.sprite14 = s("sprite14");
  d.sprite24 = s("sprite24");
  d.sprite84 = s("sprite84");
  d.sprite85 = s("sprite85");
  d.sprite100 = s("sprite100");
  d.bowler_mask = s("bowler_mask");
  d.keeper_mask = s("keeper_mask");
  d.pace_track = s("pace_track");
  d.spin_track = s("spin_track");
  d.field_grass = s("field_grass");
  d.field_middle = s("field_middle");

}

}  // namespace game
