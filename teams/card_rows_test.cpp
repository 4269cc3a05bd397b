// The batting card's rows under the strike markers, the hand-over of the strike, and the striker's
// rating and hand read from the plate in his row.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "delivery/routines.h"
#include "teams/test_fixture.h"

namespace game::testing {
namespace {

// The type name of the card row k (1..11).
std::string row_type(GameUnderTest& g, int k) {
  for (const char* t : {"scrplr", "sel_str", "sel_strno"})
    for (rt::Instance* r : g.rt().all(g.type(t)))
      if (r->y == 195 + 25.0 * (k - 1)) return t;
  return "none";
}

rt::Instance* row(GameUnderTest& g, int k) {
  for (const char* t : {"scrplr", "sel_str", "sel_strno"})
    for (rt::Instance* r : g.rt().all(g.type(t)))
      if (r->y == 195 + 25.0 * (k - 1)) return r;
  return nullptr;
}

// A team match up to the scoreboard with the user batting first, after the given swaps on the squad
// screen (pairs of squad rows).
void play_to_card(GameUnderTest& g, const std::string& us, const std::string& com,
                  const std::vector<std::pair<int, int>>& swaps = {}) {
  enter_team_match(g, us, com);
  start_match(g);
  g.step();
  for (auto [a, b] : swaps) {
    tap_squad_row(g, a);
    tap_squad_row(g, b);
    g.step(3);
  }
  toss_user_bats_and_done(g);
  g.step();
}

std::pair<double, double> profile(GameUnderTest& g) { return {g.c().plrbat_score, g.c().plrstl_score}; }

struct ProfileCase {
  const char* team;
  std::vector<std::pair<int, int>> swaps;
  double rating, hand;
};

void PrintTo(const ProfileCase& tc, std::ostream* os) { *os << tc.team << " with " << tc.swaps.size() << " swaps"; }

const ProfileCase kProfiles[] = {
    {"new", {}, 10, 1},
    {"sri", {}, 6, 2},
    {"sou", {{1, 2}}, 10, 1},
    {"sri", {{1, 3}}, 10, 2},
    {"ban", {{1, 9}}, 1, 2},
    {"uae", {{1, 15}}, 1, 1},
    {"ban", {{13, 1}}, 1, 1},  // a reserve opening takes his own rating, not slot 1's
    {"zim", {{1, 11}, {11, 4}}, 4, 1},
};

class OpenerProfile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(OpenerProfile, IsThatOfThePlateInTheFirstRow) {
  const ProfileCase& tc = GetParam();
  GameUnderTest g;
  play_to_card(g, tc.team, tc.team == std::string("eng") ? "aus" : "eng", tc.swaps);
  EXPECT_EQ(row_type(g, 1), "sel_str");
  EXPECT_EQ(row_type(g, 2), "sel_strno");
  EXPECT_EQ(g.count("non_strike"), 0);
  EXPECT_EQ(profile(g), std::make_pair(tc.rating, tc.hand));
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, OpenerProfile, ::testing::ValuesIn(kProfiles));

TEST(StrikerProfile, StaysZeroUntilThePlatesReachTheCard) {
  GameUnderTest g;
  enter_team_match(g, "new", "eng");
  start_match(g);
  g.step();
  toss_user_bats(g);
  g.step(3);
  EXPECT_EQ(row_type(g, 1), "sel_str");
  EXPECT_EQ(profile(g), std::make_pair(0.0, 0.0));
}

TEST(StrikerProfile, FollowsTheTeamOnTheUsersSlotAndHoldsWithoutOne) {
  GameUnderTest g;
  play_to_card(g, "sri", "eng");
  ASSERT_EQ(profile(g), std::make_pair(6.0, 2.0));
  rt::Instance* logo = g.rt().instance_at(g.type("sri_lg"), kUsSlot.x, kUsSlot.y);
  g.rt().change_type(*logo, g.type("new_lg"));
  g.step();
  EXPECT_EQ(profile(g), std::make_pair(10.0, 1.0));
  clear_slot(g, kUsSlot);
  g.step(2);
  EXPECT_EQ(profile(g), std::make_pair(10.0, 1.0));
}

// sri's slots: 1 is 6/2, 2 is 9/1, 3 is 10/2.
TEST(StrikeHandOver, TheNonStrikersRowTakesTheStrikeWithinTenFrames) {
  GameUnderTest g;
  play_to_card(g, "sri", "eng");
  change_strike(g.rt());
  g.step(11);
  EXPECT_EQ(row_type(g, 1), "sel_strno");
  EXPECT_EQ(row_type(g, 2), "sel_str");
  EXPECT_EQ(profile(g), std::make_pair(9.0, 1.0));
  // And back again.
  change_strike(g.rt());
  g.step(11);
  EXPECT_EQ(row_type(g, 1), "sel_str");
  EXPECT_EQ(row_type(g, 2), "sel_strno");
  EXPECT_EQ(profile(g), std::make_pair(6.0, 2.0));
}

// When the strike moves in the very frame in which the old striker's row looks for a partner, both
// striker's rows look again together ten frames later; the row beside the marker must keep it.
TEST(StrikeHandOver, EndsBesideTheMarkerWhenBothRowsLookInTheSameFrame) {
  for (const bool back_to_row_1 : {false, true}) {
    GameUnderTest g;
    play_to_card(g, "sri", "eng");
    if (back_to_row_1) {
      change_strike(g.rt());
      g.step(11);
    }
    const int old_row = back_to_row_1 ? 2 : 1, new_row = back_to_row_1 ? 1 : 2;
    ASSERT_EQ(row_type(g, old_row), "sel_str");
    for (int i = 0; i < 12 && row(g, old_row)->timers[0] != 1; ++i) g.step();
    ASSERT_EQ(row(g, old_row)->timers[0], 1);
    change_strike(g.rt());
    g.step(25);
    EXPECT_EQ(row_type(g, new_row), "sel_str") << "back to row 1: " << back_to_row_1;
    EXPECT_EQ(row_type(g, old_row), "sel_strno") << "back to row 1: " << back_to_row_1;
    EXPECT_EQ(g.count("sel_str"), 1);
    EXPECT_EQ(profile(g), back_to_row_1 ? std::make_pair(6.0, 2.0) : std::make_pair(9.0, 1.0));
  }
}

TEST(NextBatsman, TheRowBelowBothBatsmenTakesTheStrike) {
  GameUnderTest g;
  play_to_card(g, "sri", "eng");
  call_next_batsman(g.rt());
  g.step(2);
  EXPECT_EQ(row_type(g, 1), "scrplr");
  EXPECT_EQ(row_type(g, 2), "sel_strno");
  EXPECT_EQ(row_type(g, 3), "sel_str");
  EXPECT_EQ(profile(g), std::make_pair(10.0, 2.0));
  g.step(30);
  EXPECT_EQ(row_type(g, 3), "sel_str");
  EXPECT_EQ(row_type(g, 2), "sel_strno");
}

TEST(CardRows, AStrikeMarkerBesideAPlainRowLeavesItPlainWhileAStrikerStands) {
  GameUnderTest g;
  play_to_card(g, "sri", "eng");
  rt::Instance* strike = g.first("strike");
  strike->jump_to(1300, 195 + 25.0 * 4);
  g.step(25);
  EXPECT_EQ(row_type(g, 5), "scrplr");
  EXPECT_EQ(row_type(g, 1), "sel_str");
  EXPECT_EQ(row_type(g, 2), "sel_strno");
  EXPECT_EQ(g.count("sel_str"), 1);
}

}  // namespace
}  // namespace game::testing
