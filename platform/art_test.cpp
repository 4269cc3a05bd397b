/*
 * Checks the sprite builders in two ways: the size, origin and frame count of a returned
 * definition are compared directly, and its painter is run into a fresh canvas whose pixels are
 * then read. paint() does the drawing and count_if() turns the picture into a number, so text is
 * checked by a minimum count of matching pixels and not by where its glyphs fall. The tests share
 * no state and can run in any order.
 */
#include "platform/art.h"

#include <gtest/gtest.h>

namespace {

rt::Canvas paint(const rt::SpriteDef& d, int frame = 0) {
  rt::Canvas c(d.width, d.height);
  // blank() leaves the painter empty, and calling an empty std::function throws, hence the test
  // first.
  if (d.paint) d.paint(c, frame);
  return c;
}

int count_if(const rt::Canvas& c, auto pred) {
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) n += pred(c.at(x, y)) ? 1 : 0;
  return n;
}

TEST(Art, ButtonIsCentredShadedAndLabelled) {
  const rt::SpriteDef d = art::button("b", "Play", 120, 36, 255 /* red */, 2);
  EXPECT_EQ(d.width, 120);
  EXPECT_EQ(d.height, 36);
  EXPECT_DOUBLE_EQ(d.xorigin, 60);
  EXPECT_DOUBLE_EQ(d.yorigin, 18);
  EXPECT_EQ(d.frames, 2);
  const rt::Canvas up = paint(d, 0);
  // Rounded corners stay clear; the face is red, lighter at the top than at the bottom.
  EXPECT_EQ(up.at(0, 0).a, 0);
  EXPECT_GT(up.at(6, 18).r, 150);
  // Rows 4 and 31 lie equally far from the top and bottom of a 36-pixel button. Green is added
  // because lightening a full red can only show in the other channels.
  EXPECT_GT(up.at(6, 4).r + up.at(6, 4).g, up.at(6, 31).r + up.at(6, 31).g);
  // A dark-ish red face gets a white label.
  EXPECT_GT(count_if(up, [](rt::Rgba p) { return p.r > 230 && p.g > 230 && p.b > 230; }), 30);
  EXPECT_NE(paint(d, 1).pixels(), up.pixels());  // the pressed look differs

  // A light face gets dark text.
  const rt::Canvas light = paint(art::button("l", "OK", 60, 30, 0xFFFFFF));
  EXPECT_GT(count_if(light, [](rt::Rgba p) { return p.a == 255 && p.r < 60; }), 10);
}

TEST(Art, LongButtonLabelsShrinkToFit) {
  const int wide = art::fitting_size("World Cup", 400, 40, 24);
  const int narrow = art::fitting_size("World Cup", 60, 40, 24);
  EXPECT_EQ(wide, 24);
  EXPECT_LT(narrow, wide);
}

TEST(Art, LabelFitsItsTextWithOriginAtTheCentre) {
  const rt::SpriteDef d = art::label("score", "Runs: 42", 14, 65535 /* yellow */);
  EXPECT_GT(d.width, 30);
  EXPECT_GT(d.height, 8);
  EXPECT_DOUBLE_EQ(d.xorigin, d.width / 2.0);
  EXPECT_DOUBLE_EQ(d.yorigin, d.height / 2.0);
  EXPECT_GT(count_if(paint(d), [](rt::Rgba p) { return p.r > 200 && p.g > 200 && p.b < 60 && p.a > 200; }), 20);
}

TEST(Art, BlankBoxAndPanelKeepTheirOrigins) {
  const rt::SpriteDef b = art::blank("nothing", 10, 20, 5, 6);
  EXPECT_TRUE(b.blank);
  EXPECT_FALSE(b.paint);
  EXPECT_DOUBLE_EQ(b.xorigin, 5);

  // Colour 0, origin (20, 15), 3 frames, alpha 0.
  const rt::SpriteDef hit = art::box("hit", 40, 30, 0, 20, 15, 3, 0);
  EXPECT_FALSE(hit.blank);  // an invisible box still has a mask
  EXPECT_EQ(hit.frames, 3);
  EXPECT_EQ(count_if(paint(hit), [](rt::Rgba p) { return p.a != 0; }), 0);
  const rt::SpriteDef solid = art::box("solid", 4, 4, 16711680 /* blue */);
  // (3, 3) is the last pixel of a 4 x 4 box, so this also shows that the fill reaches the far
  // corner.
  EXPECT_EQ(paint(solid).at(3, 3).b, 255);

  const rt::SpriteDef p = art::panel("panel", 200, 100, 0x336633, 0xFFFFFF, 100, 50);
  EXPECT_DOUBLE_EQ(p.yorigin, 50);
  const rt::Canvas pc = paint(p);
  EXPECT_EQ(pc.at(100, 0).r, 255);  // the border
  EXPECT_EQ(pc.at(100, 50).a, 255);
  EXPECT_EQ(pc.at(0, 0).a, 0);      // a rounded corner
}

TEST(Art, ColourHelpers) {
  EXPECT_EQ(art::rgb(255).r, 255);
  EXPECT_EQ(art::shade({100, 100, 100, 255}, 0.5).r, 50);
  EXPECT_EQ(art::shade({100, 100, 100, 255}, 2).r, 255);
  EXPECT_EQ(art::shade({100, 100, 100, 255}, 1).r, 100);
  rt::Canvas c(4, 10);
  art::vertical_gradient(c, 0, 0, 4, 10, {0, 0, 0, 255}, {200, 0, 0, 255});
  // The first and last rows must carry the exact end colours; rows 4 and 5 then show that the
  // middle still rises.
  EXPECT_EQ(c.at(0, 0).r, 0);
  EXPECT_EQ(c.at(0, 9).r, 200);
  EXPECT_LT(c.at(0, 4).r, c.at(0, 5).r);
}

}  // namespace
