// Routines of batting and running that several of its files call by name.
#pragma once

#include "platform/runtime.h"

namespace game {

// The seven shot directions, in the order of the tap pad's sectors.
enum class Shot { Str, Cov, Sqr, Khu, Ond, Leg, Swp };
void play_shot(rt::Runtime& rt, rt::Instance& batsman, Shot shot);
void start_run(rt::Runtime& rt);

}  // namespace game
