// Puts the whole game into a runtime, and the state folder's own install steps.
#include "state/game.h"

#include <memory>

#include "core/counters.h"
#include "core/handles.h"
#include "state/match.h"
#include "state/state_parts.h"
#include "state/takeover.h"

namespace game {

namespace sp = state_parts;

namespace {
// The profile page that the social-network button opens unless the runtime was given another.
constexpr const char* kDefaultProfileUrl = "https://example.org/cricket";
}  // namespace

void install(rt::Runtime& rt) {
  rt.set_globals(std::make_unique<Counters>());
  if (rt.profile_url().empty()) rt.set_profile_url(kDefaultProfileUrl);

  add_state_assets(rt);
  add_teams_assets(rt);
  add_delivery_assets(rt);
  add_batting_assets(rt);
  add_worldcup_assets(rt);

  register_state_types(rt);
  register_teams_types(rt);
  register_delivery_types(rt);
  register_batting_types(rt);
  register_worldcup_types(rt);
  // Every type and sprite exists now: the handles are found once, before any handler needs them.
  bind_handles(rt);

  attach_state_handlers(rt);
  attach_teams_handlers(rt);
  attach_delivery_handlers(rt);
  attach_batting_handlers(rt);
  attach_worldcup_handlers(rt);

  sp::declare_cameras(rt);
  rt.set_scene_builder([](rt::Runtime& r) {
    place_state_instances(r);
    place_teams_instances(r);
    place_delivery_instances(r);
    place_batting_instances(r);
    place_worldcup_instances(r);
    scene_creation_code(r);
  });
}

void add_state_assets(rt::Runtime& rt) {
  sp::add_menu_sprites(rt);
  sp::add_screen_sprites(rt);
  sp::add_state_sounds(rt);
  add_match_assets(rt);
}

void register_state_types(rt::Runtime& rt) {
  sp::register_own_types(rt);
  sp::register_placeholder_types(rt);
  register_match_types(rt);
}

void attach_state_handlers(rt::Runtime& rt) {
  sp::attach_start_up_handlers(rt);
  sp::attach_screen_handlers(rt);
  sp::attach_menu_handlers(rt);
  attach_match_handlers(rt);
  attach_takeover_handlers(rt);
}

void place_state_instances(rt::Runtime& rt) {
  sp::place_start_up_instances(rt);
  sp::place_screen_instances(rt);
  sp::place_menu_instances(rt);
  place_match_instances(rt);
}

}  // namespace game
