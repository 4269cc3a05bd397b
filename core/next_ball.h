// The next delivery (owner: delivery, the end of a delivery). Called by the delivery's endings, the
// play press and the single-batsman takeover.
#pragma once

#include "platform/runtime.h"

namespace game {

// Creates the next-delivery button at the field camera's corner. Another button at the same place
// is no fault: the play press may add one to the ending's.
void offer_next_ball(rt::Runtime& rt);

}  // namespace game
