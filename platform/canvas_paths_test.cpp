// The canvas's fast blits and fills draw exactly what its plain pixel-by-pixel routines draw: the
// same sprites, mirrored, scaled, turned, tinted and faded, sealed or not, over opaque, translucent
// and clear pictures, cut by clips and edges.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace rt {
namespace {

// Opaque in the middle with a soft round edge and clear corners, a hole and a translucent band.
Canvas badge() {
  Canvas c(23, 17);
  c.fill_rect(3, 2, 17, 13, {200, 40, 10, 255});
  c.fill_circle(11.5, 8.5, 7.3, {20, 90, 220, 255});
  c.fill_rect(9, 7, 3, 2, {0, 0, 0, 0});
  c.set(10, 7, {0, 0, 0, 0});
  c.fill_rect(0, 12, 23, 2, {250, 250, 0, 100});
  return c;
}

Canvas solid() {
  Canvas c(12, 9, {30, 160, 60, 255});
  c.set(4, 4, {255, 255, 255, 255});
  return c;
}

// What a blit lands on: an opaque gradient, with a translucent and a clear stretch.
Canvas ground() {
  Canvas c(64, 48, {0, 0, 0, 255});
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      c.set(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 90, 255});
  c.fill_rect(40, 0, 12, 48, {0, 0, 0, 0});
  c.fill_rect(52, 0, 12, 48, {10, 200, 30, 120});
  return c;
}

struct Blit {
  const char* name;
  double x, y, xscale, yscale, angle;
  Rgba tint;
  double alpha;
};

const Blit kBlits[] = {
    {"at rest", 10, 8, 1, 1, 0, {255, 255, 255, 255}, 1},
    {"half pixel", 10.5, 8.5, 1, 1, 0, {255, 255, 255, 255}, 1},
    {"over the edges", -7, 38, 1, 1, 0, {255, 255, 255, 255}, 1},
    {"onto clear and translucent", 45, 20, 1, 1, 0, {255, 255, 255, 255}, 1},
    {"mirrored", 30, 20, -1, 1, 0, {255, 255, 255, 255}, 1},
    {"flipped", 30, 20, 1, -1, 0, {255, 255, 255, 255}, 1},
    {"smaller", 30, 20, 0.7, 0.7, 0, {255, 255, 255, 255}, 1},
    {"larger and mirrored", 30, 20, -1.6, 2.2, 0, {255, 255, 255, 255}, 1},
    {"half turn", 30, 20, 1, 1, 180, {255, 255, 255, 255}, 1},
    {"turned", 30, 20, 1, 1, 30, {255, 255, 255, 255}, 1},
    {"turned and scaled", 30, 20, 0.8, -1.3, 290, {255, 255, 255, 255}, 1},
    {"tinted", 30, 20, 1, 1, 0, {255, 120, 40, 255}, 1},
    {"faded", 30, 20, 1, 1, 0, {255, 255, 255, 255}, 0.45},
    {"tinted, faded, mirrored", 47, 30, -0.9, 1, 0, {40, 255, 200, 255}, 0.7},
};

class CanvasPaths : public ::testing::TestWithParam<Blit> {};

Canvas draw_with(bool reference, const Canvas& sprite, const Blit& b, bool clipped) {
  Canvas::use_reference_paths(reference);
  Canvas c = ground();
  if (clipped) c.set_clip(5, 6, 44, 30);
  c.blit(sprite, 11, 8, b.x, b.y, b.xscale, b.yscale, b.angle, b.tint, b.alpha);
  c.fill_rect(b.x - 20, b.y - 3, 33.5, 7.2, {255, 255, 255, 77});
  Canvas::use_reference_paths(false);
  return c;
}

TEST_P(CanvasPaths, FastPathsDrawWhatThePlainRoutinesDraw) {
  const Blit& b = GetParam();
  Canvas sealed_badge = badge(), sealed_solid = solid();
  sealed_badge.seal();
  sealed_solid.seal();
  const std::vector<std::pair<std::string, const Canvas*>> sprites{
      {"badge", &sealed_badge}, {"solid", &sealed_solid}};
  const Canvas loose_badge = badge();
  for (bool clipped : {false, true}) {
    for (const auto& [name, sprite] : sprites) {
      SCOPED_TRACE(name + (clipped ? ", clipped" : ""));
      EXPECT_EQ(draw_with(false, *sprite, b, clipped).pixels(), draw_with(true, *sprite, b, clipped).pixels());
    }
    SCOPED_TRACE(std::string("badge not sealed") + (clipped ? ", clipped" : ""));
    EXPECT_EQ(draw_with(false, loose_badge, b, clipped).pixels(), draw_with(true, loose_badge, b, clipped).pixels());
  }
}

INSTANTIATE_TEST_SUITE_P(Blits, CanvasPaths, ::testing::ValuesIn(kBlits),
                         [](const ::testing::TestParamInfo<Blit>& param) {
                           std::string n = param.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(CanvasSeal, DrawingIntoASealedPictureForgetsWhatWasClear) {
  Canvas s(4, 1, {0, 0, 0, 0});
  s.seal();
  EXPECT_FALSE(s.fully_opaque());
  s.fill_rect(0, 0, 4, 1, {255, 0, 0, 255});  // no longer clear: a blit must see it
  Canvas c(4, 1, {0, 0, 0, 255});
  c.blit(s, 0, 0, 0, 0);
  EXPECT_EQ(c.pixels()[2], 0xffff0000u);
  s.seal();
  EXPECT_TRUE(s.fully_opaque());
}

}  // namespace
}  // namespace rt
