// Real frames of the game drawn with the fast paths (row copies, skipped hidden drawing) and with
// the plain routines (every port from its black up, blits and fills pixel by pixel) are the same
// pictures: the opening, the menus, the scoreboard and the field with a ball in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "testing/scripted_batsman.h"
#include "testing/headless_game.h"

namespace {

using Game = game::testing::GameUnderTest;

::testing::AssertionResult same_both_ways(Game& g, const std::string& scene) {
  const rt::Canvas fast = g.ui().render();
  rt::Canvas::use_reference_paths(true);
  g.rt().set_draw_occlusion(false);
  const rt::Canvas plain = g.ui().render();
  rt::Canvas::use_reference_paths(false);
  g.rt().set_draw_occlusion(true);
  const auto& a = fast.pixels();
  const auto& b = plain.pixels();
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return ::testing::AssertionFailure() << scene << ": pixel (" << i % static_cast<size_t>(fast.width()) << ", "
                                           << i / static_cast<size_t>(fast.width()) << ") is " << std::hex << a[i]
                                           << ", drawn plainly " << b[i];
  return ::testing::AssertionSuccess();
}

TEST(GameFrames, FastPathsDrawThePicturesThePlainRoutinesDraw) {
  Game g(3);
  g.step(1);
  EXPECT_TRUE(same_both_ways(g, "the opening"));
  g.step(120);
  EXPECT_TRUE(same_both_ways(g, "the main menu"));
  ASSERT_TRUE(game::testing::start_team_match(g, 5, 3));
  EXPECT_TRUE(same_both_ways(g, "the scoreboard"));
  game::testing::ScriptedBatsman batsman(g, 3);
  const rt::TypeId ball = g.type("ball");
  int shown = 0;
  for (int guard = 0; guard < 20000 && shown < 6; ++guard) {
    const auto r = batsman.play_match(1);
    if (r.ended || r.stuck) break;
    // Every 40th frame with a ball in play: bowling, flight, the chase and the throw.
    if (g.rt().count(ball) > 0 && g.rt().frame_number() % 40 == 0) {
      EXPECT_TRUE(same_both_ways(g, "the field at frame " + std::to_string(g.rt().frame_number())));
      ++shown;
    }
  }
  EXPECT_EQ(shown, 6);
}

}  // namespace
