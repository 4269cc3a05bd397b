// The stage press: the first press of a world cup, the group opponents by match number, the
// quarter-final opponent by the draw index, the messages and knock-outs at each stage's points, a
// press with no team chosen, and the fixture tables themselves.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "worldcup/test_fixture.h"

namespace game::testing {
namespace {

// These type names match the controls that stage_press destroys before it judges anything, so a
// control added to that loop also belongs here.
constexpr const char* kSetUpControls[] = {"us_ser", "us_sel", "com_ser", "com_sel",
                                          "ovrsel_r", "ovrsel_l", "wc_ser", "wc_sel"};

// A new world cup stands at match 1, so group_opponent reads index 0 of the picked team's row: for
// "sco" that is "new".
TEST(StagePress, FirstPressPutsBothSidesOnTheirSlotsAndTakesTheSetUpControlsAway) {
  GameUnderTest g;
  enter_world_cup(g);
  pick_world_cup_team(g, "sco");
  press_stage(g);
  g.step();
  EXPECT_EQ(slot_code(g, kUsSlot), "sco");
  EXPECT_EQ(slot_code(g, kComSlot), "new");
  EXPECT_EQ(g.c().matchno_score, 1);
  // 960 is the x at which the team choice is on screen, the same position play_world_cup_match
  // requires before it starts a match.
  EXPECT_EQ(g.first("object37")->x, 960);
  for (const char* control : kSetUpControls) EXPECT_EQ(g.count(control), 0) << control;
  EXPECT_EQ(stage_sign(g), "group_sign");
  EXPECT_EQ(g.first("teamsel")->sprite, g.rt().sprite("sprite742"));
  EXPECT_EQ(g.c().ovsel_score, 10);
  // judge_stage has branches for matches 7 to 10 only, so a group match goes through without a
  // message.
  EXPECT_TRUE(g.ui().messages().empty());
  // The labels under the slots name the two sides.
  EXPECT_EQ(g.first("us_tn")->sprite, g.rt().sprite("sco_n"));
  EXPECT_EQ(g.first("com_tn")->sprite, g.rt().sprite("new_n"));
}

struct GroupCase {
  const char* team;
  int match;
  const char* opponent;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GroupCase; without it a failing case would be shown as raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.team << " match " << c.match; }

class GroupOpponent : public ::testing::TestWithParam<GroupCase> {};

// Setting the match number directly reaches a later fixture without playing the earlier ones. The
// lookup is one-based: match 3 of "aus" reads index 2, which is "new".
TEST_P(GroupOpponent, IsTheFixtureOfThatMatchNumber) {
  const GroupCase gc = GetParam();
  GameUnderTest g;
  enter_world_cup(g);
  pick_world_cup_team(g, gc.team);
  g.c().matchno_score = gc.match;
  g.c().banpo_score = 10;  // points do not matter in the group stage
  press_stage(g);
  EXPECT_EQ(slot_code(g, kUsSlot), gc.team);
  EXPECT_EQ(slot_code(g, kComSlot), gc.opponent);
  EXPECT_TRUE(g.ui().messages().empty());
}

// The rows are not mirrored: "aus" meets "new" in match 3, while match 3 of "new" is against
// "eng". An expected opponent must therefore be read from the team's own row.
INSTANTIATE_TEST_SUITE_P(Fixtures, GroupOpponent,
                         ::testing::Values(GroupCase{"aus", 1, "eng"}, GroupCase{"aus", 3, "new"},
                                           GroupCase{"aus", 6, "sco"}, GroupCase{"new", 3, "eng"},
                                           GroupCase{"ban", 2, "aus"}, GroupCase{"uae", 4, "pak"},
                                           GroupCase{"zim", 6, "ind"}, GroupCase{"ire", 5, "ind"}));

struct QuarterCase {
  const char* team;
  int draw_index;
  const char* opponent;
};
void PrintTo(const QuarterCase& c, std::ostream* os) { *os << c.team << " index " << c.draw_index; }

class QuarterFinal : public ::testing::TestWithParam<QuarterCase> {};

// Match 7 with 8 points passes the quarter-final test, so the press gets as far as place_sides,
// which picks the opponent by group and draw index. "aus" with index 3 takes the fourth candidate
// for group A, "zim".
TEST_P(QuarterFinal, OpponentIsTheOtherGroupsCandidateOfTheDrawIndex) {
  const QuarterCase qc = GetParam();
  GameUnderTest g;
  enter_world_cup(g);
  pick_world_cup_team(g, qc.team);
  g.c().matchno_score = 7;
  g.c().banpo_score = 8;
  // The index is fixed after the team has been picked, because picking steps the game and the
  // running timer could change the index before the press.
  hold_draw_index(g, qc.draw_index);
  press_stage(g);
  EXPECT_EQ(slot_code(g, kUsSlot), qc.team);
  EXPECT_EQ(slot_code(g, kComSlot), qc.opponent);
  // The 8 group points must not carry over: the semi-final test only asks for more than 1, so they
  // would pass it even after a lost quarter final.
  EXPECT_EQ(g.c().banpo_score, 0);
  // The opponent's row leaves the draw list with the marker; a team without a row leaves the
  // marker standing.
  const std::vector<std::string> list = list_teams(g);
  bool has_row = false;
  // "zim", "afg" and "ire" have no row in kDrawList, so both outcomes for the marker occur among
  // the cases below.
  for (const worldcup::DrawRow& row : worldcup::kDrawList) has_row = has_row || row.team == qc.opponent;
  EXPECT_EQ(std::count(list.begin(), list.end(), qc.opponent), 0);
  EXPECT_EQ(g.count("pos_opp"), has_row ? 0 : 1);
}

// Indexes 0 and 5 are the two ends of the candidate range, and three of the six opponents have a
// row in the draw list.
INSTANTIATE_TEST_SUITE_P(Draws, QuarterFinal,
                         ::testing::Values(QuarterCase{"aus", 3, "zim"}, QuarterCase{"ire", 5, "afg"},
                                           QuarterCase{"ban", 0, "wes"}, QuarterCase{"uae", 0, "ban"},
                                           QuarterCase{"sco", 5, "ire"}, QuarterCase{"wes", 3, "eng"}));

// Each stage's press by its points: the message, or a knock-out that starts the game again.
struct StageCase {
  int match;
  int points;
  const char* message;
  bool knocked_out;
};
void PrintTo(const StageCase& c, std::ostream* os) { *os << "match " << c.match << ", " << c.points << " points"; }

class StageOutcome : public ::testing::TestWithParam<StageCase> {};

// The first press, at match 1, shows no message and removes the set-up controls. The counters are
// then set for the stage under test, so the single message expected can only come from the second
// press.
TEST_P(StageOutcome, ShowsItsMessageOrKnocksOut) {
  const StageCase sc = GetParam();
  GameUnderTest g;
  enter_world_cup(g);
  press_stage(g);
  g.step();
  g.c().matchno_score = sc.match;
  g.c().banpo_score = sc.points;
  press_stage(g);
  // This has to be an ASSERT, since back() on an empty vector is undefined.
  ASSERT_EQ(g.ui().messages().size(), 1u);
  EXPECT_EQ(g.ui().messages().back(), sc.message);
  if (sc.knocked_out) {
    // A fresh game, without the high-score table in team play.
    EXPECT_EQ(g.count("wc_sign"), 0);
    EXPECT_EQ(g.count("object82"), 0);
    EXPECT_EQ(g.c().matchno_score, 1);
    EXPECT_EQ(g.first("object37")->x, 320);
    // The first press destroyed this control, so finding it again shows that the game was really
    // rebuilt.
    EXPECT_EQ(g.count("us_ser"), 1);
    EXPECT_EQ(g.ui().highscore_shows(), 0);
  } else {
    EXPECT_EQ(g.count("wc_sign"), 1);
    // The press judges the match number but leaves it as it is.
    EXPECT_EQ(g.c().matchno_score, sc.match);
  }
}

// A win adds 2 points, a tie or a loss none. At match 7, 6 points are three group wins and 8 are
// four; after the reset to 0, matches 8, 9 and 10 need 2, 4 and 6, one more win each time.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageOutcome,
    ::testing::Values(StageCase{7, 6, "You are knocked out of the world cup", true},
                      StageCase{7, 8, "You are qualified for Quarter Final", false},
                      StageCase{7, 12, "You are qualified for Quarter Final", false},
                      StageCase{8, 0, "You are knocked out of the world cup", true},
                      StageCase{8, 2, "You are qualified for Semi Final", false},
                      StageCase{9, 2, "You are knocked out of the world cup", true},
                      StageCase{9, 4, "You are qualified for Final", false},
                      StageCase{10, 4, "You are knocked out of the world cup", true},
                      StageCase{10, 6, "You are World Champion!!!", false}));

// Without a logo on the world-cup slot the loop in place_sides has nothing to run over, so neither
// side is placed. judge_stage never looks at the slot, so message, sign and point reset still
// happen.
TEST(StagePress, WithNoTeamChosenPutsNobodyOnTheSlotsButStillJudgesTheStage) {
  GameUnderTest g;
  enter_world_cup(g);
  g.rt().destroy_all(g.type("ban_lg"));
  g.c().matchno_score = 7;
  g.c().banpo_score = 8;
  press_stage(g);
  EXPECT_EQ(slot_code(g, kUsSlot), "");
  EXPECT_EQ(slot_code(g, kComSlot), "");
  ASSERT_EQ(g.ui().messages().size(), 1u);
  EXPECT_EQ(g.ui().messages().back(), "You are qualified for Quarter Final");
  EXPECT_EQ(stage_sign(g), "quarter_sign");
  EXPECT_EQ(g.c().banpo_score, 0);
}

// Each team's six opponents are the other six of its group, each met once; the quarter-final
// candidates are the other group in kit test order without its seventh team.
TEST(FixtureTables, GroupRowsMeetTheWholeGroupAndQuarterFinalRowsTheOtherGroup) {
  std::set<std::string_view> rows;
  for (const worldcup::Fixtures& f : worldcup::kGroupFixtures) {
    const int team = team_of(f.team);
    // Stops before a negative index is cast to size_t and used on kTeams.
    ASSERT_GE(team, 0) << f.team;
    rows.insert(f.team);
    const char group = kTeams[static_cast<std::size_t>(team)].group;
    // A set drops repeats, so a size of 6 proves that no opponent is listed twice.
    std::set<std::string_view> met(f.opponents.begin(), f.opponents.end());
    EXPECT_EQ(met.size(), 6u) << f.team;
    EXPECT_EQ(met.count(f.team), 0u) << f.team;
    for (std::string_view o : f.opponents) {
      ASSERT_GE(team_of(o), 0) << o;
      EXPECT_EQ(kTeams[static_cast<std::size_t>(team_of(o))].group, group) << f.team << " meets " << o;
    }
  }
  // A repeated row would make this set smaller than the team list and leave some team without
  // fixtures.
  EXPECT_EQ(rows.size(), kTeams.size());

  for (const char group : {'A', 'B'}) {
    std::vector<std::string_view> other;
    for (std::string_view code : kKitTestOrder)
      if (kTeams[static_cast<std::size_t>(team_of(code))].group != group) other.push_back(code);
    // Drops the seventh team: "uae" for group A's candidates, "sco" for group B's.
    other.pop_back();
    const auto& candidates =
        group == 'A' ? worldcup::kQuarterFinalForGroupA : worldcup::kQuarterFinalForGroupB;
    // Compared as vectors because order counts: the draw index selects a candidate by its
    // position.
    EXPECT_EQ(std::vector<std::string_view>(candidates.begin(), candidates.end()), other) << group;
  }
}

}  // namespace
}  // namespace game::testing
