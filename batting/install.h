// The batting folder's part of the game (the batsman, the tap pad, running and the fielders), put in
// by game::install.
#pragma once

#include "platform/runtime.h"

namespace game {

void add_batting_assets(rt::Runtime& rt);
void register_batting_types(rt::Runtime& rt);  // fourth, after delivery's
void attach_batting_handlers(rt::Runtime& rt);
void place_batting_instances(rt::Runtime& rt);

}  // namespace game
