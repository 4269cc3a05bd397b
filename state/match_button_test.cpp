// The scoreboard action button: every transition of its states, driven through real frames.
#include <gtest/gtest.h>

#include "testing/match_steps.h"

namespace game::testing {
namespace {

void team_play(GameUnderTest& g) {
  g.rt().create("object46", 0, 0);
  g.rt().create("object82", 0, 0);
}
// Leaves out object82, the one difference from team_play, and that object is what sets the two
// kinds of match apart in these tests.
void single_play(GameUnderTest& g) { g.rt().create("object46", 0, 0); }
// Puts the button into a state, shown, with the scoreboard on screen.
rt::Instance& put(GameUnderTest& g, const std::string& state) {
  rt::Instance* b = action_button(g);
  g.rt().change_type(*b, g.type(state));
  b->visible = true;
  show_menu_view(g.rt());
  show_menu_screen(g.rt(), 2);
  // Runs one frame in the new state, so counters that would end the state at once are set after
  // put, not before.
  g.step();
  return *b;
}
void second_innings(GameUnderTest& g) { g.rt().change_all(g.type("ings_1"), g.type("ings_2")); }
void press_button(GameUnderTest& g) {
  rt::Instance* b = action_button(g);
  g.click(b->x, b->y);
}
double computer_balls(GameUnderTest& g) { return g.c().opov_score * 6 + g.c().opdel_score; }
double side_balls(GameUnderTest& g) { return g.c().banov_score * 6 + g.c().bandel_score; }

TEST(ActionButton, AutoplayPressHidesItAndBowlsEveryTwoFrames) {
  GameUnderTest g{17};
  team_play(g);
  choose_batting_side(g.rt(), false);
  put(g, "menu_autoplay");
  press_button(g);
  EXPECT_FALSE(action_button(g)->visible);
  EXPECT_EQ(computer_balls(g), 0);
  // At one ball every two frames, twenty frames bowl ten balls, kept as opov_score 1 and
  // opdel_score 4.
  g.step(20);
  EXPECT_EQ(computer_balls(g), 10);
  EXPECT_EQ(g.c().opdel_score, 4);  // the sixth ball of the over is rolled into the overs
  // A hidden button takes no press: the dice keep their beat.
  press_button(g);
  g.step(1);
  EXPECT_EQ(computer_balls(g), 11);
}

TEST(ActionButton, ComputerBattingFirstHandsOverAtTheOversOrTenWickets) {
  GameUnderTest g{17};
  team_play(g);
  choose_batting_side(g.rt(), false);
  g.c().ovsel_score = 5;
  put(g, "menu_autoplay");
  press_button(g);
  run_while_state(g, "menu_autoplay", 400);
  ASSERT_EQ(button_state(g), "menu_play");
  // Which limit ends the innings depends on the dice, so either one passes.
  EXPECT_TRUE(g.c().opov_score == 5 || g.c().opwk_score == 10);
  EXPECT_LE(g.c().opov_score, 5);
  EXPECT_TRUE(action_button(g)->visible);
  EXPECT_EQ(g.count("ings_2"), 1);
  EXPECT_EQ(g.count("ings_1"), 0);
  // The marker was created in the computer's column at x 1620; 1300 is the user's, so the handover
  // has moved it.
  EXPECT_EQ(g.first("strike")->x, 1300);
  EXPECT_EQ(g.first("strike")->y, 195);
  const double balls = computer_balls(g);
  g.step(20);
  EXPECT_EQ(computer_balls(g), balls);
}

TEST(ActionButton, ComputerChasingStopsAtTheBallThatPassesTheUser) {
  GameUnderTest g{17};
  team_play(g);
  choose_batting_side(g.rt(), true);
  second_innings(g);
  // The user's total to beat. It goes in before put, so the frame run there already sees it and
  // the chase does not start against 0.
  g.c().score_health = 15;
  rt::Instance& b = put(g, "menu_autoplay");
  press_button(g);
  run_while_state(g, "menu_autoplay", 400);
  ASSERT_EQ(button_state(g), "menu_endplay");
  // Level scores do not end the chase, so the last total is at least 16. The innings was still
  // open at 15 or less, and a six from 15 gives 21.
  EXPECT_GT(g.c().opsc_score, 15);
  EXPECT_LE(g.c().opsc_score, 21);  // one ball past 15 at most
  EXPECT_EQ(b.timers[0] + b.timers[1], 0);
  EXPECT_EQ(g.count("strike"), 0);
  EXPECT_EQ(g.count("sel_str") + g.count("sel_strno"), 0);
  const double runs = g.c().opsc_score;
  g.step(20);
  EXPECT_EQ(g.c().opsc_score, runs);
}

TEST(ActionButton, SingleBatsmanComputerBatsTwentyOversWhateverTheOvers) {
  GameUnderTest g{17};
  single_play(g);
  choose_batting_side(g.rt(), false);
  // An innings that followed the chosen overs would stop after 30 balls instead of 120.
  g.c().ovsel_score = 5;
  put(g, "menu_autoplay");
  press_button(g);
  run_while_state(g, "menu_autoplay", 600);
  ASSERT_EQ(button_state(g), "menu_teamautoplay");
  EXPECT_TRUE(g.c().opov_score == 20 || g.c().opwk_score == 10);
  // The tenth wicket can fall in mid-over, so the ball count has to be 0 only when the overs ran
  // out.
  if (g.c().opwk_score < 10) {
    EXPECT_EQ(g.c().opdel_score, 0);
  }
  EXPECT_EQ(g.count("ings_1"), 1);
  EXPECT_TRUE(action_button(g)->visible);
}

TEST(ActionButton, UsersFirstInningsOnTheFieldEndsAtTheOversOrTenWickets) {
  struct Case { double overs, wickets; };
  // The first case ends on overs with 3 wickets down, the second on wickets after 4 overs. Neither
  // sets ovsel_score, so the first relies on the starting choice being 10.
  for (const Case k : {Case{10, 3}, Case{4, 10}}) {
    GameUnderTest g{17};
    team_play(g);
    choose_batting_side(g.rt(), true);
    put(g, "menu_play");
    g.c().score_health = 77;
    g.c().over_health = k.overs;
    g.c().wicket_health = k.wickets;
    g.step();
    ASSERT_EQ(button_state(g), "menu_autoplay");
    EXPECT_TRUE(action_button(g)->visible);
    EXPECT_EQ(g.count("ings_2"), 1);
    EXPECT_EQ(g.first("strike")->x, 1620);
    EXPECT_EQ(g.first("strike")->y, 195);
    // Only score_health was written, so 77 here shows that the field total is carried over to the
    // side's card.
    EXPECT_EQ(g.c().bansc_score, 77);
    EXPECT_EQ(g.c().banwk_score, k.wickets);
  }
}

TEST(ActionButton, UserChasingEndsWhenAheadOrOutOfOversOrWickets) {
  struct Case { double runs, overs, wickets; bool ends; };
  const Case cases[] = {
      {51, 2, 1, true},     // ahead, whatever the over
      {50, 10, 4, true},    // level at the end of the overs: no winner
      {30, 6, 10, true},    // all out
      {50, 9, 9, false},    // level, overs and wickets left
  };
  // Being ahead takes strictly more than the 50 set below. The last case stays just short of all
  // three ends: 50 is level, and 9 overs and 9 wickets are each one below 10.
  for (const Case& k : cases) {
    GameUnderTest g{17};
    team_play(g);
    choose_batting_side(g.rt(), false);
    second_innings(g);
    g.c().opsc_score = 50;
    put(g, "menu_play");
    g.c().score_health = k.runs;
    g.c().over_health = k.overs;
    g.c().wicket_health = k.wickets;
    g.step();
    EXPECT_EQ(button_state(g), k.ends ? "menu_endplay" : "menu_play") << k.runs << " " << k.overs;
    if (k.ends) {
      EXPECT_EQ(g.c().bansc_score, k.runs);
    }
  }
}

TEST(ActionButton, TakeoverPauseComesAtOnceWithNoWicketsToWaitFor) {
  GameUnderTest g{17};
  single_play(g);
  // The takeover is due when the wickets down equal pos_score; 0 equals 0 from the start, so the
  // pause needs no ball.
  g.c().pos_score = 0;
  rt::Instance& b = put(g, "menu_teamautoplay");
  b.visible = false;
  g.step();
  EXPECT_TRUE(b.visible);  // the pause shows it
  press_button(g);
  EXPECT_EQ(g.count("object54"), 1);
  g.step(10);
  EXPECT_EQ(side_balls(g), 0);  // the user's batsman came in without a simulated ball
  EXPECT_FALSE(b.visible);
}

TEST(ActionButton, SideDiceRunToTheTakeoverWicketThenResumeAfterTheUsersWicket) {
  // The dice of this seed have to take a second wicket within the side's innings; with another
  // seed the innings may close first and the checks below fail.
  GameUnderTest g{18};
  single_play(g);
  g.c().pos_score = 2;
  g.c().opsc_score = 400;  // out of reach
  rt::Instance& b = put(g, "menu_teamautoplay");
  press_button(g);
  EXPECT_FALSE(b.visible);
  for (int i = 0; i < 600 && !b.visible; ++i) g.step();
  ASSERT_TRUE(b.visible);
  EXPECT_EQ(g.c().banwk_score, 2);
  EXPECT_EQ(b.timers[0] + b.timers[1], 0);
  const double balls = side_balls(g);
  g.step(10);
  EXPECT_EQ(side_balls(g), balls);
  // The user's batsman is out on the field: one more wicket, and the chain is gone.
  g.c().banwk_score = 3;
  // With 3 wickets down against a pos_score of 2 the takeover no longer matches, so this press
  // restarts the dice and brings in no object54.
  press_button(g);
  EXPECT_EQ(g.count("object54"), 0);
  run_while_state(g, "menu_teamautoplay", 1000);
  ASSERT_EQ(button_state(g), "menu_endplay");
  EXPECT_TRUE(g.c().banov_score == 20 || g.c().banwk_score == 10);
}

TEST(ActionButton, SimulatedSideEndsTheMatchWhenAheadOrOut) {
  struct Case { double runs, overs, wickets; };
  for (const Case k : {Case{101, 3, 4}, Case{50, 20, 4}, Case{50, 12, 10}}) {
    GameUnderTest g{17};
    single_play(g);
    choose_batting_side(g.rt(), false);
    g.c().opsc_score = 100;
    // None of the cases has 6 wickets down, so the takeover pause cannot come in ahead of the
    // match end.
    g.c().pos_score = 6;
    put(g, "menu_teamautoplay");
    g.rt().create("object54", 0, 0);  // on strike: the side's totals follow the field
    g.c().score_health = g.c().bansc_score = k.runs;
    g.c().over_health = g.c().banov_score = k.overs;
    g.c().wicket_health = g.c().banwk_score = k.wickets;
    g.step();
    EXPECT_EQ(button_state(g), "menu_endplay") << k.runs;
    EXPECT_EQ(g.rt().camera("menu_view").visible, true);
  }
}

TEST(ActionButton, SingleBatsmanSideBattingFirstIsChasedByTheComputer) {
  GameUnderTest g{17};
  single_play(g);
  // choose_batting_side changes only a button that is in menu_autoplay, so that state has to be
  // set first.
  put(g, "menu_autoplay");
  choose_batting_side(g.rt(), true);
  ASSERT_EQ(button_state(g), "menu_teamautoplay");
  g.c().pos_score = 6;
  put(g, "menu_teamautoplay");
  press_button(g);
  for (int i = 0; i < 40; ++i) g.step();
  // The side's runs are ahead of a computer that has not batted: no match end in the first innings.
  EXPECT_GT(g.c().bansc_score, 0);
  EXPECT_EQ(button_state(g), "menu_teamautoplay");
  // The side's innings ends (here: its overs, as the user's own innings would bring it).
  g.c().banov_score = 20;
  g.step();
  ASSERT_EQ(button_state(g), "menu_autoplay");
  EXPECT_EQ(g.count("ings_2"), 1);
  EXPECT_EQ(g.first("strike")->x, 1620);
  const double target = g.c().bansc_score;
  press_button(g);
  run_while_state(g, "menu_autoplay", 600);
  ASSERT_EQ(button_state(g), "menu_endplay");
  EXPECT_TRUE(g.c().opsc_score > target || g.c().opov_score == 20 || g.c().opwk_score == 10);
}

TEST(ActionButton, MatchEndOutsideTheWorldCupRestartsTheGame) {
  GameUnderTest g{17};
  team_play(g);
  put(g, "menu_endplay");
  g.c().matchno_score = 5;
  press_button(g);
  EXPECT_TRUE(g.rt().shows(*action_button(g), g.rt().sprite("sprite7")));
  // The restart comes some frames after the press, so the button is looked up anew below rather
  // than kept by reference across it.
  g.step(6);
  EXPECT_EQ(g.c().matchno_score, 1);
  EXPECT_EQ(g.count("object82"), 0);
  EXPECT_EQ(button_state(g), "menu_endplay");
  int shows = 0;
  for (const rt::AdCall& call : g.rt().ads().calls()) shows += call.op == "show";
  EXPECT_GE(shows, 1);
}

}  // namespace
}  // namespace game::testing
