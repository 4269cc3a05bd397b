// Type and sprite ids of the teams' objects, looked up once when the types are registered, so that
// no handler or routine looks a name up per frame.
#pragma once

#include <array>

#include "platform/runtime.h"
#include "core/team_tables.h"

namespace game {

struct TeamsIds {
  // Logos in team_list order, and the no-team logo.
  std::array<rt::TypeId, 14> logo{};
  rt::TypeId lg = rt::kNoType;
  // Team choice: labels under the slots, the six pickers, the label between the slots.
  rt::TypeId us_tn, com_tn, us_ser, us_sel, com_ser, com_sel, wc_ser, wc_sel, vss;
  // Squad: headers, pick markers, plates (index N-1 is pl_N), refresh window, sweepers.
  rt::TypeId teambat, teambowl, sel_plr, sel_plryel, sel_plrred;
  std::array<rt::TypeId, 15> plate{};
  rt::TypeId object152, eleven, elevenback;
  // Batting card: rows, totals rows, strike markers.
  rt::TypeId scrplr, sel_str, sel_strno, scrtot, strike, non_strike;

  // Team images in team_list order; plate_image[team][N-1] is the plate of squad slot N.
  std::array<rt::SpriteId, 14> name_image{}, short_image{};
  std::array<std::array<rt::SpriteId, 15>, 14> plate_image{};
  // The plates' two contact shapes.
  rt::SpriteId plate_unlocked = rt::kNoSprite, plate_locked = rt::kNoSprite;

  // The logo type of a team index, or lg for kNoTeamLogo.
  rt::TypeId logo_of(int team) const {
    return team == kNoTeamLogo ? lg : logo[static_cast<std::size_t>(team)];
  }
};

// Looks every id up and keeps it for this runtime (called when the teams' types are registered;
// the sprites of every folder exist by then).
void bind_teams_ids(rt::Runtime& rt);
// The ids of this runtime.
const TeamsIds& teams_ids(const rt::Runtime& rt);

}  // namespace game
