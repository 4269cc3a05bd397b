// Screens and cameras (owner: state, the screens and menus). Called by the match flow, the
// delivery's endings and the world cup.
#pragma once

#include "platform/runtime.h"

namespace game {

void show_menu_view(rt::Runtime& rt);           // menu camera shown, field camera hidden
void show_field_view(rt::Runtime& rt);          // field camera shown, menu camera hidden
void show_menu_screen(rt::Runtime& rt, int k);  // the menu anchor jumps to x = 320 + 640 k
// The high-score table (outside team play), then a restart.
void restart_with_highscores(rt::Runtime& rt);

}  // namespace game
