// Pictures of the team choice, the squad and the batting card, written as PNGs to look at, with a
// few pixel checks that the logos, plates and rows are drawn where they stand.
#include <cmath>
#include <gtest/gtest.h>

#include "teams/test_fixture.h"

namespace game::testing {
namespace {

// The window pixel showing a scene point through the menu camera.
rt::Rgba pixel_at(GameUnderTest& g, const rt::Canvas& picture, double sx, double sy) {
  double wx = 0, wy = 0;
  EXPECT_TRUE(g.ui().scene_to_window(sx, sy, wx, wy));
  return picture.at(static_cast<int>(wx), static_cast<int>(wy));
}

bool near(rt::Rgba a, rt::Rgba b, int tolerance = 40) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST(TeamScreens, TeamChoiceSquadAndCardArePainted) {
  GameUnderTest g;
  enter_team_match(g, "ind", "sou");
  g.step(120);  // the opening picture has gone
  show_screen(g, 1);
  const rt::Canvas choice = g.ui().render();
  g.snapshot("teams_choice");
  // The logos' faces in their teams' colours, one on each match slot.
  auto tinted_pixels = [&](Point slot, rt::Bgr tint) {
    int n = 0;
    for (double y = slot.y - 40; y < slot.y + 40; ++y)
      for (double x = slot.x - 40; x < slot.x + 40; ++x) n += near(pixel_at(g, choice, x, y), rt::Rgba::from_bgr(tint), 12);
    return n;
  };
  EXPECT_GT(tinted_pixels(kUsSlot, kTeams[2].tint), 1500);   // ind
  EXPECT_GT(tinted_pixels(kComSlot, kTeams[8].tint), 1500);  // sou
  EXPECT_LT(tinted_pixels(kUsSlot, kTeams[8].tint), 50);

  start_match(g);
  g.step(2);
  const rt::Canvas squad = g.ui().render();
  g.snapshot("teams_squad");
  // Every plate shows its player: the plate's face is light where the blank look is too.
  for (int row = 1; row <= 15; ++row) EXPECT_EQ(plate_in_squad_row(g, row), row);
  const rt::Rgba face = pixel_at(g, squad, 2640 + 30, 220 + 7);
  EXPECT_GT(face.r + face.g + face.b, 500);

  toss_user_bats_and_done(g);
  g.step(3);
  g.snapshot("teams_card");
}

}  // namespace
}  // namespace game::testing
