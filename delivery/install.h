// The delivery folder's part of the game (the bowler, the aim point, the ball and the endings), put in by game::install.
#pragma once

#include "platform/runtime.h"

namespace game::delivery {

void add_assets(rt::Runtime& rt);      // sprites and sounds
void register_types(rt::Runtime& rt);  // third, after teams': the ball's contacts come before the fielders'
void attach_handlers(rt::Runtime& rt);
void place_instances(rt::Runtime& rt);

}  // namespace game::delivery
