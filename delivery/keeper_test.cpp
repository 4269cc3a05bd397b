// A ball the batsman leaves alone never gets past the keeper: whatever the spin slider, the line and
// length it pitches on and the pace, it ends as a dot ball (keeper, bowler, bowler's stumps), a wide
// or bowled, and never runs on to the rope.
#include <gtest/gtest.h>
#include <string>

#include "delivery/endings_test_fixture.h"

namespace game::testing {
namespace {

namespace L = delivery_layout;

enum class Slider { LeftPost, Rest, RightPost };

struct UntouchedCase {
  Slider slider;
  double pace;
};

class UntouchedBall : public ::testing::TestWithParam<UntouchedCase> {};

std::string case_name(const ::testing::TestParamInfo<UntouchedCase>& p) {
  const char* slider[] = {"LeftPost", "Rest", "RightPost"};
  return std::string(slider[static_cast<int>(p.param.slider)]) + "Pace" +
         std::to_string(static_cast<int>(p.param.pace));
}

TEST_P(UntouchedBall, EndsAsADotAWideOrBowledAndNeverReachesTheRope) {
  const UntouchedCase& uc = GetParam();
  for (double aim_x : {L::kAimLeft, 3061.0, 3072.0, 3083.0, L::kAimRight}) {
    for (double aim_y : {L::kAimTop, 2445.0, 2460.0, 2490.0, L::kAimBottom}) {
      SCOPED_TRACE("aim at " + std::to_string(aim_x) + ", " + std::to_string(aim_y));
      EndingGame g;
      g.seat_batsmen(1, 2);
      g.c().ball_score = 2;
      // The needle stands still where the release reads the case's pace.
      g.needle().stop();
      g.needle().x = 435 + uc.pace;
      // The arrow held long enough to drive the slider into its post, as a player would.
      if (uc.slider != Slider::Rest) {
        const rt::Key arrow = uc.slider == Slider::LeftPost ? rt::Key::Left : rt::Key::Right;
        g.ui().key_down(arrow);
        g.step(40);
        g.ui().key_up(arrow);
        g.step();
      }
      const double spin = g.c().spin_score;
      if (uc.slider == Slider::LeftPost) {
        ASSERT_LT(spin, 265);
      }
      if (uc.slider == Slider::RightPost) {
        ASSERT_GT(spin, 435);
      }
      g.bowl();
      // Past the run-up mark that fixes the aim, before the release: the aim goes where the case says.
      ASSERT_TRUE(g.step_until([&] { return g.bowler().y < 2628; }, 200));
      ASSERT_EQ(g.count("ball"), 0);
      g.marker().stop();
      g.marker().jump_to(aim_x, aim_y);
      g.rt().sound().clear_calls();
      ASSERT_TRUE(g.step_until([&] { return g.count("ball") == 0 && g.count("object183") == 1; }, 600));
      EXPECT_EQ(g.c().spin_score, spin);
      EXPECT_EQ(g.c().bspeed_score, uc.pace);

      const double runs = g.c().score_health;
      const bool bowled = g.c().wicket_health == 1;
      const bool wide = runs == 1 && g.c().ball_score == 2;
      const bool dot = runs == 0 && !bowled && g.c().ball_score == 3 && g.played("sound4");
      EXPECT_TRUE(dot || wide || bowled) << "runs " << runs << ", wickets " << g.c().wicket_health
                                         << ", balls " << g.c().ball_score;
      EXPECT_EQ(g.c().usc_score, 0) << "nothing off the bat";
      EXPECT_FALSE(g.played("sound2")) << "the ball reached the rope";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SliderAndPace, UntouchedBall,
                         ::testing::Values(UntouchedCase{Slider::LeftPost, 35}, UntouchedCase{Slider::LeftPost, 95},
                                           UntouchedCase{Slider::LeftPost, 155}, UntouchedCase{Slider::Rest, 35},
                                           UntouchedCase{Slider::Rest, 95}, UntouchedCase{Slider::Rest, 155},
                                           UntouchedCase{Slider::RightPost, 35}, UntouchedCase{Slider::RightPost, 95},
                                           UntouchedCase{Slider::RightPost, 155}),
                         case_name);

}  // namespace
}  // namespace game::testing
