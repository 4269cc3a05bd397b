// The match set-up: overs and takeover-wicket arrows, the toss and the bat-or-bowl choice, the
// done button and the match start's label; and the set-up controls that stay on the team-choice
// screen, which take no presses while a match is under way.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/counters_visit.h"
#include "state/match_parts.h"
#include "testing/match_steps.h"
#include "testing/scripted_batsman.h"
#include "worldcup/test_fixture.h"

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
  // Only the world cup starts several matches in one game, each after its stage press.
  enter(g, "menu_wc");
  g.c().bansc_score = 40;
  g.c().opwk_score = 3;
  g.c().usc_score = 12;
  const char* labels[] = {"sprite60", "sprite71", "sprite72", "sprite74", "sprite75", "sprite75"};
  for (int match = 2; match <= 7; ++match) {
    press_on_screen(g, 5, "menu_wcplay");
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

// ---- the set-up controls during a match ----

// What a set-up control could change: the settings, the match's figures, the world-cup points, the
// sides on the slots, the action button's state and the screen the menu camera shows.
struct MatchSetUp {
  std::map<std::string, double> figures;
  std::string us, com, button;
  double anchor_x;
  bool operator==(const MatchSetUp&) const = default;
};

void PrintTo(const MatchSetUp& s, std::ostream* os) {
  *os << "us " << s.us << ", com " << s.com << ", " << s.button << ", anchor " << s.anchor_x;
  for (const auto& [name, v] : s.figures) *os << ", " << name << " " << v;
}

MatchSetUp match_set_up(GameUnderTest& g) {
  static const std::set<std::string> kWatched = {
      "ovsel_score",   "pos_score",     "matchno_score", "banpo_score",  "bansc_score",
      "banwk_score",   "banov_score",   "bandel_score",  "opsc_score",   "opwk_score",
      "opov_score",    "opdel_score",   "usc_score",     "udel_score",   "score_health",
      "wicket_health", "over_health",   "del_health"};
  MatchSetUp s;
  g.c().visit([&](const std::string& name, double& v) {
    if (kWatched.count(name) != 0) s.figures[name] = v;
  });
  s.us = slot_code(g, kUsSlot);
  s.com = slot_code(g, kComSlot);
  s.button = button_state(g);
  s.anchor_x = g.first("object37")->x;
  return s;
}

// Pans the menu camera with the left arrow from the scoreboard (screen 2) back to the team choice,
// as a player can at any time.
void pan_from_scoreboard_to_team_choice(GameUnderTest& g) {
  ASSERT_TRUE(g.rt().camera("menu_view").visible);
  ASSERT_EQ(g.first("object37")->x, 320 + 640 * 2);
  g.ui().key_down(rt::Key::Left);
  for (int i = 0; i < 400 && g.first("object37")->x > 962; ++i) g.step();
  g.ui().key_up(rt::Key::Left);
  g.step();
  ASSERT_NEAR(g.first("object37")->x, 320 + 640 * 1, 3);
}

void press_action_button(GameUnderTest& g) {
  rt::Instance* b = action_button(g);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->visible) << button_state(g) << " is hidden";
  g.click(b->x, b->y);
}

// How far the match has gone when the player pans back. In each moment nothing runs by itself, so
// whatever changes comes from the press.
enum class Moment {
  TeamChase,        // team match: the computer's dice innings is over, the user is to chase
  TeamDecided,      // team match: the chase is won, the end-of-match button not yet pressed
  SingleSideToBat,  // single-batsman game: the computer's 20 overs are over, the side is to bat
};

void play_to(GameUnderTest& g, Moment m) {
  enter(g, m == Moment::SingleSideToBat ? "menu_player" : "menu_team");
  press(g, "lets_play2");
  g.step();
  toss(g, 1);  // the computer bats first
  done(g);
  press_action_button(g);
  run_while_state(g, "menu_autoplay", 600);
  ASSERT_EQ(button_state(g), m == Moment::SingleSideToBat ? "menu_teamautoplay" : "menu_play");
  if (m == Moment::TeamDecided) {
    press_action_button(g);  // the play press: to the field
    g.step(3);
    g.c().score_health = g.c().opsc_score + 4;  // the chase passes the computer's total
    g.step();
    ASSERT_EQ(button_state(g), "menu_endplay");
  }
  g.step();
}

struct ControlCase { std::string control; Moment moment; std::string name; };
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

