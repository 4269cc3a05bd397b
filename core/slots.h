// The team slots (owner: teams, the logos and pickers). A side is whichever team's logo stands on
// its slot; no counter holds a team. Called by the match set-up, the kit and the world cup.
#pragma once

#include <optional>
#include <vector>

#include "core/places.h"
#include "platform/runtime.h"

namespace game {

// Which of a team's two images a label shows.
enum class TeamImage { Name, ShortName };

// Every team whose logo stands on the slot, in kit test order (usually one or none).
std::vector<int> teams_on_slot(rt::Runtime& rt, Point slot);
// The team holding a slot (the last in kit test order when several do), or none.
std::optional<int> find_slot_team(rt::Runtime& rt, Point slot);
// Every instance of the label type shows the slot team's image of the column; with no team on the
// slot the label keeps its image.
void show_team_name(rt::Runtime& rt, Point slot, rt::TypeId label, TeamImage column = TeamImage::Name);
// Every instance of the label type shows the image.
void label_slot(rt::Runtime& rt, rt::TypeId label, rt::SpriteId image);
// Takes every logo (any team's, and the no-team logo) off a slot.
void clear_slot(rt::Runtime& rt, Point slot);
// The default sides, ban on the user's slot and eng on the computer's, in place of whatever logos
// stood there.
void put_default_sides(rt::Runtime& rt);

}  // namespace game
