/*
 * Paints single effects onto a black canvas and judges them by pixel tallies, not by comparing
 * images. One helper paints, another tallies, and the first test compares tallies across kinds,
 * ages, sizes and scales. The ring test reads single pixels on the centre row instead.
 */
#include "platform/effect_art.h"

#include <gtest/gtest.h>

namespace {

struct Count {
  int coloured = 0;  // pixels leaning to the effect's red
  int touched = 0;   // pixels no longer black
};

Count count(const rt::Canvas& c) {
  Count n;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const rt::Rgba p = c.at(x, y);
      if (p.r || p.g || p.b) ++n.touched;
      if (p.r > 20 && p.r > p.b + 10) ++n.coloured;
    }
  return n;
}

// The effect's own place (50, 50) only seeds the firework's scatter, so that stays the same from
// call to call; the drawing is centred on (100, 100).
rt::Canvas painted(rt::EffectKind kind, rt::EffectSize size, int age, double scale = 1) {
  rt::Canvas c(200, 200, {0, 0, 0, 255});
  const rt::Effect e{kind, size, 50, 50, 255 /* red */, true, age};
  paint_effect(c, e, 100, 100, scale);
  return c;
}

TEST(EffectArt, EveryKindDrawsInItsColourAndVanishesAtTheEnd) {
  for (auto kind : {rt::EffectKind::Ring, rt::EffectKind::Flare, rt::EffectKind::Firework}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const int life = rt::effect_lifetime(kind);
    for (int age : {0, life / 3, life - 2}) {
      SCOPED_TRACE(age);
      EXPECT_GT(count(painted(kind, rt::EffectSize::Small, age)).coloured, 5);
    }
    // At age == life, t is 1 and paint_effect returns before drawing, so even faint pixels count
    // as a failure.
    EXPECT_EQ(count(painted(kind, rt::EffectSize::Small, life)).touched, 0);
    // Medium effects cover more than small ones, and the camera scale grows them too.
    const int mid = life / 2;
    EXPECT_GT(count(painted(kind, rt::EffectSize::Medium, mid)).touched,
              count(painted(kind, rt::EffectSize::Small, mid)).touched);
    EXPECT_GT(count(painted(kind, rt::EffectSize::Small, mid, 2)).touched,
              count(painted(kind, rt::EffectSize::Small, mid, 1)).touched);
  }
}

TEST(EffectArt, RingExpandsAndStaysHollow) {
  const auto early = painted(rt::EffectKind::Ring, rt::EffectSize::Medium, 1);
  const auto late = painted(rt::EffectKind::Ring, rt::EffectSize::Medium, 8);
  auto reach_right = [](const rt::Canvas& c) {
    // Ends as the outermost lit offset, since each later x overwrites it; 0 when none is lit.
    int far = 0;
    for (int x = 100; x < 200; ++x)
      if (c.at(x, 100).r > 30) far = x - 100;
    return far;
  };
  EXPECT_GT(reach_right(late), reach_right(early));
  EXPECT_EQ(late.at(100, 100).r, 0);
}

}  // namespace
