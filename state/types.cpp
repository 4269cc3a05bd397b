// The state folder's object types, registered in one fixed order with their face and depth.
#include "core/places.h"
#include "core/type_rows.h"
#include "state/parts.h"

namespace game::state_parts {

namespace {

// The numbers drawn by all_variables go on top of every screen; the opening picture on top of them.
constexpr TypeRow kOwnTypes[] = {
    {"all_variables", "", depth::kScoreNumbers, true},
    {"plr_var", "", 0, true},
    {"open_screen", "title_picture", depth::kOpeningPicture, true},
    {"open_screen2", "", 0, false},
    {"object37", "", 0, false},
    {"menu_team", "but_team_match", depth::kMenuButton, true},
    {"menu_player", "but_single", depth::kMenuButton, true},
    {"menu_multiplayer", "sprite40", depth::kMenuButton, true},
    {"menu_wc", "but_world_cup", depth::kMenuButton, true},
    {"menu_opt", "but_options", depth::kMenuButton, true},
    {"menu_save", "but_save", depth::kMenuButton, true},
    {"menu_load", "but_load", depth::kMenuButton, true},
    {"menu_how", "but_how", depth::kMenuButton, true},
    {"menu_exit", "but_exit", depth::kMenuButton, true},
    {"menu_save2", "but_quit_match", depth::kMenuButton, true},
    {"object178", "sprite716", depth::kMenuButton, true},
    {"object201", "but_close", depth::kCloseButton, true},
    {"info", "how_to_play", depth::kHowToPlay, true},
    {"object63", "sprite45", depth::kMenuButton, true},
    {"faceb_logo", "but_social", depth::kMenuButton, true},
    {"lets_play1", "sprite50", depth::kMenuButton, true},
    // In front of the single batsman's arrows that they cover.
    {"cover1", "cover_face_1", depth::kCover, true},
    {"cover2", "cover_face_2", depth::kCover, true},
    {"object46", "", 0, false},
    {"object82", "", 0, false},
    {"ings_1", "innings_1", depth::kLabel, true},
    {"ings_2", "innings_2", depth::kLabel, true},
    {"sur_ban", "nothing", depth::kLabel, true},
    {"teamsel", "teamsel_heading", depth::kLabel, true},
    // A screen's background picture; each instance shows its own screen's sprite.
    {"menu_backdrop", "", depth::kBackdrop, true},
};

}  // namespace

void register_own_types(rt::Runtime& rt) {
  register_type_rows(rt, kOwnTypes);
}

}  // namespace game::state_parts
