#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>

#include "batting/test_fixture.h"
#include "core/next_ball.h"
#include "core/screens.h"
#include "delivery/routines.h"

namespace game::testing {
namespace {

namespace L = batting_layout;

// The zone armed by the frame after a tap point read a direction, if any.
std::optional<Shot> armed_zone(BattingGame& g) {
  std::optional<Shot> found;
  for (std::size_t i = 0; i < kShots.size(); ++i)
    if (g.armed(static_cast<Shot>(i))) found = static_cast<Shot>(i);
  return found;
}

// A bound belongs to the sector that ends there; the 80 degrees behind the batsman and 0 itself
// give no shot.
TEST(TapSectors, EachDirectionArmsTheZoneOfItsSector) {
  struct Case { double d; std::optional<Shot> shot; };
  const Case cases[] = {
      {130, std::nullopt}, {130.001, Shot::Khu}, {170, Shot::Khu},   {170.001, Shot::Sqr},
      {210, Shot::Sqr},    {210.001, Shot::Cov}, {250, Shot::Cov},   {250.001, Shot::Str},
      {270, Shot::Str},    {290, Shot::Str},     {290.001, Shot::Ond}, {330, Shot::Ond},
      {330.001, Shot::Leg}, {359.999, Shot::Leg}, {0, std::nullopt}, {0.001, Shot::Leg},
      {10, Shot::Leg},     {10.001, Shot::Swp},  {50, Shot::Swp},    {50.5, std::nullopt},
      {90, std::nullopt},
  };
  BattingGame g;
  for (const Case& k : cases) {
    g.fresh_delivery();
    // The tap point reads the direction at the start of the frame after its creation.
    g.c().dirshot_score = k.d;
    g.rt().create("and_pointdir", 3300, 2500);
    g.step();
    EXPECT_EQ(armed_zone(g), k.shot) << "direction " << k.d;
    EXPECT_EQ(g.count("and_pointdir"), 0) << "direction " << k.d;
    EXPECT_EQ(g.count("object33"), k.shot ? 1 : 0) << "direction " << k.d;
  }
}

struct TapPad : BattingGame {
  TapPad() {
    show_field_view(rt());
    step();
    rt().create("all_and_dir", kFieldCorner.x, kFieldCorner.y);
  }
  // A tap on the field, then the frame in which its shot is asked for.
  void tap(double x, double y) {
    click(x, y);
    step();
  }
};

TEST(TapPadPresses, ATapOnTheFieldChoosesTheShotOfItsDirection) {
  struct Case { double x, y; std::optional<Shot> shot; };
  const double bx = kBatsmanRest.x, by = kBatsmanRest.y;
  const Case cases[] = {
      {bx, by + 150, Shot::Str},          // straight down the pitch: 270
      {bx - 150, by, Shot::Sqr},          // level on the screen's left: 180
      {bx - 100, by + 100, Shot::Cov},    // 225
      {bx + 100, by + 100, Shot::Ond},    // 315
      {bx + 150, by + 1, Shot::Leg},      // a hair below level on the right
      {bx + 150, by - 1, Shot::Leg},      // a hair above it
      {bx + 150, by, std::nullopt},       // exactly level on the right: 0
      {bx, by - 60, std::nullopt},        // behind him: 90
      {bx + 60, by - 60, Shot::Swp},      // 45
      {bx - 100, by - 60, Shot::Khu},     // about 149
  };
  for (const Case& k : cases) {
    TapPad g;
    g.tap(k.x, k.y);
    EXPECT_EQ(armed_zone(g), k.shot) << "tap at " << k.x << ", " << k.y;
    EXPECT_EQ(g.count("all_and_dir"), 0) << "the pad is spent";
    EXPECT_EQ(g.count("object33"), k.shot ? 1 : 0);
  }
}

TEST(TapPadPresses, OneTapPerDelivery) {
  TapPad g;
  g.tap(kBatsmanRest.x, kBatsmanRest.y - 60);  // behind him: no shot, and the pad is gone
  g.tap(kBatsmanRest.x, kBatsmanRest.y + 150);
  EXPECT_EQ(armed_zone(g), std::nullopt);
  EXPECT_EQ(g.count("and_pointdir"), 0);
}

// A pad that no tap used lies under the next-delivery button after the delivery's end: a tap there
// asks for the next ball and plays no shot, so the next delivery keeps its own shot.
TEST(TapPadPresses, ATapOnTheNextDeliveryButtonIsNoShot) {
  TapPad g;
  offer_next_ball(g.rt());
  g.tap(kBatsmanRest.x, kBatsmanRest.y + 150);
  EXPECT_EQ(g.count("and_pointdir"), 0);
  EXPECT_EQ(armed_zone(g), std::nullopt);
  EXPECT_EQ(g.count("object33"), 0);
  EXPECT_EQ(g.count("object183"), 0) << "the press asked for the next ball";
  EXPECT_EQ(g.count("all_and_dir"), 0);
}

TEST(LoftButton, APressMakesOneFlagAndRemovesTheButton) {
  for (bool flag_already : {false, true}) {
    TapPad g;
    if (flag_already) g.rt().create("object32", 16, 16);
    g.rt().create("butt_loft", kStripButton.x, kStripButton.y);
    g.click(kStripButton.x, kStripButton.y);
    EXPECT_EQ(g.count("object32"), 1);
    EXPECT_EQ(g.count("butt_loft"), 0);
    EXPECT_EQ(g.first("object32")->x, flag_already ? 16 : 0);
  }
}

TEST(TapPadLooks, ThePadShowsItsSectorsFaintlyOverTheField) {
  TapPad g;
  g.step();
  g.snapshot("batting_tap_pad");
  const rt::Canvas& pad = g.rt().sprites().frame(g.rt().sprite("tap_pad"), 0);
  // Straight down from the batsman lies inside a sector, straight up behind him in none.
  const int cx = static_cast<int>(kBatsmanRest.x - kFieldCorner.x);
  const int cy = static_cast<int>(kBatsmanRest.y - kFieldCorner.y);
  EXPECT_GT(pad.at(cx, cy + 200).a, 0);
  EXPECT_LT(pad.at(cx, cy + 200).a, 60) << "faint";
  EXPECT_EQ(pad.at(cx, cy - 60).a, 0);

  // On screen, a sector's edge shows over the grass until a shot has been asked for.
  const double edge = 250 * std::numbers::pi / 180;
  double wx = 0, wy = 0;
  ASSERT_TRUE(g.ui().scene_to_window(kBatsmanRest.x + 150 * std::cos(edge),
                                     kBatsmanRest.y - 150 * std::sin(edge), wx, wy));
  const auto px = [&](const rt::Canvas& c) { return c.at(static_cast<int>(std::lround(wx)), static_cast<int>(std::lround(wy))); };
  const rt::Rgba waiting = px(g.ui().render());
  g.rt().create("object33", 32, 16);
  const rt::Rgba shot_taken = px(g.ui().render());
  EXPECT_GT(waiting.r, shot_taken.r + 20) << "the edge is drawn lighter than the grass";
  g.rt().destroy_all(g.type("object33"));
  offer_next_ball(g.rt());
  const rt::Rgba delivery_over = px(g.ui().render());
  EXPECT_GT(waiting.r, delivery_over.r + 20) << "hidden under the next-delivery button";
}

}  // namespace
}  // namespace game::testing
