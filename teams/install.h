// The teams folder's part of the game (the logos and pickers, the squad plates, the card rows), put in by game::install.
#pragma once

#include "platform/runtime.h"

namespace game::teams {

void add_assets(rt::Runtime& rt);      // sprites and sounds
void register_types(rt::Runtime& rt);  // second, after state's
void attach_handlers(rt::Runtime& rt);
void place_instances(rt::Runtime& rt);

}  // namespace game::teams
