/*
 * Draws each panel onto an in-memory canvas and checks the outcome by returned rectangles and by
 * counting or sampling pixels of an expected colour. Colour checks are loose on purpose, since
 * text edges, gradients and translucent layers blend; positions are compared exactly.
 */
#include "platform/modal_art.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

using rt::Canvas;
using rt::HouseAds;
using rt::Rgba;

// Counts pixels whose red, green and blue each differ from want by less than 50; alpha is ignored.
// A negative x1 or y1 means up to the canvas edge, and the end coordinates are exclusive.
int count_near(const Canvas& c, Rgba want, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  if (x1 < 0) x1 = c.width();
  if (y1 < 0) y1 = c.height();
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Rgba p = c.at(x, y);
      n += std::abs(p.r - want.r) < 50 && std::abs(p.g - want.g) < 50 && std::abs(p.b - want.b) < 50;
    }
  return n;
}

TEST(ModalArt, WrapKeepsLinesWithinWidthAndHonoursNewlines) {
  const std::string text = "The saved game could not be read, so nothing was changed in this match.";
  const auto lines = rt::modal::wrap(text, 150, 16);
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(rt::text::measure(l, "", 16).w, 150) << l;
    joined += (joined.empty() ? "" : " ") + l;
  }
  // Joining with single spaces must restore the text, which shows that a break costs exactly the
  // one space it replaces and no word is lost or repeated.
  EXPECT_EQ(joined, text);
  EXPECT_EQ(rt::modal::wrap("one\ntwo", 500, 16), (std::vector<std::string>{"one", "two"}));
  // A word longer than the width still gets a line of its own rather than vanishing.
  EXPECT_EQ(rt::modal::wrap("Supercalifragilistic", 20, 16).size(), 1u);
}

TEST(ModalArt, MessageBoxShowsAnOkButtonInsideThePicture) {
  Canvas c(640, 600, {0, 160, 0, 255});
  const auto ok = rt::modal::message_box(c, "Game saved.");
  EXPECT_GT(ok.w, 40);
  EXPECT_GE(ok.x, 0);
  EXPECT_LE(ok.x + ok.w, 640);
  EXPECT_TRUE(ok.contains(ok.x + ok.w / 2, ok.y + ok.h / 2));
  // White "OK" letters on the button, dark text on the card, and the game dimmed around it.
  EXPECT_GT(count_near(c, {255, 255, 255, 255}, ok.x, ok.y, ok.x + ok.w, ok.y + ok.h), 10);
  // The search stops at the button's top, so only the message can supply these dark pixels.
  EXPECT_GT(count_near(c, {25, 25, 35, 255}, 0, 0, 640, ok.y), 20);
  // This corner lies outside the card. Plain blending of black at alpha 110 takes green from 160
  // to about 91.
  EXPECT_LT(c.at(5, 5).g, 120);
}

// Two tables differ only in new_index. The one with -1 is the control: it has no red at all, so
// the red in the other comes from the highlighted row.
TEST(ModalArt, HighScoreTableShowsTheNewEntryInItsColour) {
  std::vector<rt::HighscoreEntry> table;
  for (int i = 0; i < 10; ++i) table.push_back({"Player " + std::to_string(i), 1000 - i * 50});
  rt::HighscoreStyle style;
  style.new_colour = 255;  // red
  Canvas with(640, 600, {255, 255, 255, 255}), without(640, 600, {255, 255, 255, 255});
  rt::modal::highscore_table(with, table, 3, style);
  rt::modal::highscore_table(without, table, -1, style);
  EXPECT_GT(count_near(with, {255, 0, 0, 255}), 50);
  EXPECT_EQ(count_near(without, {255, 0, 0, 255}), 0);
}

