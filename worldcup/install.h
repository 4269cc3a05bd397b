// The worldcup folder's part of the game (the world-cup entry's stages, the draw list and the fireworks), put in by game::install.
#pragma once

#include "platform/runtime.h"

namespace game::worldcup {

void add_assets(rt::Runtime& rt);      // sprites and sounds
void register_types(rt::Runtime& rt);  // last, after batting's
void attach_handlers(rt::Runtime& rt);
void place_instances(rt::Runtime& rt);

}  // namespace game::worldcup
