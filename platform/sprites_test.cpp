// The sprite bank: frames painted once when first needed, wrapping frame numbers, replacement by
// name, and mask boxes relative to the origin.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/sprites.h"

namespace rt {
namespace {

TEST(Sprites, FramesArePaintedOnceWhenFirstNeededAndWrap) {
  SpriteBank bank;
  std::vector<int> painted;
  const SpriteId s = bank.add({"anim", 4, 3, 0, 0, 3, false, std::nullopt, [&](Canvas& c, int f) {
                                 painted.push_back(f);
                                 c.set(f, 0, Rgba{255, 255, 255, 255});
                               }});
  EXPECT_TRUE(painted.empty());
  EXPECT_EQ(bank.frame(s, 1).at(1, 0).r, 255);
  bank.frame(s, 1);
  bank.frame(s, 4);   // wraps to 1
  bank.frame(s, -1);  // wraps to 2
  EXPECT_EQ(painted, (std::vector<int>{1, 2}));
  EXPECT_EQ(bank.frame(s, 0).width(), 4);
  EXPECT_EQ(bank.frame(s, 0).height(), 3);
}

TEST(Sprites, ALaterDefinitionOfANameWinsAndKeepsItsId) {
  SpriteBank bank;
  const SpriteId a = bank.add({"face", 10, 10, 5, 5, 1, false, std::nullopt, {}});
  EXPECT_DOUBLE_EQ(bank.mask_box(a).left, -5);
  const SpriteId b = bank.add({"face", 20, 8, 0, 0, 2, true, std::nullopt, {}});
  EXPECT_EQ(a, b);
  EXPECT_EQ(bank.size(), 1);
  EXPECT_EQ(bank.def(a).frames, 2);
  EXPECT_TRUE(bank.mask_box(a).none);
  EXPECT_DOUBLE_EQ(bank.mask_box(a).right, 20);
  EXPECT_THROW(bank.id("nope"), std::out_of_range);
  EXPECT_FALSE(bank.has("nope"));
}

}  // namespace
}  // namespace rt
