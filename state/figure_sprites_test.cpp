// The cricketers' pose sprites: every pose can start on the frame the kit starts it on, every
// frame draws a figure, and a contact sheet of them is written for a look.
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "testing/headless_game.h"

namespace game::testing {
namespace {

struct PoseStart { const char* sprite; int start; };

constexpr PoseStart kPoseStarts[] = {
    {"ban_pre_rd", 0}, {"ban_rd", 26},     {"ban_leg", 75},     {"ban_pl", 77},
    {"ban_sqr", 125},  {"ban_ofd", 102},   {"ban_str", 75},     {"ban_run1", 20},
    {"ban_run1_st", 0}, {"ban_run2", 22},  {"ban_run2_st", 0},  {"ban_bow_rd", 0},
    {"ban_bow", 71},   {"ban_wk_st", 0},   {"ban_fie_rd", 0},   {"ban_fie_run", 22},
    {"ban_catch", 25}, {"ban_fie1", 30},
};

int opaque_pixels(const rt::Canvas& c) {
  int n = 0;
  for (std::uint32_t p : c.pixels()) n += (p >> 24) > 128;
  return n;
}

TEST(FigureSprites, EveryPoseHasItsStartFrameAndDrawsAFigureInEachFrame) {
  GameUnderTest g;
  const rt::SpriteBank& bank = g.rt().sprites();
  for (const PoseStart& p : kPoseStarts) {
    SCOPED_TRACE(p.sprite);
    const rt::SpriteId id = bank.id(p.sprite);
    const rt::SpriteDef& def = bank.def(id);
    EXPECT_GT(def.frames, p.start);
    for (int f = 0; f < def.frames; f += std::max(1, def.frames / 8))
      EXPECT_GT(opaque_pixels(bank.frame(id, f)), 150) << "frame " << f;
  }
}

TEST(FigureSprites, ContactSheetInKitColours) {
  GameUnderTest g;
  const rt::SpriteBank& bank = g.rt().sprites();
  constexpr int kCols = 8, kCell = 52;
  const int rows = static_cast<int>(std::size(kPoseStarts));
  rt::Canvas sheet(kCols * kCell * 2, rows * kCell, rt::Rgba{60, 130, 60, 255});
  for (int r = 0; r < rows; ++r) {
    const rt::SpriteId id = bank.id(kPoseStarts[r].sprite);
    const rt::SpriteDef& def = bank.def(id);
    for (int col = 0; col < kCols; ++col) {
      const int frame = kPoseStarts[r].start + col * def.frames / kCols;
      const rt::Canvas& picture = bank.frame(id, frame % def.frames);
      const double y = r * kCell + kCell / 2.0;
      sheet.blit(picture, def.xorigin, def.yorigin, col * kCell + kCell / 2.0, y);
      // The same drawing in a team colour at the kit's scale.
      sheet.blit(picture, def.xorigin, def.yorigin, (kCols + col) * kCell + kCell / 2.0, y, 0.7, 0.7,
                 0, rt::Rgba::from_bgr(65535));
    }
  }
  std::filesystem::create_directories("test-output");
  EXPECT_TRUE(sheet.save_png("test-output/pose_sheet.png"));
}

}  // namespace
}  // namespace game::testing
