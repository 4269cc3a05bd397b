// The team kit (owner: state, the team kit and the play press). Called by the play press, the
// delivery's endings and the fielders.
#pragma once

#include "platform/runtime.h"

namespace game {

// Dresses every instance of the figure's type in a pose, tinted with its side's colour. Only while
// the striker's hand is 1 or 2; the batsman is mirrored when left-handed except in his running pose.
void apply_team_kit(rt::Runtime& rt, rt::TypeId figure, rt::SpriteId pose, double frame, double speed);
// The fielder's own variant: one fielder, tint and pose only, no hand guard, no scale or mirror.
void apply_fielder_kit(rt::Runtime& rt, rt::Instance& fielder, rt::SpriteId pose, double frame,
                       double speed);

}  // namespace game
