// Many deliveries in a row with the computer bowling and a batsman who swings in turn at each
// sector, sometimes lofts, sometimes runs and sometimes leaves the ball: every delivery must come
// to an ending with the field put back, and the innings must see runs and wickets.
#include <gtest/gtest.h>

#include "core/places.h"
#include "core/screens.h"
#include "delivery/test_fixture.h"
#include "state/routines.h"

namespace game::testing {
namespace {

TEST(ManyDeliveries, EveryOneEndsWithTheFieldPutBack) {
  FieldGame g(true, 7);
  const double tap_dx[] = {-80, -90, -60, 0, 60, 90, 80};
  const double tap_dy[] = {-40, 10, 60, 90, 60, 10, -40};
  const double zone_dy[] = {-6, 4, 14, 24, 14, 4, -6};
  int hits = 0, wickets = 0;
  double runs = 0;
  for (int delivery = 0; delivery < 40; ++delivery) {
    SCOPED_TRACE(delivery);
    // Forty balls can see ten wickets fall, which closes the innings: the next one starts afresh.
    if (g.c().wicket_health == 10) {
      wickets += 10;
      runs += g.c().score_health;
      clear_field_counters(g.rt());
    }
    show_field_view(g.rt());  // the scoreboard is shown after an over or a wicket
    if (g.count("object183") == 0) g.rt().create(g.type("object183"), kFieldCorner.x, kFieldCorner.y);  // after a catch
    g.press_field();
    ASSERT_EQ(g.count("object193"), 0);
    if (delivery % 3 == 1) g.click(1196, 22);  // loft
    ASSERT_TRUE(g.step_until_released());
    const int s = delivery % 7;
    const bool swings = delivery % 4 != 3;
    bool tapped = false, ended = false, hit = false;
    int run_at = -1;
    g.rt().sound().clear_calls();
    for (int f = 0; f < 1500 && !ended; ++f) {
      const rt::Instance* ball = g.first("ball");
      const bool pitched = g.shows("ball_marker", "sprite20");
      if (swings && !tapped && pitched && ball != nullptr &&
          ball->y < kBatsmanRest.y + zone_dy[s] + 19 + 5 * ball->speed()) {
        g.click(kBatsmanRest.x + tap_dx[s], kBatsmanRest.y + tap_dy[s]);
        tapped = true;
      } else if (f == run_at) {
        g.ui().tap_key(rt::Key::NumPlus);
      } else {
        g.step();
      }
      if (!hit && g.played("sound1")) {
        hit = true;
        ++hits;
        if (delivery % 2 == 0) run_at = f + 5;
      }
      ended = g.count("ball") == 0;
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(g.c().run_score, 0);
    EXPECT_FALSE(g.shows("ball_marker", "sprite20"));  // armed again for the next pitch
    EXPECT_TRUE(g.shows("fielder_area", "sprite20"));
    EXPECT_EQ(g.count("ball_3d"), 0);
    EXPECT_EQ(g.count("flare1"), 0);
  }
  EXPECT_GT(hits, 20);
  EXPECT_GT(runs + g.c().score_health, 0);
  EXPECT_GT(wickets + g.c().wicket_health, 0);
}

}  // namespace
}  // namespace game::testing
