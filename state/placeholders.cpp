// Types that handlers of the game address but that have no behaviour of their own in this build:
// the single-batsman takeover's markers. Registered plain, so that every lookup by name finds them.
#include "state/state_parts.h"

namespace game::state_parts {

namespace {
constexpr const char* kPlaceholderTypes[] = {
    "object54", "object55", "objerver_nonstrike", "objerver2",
};
}  // namespace

void register_placeholder_types(rt::Runtime& rt) {
  for (const char* name : kPlaceholderTypes) rt.register_type(name, "", 0, false);
}

}  // namespace game::state_parts
