// Routines of the teams and squads that other parts of the game call by name.
#pragma once

#include <optional>
#include <vector>

#include "core/places.h"
#include "platform/runtime.h"
#include "core/team_list.h"

namespace game {

// Which of a team's two images a label shows.
enum class TeamImage { Name, ShortName };

// Every team whose logo stands on the slot, in kit test order (usually one or none).
std::vector<int> teams_on_slot(rt::Runtime& rt, Point slot);
// The team holding a slot (the last in kit test order when several do), or none.
std::optional<int> find_slot_team(rt::Runtime& rt, Point slot);
// Every instance of the label type shows the slot team's image of the column; with no team on the
// slot the label keeps its image.
void show_team_name(rt::Runtime& rt, Point slot, rt::TypeId label,
                    TeamImage column = TeamImage::Name);
// Takes every logo (any team's, and the no-team logo) off a slot.
void clear_slot(rt::Runtime& rt, Point slot);
// The default sides, ban on the user's slot and eng on the computer's, in place of whatever logos
// stood there.
void put_default_sides(rt::Runtime& rt);
// Sets the striker's rating and hand to those of squad slot 1..15 of the team on the user's slot.
void set_striker_profile(rt::Runtime& rt, int squad_slot);
// The same for the player whose plate stands on row (1..11) of the user's batting card; nothing
// when no plate stands there.
void set_striker_profile_from_card_row(rt::Runtime& rt, int row);
// Run by every squad plate every frame: while exactly one name refresh exists, a plate in its own
// column shows its slot's player of the team named by its side's header.
void show_player_names(rt::Runtime& rt, rt::Instance& plate);
// Every squad plate, on both sides, stops (lock) or starts (unlock) taking contacts.
void lock_squad_plates(rt::Runtime& rt);
void unlock_squad_plates(rt::Runtime& rt);

}  // namespace game
