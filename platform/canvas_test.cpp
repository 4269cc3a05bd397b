/*
 * Exercises the canvas's drawing calls on small pictures and checks chosen pixels by their exact
 * or near colour. Most tests start from an opaque black canvas, draw once or a few times, and read
 * the result back through pixel_is, which prints both colours on a mismatch. The blit tests mostly
 * share the picture from strip(), whose six pixels all differ, so a wrong mirror, turn or offset
 * shows up. The PNG test instead goes out to a temporary file and compares raw pixel words after
 * loading it again.
 */
#include "platform/canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <filesystem>

namespace rt {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// The tolerance is inclusive and applies to each channel separately. Alpha counts too, which is
// what tells opaque black from a clear pixel.
bool same(Rgba a, Rgba b, int tolerance = 0) {
  auto near = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

::testing::AssertionResult pixel_is(const Canvas& c, int x, int y, Rgba want, int tolerance = 0) {
  const Rgba got = c.at(x, y);
  if (same(got, want, tolerance)) return ::testing::AssertionSuccess();
  // The int casts matter: a uint8_t would be streamed as a character, not a number.
  return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is rgba(" << int(got.r) << ","
                                       << int(got.g) << "," << int(got.b) << "," << int(got.a)
                                       << ") want (" << int(want.r) << "," << int(want.g) << ","
                                       << int(want.b) << "," << int(want.a) << ")";
}

// A 3 x 2 picture: top row red green blue, bottom row black, white, transparent.
Canvas strip() {
  // The default fill is clear, so (2, 1), which is not set below, stays transparent.
  Canvas s(3, 2);
  s.set(0, 0, kRed);
  s.set(1, 0, kGreen);
  s.set(2, 0, kBlue);
  s.set(0, 1, kBlack);
  s.set(1, 1, {255, 255, 255, 255});
  return s;
}

TEST(Canvas, BgrIntegersMapToChannels) {
  // Red sits in the low byte: 255 is 0x0000ff, 65280 is 0x00ff00 and 16711680 is 0xff0000.
  EXPECT_TRUE(same(Rgba::from_bgr(255), kRed));
  EXPECT_TRUE(same(Rgba::from_bgr(65280), kGreen));
  EXPECT_TRUE(same(Rgba::from_bgr(16711680), kBlue));
  Canvas c(1, 1);
  c.set(0, 0, {1, 2, 3, 4});
  EXPECT_EQ(c.pixels()[0], 0x04010203u);  // ARGB8888
}

TEST(Canvas, FillRectCoversPixelCentresAndRespectsClip) {
  Canvas c(10, 10, kBlack);
  // Covers x 2 to 5 and y 3 to 4; the far edges at 6 and 5 are exclusive.
  c.fill_rect(2, 3, 4, 2, kRed);
  EXPECT_TRUE(pixel_is(c, 2, 3, kRed));
  EXPECT_TRUE(pixel_is(c, 5, 4, kRed));
  EXPECT_TRUE(pixel_is(c, 6, 4, kBlack));
  EXPECT_TRUE(pixel_is(c, 2, 5, kBlack));
  EXPECT_TRUE(pixel_is(c, 1, 3, kBlack));

  // The clip starts at x 4 and its width runs past the picture's right edge. It must hold back
  // single-pixel set() as well as fills, hence the check at (0, 9).
  c.set_clip(4, 0, 10, 10);
  c.fill_rect(0, 0, 10, 1, kGreen);
  c.set(0, 9, kGreen);
  EXPECT_TRUE(pixel_is(c, 3, 0, kBlack));
  EXPECT_TRUE(pixel_is(c, 4, 0, kGreen));
  EXPECT_TRUE(pixel_is(c, 0, 9, kBlack));
  c.clear_clip();
  c.fill_rect(0, 0, 1, 1, kGreen);
  EXPECT_TRUE(pixel_is(c, 0, 0, kGreen));
  // Drawing wholly outside the picture is harmless.
  c.fill_rect(-50, -50, 20, 20, kBlue);
  c.fill_rect(100, 100, 20, 20, kBlue);
}

TEST(Canvas, TranslucentFillBlendsOverOpaqueAndTransparent) {
  Canvas c(2, 1, kBlack);
  c.set(1, 0, {0, 0, 0, 0});
  // Over black, red comes to 255 * 128 / 255 = 128 and the result stays opaque.
  c.fill_rect(0, 0, 2, 1, {255, 0, 0, 128});
  EXPECT_TRUE(pixel_is(c, 0, 0, {128, 0, 0, 255}, 1));
  // Over nothing the colour keeps its own value and alpha.
  EXPECT_TRUE(pixel_is(c, 1, 0, {255, 0, 0, 128}, 1));
}

TEST(Canvas, RectOutlineLeavesInsideAlone) {
  Canvas c(10, 10, kBlack);
  // The border grows inwards from the box: columns and rows 1-2 and 7-8 are painted, so (3, 3) and
  // (6, 6) are the inner corners left black.
  c.rect(1, 1, 8, 8, kRed, 2);
  EXPECT_TRUE(pixel_is(c, 1, 1, kRed));
  EXPECT_TRUE(pixel_is(c, 2, 5, kRed));
  EXPECT_TRUE(pixel_is(c, 8, 8, kRed));
  EXPECT_TRUE(pixel_is(c, 3, 3, kBlack));
  EXPECT_TRUE(pixel_is(c, 6, 6, kBlack));
  EXPECT_TRUE(pixel_is(c, 9, 9, kBlack));
}

TEST(Canvas, ShapesFillInsideAndNotOutside) {
  Canvas c(40, 40, kBlack);
  c.fill_circle(10, 10, 5, kRed);
  EXPECT_TRUE(pixel_is(c, 10, 10, kRed));
  EXPECT_TRUE(pixel_is(c, 10, 6, kRed));
  EXPECT_TRUE(pixel_is(c, 10, 17, kBlack));
  EXPECT_TRUE(pixel_is(c, 5, 5, kBlack));  // outside, near the box corner

  // The tolerance of 60 below leaves room for soft ring edges that let some black through.
  c.circle(30, 10, 6, kGreen, 2);
  EXPECT_TRUE(pixel_is(c, 30, 10, kBlack));  // a ring is hollow
  EXPECT_TRUE(pixel_is(c, 30, 4, kGreen, 60));
  EXPECT_TRUE(pixel_is(c, 36, 10, kGreen, 60));

  // Row 34 is beyond the vertical radius of 3 but within 8, so swapped radii would fail here.
  c.fill_ellipse(10, 30, 8, 3, kBlue);
  EXPECT_TRUE(pixel_is(c, 16, 30, kBlue));
  EXPECT_TRUE(pixel_is(c, 10, 34, kBlack));

  c.fill_polygon({{20, 20}, {39, 20}, {20, 39}}, kRed);
  EXPECT_TRUE(pixel_is(c, 22, 22, kRed));
  EXPECT_TRUE(pixel_is(c, 37, 37, kBlack));

  // A thin line at whole coordinates is one crisp pixel row.
  c.line(0, 38, 18, 38, kGreen, 1);
  // Taken as a strip centred on y 38.0, the line would straddle rows 37 and 38. The checks on both
  // neighbours rule that out.
  EXPECT_TRUE(pixel_is(c, 9, 38, kGreen));
  EXPECT_TRUE(pixel_is(c, 9, 37, kBlack));
  EXPECT_TRUE(pixel_is(c, 9, 39, kBlack));
}

TEST(Canvas, SelfCrossingPolygonFillsWhereItOverlaps) {
  // A five-pointed star drawn in one stroke: its centre is inside twice and stays filled.
  std::vector<std::pair<double, double>> star;
  for (int k = 0; k < 5; ++k) {
    // Each step turns 144 degrees, so five steps go round twice. The centre has winding number 2,
    // which an even-odd rule would leave empty.
    const double a = -std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
    star.emplace_back(20 + 18 * std::cos(a), 20 + 18 * std::sin(a));
  }
  Canvas c(40, 40, kBlack);
  c.fill_polygon(star, kRed);
  EXPECT_TRUE(pixel_is(c, 20, 20, kRed));
  EXPECT_TRUE(pixel_is(c, 20, 5, kRed));   // the top point
  EXPECT_TRUE(pixel_is(c, 20, 37, kBlack));  // between the two lower points
}

TEST(Canvas, ThickDiagonalLineCoversItsWidth) {
  Canvas c(30, 30, kBlack);
  // Half the thickness is 2.5 px; (20, 10) lies about 7 px from the centre line.
  c.line(5, 5, 25, 25, kRed, 5);
  EXPECT_TRUE(pixel_is(c, 15, 15, kRed));
  EXPECT_TRUE(pixel_is(c, 16, 14, kRed));  // about 1.4 px off the centre line
  EXPECT_TRUE(pixel_is(c, 20, 10, kBlack));
}

TEST(Canvas, BlitPlacesOriginAtPoint) {
  Canvas c(10, 10, kBlack);
  c.blit(strip(), 1, 0, 5, 5);
  EXPECT_TRUE(pixel_is(c, 4, 5, kRed));
  EXPECT_TRUE(pixel_is(c, 5, 5, kGreen));
  EXPECT_TRUE(pixel_is(c, 6, 5, kBlue));
  EXPECT_TRUE(pixel_is(c, 4, 6, kBlack));
  EXPECT_TRUE(pixel_is(c, 6, 6, kBlack));  // transparent source pixel leaves the canvas alone
  EXPECT_TRUE(pixel_is(c, 5, 6, {255, 255, 255, 255}));
  EXPECT_TRUE(pixel_is(c, 7, 5, kBlack));
}

struct MirrorCase {
  const char* name;
  double xscale, yscale, angle;
  // Expected colours at x 4, 5, 6 on rows 4 and 5 (the source's point (1.5, 1) placed at (5.5, 5)).
  Rgba top[3], bottom[3];
};

TEST(Canvas, BlitMirrorsAndHalfTurns) {
  const Rgba W{255, 255, 255, 255}, K = kBlack;
  // The clear source pixel shows the black canvas, so the bottom row reads the same mirrored in x;
  // only the coloured row reveals the direction. An angle of -180 must normalise to the same half
  // turn as 180.
  const MirrorCase cases[] = {
      {"plain", 1, 1, 0, {kRed, kGreen, kBlue}, {K, W, K}},
      {"x mirror", -1, 1, 0, {kBlue, kGreen, kRed}, {K, W, K}},
      {"y mirror", 1, -1, 0, {K, W, K}, {kRed, kGreen, kBlue}},
      {"half turn", 1, 1, 180, {K, W, K}, {kBlue, kGreen, kRed}},
      {"half turn negative", 1, 1, -180, {K, W, K}, {kBlue, kGreen, kRed}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Canvas c(12, 12, kBlack);
    // The origin is the centre of the 3 x 2 picture, so every case lands on the same box, x 4 to 6
    // and y 4 to 5.
    c.blit(strip(), 1.5, 1, 5.5, 5, tc.xscale, tc.yscale, tc.angle);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(pixel_is(c, 4 + i, 4, tc.top[i]));
      EXPECT_TRUE(pixel_is(c, 4 + i, 5, tc.bottom[i]));
    }
  }
}

TEST(Canvas, BlitScalesAboutOrigin) {
  Canvas c(20, 20, kBlack);
  // Each source pixel becomes a block 2 wide and 3 high: (5, 6) is still the first one, while (6,
  // 7) is column 1 of row 1.
  c.blit(strip(), 0, 0, 4, 4, 2, 3);
  EXPECT_TRUE(pixel_is(c, 4, 4, kRed));
  EXPECT_TRUE(pixel_is(c, 5, 6, kRed));
  EXPECT_TRUE(pixel_is(c, 6, 4, kGreen));
  EXPECT_TRUE(pixel_is(c, 9, 6, kBlue));
  EXPECT_TRUE(pixel_is(c, 10, 4, kBlack));
  EXPECT_TRUE(pixel_is(c, 6, 7, {255, 255, 255, 255}));
  EXPECT_TRUE(pixel_is(c, 6, 10, kBlack));
}

TEST(Canvas, BlitRotatesCounterClockwise) {
  // A quarter turn counter-clockwise sends the source's x axis up the screen.
  Canvas c(20, 20, kBlack);
  // The centre of the red pixel, (0.5, 0.5), goes to (10.5, 9.5), and the source's second row
  // lands one column to the right.
  c.blit(strip(), 0, 0, 10, 10, 1, 1, 90);
  EXPECT_TRUE(pixel_is(c, 10, 9, kRed));
  EXPECT_TRUE(pixel_is(c, 10, 8, kGreen));
  EXPECT_TRUE(pixel_is(c, 10, 7, kBlue));
  EXPECT_TRUE(pixel_is(c, 11, 9, kBlack));
  EXPECT_TRUE(pixel_is(c, 11, 8, {255, 255, 255, 255}));
}

TEST(Canvas, BlitTintMultipliesAndAlphaScales) {
  Canvas src(1, 1);
  src.set(0, 0, {200, 100, 50, 255});
  Canvas c(3, 1, kBlack);
  // The tint gives 200 * 128 / 255, about 100, for red, keeps green at 100 and removes blue.
  c.blit(src, 0, 0, 0, 0, 1, 1, 0, {128, 255, 0, 255});
  EXPECT_TRUE(pixel_is(c, 0, 0, {100, 100, 0, 255}, 1));
  c.blit(src, 0, 0, 1, 0, 1, 1, 0, {255, 255, 255, 255}, 0.5);
  EXPECT_TRUE(pixel_is(c, 1, 0, {100, 50, 25, 255}, 1));
  c.blit(src, 0, 0, 2, 0, 1, 1, 0, {255, 255, 255, 255}, 0);
  EXPECT_TRUE(pixel_is(c, 2, 0, kBlack));
  // Scaled and rotated paths tint the same way.
  Canvas d(8, 8, kBlack);
  d.blit(src, 0, 0, 0, 0, 2, 2, 0, {128, 255, 0, 255});
  // Pixel (7, 6) maps back to about (0.35, 0.71) in the source, inside its single pixel.
  d.blit(src, 0, 0, 6, 6, 2, 2, 45, {128, 255, 0, 255});
  EXPECT_TRUE(pixel_is(d, 1, 1, {100, 100, 0, 255}, 1));
  EXPECT_TRUE(pixel_is(d, 7, 6, {100, 100, 0, 255}, 1));
}

TEST(Canvas, BlitIsClipped) {
  Canvas big(8, 8, kRed);
  Canvas c(10, 10, kBlack);
  c.set_clip(2, 2, 3, 3);
  c.blit(big, 0, 0, 0, 0);
  // Without the clip this turned blit would also paint (1, 1) and (5, 5), so those checks cover
  // both paths.
  c.blit(big, 0, 0, 0, 0, 1.5, 1.5, 30);
  EXPECT_TRUE(pixel_is(c, 1, 1, kBlack));
  EXPECT_TRUE(pixel_is(c, 2, 2, kRed));
  EXPECT_TRUE(pixel_is(c, 4, 4, kRed));
  EXPECT_TRUE(pixel_is(c, 5, 5, kBlack));
  // Far off the canvas in every path.
  c.clear_clip();
  c.blit(big, 0, 0, -100, -100);
  // Mirrored at three times the width, this spans x 476 to 500.
  c.blit(big, 0, 0, 500, 500, -3, 2);
  c.blit(big, 0, 0, -500, 30, 1, 1, 77);
  EXPECT_TRUE(pixel_is(c, 0, 0, kBlack));
}

TEST(Canvas, BlitScaledReplacesPixels) {
  Canvas c(6, 4, kBlack);
  // Each source pixel fills a 2 x 2 block, so the clear one must overwrite black at (5, 3).
  c.blit_scaled(strip(), 0, 0, 3, 2, 0, 0, 6, 4);
  EXPECT_TRUE(pixel_is(c, 0, 0, kRed));
  EXPECT_TRUE(pixel_is(c, 3, 1, kGreen));
  EXPECT_TRUE(pixel_is(c, 5, 0, kBlue));
  EXPECT_TRUE(pixel_is(c, 5, 3, {0, 0, 0, 0}));  // copied, not blended
}

TEST(Canvas, PngRoundTrip) {
  Canvas c(5, 4, {10, 20, 30, 255});
  c.set(0, 0, kRed);
  // A translucent pixel shows that colour and alpha both survive unchanged, without
  // premultiplying.
  c.set(4, 3, {0, 200, 100, 128});
  const auto path = (std::filesystem::temp_directory_path() / "canvas_round_trip.png").string();
  ASSERT_TRUE(c.save_png(path));
  SDL_Surface* raw = IMG_Load(path.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // Conversion gives the loaded image the same word layout as pixels(). It returns a new surface,
  // so the raw one can be freed at once.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 5);
  EXPECT_EQ(s->h, 4);
  // SDL's pitch is in bytes and may include row padding, whereas the canvas's rows are packed, 5
  // words each.
  auto px = [&](int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                   y * s->pitch + x * 4);
  };
  EXPECT_EQ(px(0, 0), c.pixels()[0]);
  EXPECT_EQ(px(2, 1), c.pixels()[1 * 5 + 2]);
  EXPECT_EQ(px(4, 3), c.pixels()[3 * 5 + 4]);
  SDL_FreeSurface(s);
  std::remove(path.c_str());
  EXPECT_FALSE(c.save_png("/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace rt
