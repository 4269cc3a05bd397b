// A decided innings stays decided. Once the user's innings has closed (its overs, ten wickets, a
// passed chase, his own wicket in the single-batsman game) or the match has ended, a player who goes
// back to the field with D, taps where the next-delivery button stood and bats on bowls no ball and
// changes no figure, and the match's points are those of its real result. Within an innings the
// button still waits on the field after an over, and the partner's spell holds it until the strike
// comes back.
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>

#include "core/counters_visit.h"
#include "core/next_ball.h"
#include "core/places.h"
#include "delivery/routines.h"
#include "testing/match_steps.h"
#include "testing/scripted_batsman.h"

namespace game::testing {
namespace {

// The figures of a match: the field counters, both sides' totals, the card rows, the user's own
// figures and the world-cup points. Nothing that the player does on a closed field may move them.
using Figures = std::map<std::string, double>;

Figures figures(GameUnderTest& g) {
  Figures f;
  bool past_figures = false;
  g.c().visit([&](const std::string& name, double& v) {
    past_figures = past_figures || name == "ovsel_score";
    if (!past_figures || name == "banpo_score") f[name] = v;
  });
  return f;
}

bool field_shown(GameUnderTest& g) { return g.rt().camera("field_view").visible; }

void press_button(GameUnderTest& g) {
  rt::Instance* b = action_button(g);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->visible) << button_state(g) << " is hidden";
  g.click(b->x, b->y);
}

// Every figure within what a match allows: balls of an over 0 to 6, wickets 0 to 10, overs within
// the innings' overs.
void expect_within_a_match(GameUnderTest& g) {
  const Counters& c = g.c();
  const double overs = g.count("object82") == 1 ? c.ovsel_score : 20;
  for (double w : {c.wicket_health, c.banwk_score, c.opwk_score}) {
    EXPECT_GE(w, 0);
    EXPECT_LE(w, 10);
  }
  for (double b : {c.ball_score, c.del_health, c.bandel_score, c.opdel_score}) {
    EXPECT_GE(b, 0);
    EXPECT_LE(b, 6);
  }
  for (double o : {c.over_health, c.banov_score, c.opov_score}) EXPECT_LE(o, overs);
}

// A player who will not take the result: forty deliveries' worth of going to the field with D,
// tapping the next-delivery button's place, lofting, tapping shot sectors and calling runs.
void bat_on_regardless(GameUnderTest& g) {
  const Figures before = figures(g);
  for (int delivery = 0; delivery < 40; ++delivery) {
    g.ui().tap_key(rt::Key::D);
    g.step();
    ASSERT_TRUE(field_shown(g));
    const rt::Camera& view = g.rt().camera("field_view");
    g.click(view.x + 560, view.y + 340);  // where the next-delivery button covers the field
    if (delivery % 3 == 0) g.click(1196, 22);  // Loft
    g.step(60);
    g.click(kBatsmanRest.x + 60, kBatsmanRest.y + 60);  // a shot to the off side
    g.step(30);
    g.ui().tap_key(rt::Key::NumPlus);
    g.step(60);
    EXPECT_EQ(g.count("ball"), 0) << "a ball was bowled, delivery " << delivery;
    EXPECT_EQ(g.count("object193"), 0);
    expect_within_a_match(g);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(figures(g), before);
  g.ui().tap_key(rt::Key::S);
  g.step();
}

// How the last ball of the user's innings ends, as a delivery's ending counts it: the next ball is
// offered on the field, then the figures are counted; the action button's end test runs next frame.
enum class Close { Overs, TenWickets, ChasePassed, UsersWicket };

void last_ball(GameUnderTest& g, Close how) {
  Counters& c = g.c();
  rt::Runtime& rt = g.rt();
  offer_next_ball(rt);
  switch (how) {
    case Close::Overs:
      c.over_health = (g.count("object82") == 1 ? c.ovsel_score : 20) - 1;
      c.ball_score = 6;
      count_over(rt);
      break;
    case Close::TenWickets:
      c.wicket_health = 9;
      take_wicket(rt);
      break;
    case Close::ChasePassed:
      c.score_health = c.opsc_score;
      credit_striker_runs(rt, 4);
      break;
    case Close::UsersWicket:
      take_wicket(rt);
      break;
  }
  g.step(2);
}

enum class Entry { TeamBattingFirst, TeamChasing, SingleBatsman, TwoPlayer };

// From the main menu to the user's own innings on the field, through the buttons. Team matches
// are world-cup matches, so that the match end keeps the game and counts the points.
void reach_users_innings(GameUnderTest& g, Entry entry) {
  const bool team = entry == Entry::TeamBattingFirst || entry == Entry::TeamChasing;
  enter(g, team ? "menu_team" : entry == Entry::SingleBatsman ? "menu_player" : "menu_multiplayer");
  if (team) g.rt().create("wc_sign", 0, 0);
  if (!team) {
    // The user's batsman opens the side's innings.
    press(g, "pos_down");
    press(g, "pos_down");
    ASSERT_EQ(g.c().pos_score, 0);
  }
  press(g, "lets_play2");
  g.step();
  toss(g, entry == Entry::TeamBattingFirst ? 2 : 1);
  done(g);
  if (entry != Entry::TeamBattingFirst) {
    press_button(g);
    run_while_state(g, "menu_autoplay", 600);
  }
  ASSERT_EQ(button_state(g), team ? "menu_play" : "menu_teamautoplay");
  g.step();
  press_button(g);  // the play press, or the takeover
  ASSERT_TRUE(field_shown(g));
  ASSERT_GE(g.count("object183"), 1);
  g.step(3);
}

struct ClosingCase {
  const char* name;
  Entry entry;
  Close how;
};
void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class DecidedInnings : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(DecidedInnings, GivesNoMoreDeliveriesAndTheMatchItsRealResult) {
  const ClosingCase& cc = GetParam();
  GameUnderTest g(71);
  reach_users_innings(g, cc.entry);
  if (HasFatalFailure()) return;
  last_ball(g, cc.how);
  EXPECT_EQ(g.count("object183") + g.count("object193"), 0) << "no ball waits for a closed innings";
  bat_on_regardless(g);

  if (cc.entry == Entry::TeamBattingFirst) {
    // The computer's innings follows, thrown with dice, and the match is decided by it.
    ASSERT_EQ(button_state(g), "menu_autoplay");
    press_button(g);
    run_while_state(g, "menu_autoplay", 600);
    bat_on_regardless(g);
  }
  ASSERT_EQ(button_state(g), cc.how == Close::UsersWicket ? "menu_teamautoplay" : "menu_endplay");
  if (cc.entry == Entry::TeamBattingFirst || cc.entry == Entry::TeamChasing) {
    const double won = g.c().bansc_score > g.c().opsc_score ? 2 : 0;
    press_button(g);  // the match end, back to the world cup
    g.step(6);
    bat_on_regardless(g);
    EXPECT_EQ(g.c().banpo_score, won);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachWayAnInningsCloses, DecidedInnings,
    ::testing::Values(
        ClosingCase{"team_first_innings_at_its_overs", Entry::TeamBattingFirst, Close::Overs},
        ClosingCase{"team_first_innings_at_ten_wickets", Entry::TeamBattingFirst, Close::TenWickets},
        ClosingCase{"team_chase_at_its_overs", Entry::TeamChasing, Close::Overs},
        ClosingCase{"team_chase_at_ten_wickets", Entry::TeamChasing, Close::TenWickets},
        ClosingCase{"team_chase_passed", Entry::TeamChasing, Close::ChasePassed},
        ClosingCase{"single_users_own_wicket", Entry::SingleBatsman, Close::UsersWicket},
        ClosingCase{"single_side_at_twenty_overs", Entry::SingleBatsman, Close::Overs},
        ClosingCase{"single_side_at_ten_wickets", Entry::SingleBatsman, Close::TenWickets},
        ClosingCase{"single_side_passes_the_total", Entry::SingleBatsman, Close::ChasePassed},
        ClosingCase{"two_player_users_own_wicket", Entry::TwoPlayer, Close::UsersWicket},
        ClosingCase{"two_player_side_passes_the_total", Entry::TwoPlayer, Close::ChasePassed}),
    [](const ::testing::TestParamInfo<ClosingCase>& p) { return std::string(p.param.name); });

// The ball that passes the total ends mid-over, so the field stays up; a tap on the next-delivery
// button in the very next frame comes before the end test in that frame's order, and still no
// delivery starts.
TEST(DecidedInnings, ATapInTheFrameTheChaseIsWonBowlsNothing) {
  GameUnderTest g(72);
  reach_users_innings(g, Entry::TeamChasing);
  if (HasFatalFailure()) return;
  g.c().ball_score = 3;
  g.c().score_health = g.c().opsc_score;
  offer_next_ball(g.rt());
  credit_striker_runs(g.rt(), 4);
  ASSERT_TRUE(field_shown(g));
  const rt::Camera& view = g.rt().camera("field_view");
  g.click(view.x + 560, view.y + 340);
  EXPECT_EQ(button_state(g), "menu_endplay");
  EXPECT_EQ(g.count("object183") + g.count("object193"), 0);
  const rt::Instance* bowler = g.first("bowler");
  g.step(200);
  EXPECT_EQ(g.count("ball"), 0);
  EXPECT_EQ(bowler->x, 3060);
  EXPECT_EQ(bowler->y, 2700);
}

// Whole world-cup matches on the field, by the scripted batsman, with a player who goes back to
// the field and taps now and then once his side's innings is over: the figures stay within a
// match and the match end counts the points of the match as it was decided.
class WorldCupMatchOnTheField : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(WorldCupMatchOnTheField, ScoresItsRealResult) {
  const std::uint64_t seed = GetParam();
  GameUnderTest g(seed);
  enter(g, "menu_wc");
  press(g, "menu_wcplay");  // ban's first group match
  g.step();
  press(g, "lets_play2");
  g.step();
  toss(g, static_cast<int>(seed % 4) + 1, seed % 2 == 0);
  done(g);

  ScriptedBatsman batsman(g, seed);
  std::mt19937_64 rng(seed);
  MatchReport r;
  for (int turn = 0; turn < 40000 && !r.ended; ++turn) {
    r = batsman.play_match(1);
    ASSERT_FALSE(r.stuck);
    if (!user_bats_on_field(g.rt()) && std::uniform_int_distribution<int>(0, 49)(rng) == 0) {
      g.ui().tap_key(rt::Key::D);
      const rt::Camera& view = g.rt().camera("field_view");
      g.click(view.x + 560, view.y + 340);
      g.step(30);
      g.ui().tap_key(rt::Key::S);
    }
    expect_within_a_match(g);
    if (HasFailure()) return;
  }
  ASSERT_TRUE(r.ended) << button_state(g);
  bat_on_regardless(g);
  const Counters& c = g.c();
  EXPECT_TRUE(c.banov_score == c.ovsel_score || c.banwk_score == 10 || c.bansc_score > c.opsc_score);
  EXPECT_TRUE(c.opov_score == c.ovsel_score || c.opwk_score == 10 || c.opsc_score > c.bansc_score);
  const double won = c.bansc_score > c.opsc_score ? 2 : 0;
  g.step();
  press_button(g);  // the match end, back to the world-cup screen
  g.step(6);
  EXPECT_EQ(g.first("object37")->x, 320 + 640 * 5);
  bat_on_regardless(g);
  EXPECT_EQ(g.c().banpo_score, won);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WorldCupMatchOnTheField, ::testing::Values(81u, 82u, 83u, 84u));

// Within an innings the button that the over's last ball left still bowls after the scoreboard,
// and while the partner has the strike the waiting button holds until the strike comes back.
TEST(OpenInnings, TheButtonLeftAfterAnOverBowls) {
  GameUnderTest g(73);
  reach_users_innings(g, Entry::TeamBattingFirst);
  if (HasFatalFailure()) return;
  g.c().ball_score = 6;
  offer_next_ball(g.rt());
  count_over(g.rt());  // the first over ends: the scoreboard, with the ending's button on the field
  g.step();
  ASSERT_EQ(button_state(g), "menu_play");
  ASSERT_FALSE(field_shown(g));
  press_button(g);  // back to the field, with one more button
  ASSERT_TRUE(field_shown(g));
  ASSERT_GE(g.count("object183"), 2);
  const rt::Camera& view = g.rt().camera("field_view");
  g.click(view.x + 560, view.y + 340);
  EXPECT_EQ(g.count("object183"), 0);
  g.step(5);
  EXPECT_LT(g.first("bowler")->y, 2700) << "the run-up has begun";
}

TEST(OpenInnings, ThePartnersSpellHoldsTheButtonUntilTheStrikeComesBack) {
  GameUnderTest g(74);
  reach_users_innings(g, Entry::SingleBatsman);
  if (HasFatalFailure()) return;
  change_strike(g.rt());  // the user's single: his partner faces, by dice
  g.step();
  ASSERT_EQ(g.count("objerver_nonstrike"), 1);
  ASSERT_EQ(g.count("object183"), 1);
  g.ui().tap_key(rt::Key::D);
  g.step();
  const rt::Camera& view = g.rt().camera("field_view");
  g.click(view.x + 560, view.y + 340);
  EXPECT_EQ(g.count("object183"), 1) << "the partner is on strike: the button waits";
  EXPECT_EQ(g.count("object193"), 0);
  // The strike comes back at the latest at the over's end, and the button bowls to the user.
  for (int i = 0; i < 2000 && (g.count("object55") == 0 || g.count("objerver2") > 0); ++i) g.step();
  ASSERT_EQ(g.count("object55"), 1);
  ASSERT_TRUE(field_shown(g));
  g.click(view.x + 560, view.y + 340);
  EXPECT_EQ(g.count("object183"), 0);
}

}  // namespace
}  // namespace game::testing
