// The state folder's object types, registered in one fixed order with their face and depth.
#include "state/state_parts.h"

namespace game::state_parts {

namespace {

struct TypeRow {
  const char* name;
  const char* sprite;  // "" for none
  int depth;           // smaller is drawn later, on top
  bool visible;
};

// The numbers drawn by all_variables go on top of every screen; the opening picture on top of them.
constexpr TypeRow kOwnTypes[] = {
    {"all_variables", "", -10000, true},
    {"plr_var", "", 0, true},
    {"open_screen", "title_picture", -20000, true},
    {"open_screen2", "", 0, false},
    {"object37", "", 0, false},
    {"menu_team", "but_team_match", -10, true},
    {"menu_player", "but_single", -10, true},
    {"menu_multiplayer", "sprite40", -10, true},
    {"menu_wc", "but_world_cup", -10, true},
    {"menu_opt", "but_options", -10, true},
    {"menu_save", "but_save", -10, true},
    {"menu_load", "but_load", -10, true},
    {"menu_how", "but_how", -10, true},
    {"menu_exit", "but_exit", -10, true},
    {"menu_save2", "but_quit_match", -10, true},
    {"object178", "sprite716", -10, true},
    {"object201", "but_close", -110, true},
    {"info", "how_to_play", -100, true},
    {"object63", "sprite45", -10, true},
    {"faceb_logo", "but_social", -10, true},
    {"lets_play1", "sprite50", -10, true},
    // In front of the single batsman's arrows that they cover.
    {"cover1", "cover_face_1", -50, true},
    {"cover2", "cover_face_2", -50, true},
    {"object46", "", 0, false},
    {"object82", "", 0, false},
    {"ings_1", "innings_1", -5, true},
    {"ings_2", "innings_2", -5, true},
    {"sur_ban", "nothing", -5, true},
    {"teamsel", "teamsel_heading", -5, true},
    // A screen's background picture; each instance shows its own screen's sprite.
    {"menu_backdrop", "", 1000, true},
};

}  // namespace

void register_own_types(rt::Runtime& rt) {
  for (const TypeRow& t : kOwnTypes) rt.register_type(t.name, t.sprite, t.depth, t.visible);
}

}  // namespace game::state_parts
