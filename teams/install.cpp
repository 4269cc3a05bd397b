// The teams folder's part of the game: its pictures, its object types in their fixed order, their
// handlers, and the scene's placed instances (the default sides; the start-up creates every squad
// object).
#include "teams/install.h"

#include <string>

#include "core/places.h"
#include "core/slots.h"
#include "core/team_tables.h"
#include "core/type_rows.h"
#include "teams/layout.h"
#include "teams/parts.h"

namespace game {
namespace {

namespace L = teams_layout;

// Depths: smaller is drawn later, on top. Card rows lie under the plates, markers over them.
constexpr int kRowDepth = depth::kCardRow;
constexpr int kItemDepth = depth::kItem;
constexpr int kLabelDepth = depth::kLabel;
constexpr int kMarkerDepth = depth::kMarker;
constexpr int kButtonDepth = depth::kMenuButton;

// After the logos and the plates, whose rows are built from team_list.
constexpr TypeRow kChoiceTypes[] = {
    {"us_tn", L::kLabelNone, kLabelDepth, true},
    {"com_tn", L::kLabelNone, kLabelDepth, true},
    {"us_ser", L::kPickerNext, kButtonDepth, true},
    {"us_sel", L::kPickerPrevious, kButtonDepth, true},
    {"com_ser", L::kPickerNext, kButtonDepth, true},
    {"com_sel", L::kPickerPrevious, kButtonDepth, true},
    {"wc_ser", L::kPickerNext, kButtonDepth, true},
    {"wc_sel", L::kPickerPrevious, kButtonDepth, true},
    {"vss", L::kVersus, kLabelDepth, true},
    {"teambat", L::kLabelNone, kLabelDepth, true},
    {"teambowl", L::kLabelNone, kLabelDepth, true},
    {"sel_plr", L::kPickIdle, kItemDepth, true},
    {"sel_plryel", L::kPickFirst, kItemDepth, true},
    {"sel_plrred", L::kPickSecond, kItemDepth, true},
};

// Plates come before the card rows, so that the eleven land on the card before the rows look at
// them in the same frame.
constexpr TypeRow kCardTypes[] = {
    {"object152", "", kItemDepth, false},
    {"eleven", L::kSweeperEleven, kItemDepth, false},
    {"elevenback", L::kSweeperBack, kItemDepth, false},
    {"scrplr", L::kCardRow, kRowDepth, true},
    {"sel_str", L::kCardRowStriker, kRowDepth, true},
    {"sel_strno", L::kCardRowNonStriker, kRowDepth, true},
    {"scrtot", L::kCardTotal, kLabelDepth, true},  // its band over anything beside it
    {"strike", L::kStrikeMarker, kMarkerDepth, true},
    {"non_strike", L::kNonStrikeMarker, kMarkerDepth, true},
};

}  // namespace

namespace teams {

void add_assets(rt::Runtime& rt) {
  teams_parts::add_logo_art(rt);
  teams_parts::add_squad_art(rt);
  teams_parts::add_card_art(rt);
}

void register_types(rt::Runtime& rt) {
  for (const TeamInfo& team : kTeams) {
    const std::string logo(team.logo);
    rt.register_type(logo, logo, kItemDepth, true);
  }
  rt.register_type("lg", L::kNoTeamLogoSprite, kItemDepth, true);
  register_type_rows(rt, kChoiceTypes);
  for (int n = 1; n <= kSquadSize; ++n)
    rt.register_type("pl_" + std::to_string(n), L::kPlateUnlocked, kItemDepth, true);
  register_type_rows(rt, kCardTypes);
}

void attach_handlers(rt::Runtime& rt) {
  teams_parts::attach_logo_handlers(rt);
  teams_parts::attach_squad_handlers(rt);
  teams_parts::attach_card_handlers(rt);
}

// The start-up creates the pickers, labels, plates, markers and card rows. The scene places the
// default sides on the user's and the computer's slots, so that every kind of game finds a team on
// both; the pickers change them.
void place_instances(rt::Runtime& rt) { put_default_sides(rt); }

}  // namespace teams

}  // namespace game
