// The single-batsman takeover: once the side's dice innings has lost the chosen number of wickets,
// the user's own batsman comes in and the strike passes between him, on the field, and his partner,
// whose balls are thrown with dice on the scoreboard. Four marker types carry it: object54 (the
// user's batsman is in), object55 (he is on strike), objerver_nonstrike (the partner is on strike)
// and objerver2 (the check two frames after the partner hands the strike back).
#pragma once

#include "platform/runtime.h"

namespace game {

// Gives the four marker types their handlers (the types are registered with the state's
// placeholders). Called once the handlers of every folder may be looked up.
void attach_takeover_handlers(rt::Runtime& rt);

}  // namespace game
