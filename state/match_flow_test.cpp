// Whole matches played through the buttons: a team match either way round the toss, a world-cup
// match end, and a single-batsman match up to the user's own batsman coming in.
#include <gtest/gtest.h>

#include "testing/match_steps.h"

namespace game::testing {
namespace {

void press_button(GameUnderTest& g) {
  rt::Instance* b = action_button(g);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->visible) << button_state(g) << " is hidden";
  g.click(b->x, b->y);
}

bool field_shown(GameUnderTest& g) { return g.rt().camera("field_view").visible; }

// The user's innings on the field, brought to an end the way the deliveries would.
void finish_users_innings(GameUnderTest& g, bool chasing) {
  press_button(g);  // the play press
  ASSERT_TRUE(field_shown(g));
  ASSERT_GE(g.count("object183"), 1);
  g.step(3);
  g.c().batting_card_runs[0] = 31;
  g.c().batting_card_balls[0] = 20;
  if (chasing) {
    g.c().score_health = g.c().opsc_score + 4;
  } else {
    g.c().score_health = 64;
    g.c().wicket_health = 4;
    g.c().over_health = g.c().ovsel_score;
  }
  g.step();
}

struct TossCase { int value; bool user_bats; const char* name; };
void PrintTo(const TossCase& c, std::ostream* os) { *os << c.name; }

class TeamMatch : public ::testing::TestWithParam<TossCase> {};

TEST_P(TeamMatch, PlaysThroughToTheRestart) {
  const TossCase tc = GetParam();
  GameUnderTest g(static_cast<std::uint64_t>(100 + tc.value));
  enter(g, "menu_team");
  ASSERT_EQ(g.count("object82"), 1);
  g.snapshot(std::string("team_") + tc.name + "_0_team_choice");
  press(g, "lets_play2");
  g.step();
  EXPECT_EQ(g.first("object37")->x, 320 + 640 * 4);
  EXPECT_EQ(g.c().matchno_score, 2);
  g.snapshot(std::string("team_") + tc.name + "_1_squad_and_toss");
  if (tc.value >= 3) {
    wait_for_toss(g, tc.value);
    press(g, "but_toss");
    g.step();
    g.snapshot(std::string("team_") + tc.name + "_2_bat_or_bowl");
    press(g, tc.user_bats ? "ubat" : "ubowl");
    g.step();
  } else {
    toss(g, tc.value, tc.user_bats);
  }
  g.snapshot(std::string("team_") + tc.name + "_2_toss_decided");
  done(g);
  EXPECT_EQ(g.first("object37")->x, 320 + 640 * 2);

  if (!tc.user_bats) {
    ASSERT_EQ(button_state(g), "menu_autoplay");
    g.snapshot(std::string("team_") + tc.name + "_3_scoreboard_autoplay");
    press_button(g);
    run_while_state(g, "menu_autoplay", 400);
    ASSERT_EQ(button_state(g), "menu_play");
    EXPECT_TRUE(g.c().opov_score == 10 || g.c().opwk_score == 10);
    EXPECT_GT(g.c().opsc_score, 0);
    g.step(12);  // the rows take the markers
    g.snapshot(std::string("team_") + tc.name + "_4_scoreboard_play");
    finish_users_innings(g, /*chasing=*/true);
    ASSERT_EQ(button_state(g), "menu_endplay");
    EXPECT_FALSE(field_shown(g));
    EXPECT_GT(g.c().bansc_score, g.c().opsc_score);
  } else {
    ASSERT_EQ(button_state(g), "menu_play");
    g.step(12);
    g.snapshot(std::string("team_") + tc.name + "_3_scoreboard_play");
    finish_users_innings(g, /*chasing=*/false);
    ASSERT_EQ(button_state(g), "menu_autoplay");
    EXPECT_FALSE(field_shown(g));
    EXPECT_EQ(g.c().bansc_score, 64);
    EXPECT_EQ(g.count("ings_2"), 1);
    g.step(12);
    g.snapshot(std::string("team_") + tc.name + "_4_scoreboard_autoplay_chase");
    press_button(g);
    run_while_state(g, "menu_autoplay", 400);
    ASSERT_EQ(button_state(g), "menu_endplay");
    EXPECT_TRUE(g.c().opsc_score > 64 || g.c().opov_score == 10 || g.c().opwk_score == 10);
  }
  g.step();
  g.snapshot(std::string("team_") + tc.name + "_5_scoreboard_endplay");
  press_button(g);
  g.step(4);
  EXPECT_EQ(g.c().matchno_score, 2);
  g.step(2);
  // Outside the world cup the match ends in a fresh game.
  EXPECT_EQ(g.c().matchno_score, 1);
  EXPECT_EQ(g.count("object82"), 0);
  EXPECT_EQ(g.count("strike"), 0);
  EXPECT_EQ(button_state(g), "menu_endplay");
  EXPECT_EQ(g.first("object37")->x, 320);
}

INSTANTIATE_TEST_SUITE_P(EachTossOutcome, TeamMatch,
                         ::testing::Values(TossCase{1, false, "computer_first"},
                                           TossCase{2, true, "user_first"},
                                           TossCase{3, true, "user_chose_bat"},
                                           TossCase{4, false, "user_chose_bowl"}),
                         [](const ::testing::TestParamInfo<TossCase>& p) { return std::string(p.param.name); });

TEST(WorldCupMatch, EndsOnTheWorldCupScreenWithItsPointsAndACleanCard) {
  GameUnderTest g(41);
  enter(g, "menu_team");
  g.rt().create("wc_sign", 0, 0);
  press(g, "lets_play2");
  g.step();
  toss(g, 1);
  done(g);
  press_button(g);
  run_while_state(g, "menu_autoplay", 400);
  ASSERT_EQ(button_state(g), "menu_play");
  finish_users_innings(g, /*chasing=*/true);
  ASSERT_EQ(button_state(g), "menu_endplay");
  press_button(g);
  g.step(6);

  rt::Instance* b = action_button(g);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(button_state(g), "menu_endplay");
  EXPECT_TRUE(g.rt().shows(*b, g.rt().sprite("sprite706")));
  EXPECT_EQ(g.first("object37")->x, 320 + 640 * 5);
  EXPECT_EQ(g.c().banpo_score, 2);
  EXPECT_EQ(g.c().matchno_score, 2);  // no restart
  for (int row = 0; row < 11; ++row) {
    EXPECT_EQ(g.c().batting_card_runs[static_cast<std::size_t>(row)], 0);
    EXPECT_EQ(g.c().batting_card_balls[static_cast<std::size_t>(row)], 0);
  }
  EXPECT_EQ(g.c().score_health, 0);
  EXPECT_EQ(g.c().wicket_health, 0);
  EXPECT_EQ(g.c().over_health, 0);
  EXPECT_EQ(g.c().ball_score, 0);
  EXPECT_EQ(g.count("cric_bat") + g.count("cric_ball"), 0);
  EXPECT_EQ(g.count("strike"), 0);
  EXPECT_EQ(g.count("sel_str") + g.count("sel_strno"), 0);
  EXPECT_EQ(g.count("ings_1"), 1);
  EXPECT_EQ(g.count("ings_2"), 0);
  EXPECT_EQ(g.count("eleven"), 0);
  EXPECT_EQ(g.count("elevenback"), 1);
  show_menu_screen(g.rt(), 2);
  g.step();
  g.snapshot("worldcup_scoreboard_finished");

  // Pressed again before the next match: the end runs again, but adds no points.
  press_button(g);
  g.step(6);
  EXPECT_EQ(g.c().banpo_score, 2);
  EXPECT_EQ(button_state(g), "menu_endplay");

  // The next match starts from the finished button once the stage press has set it up.
  press_on_screen(g, 5, "menu_wcplay");
  press_on_screen(g, 1, "lets_play2");
  EXPECT_EQ(button_state(g), "menu_autoplay");
  EXPECT_EQ(g.c().matchno_score, 3);
  EXPECT_EQ(g.c().opsc_score, 0);
}

TEST(SingleBatsmanMatch, RunsTheComputersTwentyOversThenTheSideToTheTakeover) {
  GameUnderTest g(57);
  enter(g, "menu_player");
  ASSERT_EQ(g.count("object82"), 0);
  press(g, "pos_down");  // the user's batsman comes in at the first wicket
  ASSERT_EQ(g.c().pos_score, 1);
  press(g, "lets_play2");
  g.step();
  toss(g, 1);
  done(g);
  press_button(g);
  run_while_state(g, "menu_autoplay", 600);
  ASSERT_EQ(button_state(g), "menu_teamautoplay");
  EXPECT_TRUE(g.c().opov_score == 20 || g.c().opwk_score == 10);
  g.step();
  g.snapshot("single_scoreboard_teamautoplay");
  // The side's dice run until the first wicket, then the button waits.
  press_button(g);
  rt::Instance* b = action_button(g);
  for (int i = 0; i < 600 && !b->visible; ++i) g.step();
  if (button_state(g) == "menu_teamautoplay") {
    EXPECT_EQ(g.c().banwk_score, 1);
    press_button(g);
    EXPECT_EQ(g.count("object54"), 1);  // the user's own batsman comes in
  } else {
    // The side passed the computer's total or batted its overs before the wicket.
    EXPECT_EQ(button_state(g), "menu_endplay");
    EXPECT_TRUE(g.c().bansc_score > g.c().opsc_score || g.c().banov_score == 20);
  }
}

TEST(SingleBatsmanMatch, SideBattingFirstStartsWithItsOwnDiceInnings) {
  GameUnderTest g(58);
  enter(g, "menu_player");
  press(g, "lets_play2");
  g.step();
  toss(g, 2);
  done(g);
  ASSERT_EQ(button_state(g), "menu_teamautoplay");
  EXPECT_EQ(g.first("cric_bat")->x, 1340);
  press_button(g);
  rt::Instance* b = action_button(g);
  for (int i = 0; i < 600 && !b->visible; ++i) g.step();
  // Ahead of a computer that has not batted yet, the side bats on: to the takeover wicket
  // (pos_score 2) or, when the dice take fewer wickets, through its 20 overs to the computer's chase.
  EXPECT_GT(g.c().bansc_score, 0);
  EXPECT_EQ(g.c().opsc_score, 0);
  if (g.c().banwk_score == 2) {
    EXPECT_EQ(button_state(g), "menu_teamautoplay");  // the takeover pause
  } else {
    EXPECT_EQ(g.c().banov_score, 20);
    EXPECT_EQ(button_state(g), "menu_autoplay");
  }
}

}  // namespace
}  // namespace game::testing