class SetUpControlDuringAMatch : public ::testing::TestWithParam<ControlCase> {};

TEST_P(SetUpControlDuringAMatch, TakesNoPress) {
  const ControlCase k = GetParam();
  GameUnderTest g(7);
  play_to(g, k.moment);
  pan_from_scoreboard_to_team_choice(g);
  ASSERT_EQ(g.count(k.control), 1);
  const MatchSetUp before = match_set_up(g);
  press(g, k.control);
  g.step(2);
  EXPECT_EQ(match_set_up(g), before);
  EXPECT_EQ(g.count("object152"), 0) << "no name refresh of a new match start";
}

constexpr const char* kScreenOneControls[] = {"ovrsel_r", "ovrsel_l", "pos_up",  "pos_down", "us_ser",
                                              "us_sel",   "com_ser",  "com_sel", "lets_play2"};

std::vector<ControlCase> control_cases() {
  const std::pair<Moment, const char*> moments[] = {{Moment::TeamChase, "team_chase"},
                                                    {Moment::TeamDecided, "team_decided"},
                                                    {Moment::SingleSideToBat, "single_side_to_bat"}};
  std::vector<ControlCase> cases;
  for (const auto& [moment, moment_name] : moments)
    for (const char* control : kScreenOneControls)
      cases.push_back({control, moment, std::string(control) + "_" + moment_name});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachControlAndMoment, SetUpControlDuringAMatch, ::testing::ValuesIn(control_cases()),
                         [](const ::testing::TestParamInfo<ControlCase>& p) { return p.param.name; });

// The same pan and press before the match start set the match up, as they always did.
TEST(SetUpControlsBeforeAMatch, EachPressChangesTheSetUp) {
  for (const char* control : kScreenOneControls) {
    SCOPED_TRACE(control);
    GameUnderTest g(7);
    enter(g, "menu_team");
    show_menu_screen(g.rt(), 2);
    g.step();
    pan_from_scoreboard_to_team_choice(g);
    const MatchSetUp before = match_set_up(g);
    press(g, control);
    g.step(2);
    EXPECT_NE(match_set_up(g), before);
  }
}

TEST(SetUpControlsAfterAMatch, TheRestartOpensTheSetUpAgain) {
  GameUnderTest g(7);
  play_to(g, Moment::TeamDecided);
  press_action_button(g);
  g.step(6);
  ASSERT_EQ(g.c().matchno_score, 1) << "a fresh game";
  enter(g, "menu_team");
  press(g, "ovrsel_r");
  press(g, "pos_up");
  press(g, "us_ser");
  g.step();
  EXPECT_EQ(g.c().ovsel_score, 20);
  EXPECT_EQ(g.c().pos_score, 3);
  EXPECT_NE(slot_code(g, kUsSlot), "ban");
  press(g, "lets_play2");
  EXPECT_EQ(g.c().matchno_score, 2);
}

// In the world cup a match's set-up stays closed after its end until the stage press sets up the
// next one; then the next match starts as the first did.
TEST(SetUpControlsAfterAMatch, InTheWorldCupTheStagePressOpensTheNextMatchsSetUp) {
  GameUnderTest g(7);
  enter_world_cup(g);
  press_stage(g);
  play_world_cup_match(g, Result::Win);
  ASSERT_EQ(g.c().matchno_score, 2);
  ASSERT_EQ(g.c().banpo_score, 2);

  press_on_screen(g, 1, "lets_play2");  // before the stage press
  g.step();
  EXPECT_EQ(g.c().matchno_score, 2);
  EXPECT_EQ(g.c().banpo_score, 2);
  EXPECT_EQ(button_state(g), "menu_endplay");

  press_stage(g);
  g.step();
  EXPECT_EQ(slot_code(g, kUsSlot), "ban");
  EXPECT_EQ(slot_code(g, kComSlot), "aus");  // ban's second group match
  press(g, "lets_play2");
  g.step();
  EXPECT_EQ(g.c().matchno_score, 3);
  EXPECT_EQ(button_state(g), "menu_autoplay");
  EXPECT_EQ(g.first("object37")->x, 320 + 640 * 4);
  // Its computer's innings is played as the first match's was.
  toss(g, 1);
  done(g);
  press_action_button(g);
  run_while_state(g, "menu_autoplay", 600);
  EXPECT_EQ(button_state(g), "menu_play");
}

}  // namespace
}  // namespace game::testing
