// The state folder's part of the game (the match and menus), put in by game::install in this order.
#pragma once

#include "platform/runtime.h"

namespace game::state {

void add_assets(rt::Runtime& rt);       // the menus', screens' and start-up's sprites and sounds
void register_types(rt::Runtime& rt);   // first of all folders: the start-up, menus and match types
void attach_handlers(rt::Runtime& rt);
// The menu camera, the field camera and the strip's ports; before the handles are bound (they hold
// the cameras' indices), so it finds what it needs by name.
void declare_cameras(rt::Runtime& rt);
// Placed instances of the scene: all_variables and the other start-up objects, the menu buttons,
// the action button.
void place_instances(rt::Runtime& rt);
// The scene's creation code, after every folder's placed instances: the two advertisements.
void scene_creation_code(rt::Runtime& rt);

}  // namespace game::state
