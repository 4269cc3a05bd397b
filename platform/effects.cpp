// Drawn effects: made at a point, aged every frame, gone after their lifetime.
#include <algorithm>

#include "platform/runtime.h"

namespace rt {

int effect_lifetime(EffectKind kind) {
  switch (kind) {
    case EffectKind::Ring: return 12;
    case EffectKind::Flare: return 10;
    case EffectKind::Firework: return 30;
  }
  return 10;
}

void Runtime::effect(EffectKind kind, EffectSize size, double x, double y, Bgr colour, bool above) {
  effects_.push_back(Effect{kind, size, x, y, colour, above, 0});
}

void Runtime::age_effects() {
  for (Effect& e : effects_) ++e.age;
  effects_.erase(std::remove_if(effects_.begin(), effects_.end(),
                                [](const Effect& e) { return e.age >= effect_lifetime(e.kind); }),
                 effects_.end());
}

}  // namespace rt
