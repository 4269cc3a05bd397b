#include "platform/text.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Pixels of the canvas that are clearly the given colour (not the black background).
int pixels_near(const Canvas& c, Rgba want) {
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const Rgba p = c.at(x, y);
      if (std::abs(p.r - want.r) < 40 && std::abs(p.g - want.g) < 40 && std::abs(p.b - want.b) < 40) ++n;
    }
  return n;
}

class TextTest : public ::testing::Test {
 protected:
  void TearDown() override { text::force_builtin_font(false); }
};

TEST_F(TextTest, DrawsInTheColourInsideItsMeasuredBox) {
  for (bool builtin : {false, true}) {
    SCOPED_TRACE(builtin ? "built-in font" : "system font");
    text::force_builtin_font(builtin);
    const text::Extent e = text::measure("Score 123", "", 16);
    ASSERT_GT(e.w, 30);
    ASSERT_GT(e.h, 8);
    Canvas c(200, 60, {0, 0, 0, 255});
    c.text(10, 20, "Score 123", {255, 255, 0, 255}, "", 16);
    EXPECT_GT(pixels_near(c, {255, 255, 0, 255}), 40);
    // Nothing lands outside the box.
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        if (x >= 10 && x < 10 + e.w && y >= 20 && y < 20 + e.h) continue;
        ASSERT_EQ(c.at(x, y).r, 0) << x << "," << y;
      }
  }
}

TEST_F(TextTest, SizeBoldAndLinesChangeTheBox) {
  const auto small = text::measure("Cricket", "", 10);
  const auto big = text::measure("Cricket", "", 24);
  EXPECT_GT(big.w, small.w);
  EXPECT_GT(big.h, small.h);
  EXPECT_GE(text::measure("Cricket", "", 24, true).w, big.w);
  const auto two = text::measure("Cricket\nWorld Cup", "", 24);
  EXPECT_EQ(two.h, 2 * big.h);
  EXPECT_GT(two.w, big.w);
  EXPECT_EQ(text::measure("").w, 0);
}

TEST_F(TextTest, NamedFontsResolveAndUnknownOnesFallBack) {
  EXPECT_FALSE(text::font_file("").empty());
  EXPECT_FALSE(text::font_file("Times New Roman").empty());
  EXPECT_FALSE(text::font_file("No Such Font Anywhere").empty());
  Canvas c(100, 30, {0, 0, 0, 255});
  c.text(2, 2, "Over 4", {255, 255, 255, 255}, "No Such Font Anywhere", 14);
  EXPECT_GT(pixels_near(c, {255, 255, 255, 255}), 10);
}

TEST_F(TextTest, RepeatedStringsAreRenderedOnce) {
  text::clear_cache();
  Canvas c(100, 30);
  for (int i = 0; i < 50; ++i) c.text(0, 0, "123", {255, 0, 0, 255});
  EXPECT_EQ(text::cached_strings(), 1u);
  // Another colour of the same string is the same cached picture, tinted.
  c.text(0, 0, "123", {0, 0, 255, 255});
  EXPECT_EQ(text::cached_strings(), 1u);
  c.text(0, 0, "124", {0, 0, 255, 255});
  EXPECT_EQ(text::cached_strings(), 2u);
}

// Sizes share one face, set to each size as it is drawn: what a size draws and measures is what a
// face opened at that size alone draws and measures.
TEST_F(TextTest, EverySizeOfAFaceDrawsAsIfOpenedAlone) {
  struct Look {
    int size;
    bool bold;
  };
  const Look looks[] = {{10, false}, {24, false}, {16, true}, {10, true}, {64, false}, {9, false}};
  const std::string words[] = {"Over 4.3 / 17", "Match No: 2"};
  auto picture = [](const Look& l, const std::string& s) {
    Canvas c(420, 90, {0, 0, 0, 255});
    c.text(1, 1, s, {255, 255, 255, 255}, "", l.size, l.bold);
    return c.pixels();
  };
  std::vector<std::vector<std::uint32_t>> alone[2];
  std::vector<int> alone_width[2];
  for (int w = 0; w < 2; ++w)
    for (const Look& l : looks) {
      text::clear_cache();
      alone[w].push_back(picture(l, words[w]));
      alone_width[w].push_back(text::measure(words[w], "", l.size, l.bold).w);
    }
  // Every look in turn, then back through them with other words: each one drawn on a face that
  // another size used last.
  text::clear_cache();
  for (int w = 0; w < 2; ++w)
    for (size_t k = 0; k < std::size(looks); ++k) {
      const size_t i = w == 0 ? k : std::size(looks) - 1 - k;
      EXPECT_EQ(picture(looks[i], words[w]), alone[w][i]) << looks[i].size << (looks[i].bold ? " bold" : "");
      EXPECT_EQ(text::measure(words[w], "", looks[i].size, looks[i].bold).w, alone_width[w][i]);
    }
  EXPECT_EQ(text::open_faces(), 2u);  // the regular face and the bold one
}

TEST_F(TextTest, TranslucentTextBlends) {
  Canvas c(60, 30, {0, 0, 0, 255});
  c.text(0, 0, "IIII", {255, 255, 255, 128}, "", 20, true);
  int brightest = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) brightest = std::max(brightest, int(c.at(x, y).r));
  EXPECT_GT(brightest, 90);
  EXPECT_LT(brightest, 170);
}

}  // namespace
}  // namespace rt
