// The teams folder's pieces, put together by its install functions.
#pragma once

#include "core/places.h"
#include "platform/runtime.h"

namespace game::teams_parts {

// Run by every squad plate every frame: while exactly one name refresh exists, a plate in its own
// column shows its slot's player of the team named by its side's header.
void show_player_names(rt::Runtime& rt, rt::Instance& plate);

// Logos label their slots; pickers step them.
void attach_logo_handlers(rt::Runtime& rt);
// Plates, pick markers, the name refresh and the sweepers.
void attach_squad_handlers(rt::Runtime& rt);
// Card rows and the striker's profile.
void attach_card_handlers(rt::Runtime& rt);

// Steps every logo on the slot to the next (forward) or previous team of the ring, passing over a
// team whose logo stands anywhere in the scene.
void step_slot_team(rt::Runtime& rt, Point slot, bool forward);

// The sprites of each part.
void add_logo_art(rt::Runtime& rt);
void add_squad_art(rt::Runtime& rt);
void add_card_art(rt::Runtime& rt);

}  // namespace game::teams_parts
