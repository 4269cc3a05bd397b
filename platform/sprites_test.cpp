// The sprite bank: frames painted once when first needed, wrapping frame numbers, replacement by
// name, and mask boxes relative to the origin.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/sprites.h"

#include <vector>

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

TEST(Sprites, PaintedFramesStayWithinTheBudgetDroppingTheLeastRecentlyUsed) {
  SpriteBank bank;
  bank.set_budget(3 * 100 * 100 * 4);  // three 100 x 100 frames
  std::vector<int> painted;
  const SpriteId s = bank.add({"tiles", 100, 100, 0, 0, 8, false, std::nullopt,
                               [&](Canvas& c, int f) { painted.push_back(f); c.set(0, 0, Rgba{1, 2, 3, 255}); }});
  // Eight pictures, one frame each; the first pictures' frames are recent and stay for a while.
  for (int f = 0; f < 8; ++f) {
    bank.frame(s, f);
    for (std::uint64_t k = 0; k < SpriteBank::kRecentUses; ++k) bank.next_use();
  }
  EXPECT_LE(bank.painted_bytes(), bank.budget());
  bank.frame(s, 7);  // still kept
  bank.frame(s, 6);  // still kept
  EXPECT_EQ(painted.size(), 8u);
  bank.frame(s, 0);  // dropped long ago: painted again, the same picture
  EXPECT_EQ(painted.size(), 9u);
  EXPECT_EQ(bank.frame(s, 0).at(0, 0).g, 2);
  EXPECT_LE(bank.painted_bytes(), bank.budget());
}

TEST(Sprites, FramesOfRecentPicturesAreKeptPastTheBudget) {
  SpriteBank bank;
  bank.set_budget(100 * 100 * 4);  // one frame
  int paints = 0;
  const SpriteId s = bank.add({"big", 100, 100, 0, 0, 4, false, std::nullopt, [&](Canvas&, int) { ++paints; }});
  for (int round = 0; round < 3; ++round) {
    for (int f = 0; f < 4; ++f) bank.frame(s, f);  // one picture showing all four
    bank.next_use();
  }
  EXPECT_EQ(paints, 4);  // never dropped while on screen
  EXPECT_EQ(bank.painted_bytes(), 4u * 100 * 100 * 4);
}

}  // namespace
}  // namespace rt
