// The one place that knows every folder: the order in which they go into the runtime. Types are
// registered in folder order, which is the order of contacts: state, teams, delivery, batting (so
// the ball's contact handlers run before the fielders'), then the world cup.
#include "game/install.h"

#include <memory>

#include "batting/install.h"
#include "core/counters.h"
#include "core/handles.h"
#include "delivery/install.h"
#include "state/install.h"
#include "teams/install.h"
#include "worldcup/install.h"

namespace game {

namespace {
// The profile page that the social-network button opens unless the runtime was given another.
constexpr const char* kDefaultProfileUrl = "https://example.org/cricket";
}  // namespace

void install(rt::Runtime& rt) {
  rt.set_globals(std::make_unique<Counters>());
  if (rt.profile_url().empty()) rt.set_profile_url(kDefaultProfileUrl);

  state::add_assets(rt);
  teams::add_assets(rt);
  delivery::add_assets(rt);
  batting::add_assets(rt);
  worldcup::add_assets(rt);

  state::register_types(rt);
  teams::register_types(rt);
  delivery::register_types(rt);
  batting::register_types(rt);
  worldcup::register_types(rt);
  state::declare_cameras(rt);
  // Every type, sprite, sound and camera exists now: the handles are found once, before any handler
  // needs them.
  bind_handles(rt);

  state::attach_handlers(rt);
  teams::attach_handlers(rt);
  delivery::attach_handlers(rt);
  batting::attach_handlers(rt);
  worldcup::attach_handlers(rt);

  // Placed instances, created at the start and at every restart before the scene's creation code.
  rt.set_scene_builder([](rt::Runtime& r) {
    state::place_instances(r);
    teams::place_instances(r);
    delivery::place_instances(r);
    batting::place_instances(r);
    worldcup::place_instances(r);
    state::scene_creation_code(r);
  });
}

}  // namespace game
