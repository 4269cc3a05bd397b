// The delivery folder's part of the game (the bowler, the aim point, the ball and the endings), put
// in by game::install.
#pragma once

#include "platform/runtime.h"

namespace game {

void add_delivery_assets(rt::Runtime& rt);
void register_delivery_types(rt::Runtime& rt);  // third, after teams': the ball's contacts come before the fielders'
void attach_delivery_handlers(rt::Runtime& rt);
void place_delivery_instances(rt::Runtime& rt);

}  // namespace game
