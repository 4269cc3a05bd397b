// The champion's launchers: the delays their arming draws, the fireworks of a firing in their
// layer and colours (none at all now and then, yet re-armed), and the change to the front at the
// title, which arms them anew or lets a running countdown go on.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "worldcup/test_fixture.h"

namespace game::testing {
namespace {

constexpr int kLaunchers = 1600;
constexpr rt::Bgr kColours[] = {65535, 255, 65280, 16711680};

TEST(Launchers, ArmingDrawsTheDelaysWithTheirOdds) {
  GameUnderTest g(21);
  std::map<int, int> delays;
  for (int i = 0; i < kLaunchers; ++i) ++delays[g.rt().create("spark2", 2240, 300).timers[0]];
  // 150 frames one in 2, 50 one in 4, 200 one in 8, 100 one in 16; no delay (never fires) one in 16.
  const std::map<int, double> odds = {{150, 1 / 2.0}, {50, 1 / 4.0}, {200, 1 / 8.0}, {100, 1 / 16.0}, {0, 1 / 16.0}};
  int total = 0;
  for (const auto& [delay, n] : delays) {
    ASSERT_TRUE(odds.count(delay)) << "unexpected delay " << delay;
    total += n;
  }
  EXPECT_EQ(total, kLaunchers);
  for (const auto& [delay, p] : odds)
    EXPECT_NEAR(delays[delay], p * kLaunchers, 0.3 * p * kLaunchers + 10) << delay << " frames";
}

class Firing : public ::testing::TestWithParam<const char*> {};

TEST_P(Firing, SetsOffUpToFourColoursInItsLayerAndArmsAgainEvenWhenNoneCameUp) {
  const std::string type = GetParam();
  const bool above = type == "spark1";
  GameUnderTest g(22);
  constexpr int kFirings = 400;
  for (int i = 0; i < kFirings; ++i) g.rt().create(type, 10000 + 10 * i, 5000).timers[0] = 1;
  g.step();
  std::map<double, std::set<rt::Bgr>> shown;  // by launcher x
  for (const rt::Effect& e : g.rt().effects()) {
    if (e.y != 5000) continue;
    EXPECT_EQ(e.kind, rt::EffectKind::Firework);
    EXPECT_EQ(e.size, rt::EffectSize::Medium);
    EXPECT_EQ(e.above, above);
    EXPECT_TRUE(std::find(std::begin(kColours), std::end(kColours), e.colour) != std::end(kColours));
    EXPECT_TRUE(shown[e.x].insert(e.colour).second) << "one firework of each colour at most";
  }
  int silent = 0, silent_rearmed = 0;
  for (rt::Instance* l : g.rt().all(g.type(type))) {
    if (l->y != 5000 || shown.count(l->x)) continue;
    ++silent;
    silent_rearmed += l->timers[0] > 0 ? 1 : 0;
  }
  EXPECT_NEAR(silent, kFirings / 16.0, 15);
  EXPECT_GT(silent_rearmed, 0) << "a firing that shows nothing still arms again";
  EXPECT_GT(shown.size(), kFirings / 2u);
}

INSTANTIATE_TEST_SUITE_P(BothLayers, Firing, ::testing::Values("spark1", "spark2"));

TEST(Launchers, TheTitleBringsThemToTheFrontArmedAnewOrStillCountingDown) {
  GameUnderTest g(23);
  enter_world_cup(g);
  for (int i = 0; i < 300; ++i) g.rt().create("spark2", 2240, 300);
  show_menu_screen(g.rt(), 5);
  g.step();
  for (rt::Instance* l : g.rt().all(g.type("spark2"))) l->timers[0] = 77;
  g.c().matchno_score = 10;
  g.c().banpo_score = 6;
  press(g, "menu_wcplay");  // the countdowns stand at 76 when the press comes
  EXPECT_EQ(g.count("spark2"), 0);
  std::map<int, int> delays;
  for (rt::Instance* l : g.rt().all(g.type("spark1"))) ++delays[l->timers[0]];
  for (const auto& [delay, n] : delays)
    EXPECT_TRUE(delay == 50 || delay == 100 || delay == 150 || delay == 200 || delay == 76) << delay;
  EXPECT_GT(delays[76], 0) << "an arming that throws nothing leaves the countdown running";
  EXPECT_GT(delays[150], delays[76]);
}

}  // namespace
}  // namespace game::testing
