// Routines of the world cup that other parts of the game call by name.
#pragma once

#include "platform/runtime.h"
#include "core/slots.h"

namespace game {

// Makes a team (index into kTeams) hold a slot: everything covering the slot's point goes, then
// the team's logo is created there.
void put_team_on_slot(rt::Runtime& rt, Point slot, int team);

}  // namespace game
