// The champion's firework launchers. Each arms its timer with a few coin throws and, when it runs
// out, arms again and sets off up to four fireworks of different colours at its place. spark2 sets
// them off beneath the scene's pictures (unseen behind the screen), spark1 above them; the title
// turns every spark2 into a spark1.
#include "worldcup/parts.h"

namespace game::worldcup {
namespace {

constexpr int kFireTimer = 0;
constexpr int kCoin = 2;  // every throw comes up with odds of one in 2

// Throws in order; each that comes up sets the timer, so the last one that comes up decides. When
// none does the timer is left as it is.
constexpr int kArmingFrames[] = {100, 200, 50, 150};

// One firework per throw that comes up: yellow, red, green, blue.
constexpr rt::Bgr kFireworkColours[] = {65535, 255, 65280, 16711680};

void arm(rt::Runtime& rt, rt::Instance& self) {
  for (int frames : kArmingFrames)
    if (rt.dice(kCoin)) self.timers[kFireTimer] = frames;
}

void fire(rt::Runtime& rt, rt::Instance& self, bool above) {
  arm(rt, self);
  for (rt::Bgr colour : kFireworkColours)
    if (rt.dice(kCoin))
      rt.effect(rt::EffectKind::Firework, rt::EffectSize::Medium, self.x, self.y, colour, above);
}

void attach_launcher(rt::Runtime& rt, rt::TypeId launcher, bool above) {
  rt.on_create(launcher, [](rt::Runtime& r, rt::Instance& self) { arm(r, self); });
  rt.on_timer(launcher, kFireTimer,
              [above](rt::Runtime& r, rt::Instance& self) { fire(r, self, above); });
}

}  // namespace

void attach_firework_handlers(rt::Runtime& rt, const Handles* id) {
  attach_launcher(rt, id->spark1, /*above=*/true);
  attach_launcher(rt, id->spark2, /*above=*/false);
}

}  // namespace game::worldcup
