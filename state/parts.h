// How the state folder's own files share the install steps (not for other folders).
#pragma once

#include <string>

#include "core/places.h"
#include "platform/runtime.h"

namespace game::state_parts {

// The text font of every number and caption the game draws.
struct FontChoice {
  const char* name;
  int size;
  bool bold;
};
// A condensed bold face, small enough that three-digit runs end before the slash and the "of  " of
// the card rows that follow them, and as tall in its figures as the next size up.
inline constexpr FontChoice kScoreFont{"DejaVu Sans Condensed", 10, true};

// The words and picture of the game's house advertising.
rt::HouseAds house_ads();

// Sprites and sounds of the menus, screens and start-up.
void add_menu_sprites(rt::Runtime& rt);
void add_screen_sprites(rt::Runtime& rt);
void add_state_sounds(rt::Runtime& rt);

// Types: the folder's own (start-up, anchor, menu buttons, markers, labels), then the takeover's
// markers.
void register_own_types(rt::Runtime& rt);
void register_takeover_types(rt::Runtime& rt);

void attach_start_up_handlers(rt::Runtime& rt);
void attach_screen_handlers(rt::Runtime& rt);
void attach_menu_handlers(rt::Runtime& rt);

// The cameras of the scene, with their start settings.
void declare_cameras(rt::Runtime& rt);

void place_start_up_instances(rt::Runtime& rt);
void place_screen_instances(rt::Runtime& rt);
void place_menu_instances(rt::Runtime& rt);

// The covers over the single batsman's arrows on the team choice (screen 1, from x 640), the size
// that hides an arrow's face.
inline constexpr double kTeamChoiceLeft = 640;
inline constexpr Point kCover1{880, 490}, kCover2{1040, 490};
inline constexpr int kCoverW = 132, kCoverH = 36;

}  // namespace game::state_parts
