// The match: set-up (overs, toss, bat or bowl), the scoreboard action button with its dice innings,
// and the team kit with the play press. game.cpp calls these from the state folder's install steps.
#pragma once

#include "platform/runtime.h"

namespace game {

void add_match_assets(rt::Runtime& rt);       // pose sprites, match set-up and button faces
void register_match_types(rt::Runtime& rt);   // called at the end of register_state_types
void attach_match_handlers(rt::Runtime& rt);  // called at the end of attach_state_handlers
void place_match_instances(rt::Runtime& rt);  // the action button, lets_play2, the arrows, ind_name

}  // namespace game
