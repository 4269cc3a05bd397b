// The squad plates and the user's batting card (owner: teams, the squad and the card rows). Called
// by the match set-up, the single-batsman takeover and the delivery (which counts the striker's
// balls and runs into his row).
#pragma once

#include <optional>

#include "platform/runtime.h"

namespace game {

// Sets the striker's rating and hand to those of squad slot 1..15 of the team on the user's slot.
void set_striker_profile(rt::Runtime& rt, int squad_slot);
// The same for the player whose plate stands on row (1..11) of the user's batting card; nothing
// when no plate stands there.
void set_striker_profile_from_card_row(rt::Runtime& rt, int row);
// The row (1..11) of the user's batting card on which the strike marker stands, or none.
std::optional<int> find_striker_row(rt::Runtime& rt);
// Every squad plate, on both sides, stops (lock) or starts (unlock) taking contacts.
void lock_squad_plates(rt::Runtime& rt);
void unlock_squad_plates(rt::Runtime& rt);

}  // namespace game
