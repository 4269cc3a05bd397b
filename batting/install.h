// The batting folder's part of the game (the batsman, the tap pad, running and the fielders), put in by game::install.
#pragma once

#include "platform/runtime.h"

namespace game::batting {

void add_assets(rt::Runtime& rt);      // sprites and sounds
void register_types(rt::Runtime& rt);  // fourth, after delivery's
void attach_handlers(rt::Runtime& rt);
void place_instances(rt::Runtime& rt);

}  // namespace game::batting
