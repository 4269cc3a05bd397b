/*
 * Resolves the names of the teams' types and sprites to ids and keeps one set per runtime, keyed
 * by the runtime's address. bind_teams_ids fills a complete TeamsIds and stores it at the end;
 * teams_ids then reads it back, so binding has to come first.
 */
#include "teams/teams_ids.h"

#include <string>
#include <unordered_map>

#include "teams/layout.h"
#include "core/team_list.h"

namespace game {
namespace {

std::unordered_map<const rt::Runtime*, TeamsIds>& table() {
  // A static inside the function is built on first use, whatever the order of static
  // initialisation elsewhere.
  static std::unordered_map<const rt::Runtime*, TeamsIds> ids;
  return ids;
}

}  // namespace

void bind_teams_ids(rt::Runtime& rt) {
  namespace L = teams_layout;
  auto t = [&rt](const std::string& name) { return rt.type_id(name); };
  auto s = [&rt](const std::string& name) { return rt.sprite(name); };
  // The braces matter: several id members have no default of their own and would otherwise start
  // indeterminate.
  TeamsIds m{};
  for (std::size_t i = 0; i < kTeams.size(); ++i) {
    const TeamInfo& team = kTeams[i];
    m.logo[i] = t(std::string(team.logo));
    m.name_image[i] = s(std::string(team.name_image));
    m.short_image[i] = s(std::string(team.short_name));
    for (int n = 1; n <= kSquadSize; ++n)
      m.plate_image[i][static_cast<std::size_t>(n - 1)] =
          s(std::string(team.plate_prefix) + std::to_string(n));
  }
  m.lg = t("lg");
  m.us_tn = t("us_tn");
  m.com_tn = t("com_tn");
  m.us_ser = t("us_ser");
  m.us_sel = t("us_sel");
  m.com_ser = t("com_ser");
  m.com_sel = t("com_sel");
  m.wc_ser = t("wc_ser");
  m.wc_sel = t("wc_sel");
  m.vss = t("vss");
  m.teambat = t("teambat");
  m.teambowl = t("teambowl");
  m.sel_plr = t("sel_plr");
  m.sel_plryel = t("sel_plryel");
  m.sel_plrred = t("sel_plrred");
  for (int n = 1; n <= kSquadSize; ++n) m.plate[static_cast<std::size_t>(n - 1)] = t("pl_" + std::to_string(n));
  m.object152 = t("object152");
  m.eleven = t("eleven");
  m.elevenback = t("elevenback");
  m.scrplr = t("scrplr");
  m.sel_str = t("sel_str");
  m.sel_strno = t("sel_strno");
  m.scrtot = t("scrtot");
  m.strike = t("strike");
  m.non_strike = t("non_strike");
  m.plate_unlocked = s(L::kPlateUnlocked);
  m.plate_locked = s(L::kPlateLocked);
  // Binding the same address again replaces the earlier ids.
  table()[&rt] = m;
}

// at() throws std::out_of_range for a runtime that was not bound. The reference stays valid when
// further runtimes are added, since unordered_map does not move its elements.
const TeamsIds& teams_ids(const rt::Runtime& rt) { return table().at(&rt); }

}  // namespace game
