/*
 * Each call adds a button, without checking for one already there.
 */
#include "core/next_ball.h"

#include "core/handles.h"
#include "core/places.h"

namespace game {

void offer_next_ball(rt::Runtime& rt) {
  rt.create(handles(rt).next_ball_button, kFieldCorner.x, kFieldCorner.y);
}

}  // namespace game
