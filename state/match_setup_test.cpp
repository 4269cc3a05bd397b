// The match set-up: overs and takeover-wicket arrows, the toss and the bat-or-bowl choice, the
// done button and the match start's label.
#include <gtest/gtest.h>

#include "state/match_parts.h"
#include "testing/match_steps.h"
#include "testing/scripted_batsman.h"

namespace game::testing {
namespace {

TEST(OversArrows, OnePressMovesExactlyOneStepAndTheEndsHold) {
  struct Case { double from, up, down; };
  const Case cases[] = {{5, 10, 5}, {10, 20, 5}, {20, 50, 10}, {50, 50, 20}};
  for (const Case& k : cases) {
    EXPECT_EQ(overs_step_up(k.from), k.up) << "up from " << k.from;
    EXPECT_EQ(overs_step_down(k.from), k.down) << "down from " << k.from;
  }
}

TEST(OversArrows, PressesOnTheTeamChoiceScreenChangeTheOvers) {
  GameUnderTest g;
  press_on_screen(g, 1, "ovrsel_r");
  EXPECT_EQ(g.c().ovsel_score, 20);
  for (int i = 0; i < 3; ++i) press(g, "ovrsel_r");
  EXPECT_EQ(g.c().ovsel_score, 50);
  for (int i = 0; i < 5; ++i) press(g, "ovrsel_l");
  EXPECT_EQ(g.c().ovsel_score, 5);
}

TEST(PosArrows, StayWithinNoneToSixWickets) {
  struct Case { int ups, downs; double expected; };
  const Case cases[] = {{7, 0, 6}, {4, 0, 6}, {1, 0, 3}, {0, 2, 0}, {0, 5, 0}, {7, 1, 5}};
  for (const Case& k : cases) {
    GameUnderTest g;
    show_menu_screen(g.rt(), 1);
    g.step();
    for (int i = 0; i < k.ups; ++i) press(g, "pos_up");
    for (int i = 0; i < k.downs; ++i) press(g, "pos_down");
    EXPECT_EQ(g.c().pos_score, k.expected) << k.ups << " up, " << k.downs << " down";
  }
}

struct TossOutcome {
  int value;
  const char* label;            // the result label, or the choice's label
  bool user_column;             // where the strike marker stands
  const char* button_after;     // the action button's state
};

TEST(Toss, EachValueGivesItsOutcome) {
  const TossOutcome outcomes[] = {
      {1, "oppbat", false, "menu_autoplay"},
      {2, "oppbowl", true, "menu_play"},
      {3, "uchoose", false, "menu_autoplay"},
      {4, "uchoose", false, "menu_autoplay"},
  };
  for (const TossOutcome& o : outcomes) {
    SCOPED_TRACE(o.value);
    GameUnderTest g;
    set_up_to_toss(g);
    ASSERT_EQ(button_state(g), "menu_autoplay");
    wait_for_toss(g, o.value);
    press(g, "but_toss");
    EXPECT_EQ(g.count(o.label), 1);
    EXPECT_EQ(button_state(g), o.button_after);
    if (o.value <= 2) {
      rt::Instance* strike = g.first("strike");
      ASSERT_NE(strike, nullptr);
      EXPECT_EQ(strike->x, o.user_column ? 1300 : 1620);
      EXPECT_EQ(strike->y, 195);
      rt::Instance* bat = g.first("cric_bat");
      ASSERT_NE(bat, nullptr);
      EXPECT_EQ(bat->x, o.user_column ? 1340 : 1660);
      EXPECT_EQ(g.first("cric_ball")->x, o.user_column ? 1660 : 1340);
      // The toss button turns into the done button five frames later, in its place.
      g.step(4);
      EXPECT_EQ(g.count("but_done"), 0);
      g.step(1);
      ASSERT_EQ(g.count("but_done"), 1);
      EXPECT_EQ(g.count("but_toss"), 0);
      EXPECT_EQ(g.first("but_done")->x, 3000);
      EXPECT_EQ(g.first("but_done")->y, 495);
    } else {
      EXPECT_EQ(g.count("but_toss"), 0);
      EXPECT_EQ(g.count("ubat"), 1);
      EXPECT_EQ(g.count("ubowl"), 1);
      EXPECT_EQ(g.count("strike"), 0);
      EXPECT_EQ(g.count("cric_bat"), 0);
    }
  }
}

TEST(Toss, TakesOnlyItsFirstPress) {
  GameUnderTest g;
  set_up_to_toss(g);
  wait_for_toss(g, 1);
  press(g, "but_toss");
  wait_for_toss(g, 2);  // a second press within the five frames, with another value
  press(g, "but_toss");
  EXPECT_EQ(g.count("strike"), 1);
  EXPECT_EQ(g.count("cric_bat"), 1);
  EXPECT_EQ(g.count("oppbowl"), 0);
  EXPECT_EQ(button_state(g), "menu_autoplay");
}

// What the user's side batting first leaves on the scoreboard, for comparison.
struct FirstInnings {
  double strike_x, bat_x, ball_x;
  std::string button;
  bool operator==(const FirstInnings&) const = default;
};

FirstInnings first_innings(GameUnderTest& g) {
  return {g.first("strike")->x, g.first("cric_bat")->x, g.first("cric_ball")->x, button_state(g)};
}

TEST(Toss, ChoosingToBatEqualsTheTossGivingTheUserTheBatWithoutItsLabel) {
  GameUnderTest by_toss;
  set_up_to_toss(by_toss);
  toss(by_toss, 2);

  GameUnderTest by_choice;
  set_up_to_toss(by_choice);
  wait_for_toss(by_choice, 3);
  press(by_choice, "but_toss");
  by_choice.step();
  press(by_choice, "ubat");
  EXPECT_EQ(by_choice.count("ubat"), 0);
  EXPECT_EQ(by_choice.count("ubowl"), 0);
  ASSERT_EQ(by_choice.count("but_done"), 1);

  EXPECT_EQ(first_innings(by_choice), first_innings(by_toss));
  EXPECT_EQ(by_choice.count("oppbowl"), 0);
  EXPECT_EQ(by_choice.count("oppbat"), 0);
  // The choice's label stays until the done button is pressed.
  by_choice.step(10);
  EXPECT_EQ(by_choice.count("uchoose"), 1);
  done(by_choice);
  EXPECT_EQ(by_choice.count("uchoose"), 0);
}

TEST(Toss, ChoosingToBowlLeavesTheComputerBattingFirst) {
  GameUnderTest g;
  set_up_to_toss(g);
  toss(g, 4, /*user_bats=*/false);
  EXPECT_EQ(g.first("strike")->x, 1620);
  EXPECT_EQ(g.first("cric_bat")->x, 1660);
  EXPECT_EQ(button_state(g), "menu_autoplay");
  EXPECT_EQ(g.count("ubat"), 0);
}

TEST(DoneButton, TakesTheElevenToTheScoreboardAndBecomesTheTossButton) {
  GameUnderTest g;
  set_up_to_toss(g);
  toss(g, 1);
  done(g);
  EXPECT_EQ(g.count("eleven"), 1);
  EXPECT_EQ(g.count("oppbat"), 0);
  ASSERT_EQ(g.count("but_toss"), 1);
  EXPECT_EQ(g.count("but_done"), 0);
  EXPECT_EQ(g.first("but_toss")->x, 3000);
  EXPECT_EQ(g.first("object37")->x, 320 + 640 * 2);
}

TEST(MatchStart, CountsTheMatchClearsTheTotalsAndShowsTheNextMatchLabel) {
  GameUnderTest g;
  enter(g, "menu_team");
  g.c().bansc_score = 40;
  g.c().opwk_score = 3;
  g.c().usc_score = 12;
  const char* labels[] = {"sprite60", "sprite71", "sprite72", "sprite74", "sprite75", "sprite75"};
  for (int match = 2; match <= 7; ++match) {
    press_on_screen(g, 1, "lets_play2");
    EXPECT_EQ(g.c().matchno_score, match);
    EXPECT_TRUE(g.rt().shows(*g.first("ind_name"), g.rt().sprite(labels[match - 2]))) << match;
  }
  EXPECT_EQ(g.c().bansc_score, 0);
  EXPECT_EQ(g.c().opwk_score, 0);
  EXPECT_EQ(g.c().usc_score, 0);
  EXPECT_EQ(g.first("object37")->x, 320 + 640 * 4);
  EXPECT_EQ(button_state(g), "menu_autoplay");
}

TEST(MatchStart, RemovesTheDrawListMarkers) {
  GameUnderTest g;
  g.rt().create("pos_user", 950, 850);
  g.rt().create("pos_opp", 950, 839);
  press_on_screen(g, 1, "lets_play2");
  EXPECT_EQ(g.count("pos_user"), 0);
  EXPECT_EQ(g.count("pos_opp"), 0);
}

// The scripted set-up gives up, and so fails its test, when an overs press changes nothing: an arrow
// that is hidden takes no press, and the arrows hold at the ends (no 3-over match exists).
TEST(StartTeamMatch, GivesUpWhenAnOversPressChangesNothing) {
  struct Case { const char* hidden; int overs; };
  for (const Case& k : {Case{"", 3}, Case{"ovrsel_l", 5}, Case{"ovrsel_r", 20}}) {
    GameUnderTest g;
    if (*k.hidden != '\0') g.rt().for_each(g.type(k.hidden), [](rt::Instance& arrow) { arrow.visible = false; });
    EXPECT_FALSE(start_team_match(g, k.overs, 1)) << k.hidden << " " << k.overs;
  }
}

}  // namespace
}  // namespace game::testing
