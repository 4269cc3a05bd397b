// The endings of a delivery (wide, boundary, runs, run out, bowled) and their shared procedures.
// The delivery folder's install steps call these after their own.
#pragma once

#include "platform/runtime.h"

namespace game {

void add_ending_assets(rt::Runtime& rt);
void register_ending_types(rt::Runtime& rt);
void attach_ending_handlers(rt::Runtime& rt);
void place_ending_instances(rt::Runtime& rt);

}  // namespace game
