// The single-batsman takeover's markers (the user's batsman in, the user or his partner on strike,
// the check after the partner's odd runs), registered here in their place in the type order: plain,
// with no look. Their behaviour is takeover.cpp's.
#include "state/parts.h"

namespace game::state_parts {

namespace {
constexpr const char* kTakeoverTypes[] = {
    "object54", "object55", "objerver_nonstrike", "objerver2",
};
}  // namespace

void register_takeover_types(rt::Runtime& rt) {
  for (const char* name : kTakeoverTypes) rt.register_type(name, "", 0, false);
}

}  // namespace game::state_parts
