/*
 * Resolves type and sprite names into a MatchIds record and keeps one record per runtime in a
 * table keyed by the runtime's address. bind_match_ids has to run before match_ids for the same
 * runtime, or the lookup throws.
 */
#include "state/match_ids.h"

#include <stdexcept>
#include <unordered_map>

namespace game {
namespace {

std::unordered_map<const rt::Runtime*, MatchIds>& table() {
  // Built on the first call, so no other static has to exist before it. An entry stays until its
  // address is bound again, which is why each new runtime needs its own bind.
  static std::unordered_map<const rt::Runtime*, MatchIds> ids;
  return ids;
}

}  // namespace

void bind_match_ids(rt::Runtime& rt) {
  auto t = [&rt](const char* name) { return rt.type_id(name); };
  // Value-initialised, so a field added to MatchIds without a lookup here keeps a zero id and
  // gives no error.
  MatchIds m{};
  m.lets_play2 = t("lets_play2");
  m.ovrsel_r = t("ovrsel_r");
  m.ovrsel_l = t("ovrsel_l");
  m.pos_up = t("pos_up");
  m.pos_down = t("pos_down");
  m.ind_name = t("ind_name");
  m.match_on = t("match_on");
  m.but_toss = t("but_toss");
  m.but_done = t("but_done");
  m.ubat = t("ubat");
  m.ubowl = t("ubowl");
  m.oppbat = t("oppbat");
  m.oppbowl = t("oppbowl");
  m.uchoose = t("uchoose");
  m.cric_bat = t("cric_bat");
  m.cric_ball = t("cric_ball");
  m.menu_autoplay = t("menu_autoplay");
  m.menu_play = t("menu_play");
  m.menu_teamautoplay = t("menu_teamautoplay");
  m.menu_endplay = t("menu_endplay");
  m.object46 = t("object46");
  m.object82 = t("object82");
  m.wc_sign = t("wc_sign");
  m.ings_1 = t("ings_1");
  m.ings_2 = t("ings_2");
  m.pos_user = t("pos_user");
  m.pos_opp = t("pos_opp");
  m.sur_ban = t("sur_ban");
  m.object54 = t("object54");
  m.object55 = t("object55");
  m.objerver_nonstrike = t("objerver_nonstrike");
  m.object152 = t("object152");
  m.teambat = t("teambat");
  m.teambowl = t("teambowl");
  m.strike = t("strike");
  m.non_strike = t("non_strike");
  m.sel_str = t("sel_str");
  m.sel_strno = t("sel_strno");
  m.scrplr = t("scrplr");
  m.eleven = t("eleven");
  m.elevenback = t("elevenback");
  m.batsman = t("batsman");
  m.non_striker = t("non_striker");
  m.bowler = t("bowler");
  m.keeper = t("keeper");
  m.fielder = t("fielder");
  m.object183 = t("object183");
  m.object193 = t("object193");
  m.sprite7 = rt.sprite("sprite7");
  m.sprite706 = rt.sprite("sprite706");
  m.ban_run1 = rt.sprite("ban_run1");
  table()[&rt] = m;
}

const MatchIds& match_ids(const rt::Runtime& rt) {
  // find, unlike operator[], adds no zeroed record for an unbound runtime.
  auto it = table().find(&rt);
  if (it == table().end()) throw std::logic_error("match handlers are not attached to this runtime");
  return it->second;
}

}  // namespace game