// The banners stand in the scene: a camera that shows their corner of it shows them, moved and
// clipped with its port; a camera elsewhere shows none; hidden, they show nowhere.
TEST(ModalArt, BannersStandInTheSceneWhereEnabled) {
  rt::Ads ads;
  ads.enable_banner(110, 0, 0);
  ads.enable_banner(0, 0, 1);
  // Ports of the same size as the camera's view keep the scale at 1, so scene distances can be
  // read directly as window pixels.
  const rt::Camera on_them = rt::Camera::showing("a", true, 0, 0, 640, 600, {0, 0, 640, 600});
  const rt::Camera panned = rt::Camera::showing("b", true, 50, -100, 640, 600, {0, 0, 640, 600});
  const rt::Camera elsewhere = rt::Camera::showing("c", true, 640, 0, 640, 600, {0, 0, 640, 600});
  // This view starts at x = 110, just past the second banner's end at 108, so only the first one
  // shows, at the port's own corner.
  const rt::Camera small_port = rt::Camera::showing("d", true, 110, 0, 320, 30, {200, 300, 320, 30});

  Canvas c(640, 600, {0, 0, 0, 255});
  rt::modal::ad_banners(c, ads, {on_them});
  EXPECT_GT(c.at(110 + 4, 12).b, 100);  // index 0 is blue
  EXPECT_GT(c.at(4, 12).r, 100);        // index 1 is red
  EXPECT_EQ(c.at(320, 300).r, 0);

  const auto moved = rt::modal::banner_areas(ads, {panned});
  ASSERT_EQ(moved.size(), 2u);
  // The camera stands at (50, -100): the banner at (110, 0) lands at (60, 100), while the one at x
  // = 0 lands at -50 and loses its first 50 pixels.
  EXPECT_EQ(moved[0].x, 60);
  EXPECT_EQ(moved[0].y, 100);
  EXPECT_EQ(moved[1].x, 0) << "clipped at the port's edge";
  EXPECT_EQ(moved[1].w, rt::modal::kBannerWidth - 50);

  EXPECT_TRUE(rt::modal::banner_areas(ads, {elsewhere}).empty());
  const auto in_port = rt::modal::banner_areas(ads, {small_port});
  ASSERT_EQ(in_port.size(), 1u);
  EXPECT_EQ(in_port[0].x, 200);
  EXPECT_EQ(in_port[0].y, 300);
  // A copy of the camera that showed both banners, so the flag alone accounts for the empty
  // result.
  rt::Camera hidden = on_them;
  hidden.visible = false;
  EXPECT_TRUE(rt::modal::banner_areas(ads, {hidden}).empty());
  ads.show_banners(false);
  EXPECT_TRUE(rt::modal::banner_areas(ads, {on_them}).empty());

  HouseAds house;
  house.banner_lines = {"Game - one", "Game - two", "Game - three", "Game - four"};
  EXPECT_NE(rt::modal::banner_text(house, 0), rt::modal::banner_text(house, 1));
  EXPECT_EQ(rt::modal::banner_text(house, -3), rt::modal::banner_text(house, 1));
  EXPECT_FALSE(rt::modal::banner_text(house, 0).empty());
  EXPECT_TRUE(rt::modal::banner_text(HouseAds{}, 0).empty()) << "the runtime has no words of its own";
}

TEST(ModalArt, InterstitialIsCentred) {
  Canvas c(640, 600, {0, 0, 0, 255});
  HouseAds house;
  house.title = "Game";
  // Stays -1 if the picture callback is never called, which the last check would catch.
  double painted_at = -1;
  house.picture = [&](Canvas&, double x, double) { painted_at = x; };
  const auto a = rt::modal::interstitial(c, house);
  EXPECT_EQ(a.x + a.w / 2, 320);
  EXPECT_EQ(a.y + a.h / 2, 300);
  // The paper's gradient darkens only to 0.9, within count_near's tolerance, so the whole cream
  // area counts and not just its lightest part.
  EXPECT_GT(count_near(c, {245, 240, 225, 255}), 10000);
  EXPECT_EQ(painted_at, 320) << "the game's picture, centred on the panel";
}

}  // namespace
