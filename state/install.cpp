// The state folder's install steps: the menus', screens' and start-up's sprites, sounds, types,
// handlers and placed instances, then the match's and the takeover's.
#include "state/install.h"

#include "state/match.h"
#include "state/parts.h"
#include "state/takeover.h"

namespace game {

namespace sp = state_parts;

namespace state {

void add_assets(rt::Runtime& rt) {
  rt.ads().set_house(sp::house_ads());
  sp::add_menu_sprites(rt);
  sp::add_screen_sprites(rt);
  sp::add_state_sounds(rt);
  add_match_assets(rt);
}

void register_types(rt::Runtime& rt) {
  sp::register_own_types(rt);
  sp::register_takeover_types(rt);
  register_match_types(rt);
}

void attach_handlers(rt::Runtime& rt) {
  sp::attach_start_up_handlers(rt);
  sp::attach_screen_handlers(rt);
  sp::attach_menu_handlers(rt);
  attach_match_handlers(rt);
  attach_takeover_handlers(rt);
}

void place_instances(rt::Runtime& rt) {
  sp::place_start_up_instances(rt);
  sp::place_screen_instances(rt);
  sp::place_menu_instances(rt);
  place_match_instances(rt);
}

void declare_cameras(rt::Runtime& rt) { sp::declare_cameras(rt); }

}  // namespace state
}  // namespace game
