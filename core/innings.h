// The innings and who bats (owner: state, the action button and the takeover). Called by the match
// flow and the delivery's endings.
#pragma once

#include "platform/runtime.h"

namespace game {

// Copies the field counters into the user's side's scorecard totals.
void save_team_innings(rt::Runtime& rt);
// Ends the single-batsman chain of the user and his partner on strike.
void stop_single_batsman(rt::Runtime& rt);
// Whether the user's side is batting on the field: the action button in menu_play, or in
// menu_teamautoplay with the user's own batsman on strike. Only then may a ball be bowled; an
// innings once decided gets no more deliveries.
bool user_bats_on_field(rt::Runtime& rt);

}  // namespace game
