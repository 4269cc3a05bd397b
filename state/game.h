// Puts the whole game into a runtime: sprites, sounds, object types in their fixed order, handlers,
// cameras and the scene. Each folder contributes its own part through the functions below, which
// install() calls in this order: every folder's sprites and sounds, then every folder's types (state,
// teams, delivery, batting: so the ball's contacts come before the fielders'; then worldcup), then
// every folder's handlers, then the scene.
#pragma once

#include "platform/runtime.h"

namespace game {

void install(rt::Runtime& rt);

// Per folder. Sprites and sounds first; types are registered in folder order; handlers may refer to
// any type; the scene places each folder's placed instances.
void add_state_assets(rt::Runtime& rt);
void add_teams_assets(rt::Runtime& rt);
void add_delivery_assets(rt::Runtime& rt);
void add_batting_assets(rt::Runtime& rt);
void add_worldcup_assets(rt::Runtime& rt);

void register_state_types(rt::Runtime& rt);
void register_teams_types(rt::Runtime& rt);
void register_delivery_types(rt::Runtime& rt);
void register_batting_types(rt::Runtime& rt);
void register_worldcup_types(rt::Runtime& rt);

void attach_state_handlers(rt::Runtime& rt);
void attach_teams_handlers(rt::Runtime& rt);
void attach_delivery_handlers(rt::Runtime& rt);
void attach_batting_handlers(rt::Runtime& rt);
void attach_worldcup_handlers(rt::Runtime& rt);

// Placed instances of the scene, created before the scene's creation code runs, in this order:
// state's (all_variables and the other start-up objects, the menu buttons, the action button),
// then teams', delivery's, batting's and the world cup's.
void place_state_instances(rt::Runtime& rt);
void place_teams_instances(rt::Runtime& rt);
void place_delivery_instances(rt::Runtime& rt);
void place_batting_instances(rt::Runtime& rt);
void place_worldcup_instances(rt::Runtime& rt);

// The scene's creation code (runs after the placed instances): the two advertisement enablings.
void scene_creation_code(rt::Runtime& rt);

}  // namespace game
