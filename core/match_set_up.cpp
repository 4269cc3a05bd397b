// The marker of a match under way: one instance of match_on, made by the match start and removed
// by the world cup's stage press; a restart removes it with everything else.
#include "core/match_set_up.h"

#include "core/handles.h"

namespace game {

bool match_under_way(rt::Runtime& rt) { return !rt.none(handles(rt).match_on); }

void mark_match_under_way(rt::Runtime& rt) { rt.create(handles(rt).match_on, 0, 0); }

void open_next_match_set_up(rt::Runtime& rt) { rt.destroy_all(handles(rt).match_on); }

}  // namespace game
