// The world cup's data: each team's six group opponents, the quarter-final candidates of each
// group, and the nine rows of the knock-out draw list. One place, read by the stage press and the
// draw list.
#pragma once

#include <array>
#include <string_view>

#include "core/team_list.h"

namespace game::worldcup {

inline constexpr int kGroupMatches = 6;

// wc_fixtures, group matches: for each team the user can pick, the opponents of his matches 1 to 6.
// Each row is that team's own list, not a joint schedule.
struct Fixtures {
  std::string_view team;
  std::array<std::string_view, kGroupMatches> opponents;
};

inline constexpr std::array<Fixtures, 14> kGroupFixtures{{
    {"aus", {"eng", "ban", "new", "afg", "sri", "sco"}},
    {"ban", {"afg", "aus", "sri", "sco", "eng", "new"}},
    {"eng", {"aus", "new", "sco", "sri", "ban", "afg"}},
    {"sri", {"new", "afg", "ban", "eng", "aus", "sco"}},
    {"new", {"sri", "sco", "eng", "aus", "afg", "ban"}},
    {"afg", {"ban", "sri", "sco", "aus", "new", "eng"}},
    {"sco", {"new", "eng", "afg", "ban", "sri", "aus"}},
    {"ind", {"pak", "sou", "uae", "wes", "ire", "zim"}},
    {"sou", {"zim", "ind", "wes", "ire", "pak", "uae"}},
    {"pak", {"ind", "wes", "zim", "uae", "sou", "ire"}},
    {"wes", {"ire", "pak", "zim", "sou", "ind", "uae"}},
    {"zim", {"sou", "uae", "wes", "pak", "ire", "ind"}},
    {"ire", {"wes", "uae", "sou", "zim", "ind", "pak"}},
    {"uae", {"zim", "ire", "ind", "pak", "sou", "wes"}},
}};

// wc_fixtures, quarter-final candidates by the draw index random_score (0 to 5): the other group in
// kit test order without its seventh team.
inline constexpr int kQuarterFinalCandidates = 6;
inline constexpr std::array<std::string_view, kQuarterFinalCandidates> kQuarterFinalForGroupA{
    "wes", "sou", "pak", "zim", "ind", "ire"};
inline constexpr std::array<std::string_view, kQuarterFinalCandidates> kQuarterFinalForGroupB{
    "ban", "aus", "sri", "eng", "new", "afg"};

// draw_list: the rows of the falling list, bottom first, each standing for a team by the short-name
// image it shows. A row shows its image by the y at which it was created.
struct DrawRow {
  double y;
  std::string_view short_name;
  std::string_view team;
};

inline constexpr std::array<DrawRow, 9> kDrawList{{
    {889, "sn_ban", "ban"},
    {878, "sn_wi", "wes"},
    {867, "sn_sa", "sou"},
    {856, "sn_pak", "pak"},
    {845, "sn_aus", "aus"},
    {834, "sn_sl", "sri"},
    {823, "sn_ind", "ind"},
    {812, "sn_eng", "eng"},
    {801, "sn_nz", "new"},
}};

// The team of each row of the draw list (index into kTeams); a row shows that team's short name.
inline constexpr std::array<int, kDrawList.size()> kDrawListTeams = [] {
  std::array<int, kDrawList.size()> teams{};
  for (std::size_t k = 0; k < kDrawList.size(); ++k) teams[k] = team_index(kDrawList[k].team);
  return teams;
}();
static_assert([] {
  for (std::size_t k = 0; k < kDrawList.size(); ++k)
    if (kTeams[static_cast<std::size_t>(kDrawListTeams[k])].short_name != kDrawList[k].short_name) return false;
  return true;
}(), "a draw-list row shows its team's short name");

// The group matches of a team (index into kTeams), or null for an unknown team.
constexpr const Fixtures* fixtures_of(int team) {
  for (const Fixtures& f : kGroupFixtures)
    if (team_index(f.team) == team) return &f;
  return nullptr;
}

}  // namespace game::worldcup
