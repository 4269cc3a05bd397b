// The teams' data beside team_list: the picker ring, the order in which a picker steps the logos on
// its slot, the order in which the striker's team is looked up, and every squad player's rating.
#pragma once

#include <array>
#include <string_view>

#include "core/team_list.h"

namespace game {

inline constexpr int kTeamCount = static_cast<int>(kTeams.size());
inline constexpr int kSquadSize = 15;   // plates pl_1 .. pl_15
inline constexpr int kElevenSize = 11;  // slots 1 .. 11 bat; 12 .. 15 are the reserves

// Stands for the no-team logo `lg` wherever a team index is expected.
inline constexpr int kNoTeamLogo = -1;

template <std::size_t N>
constexpr std::array<int, N> team_indices(const std::array<std::string_view, N>& codes) {
  std::array<int, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = codes[i] == "lg" ? kNoTeamLogo : team_index(codes[i]);
  return out;
}

// team_cycle: the pickers' ring. Next-pickers go forward, previous-pickers backward; zim is
// followed by afg.
inline constexpr std::array<std::string_view, 14> kTeamCycleCodes{
    "afg", "aus", "ban", "eng", "ind", "ire", "new", "pak", "sco", "sou", "sri", "uae", "wes", "zim"};
inline constexpr auto kTeamCycle = team_indices(kTeamCycleCodes);

// The no-team logo is off the ring: its next team is ban and its previous team zim.
inline constexpr std::string_view kNoTeamNext = "ban";
inline constexpr std::string_view kNoTeamPrevious = "zim";

// The default sides: the user's and the computer's slots hold these until the pickers step them.
inline constexpr std::string_view kDefaultUserSide = "ban";
inline constexpr std::string_view kDefaultComputerSide = "eng";

// When two logos stand on one slot, a press steps them in this order.
inline constexpr std::array<std::string_view, 15> kForwardStepCodes{
    "aus", "afg", "zim", "wes", "uae", "sri", "sou", "sco", "pak", "new", "ire", "ind", "eng", "ban", "lg"};
inline constexpr std::array<std::string_view, 15> kBackwardStepCodes{
    "afg", "aus", "ban", "eng", "ind", "ire", "new", "pak", "sco", "sou", "sri", "uae", "wes", "zim", "lg"};
inline constexpr auto kForwardStepOrder = team_indices(kForwardStepCodes);
inline constexpr auto kBackwardStepOrder = team_indices(kBackwardStepCodes);

// The striker's team is looked up on the user's slot in this order; the last team found wins.
inline constexpr std::array<std::string_view, 14> kStrikerProfileCodes{
    "ban", "afg", "eng", "ire", "pak", "sou", "sri", "zim", "ind", "new", "wes", "aus", "uae", "sco"};
inline constexpr auto kStrikerProfileOrder = team_indices(kStrikerProfileCodes);

// The text of each team's short-name image, in team_list order.
inline constexpr std::array<std::string_view, 14> kShortNameText{
    "AUS", "BAN", "IND", "ENG", "SL", "NZ", "AFG", "SCO", "SA", "PAK", "WI", "ZIM", "IRE", "UAE"};

// player_ratings: batting rating 1..10 and hand (1 right, 2 left) of squad slot N, per team.
struct PlayerRating {
  int rating;
  int hand;
};
inline constexpr int kRightHanded = 1;
inline constexpr int kLeftHanded = 2;

// Rows are squad slots 1..15; columns are the teams in team_list order:
//   aus    ban    ind    eng    sri    new    afg    sco    sou    pak    wes    zim    ire    uae
inline constexpr std::array<std::array<PlayerRating, 14>, 15> kPlayerRatings{{
    {{{8, 2}, {8, 2}, {8, 2}, {7, 2}, {6, 2}, {10, 1}, {7, 1}, {6, 1}, {7, 2}, {8, 1}, {8, 1}, {6, 1}, {7, 2}, {6, 2}}},
    {{{8, 1}, {7, 1}, {8, 1}, {7, 1}, {9, 1}, {8, 1}, {6, 1}, {6, 1}, {10, 1}, {8, 1}, {8, 2}, {5, 1}, {6, 1}, {6, 1}}},
    {{{8, 1}, {6, 2}, {9, 1}, {8, 1}, {10, 2}, {8, 1}, {7, 1}, {7, 1}, {7, 1}, {7, 1}, {8, 1}, {8, 1}, {7, 2}, {7, 2}}},
    {{{9, 1}, {8, 2}, {8, 2}, {8, 1}, {8, 1}, {8, 1}, {5, 1}, {6, 2}, {10, 1}, {7, 1}, {7, 2}, {6, 2}, {5, 1}, {5, 1}}},
    {{{8, 1}, {8, 1}, {8, 1}, {8, 2}, {7, 2}, {8, 2}, {6, 1}, {6, 1}, {7, 2}, {7, 1}, {8, 2}, {7, 2}, {7, 2}, {8, 1}}},
    {{{9, 1}, {6, 1}, {8, 1}, {6, 1}, {7, 1}, {7, 1}, {7, 1}, {5, 1}, {6, 1}, {9, 1}, {7, 1}, {7, 1}, {5, 1}, {5, 2}}},
    {{{8, 1}, {8, 1}, {6, 2}, {7, 1}, {7, 2}, {7, 1}, {5, 2}, {5, 1}, {7, 2}, {7, 1}, {7, 1}, {5, 1}, {7, 1}, {5, 2}}},
    {{{5, 2}, {5, 1}, {5, 2}, {6, 1}, {4, 1}, {5, 2}, {4, 1}, {5, 2}, {5, 2}, {7, 1}, {4, 1}, {2, 1}, {3, 2}, {5, 1}}},
    {{{2, 1}, {1, 2}, {3, 1}, {5, 1}, {2, 1}, {5, 2}, {3, 1}, {4, 1}, {3, 1}, {4, 1}, {4, 2}, {5, 1}, {2, 1}, {4, 1}}},
    {{{1, 1}, {2, 1}, {4, 1}, {2, 2}, {2, 1}, {4, 1}, {2, 1}, {2, 2}, {2, 2}, {2, 1}, {2, 1}, {5, 1}, {5, 1}, {2, 1}}},
    {{{2, 2}, {2, 2}, {1, 1}, {3, 1}, {2, 2}, {1, 2}, {1, 1}, {1, 1}, {3, 1}, {1, 1}, {2, 1}, {4, 1}, {3, 1}, {2, 1}}},
    {{{8, 1}, {7, 1}, {6, 1}, {4, 2}, {8, 1}, {7, 1}, {5, 1}, {5, 1}, {2, 1}, {2, 1}, {6, 1}, {5, 1}, {3, 1}, {5, 1}}},
    {{{8, 1}, {1, 1}, {7, 1}, {5, 2}, {2, 1}, {3, 1}, {6, 1}, {2, 1}, {2, 1}, {7, 2}, {7, 1}, {4, 1}, {2, 2}, {2, 1}}},
    {{{7, 1}, {6, 2}, {3, 1}, {3, 1}, {3, 1}, {5, 2}, {2, 2}, {5, 1}, {8, 2}, {4, 1}, {2, 1}, {4, 1}, {2, 2}, {6, 1}}},
    {{{3, 2}, {2, 2}, {5, 1}, {7, 1}, {5, 2}, {3, 1}, {3, 1}, {5, 1}, {4, 1}, {1, 1}, {4, 2}, {3, 1}, {5, 2}, {1, 1}}},
}};

// The rating and hand of squad slot 1..15 of a team (index into kTeams).
constexpr PlayerRating player_rating(int team, int squad_slot) {
  return kPlayerRatings[static_cast<std::size_t>(squad_slot - 1)][static_cast<std::size_t>(team)];
}

}  // namespace game
