// The menu screens and the pictures of the game: each screen and the field rendered to a PNG.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/routines.h"
#include "state/test_support.h"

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
