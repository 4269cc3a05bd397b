// No button of a menu screen lies over another: a press meant for one must not set off a second one
// under it. Every screen is looked at as each kind of game reaches it, with the menu camera on it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "testing/match_steps.h"

namespace game::testing {
namespace {

// Pairs of shown buttons (instances whose type acts on a press or a hold) whose press areas
// overlap within the menu camera's picture.
std::vector<std::string> overlapping_buttons(GameUnderTest& g) {
  const rt::Camera& cam = g.rt().camera("menu_view");
  const rt::Rect view{cam.x, cam.y, cam.x + cam.w, cam.y + cam.h};
  std::vector<std::pair<const rt::Instance*, rt::Rect>> buttons;
  for (const auto& inst : g.rt().instances()) {
    const rt::TypeDef& type = g.rt().type(inst->type);
    if (!inst->alive || !inst->visible || (!type.on_pressed && !type.on_held)) continue;
    const std::optional<rt::Rect> area = g.rt().mask_rect(*inst);
    if (area && area->overlaps(view)) buttons.emplace_back(inst.get(), *area);
  }
  std::vector<std::string> pairs;
  for (std::size_t a = 0; a < buttons.size(); ++a)
    for (std::size_t b = a + 1; b < buttons.size(); ++b)
      if (buttons[a].second.overlaps(buttons[b].second))
        pairs.push_back(g.rt().type_name(buttons[a].first->type) + " over " +
                        g.rt().type_name(buttons[b].first->type));
  return pairs;
}

void expect_no_overlap(GameUnderTest& g, const std::string& screen) {
  g.step();  // the camera is on the screen
  EXPECT_EQ(overlapping_buttons(g), std::vector<std::string>{}) << screen;
}

TEST(MenuScreens, TheMainMenusAndTheHowToPlayPanelHaveNoButtonOverAnother) {
  GameUnderTest g;
  g.step(2);
  expect_no_overlap(g, "main menu");
  press(g, "menu_opt");
  g.step(6);
  expect_no_overlap(g, "second menu");
  press(g, "menu_how");
  expect_no_overlap(g, "how to play");
  show_menu_screen(g.rt(), 3);
  expect_no_overlap(g, "champion's screen");
}

class MenuScreensOfAGame : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuScreensOfAGame, HaveNoButtonOverAnother) {
  const std::string entry = GetParam();
  GameUnderTest g;
  enter(g, entry);
  if (entry == "menu_wc") {
    expect_no_overlap(g, "world cup");
    press(g, "menu_wcplay");
  }
  expect_no_overlap(g, "team choice");
  press(g, "lets_play2");
  expect_no_overlap(g, "squad and toss");
  wait_for_toss(g, 3);
  press(g, "but_toss");
  expect_no_overlap(g, "bat or bowl");
  press(g, "ubat");
  g.step(6);
  expect_no_overlap(g, "toss decided");
  done(g);
  expect_no_overlap(g, "scoreboard");
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, MenuScreensOfAGame,
                         ::testing::Values("menu_team", "menu_player", "menu_multiplayer",
                                           "menu_wc"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           return std::string(p.param);
                         });

}  // namespace
}  // namespace game::testing
