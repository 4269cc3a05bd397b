// Routines of the teams and squads that other parts of the game call by name.
#pragma once

#include <optional>

#include "platform/runtime.h"
#include "teams/team_table.h"

namespace game {

// Slots where a side's logo stands.
struct SlotPoint { double x, y; };
inline constexpr SlotPoint kUsSlot{790, 310};
inline constexpr SlotPoint kComSlot{1120, 310};
inline constexpr SlotPoint kWcSlot{3350, 310};

// Every team whose logo stands on the slot, in kit test order (usually one or none).
std::vector<int> teams_on_slot(rt::Runtime& rt, SlotPoint slot);
// The team holding a slot (the last in kit test order when several do), or none.
std::optional<int> find_slot_team(rt::Runtime& rt, SlotPoint slot);
// Every instance of the label type shows the name image of the slot's team.
void show_team_name(rt::Runtime& rt, SlotPoint slot, rt::TypeId label);
// Sets the striker's rating and hand from the squad plate on the striker's row.
void set_striker_profile(rt::Runtime& rt, rt::TypeId plate, bool user_side);
void show_player_names(rt::Runtime& rt);
void lock_squad_plates(rt::Runtime& rt);
void unlock_squad_plates(rt::Runtime& rt);

}  // namespace game
