// How the batting folder's install step is split over its files (internal to the folder).
#pragma once

#include "platform/runtime.h"

namespace game {

// Art of the folder's own sprites.
void add_batting_sprites(rt::Runtime& rt);

// Handlers, one file each.
void attach_batsman_handlers(rt::Runtime& rt);
void attach_tap_pad_handlers(rt::Runtime& rt);
void attach_running_handlers(rt::Runtime& rt);
void attach_fielding_handlers(rt::Runtime& rt);

}  // namespace game
