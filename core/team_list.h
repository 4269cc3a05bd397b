// The fourteen teams and everything the game looks up by team: one table, read everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

struct TeamInfo {
  std::string_view code;         // three letters, used in every name of the team
  std::string_view logo;         // logo object type
  std::string_view name_image;   // name sprite
  std::string_view short_name;   // short-name sprite (the match strip)
  std::string_view plate_prefix; // plate sprites: prefix + 1..15
  char group;                    // world-cup group, 'A' or 'B'
  std::uint32_t tint;            // kit colour, blue-green-red
  std::string_view full_name;    // what the name images say
};

// team_list, in its fixed order (the order of the logo types).
inline constexpr std::array<TeamInfo, 14> kTeams{{
    {"aus", "aus_lg", "aus_n", "sn_aus", "ausp_", 'A', 65535, "Australia"},
    {"ban", "ban_lg", "ban_n", "sn_ban", "banp_", 'A', 50688, "Bangladesh"},
    {"ind", "ind_lg", "ind_n", "sn_ind", "indp_", 'B', 16744448, "India"},
    {"eng", "eng_lg", "eng_n", "sn_eng", "engp_", 'A', 8404992, "England"},
    {"sri", "sri_lg", "sri_n", "sn_sl", "srip_", 'A', 16711680, "Sri Lanka"},
    {"new", "new_lg", "new_n", "sn_nz", "newp_", 'A', 8421504, "New Zealand"},
    {"afg", "afg_lg", "afg_n", "sn_afg", "afgp_", 'A', 16777088, "Afghanistan"},
    {"sco", "sco_lg", "sco_n", "sn_sco", "scop_", 'A', 16744576, "Scotland"},
    {"sou", "sou_lg", "sou_n", "sn_sa", "soup_", 'B', 65280, "South Africa"},
    {"pak", "pak_lg", "pak_n", "sn_pak", "pakp_", 'B', 65408, "Pakistan"},
    {"wes", "wes_lg", "wes_n", "sn_wi", "wesp_", 'B', 191, "West Indies"},
    {"zim", "zim_lg", "zim_n", "sn_zim", "zimbp_", 'B', 255, "Zimbabwe"},
    {"ire", "ire_lg", "ire_n", "sn_ire", "irep_", 'B', 8453888, "Ireland"},
    {"uae", "uae_lg", "uae_n", "sn_uae", "uaep_", 'B', 16744703, "United Arab Emirates"},
}};

// Index into kTeams of a code; -1 when unknown.
constexpr int team_index(std::string_view code) {
  for (int i = 0; i < static_cast<int>(kTeams.size()); ++i)
    if (kTeams[static_cast<size_t>(i)].code == code) return i;
  return -1;
}

// Wherever a side's team decides a look or a move, the teams are asked in this order.
inline constexpr std::array<std::string_view, 14> kKitTestOrder{
    "ban", "wes", "sou", "pak", "aus", "sri", "zim", "ind", "eng", "new", "afg", "ire", "sco", "uae"};

}  // namespace game
