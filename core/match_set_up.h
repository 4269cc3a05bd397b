// Whether a match is under way (owner: state, the match set-up). Called by the set-up's controls,
// the match sides' pickers and the world cup's stage press.
#pragma once

#include "platform/runtime.h"

namespace game {

// A match is under way from its start (the match-start button) until the game restarts or, in the
// world cup, until the stage press sets up the next match. Meanwhile the set-up controls left on the
// team-choice screen (overs, takeover wicket, the sides' pickers, the match start) take no presses:
// a match's sides and overs stay what they were when it started.
bool match_under_way(rt::Runtime& rt);
// The match start marks the match under way.
void mark_match_under_way(rt::Runtime& rt);
// The next match may be set up (the world cup's stage press, before each of its matches).
void open_next_match_set_up(rt::Runtime& rt);

}  // namespace game
