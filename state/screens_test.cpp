// The menu screens and the pictures of the game: each screen and the field rendered to a PNG.
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "state/routines.h"
#include "testing/headless_game.h"

namespace {

using game::testing::GameUnderTest;

TEST(Screens, ShowMenuScreenMovesTheAnchorAndTheCameraFollowsNextFrame) {
  GameUnderTest g;
  rt::Instance* anchor = g.first("object37");
  anchor->y = 340;
  for (int k = 0; k < 6; ++k) {
    game::show_menu_screen(g.rt(), k);
    EXPECT_EQ(anchor->x, 320 + 640 * k);
    EXPECT_EQ(anchor->y, 340);
    g.step(1);
    EXPECT_EQ(g.rt().camera("menu_view").x, 640 * k);
  }
}

// The number of distinct colours in a picture: a blank or broken screen has very few.
int colours_in(const rt::Canvas& c) {
  std::set<std::uint32_t> seen;
  for (std::uint32_t p : c.pixels()) seen.insert(p & 0xf0f0f0u);
  return static_cast<int>(seen.size());
}

// Near-white pixels in a window rectangle: where the scoreboard's white numbers are drawn.
int white_pixels(const rt::Canvas& c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const rt::Rgba p = c.at(x, y);
      if (p.r > 230 && p.g > 230 && p.b > 230) ++n;
    }
  return n;
}

TEST(Pictures, NumbersAreDrawnInWhiteAtTheirPlaces) {
  GameUnderTest g;
  g.step(111);
  game::show_menu_screen(g.rt(), 1);
  g.step(1);
  // "OVERS   " and the overs per innings at (925, 430): window (285, 430) on screen 1.
  const rt::Canvas ten = g.ui().render();
  EXPECT_GT(white_pixels(ten, 285, 430, 360, 446), 40);
  g.c().ovsel_score = 50;
  g.step(1);
  const rt::Canvas fifty = g.ui().render();
  int changed = 0;
  for (int y = 430; y < 446; ++y)
    for (int x = 285; x < 360; ++x) changed += ten.at(x, y).r != fifty.at(x, y).r ? 1 : 0;
  EXPECT_GT(changed, 5) << "the value is drawn behind its caption";
  // After a restart the font and colour are chosen again.
  g.ui().tap_key(rt::Key::Ctrl);
  g.step(112);
  game::show_menu_screen(g.rt(), 1);
  g.step(1);
  EXPECT_GT(white_pixels(g.ui().render(), 285, 430, 360, 446), 40);
}

TEST(Pictures, EveryScreenAndTheFieldRender) {
  GameUnderTest g;
  {
    const rt::Canvas title = g.ui().render();
    EXPECT_GT(colours_in(title), 50);
    g.snapshot("state_title");
  }
  g.step(111);  // the opening picture is gone
  for (int k = 0; k < 6; ++k) {
    game::show_menu_screen(g.rt(), k);
    g.step(1);
    const rt::Canvas pic = g.ui().render();
    EXPECT_GT(colours_in(pic), 20) << "screen " << k;
    g.snapshot("state_screen_" + std::to_string(k));
  }
  game::show_field_view(g.rt());
  g.step(1);
  EXPECT_GT(colours_in(g.ui().render()), 20);
  g.snapshot("state_field");
}

TEST(Pictures, HowToPlayPanelAndSecondMenu) {
  GameUnderTest g;
  g.step(111);
  g.click(180, 445);
  g.step(6);
  g.snapshot("state_second_menu");
  g.click(320, 380);
  g.step(1);
  g.snapshot("state_how_to_play");
  SUCCEED();
}

}  // namespace
