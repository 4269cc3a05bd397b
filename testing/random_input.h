// Stray input for long random play: presses anywhere in the window through whatever the cameras
// show, the game's keys held and released, now and then Ctrl (a restart). Tests and the soak use it.
#pragma once

#include <random>

#include "testing/headless_game.h"

namespace game::testing {

// One frame's worth of stray input (none, now and then): the caller steps the frame.
void random_input(GameUnderTest& g, std::mt19937_64& rng);
// Lets go of the pointer and of every key random_input may hold.
void release_everything(GameUnderTest& g);

}  // namespace game::testing
