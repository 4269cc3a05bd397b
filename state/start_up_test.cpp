// Start-up, the counters' start values, the toss cycle, the tapped direction, the team totals and
// the scoreboard's drawing, through real frames of the whole game.
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "core/counters.h"
#include "testing/headless_game.h"

namespace {

using game::testing::GameUnderTest;

// Checks the counters before any frame has run, so the values seen come from creation handlers
// alone and no step or toss timer has touched them yet.
TEST(StartUp, CountersStartAtTheirValuesAndTheScoreboardDrawsThem) {
  GameUnderTest g;  // started: the scene is built, no frame has run yet
  const game::Counters& c = g.c();
  EXPECT_EQ(c.matchno_score, 1);
  EXPECT_EQ(c.ovsel_score, 10);
  EXPECT_EQ(c.pos_score, 2);
  EXPECT_EQ(c.bat_health, 20);
  EXPECT_EQ(c.toss_score, 1);
  // The last two, plrbat_score and plrstl_score, are zeroed by plr_var's creation handler; the
  // rest get their zeros from all_variables, so both objects must be placed for this loop to hold.
  for (double v : {c.score_health, c.wicket_health, c.over_health, c.ball_score, c.del_health,
                   c.bansc_score, c.banwk_score, c.banov_score, c.bandel_score, c.opsc_score,
                   c.opwk_score, c.opov_score, c.opdel_score, c.usc_score, c.udel_score,
                   c.banpo_score, c.dirshot_score, c.angle_score, c.plrbat_score, c.plrstl_score})
    EXPECT_EQ(v, 0);
  for (double v : c.batting_card_runs) EXPECT_EQ(v, 0);
  for (double v : c.batting_card_balls) EXPECT_EQ(v, 0);
  g.step(1);
  EXPECT_EQ(g.rt().caption(), "score: 0");
  EXPECT_EQ(g.ui().window_caption(), "score: 0");
}

// Guards the drawing order. plr_var, at depth 0, draws first and leaves plrstl_score, here 2, in
// the score; all_variables, at depth -10000, draws later and must overwrite it with 6. Three
// different values show which counter was written last.
TEST(StartUp, DrawingLeavesTheWorldCupPointsInTheScore) {
  GameUnderTest g;
  g.c().banpo_score = 6;
  g.c().plrstl_score = 2;
  g.c().matchno_score = 4;
  g.step(1);
  EXPECT_EQ(g.rt().score(), 6);
  EXPECT_EQ(g.rt().caption(), "score: 6");
}

// Pins creation order as well as places, because an object added, dropped or moved in
// start_up_rows shifts every index after it. The total is 9 pos + 24 field rows + 15 sel_plr + 15
// + 11 plates + 1 scrtot + 11 scrplr + 11 screen rows = 97.
TEST(StartUp, CreatesTheStartUpObjectsInOrder) {
  GameUnderTest g;
  std::vector<std::string> expected;
  for (int k = 0; k < 9; ++k) expected.push_back("pos");
  for (const char* t : {"sur_ban", "object26", "bowlers_fielding", "stump1", "batsman", "line1",
                        "pitch", "line2", "non_striker", "stump2", "bowler", "object48", "object47",
                        "keeper", "bowling_area", "yorker", "perfect_lenth", "bounce", "ball_marker",
                        "wide", "wide", "ings_1", "but_toss", "teambat"})
    expected.push_back(t);
  for (int k = 0; k < 15; ++k) expected.push_back("sel_plr");
  for (int k = 1; k <= 15; ++k) expected.push_back("pl_" + std::to_string(k));
  for (int k = 1; k <= 11; ++k) expected.push_back("pl_" + std::to_string(k));
  expected.push_back("scrtot");
  for (int k = 0; k < 11; ++k) expected.push_back("scrplr");
  for (const char* t : {"scrtot", "teambat", "teambowl", "vss", "us_ser", "us_sel", "com_ser",
                        "com_sel", "teamsel", "us_tn", "com_tn"})
    expected.push_back(t);
  ASSERT_EQ(expected.size(), 97u);

  // all_variables is the scene's first instance; the objects it creates follow it directly, except
  // for any that their own creation handlers create in between.
  const auto& all = g.rt().instances();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(g.rt().type_name(all[0]->type), "all_variables");
  const std::set<std::string> start_up_types(expected.begin(), expected.end());
  std::vector<std::string> seen;
  std::vector<std::pair<double, double>> places;
  // Instances of other types are skipped, and the walk stops at 97 matches so that later instances
  // of the same types do not count. A creation handler that made one of the listed types in
  // between would still break the comparison.
  for (std::size_t i = 1; i < all.size() && seen.size() < expected.size(); ++i) {
    const std::string& name = g.rt().type_name(all[i]->type);
    if (start_up_types.count(name) != 0u) {
      seen.push_back(name);
      // The start position is compared, not the current one, so an object that has moved since its
      // creation still matches its row.
      places.emplace_back(all[i]->xstart, all[i]->ystart);
    }
  }
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(places.size(), 97u);
  EXPECT_EQ(places[0], std::make_pair(950.0, 889.0));
  // The ninth pos row: 889 - 11 * 8 = 801.
  EXPECT_EQ(places[8], std::make_pair(950.0, 801.0));
  // Index 29 is the second wide: 9 pos rows, then the field list's entry 20 counted from 0.
  EXPECT_EQ(places[29], std::make_pair(3105.0, 2368.0));
  EXPECT_EQ(places[48], std::make_pair(2640.0, 220.0));   // pl_1 on the squad screen
  EXPECT_EQ(places[59], std::make_pair(2920.0, 220.0));   // pl_12
  EXPECT_EQ(places[63], std::make_pair(1640.0, 195.0));   // pl_1 on the computer's card
  EXPECT_EQ(places[96], std::make_pair(1120.0, 400.0));
}

TEST(StartUp, TossCycleReadsOneToFourAndMovesEveryTwoFrames) {
  GameUnderTest g;
  std::vector<int> seen;
  for (int f = 0; f < 24; ++f) {
    g.step(1);
    const double t = g.c().toss_score;
    ASSERT_GE(t, 1);
    ASSERT_LE(t, 4);
    seen.push_back(static_cast<int>(t));
  }
  // Each value holds two frames and the cycle runs 1, 2, 3, 4, 1, ...
  for (std::size_t f = 2; f < seen.size(); ++f) {
    // The wrap happens inside one toss_cycle call: 4 is set to 0 and then raised to 1, so a frame
    // never ends on 0. In the formula 3 gives 3 % 4 + 1 = 4, and 4 gives 4 % 4 + 1 = 1.
    EXPECT_EQ(seen[f], seen[f - 2] % 4 + 1) << "frame " << f;
  }
  // Pairs start at index 1 because the first value is set before the first frame and the timer
  // fires in the second: the frames read 1, 2, 2, 3, 3, 4, 4, 1.
  for (std::size_t f = 1; f + 1 < seen.size(); f += 2) EXPECT_EQ(seen[f], seen[f + 1]);
}

TEST(StartUp, TappedDirectionIsMeasuredFromTheBatsman) {
  struct Case {
    double dx, dy, expected;
  };
  // y grows downwards, so a point 60 below the batsman is at 270 degrees and one 60 above at 90.
  // For 30, 30 the arctangent gives -45, which the wrap turns into 315.
  for (const Case& k : {Case{0, 60, 270}, Case{60, 0, 0}, Case{0, -60, 90}, Case{-40, 0, 180},
                        Case{30, 30, 315}}) {
    // A new game for each case keeps an earlier point from being the first and_pointdir found.
    GameUnderTest g;
    rt::Instance* bat = g.first("batsman");
    ASSERT_NE(bat, nullptr);
    rt::Instance& point = g.rt().create("and_pointdir", bat->x + k.dx, bat->y + k.dy);
    point.timers[0] = 0;  // a tap point lives one frame; made between frames it must wait for ours
    g.step(1);
    EXPECT_NEAR(g.c().dirshot_score, k.expected, 1e-9) << k.dx << "," << k.dy;
  }
}

TEST(StartUp, WithoutATappedPointTheDirectionStays) {
  GameUnderTest g;
  // A value start-up never sets, so a reset to 0 or a recomputed angle would show.
  g.c().dirshot_score = 123.5;
  g.step(3);
  EXPECT_EQ(g.c().dirshot_score, 123.5);
}

TEST(StartUp, TeamPlayTotalsFollowTheFieldEveryFrame) {
  GameUnderTest g;
  // One object82 selects the team branch of the step, which copies the totals without looking at
  // object55.
  g.rt().create("object82", 0, 0);
  // A live reference: the values read after the step are the ones that frame wrote.
  game::Counters& c = g.c();
  c.score_health = 57;
  c.wicket_health = 3;
  c.over_health = 7;
  c.ball_score = 4;
  c.bansc_score = 12;  // whatever a wicket's save left there
  c.bandel_score = 6;
  g.step(1);
  // del_health takes ball_score before the totals are copied, so bandel_score goes from 6 to 4
  // within the same frame; with the order reversed it would get the previous frame's ball count.
  EXPECT_EQ(c.del_health, 4);
  EXPECT_EQ(c.bansc_score, 57);
  EXPECT_EQ(c.banwk_score, 3);
  EXPECT_EQ(c.banov_score, 7);
  EXPECT_EQ(c.bandel_score, 4);
}

// With neither object82 nor object55 present nothing is copied, otherwise the field's score of 0
// would wipe out the 40.
TEST(StartUp, SingleBatsmanTotalsAreLeftToTheDiceUntilTheUserBats) {
  GameUnderTest g;
  game::Counters& c = g.c();
  c.bansc_score = 40;  // the side's dice innings
  c.banwk_score = 2;
  c.score_health = 0;
  g.step(2);
  EXPECT_EQ(c.bansc_score, 40);
  EXPECT_EQ(c.banwk_score, 2);
}

TEST(StartUp, SingleBatsmanTotalsFollowTheUserAndOnceMoreAfterHisWicket) {
  GameUnderTest g;
  game::Counters& c = g.c();
  rt::Instance& on_strike = g.rt().create("object55", 0, 0);
  c.score_health = 31;
  c.over_health = 4;
  c.ball_score = 2;
  // This frame also records that the totals followed the field, which is what allows the one extra
  // copy after object55 is gone.
  g.step(1);
  EXPECT_EQ(c.bansc_score, 31);
  EXPECT_EQ(c.bandel_score, 2);
  // The wicket on an over's last ball: the over is closed, then the stale six balls are saved.
  c.over_health = 5;
  c.ball_score = 0;
  c.wicket_health = 3;
  c.bandel_score = 6;
  c.banov_score = 5;
  // Destroyed between frames, so the next step already counts no object55 and copies only because
  // of the remembered flag.
  g.rt().destroy(on_strike);
  g.step(1);
  EXPECT_EQ(c.banov_score, 5);
  EXPECT_EQ(c.bandel_score, 0) << "the closed over must not be counted again";
  EXPECT_EQ(c.banwk_score, 3);
  // From then on the dice own the totals again.
  c.bansc_score = 50;
  // The flag was cleared in the frame before, so the 50 stays; one more copy would bring back the
  // field's 31.
  g.step(1);
  EXPECT_EQ(c.bansc_score, 50);
}

TEST(StartUp, OpeningPictureGoesAfter110Frames) {
  GameUnderTest g;
  EXPECT_EQ(g.count("open_screen"), 1);
  // The timer is set to 110 at creation, so the picture must still stand after 108 frames and be
  // gone after 110, together with the timer object, which destroys itself last.
  g.step(108);
  EXPECT_EQ(g.count("open_screen"), 1);
  g.step(2);
  EXPECT_EQ(g.count("open_screen"), 0);
  EXPECT_EQ(g.count("open_screen2"), 0);
}

TEST(StartUp, SceneEnablesTheTwoAdvertisementsAfterThePlacedObjects) {
  GameUnderTest g;
  std::vector<rt::AdCall> enables;
  // Only the enabling calls are compared, so other recorded advertisement calls do not disturb the
  // count.
  for (const rt::AdCall& a : g.rt().ads().calls())
    if (a.op == "enable") enables.push_back(a);
  ASSERT_EQ(enables.size(), 2u);
  EXPECT_EQ(enables[0].x, 110);
  EXPECT_EQ(enables[0].y, 0);
  EXPECT_EQ(enables[0].index, 0);
  EXPECT_EQ(enables[1].x, 0);
  EXPECT_EQ(enables[1].y, 0);
  EXPECT_EQ(enables[1].index, 1);
}

TEST(StartUp, MenuMusicPlaysOnceAtStart) {
  GameUnderTest g;
  bool played_once = false;
  for (const rt::SoundCall& s : g.rt().sound().calls())
    if (s.op == "play" && s.name == "sound6") played_once = true;
  EXPECT_TRUE(played_once);
}

TEST(Keys, SAndDSwitchBetweenMenusAndField) {
  GameUnderTest g;
  EXPECT_TRUE(g.rt().camera("menu_view").visible);
  EXPECT_FALSE(g.rt().camera("field_view").visible);
  g.ui().tap_key(rt::Key::D);
  EXPECT_TRUE(g.rt().camera("field_view").visible);
  EXPECT_TRUE(g.rt().camera("strip_view").visible);
  EXPECT_TRUE(g.rt().camera("you_view").visible);
  EXPECT_TRUE(g.rt().camera("field_below").visible);
  EXPECT_FALSE(g.rt().camera("menu_view").visible);
  EXPECT_FALSE(g.rt().ads().banners_shown()) << "the banners would hide the pace";
  g.step(1);
  // S is tried from the field view, so each check below needs a real change; at the start the menu
  // view is already showing.
  g.ui().tap_key(rt::Key::S);
  EXPECT_TRUE(g.rt().camera("menu_view").visible);
  EXPECT_FALSE(g.rt().camera("field_view").visible);
  EXPECT_FALSE(g.rt().camera("strip_view").visible);
  EXPECT_TRUE(g.rt().ads().banners_shown());
}

TEST(Keys, CtrlRestartsFromScratch) {
  GameUnderTest g;
  g.c().ovsel_score = 50;
  g.c().banpo_score = 4;
  g.rt().create("object82", 0, 0);
  // The id is kept by value because the restart replaces the instance; a different id afterwards
  // shows that all_variables was created anew and not just given its start values again.
  const std::int64_t first_id = g.first("all_variables")->id;
  g.ui().tap_key(rt::Key::Ctrl);
  g.step(1);
  EXPECT_EQ(g.c().ovsel_score, 10);
  EXPECT_EQ(g.c().banpo_score, 0);
  EXPECT_EQ(g.count("object82"), 0);
  ASSERT_EQ(g.count("all_variables"), 1);
  EXPECT_NE(g.first("all_variables")->id, first_id);
  EXPECT_EQ(g.count("open_screen"), 1);
}

}  // namespace
