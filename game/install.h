// Puts the whole game into a runtime: the counters, every folder's sprites and sounds, the object
// types in their fixed order, the cameras, the handle table, every folder's handlers and the scene.
#pragma once

#include "platform/runtime.h"

namespace game {

void install(rt::Runtime& rt);

}  // namespace game
