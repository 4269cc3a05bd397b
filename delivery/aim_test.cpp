// The aim point: the shot spread, the look of the length zone it lies on, the pitch with its turn
// and the short-ball flag, the ball counted to the striker's row, the space key and the yorker.
#include <gtest/gtest.h>

#include "core/squad.h"
#include "delivery/routines.h"
#include "delivery/test_fixture.h"

namespace game::testing {
namespace {

namespace L = delivery_layout;

// A hundred steps pass the wrap at least twice wherever the count starts, since one round has 41
// values, 0 to 40.
TEST(ShotSpread, RunsZeroToFortyAndNeverReadsFortyOne) {
  FieldGame g;
  double prev = g.c().angle_score;
  for (int i = 0; i < 100; ++i) {
    g.step();
    const double a = g.c().angle_score;
    EXPECT_NE(a, 41);
    EXPECT_EQ(a, prev == 40 ? 0 : prev + 1);
    prev = a;
  }
}

// One pitching of the ball: the aim point's height and the slider's x go in, and the look, the new
// direction and the number of object77 come out. That number is compared exactly, so a second flag
// from one pitch would fail too.
struct TurnCase {
  double aim_y;           // where the aim point stands: the length zone under it
  const char* look;
  double slider;
  double direction;       // of the ball leaving the pitch
  int short_flags;
};

class Pitch : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Pitch, TurnsByTheZoneAndFlagsOnlyTheShortBall) {
  const TurnCase& tc = GetParam();
  FieldGame g;
  g.c().bspeed_score = 120;
  // The slider's own step copies its x into spin_score, so the game has to step before the ball
  // pitches.
  g.first("ball_spin")->x = tc.slider;
  g.marker().jump_to(3070, tc.aim_y);
  g.step(2);
  ASSERT_TRUE(g.shows("ball_marker", tc.look));
  // The ball starts 20 px below the aim point and climbs 10 px a frame, so it arrives in about two
  // steps, inside the limit of five.
  g.rt().create(g.type("ball"), 3070, tc.aim_y + 20).set_motion(10, 90);
  ASSERT_TRUE(g.step_until([&] { return g.c().ball_score == 1; }, 5));
  ASSERT_EQ(g.count("ball"), 1);
  const rt::Instance& ball = *g.first("ball");
  EXPECT_NEAR(ball.direction(), tc.direction, 1e-6);
  EXPECT_NEAR(ball.speed(), 10, 1e-9);
  EXPECT_FALSE(ball.visible);
  EXPECT_EQ(g.count("object77"), tc.short_flags);
  EXPECT_TRUE(g.shows("ball_marker", "sprite20"));
  EXPECT_EQ(g.c().ball_score, 1);
  EXPECT_EQ(g.c().udel_score, 1);
  g.step(3);
  EXPECT_EQ(g.c().ball_score, 1);  // the spent aim point takes no second pitch
}

// The turn is the slider's distance from 350 divided by 10, 5 or 15 for the three zones. At 400
// that gives 90 - 50 / 10 = 85, 90 - 50 / 5 = 80 and 90 - 50 / 15; at 300 the signs flip, and at
// 350 the ball goes straight on.
INSTANTIATE_TEST_SUITE_P(
    Zones, Pitch,
    ::testing::Values(TurnCase{2430, "sprite3", 400, 85, 0}, TurnCase{2455, "sprite15", 400, 80, 0},
                      TurnCase{2500, "sprite16", 400, 90 - 50.0 / 15, 1},
                      TurnCase{2430, "sprite3", 300, 95, 0}, TurnCase{2455, "sprite15", 300, 100, 0},
                      TurnCase{2500, "sprite16", 300, 90 + 50.0 / 15, 1},
                      TurnCase{2430, "sprite3", 350, 90, 0}, TurnCase{2455, "sprite15", 350, 90, 0},
                      TurnCase{2500, "sprite16", 350, 90, 1}));

TEST(StrikerBall, CountsOnTheStrikersRowAndIsTakenBackOnAnyRow) {
  for (int row = 1; row <= 11; ++row) {
    SCOPED_TRACE(row);
    FieldGame g;
    g.rt().destroy_all(g.type("strike"));
    // Rows lie 25 px apart, from 195 for row 1 to 445 for row 11.
    g.rt().create(g.type("strike"), 1300, 195 + 25 * (row - 1));
    ASSERT_EQ(find_striker_row(g.rt()), row);
    count_striker_ball(g.rt(), +1);
    count_striker_ball(g.rt(), +1);
    count_striker_ball(g.rt(), -1);
    for (int k = 1; k <= 11; ++k)
      EXPECT_EQ(g.c().batting_card_balls[static_cast<size_t>(k - 1)], k == row ? 1 : 0);
    EXPECT_EQ(g.c().ball_score, 1);
    EXPECT_EQ(g.c().udel_score, 1);
  }
}

TEST(StrikerBall, WithTheMarkerInTheComputersColumnOnlyTheTotalsCount) {
  FieldGame g;
  g.rt().destroy_all(g.type("strike"));
  // A y of 220 is row 2 in the test above, so only the x can make the lookup come back empty.
  g.rt().create(g.type("strike"), 1620, 220);
  EXPECT_FALSE(find_striker_row(g.rt()).has_value());
  count_striker_ball(g.rt(), +1);
  EXPECT_EQ(g.c().ball_score, 1);
  EXPECT_EQ(g.c().udel_score, 1);
  for (double balls : g.c().batting_card_balls) EXPECT_EQ(balls, 0);
}

TEST(SpaceKey, ReadsTheNeedleByItsOwnRuleAndTheComputersReleaseOverridesIt) {
  FieldGame g;
  // The needle is held still so that the key and the release read the same x. The release takes
  // 590 - 435 = 155 where the key gives 150, which shows which of them wrote last.
  g.needle().hspeed = 0;
  g.needle().x = 590;
  g.ui().tap_key(rt::Key::Space);
  EXPECT_EQ(g.c().bspeed_score, 150);
  g.bowl();
  ASSERT_TRUE(g.step_until_released());
  EXPECT_EQ(g.c().bspeed_score, 155);
}

TEST(Yorker, LinesTheKeeperUpWithTheBallComingUpThePitch) {
  FieldGame g;
  // An x of 3090 is off the pitch's middle at 3070, so the keeper must take it from the ball.
  g.rt().create(g.type("ball"), 3090, 2440).set_motion(8, 90);
  g.step(4);
  EXPECT_EQ(g.first("keeper")->x, 3090);
  EXPECT_EQ(g.first("keeper")->y, 2330);
}

// The test runs no step itself, so the shift must be in place once the fixture is built.
TEST(BattingCrease, StandsFivePixelsBelowWhereItWasMade) {
  FieldGame g;
  EXPECT_EQ(g.first("line1")->y, 2405);
}

}  // namespace
}  // namespace game::testing
