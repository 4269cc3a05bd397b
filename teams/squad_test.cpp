// The squad's name plates: names after a match start, swaps by the pick markers, locking, and the
// eleven going onto the batting card and back.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "teams/test_fixture.h"

namespace game::testing {
namespace {

rt::SpriteId plate_image(GameUnderTest& g, const std::string& code, int n) {
  return g.rt().sprite(std::string(kTeams[static_cast<std::size_t>(team_index(code))].plate_prefix) +
                       std::to_string(n));
}

// The user's plate of a slot (the one that did not start on the computer's card) and the computer's.
rt::Instance* user_plate(GameUnderTest& g, int n) {
  for (rt::Instance* p : g.rt().all(g.type("pl_" + std::to_string(n))))
    if (p->xstart != 1640) return p;
  return nullptr;
}
rt::Instance* computer_plate(GameUnderTest& g, int n) {
  for (rt::Instance* p : g.rt().all(g.type("pl_" + std::to_string(n))))
    if (p->xstart == 1640) return p;
  return nullptr;
}

std::vector<rt::Instance*> all_plates(GameUnderTest& g) {
  std::vector<rt::Instance*> out;
  for (int n = 1; n <= kSquadSize; ++n)
    for (rt::Instance* p : g.rt().all(g.type("pl_" + std::to_string(n)))) out.push_back(p);
  return out;
}

bool locked(GameUnderTest& g, const rt::Instance& plate) { return plate.mask == g.rt().sprite("nothing"); }

TEST(SquadNames, EachPlateNamesItsSlotsPlayerForFiveFramesFromTheMatchStart) {
  GameUnderTest g;
  enter_team_match(g, "sri", "zim");
  start_match(g);  // the press frame refreshes the names already
  for (int n = 1; n <= kSquadSize; ++n) {
    EXPECT_EQ(user_plate(g, n)->sprite, plate_image(g, "sri", n)) << "user plate " << n;
    if (n <= kElevenSize) {
      EXPECT_EQ(computer_plate(g, n)->sprite, plate_image(g, "zim", n)) << "computer plate " << n;
    }
  }
  // Later frames follow the header's team while the refresh lasts: four more frames, then none.
  const char* teams[] = {"aus", "ban", "ind", "eng", "new", "afg"};
  for (int k = 1; k <= 6; ++k) {
    const rt::SpriteId header = g.rt().sprite(std::string(teams[k - 1]) + "_n");
    g.rt().for_each(g.type("teambat"), [header](rt::Instance& h) { h.show(header, 0, 1); });
    const rt::SpriteId before = user_plate(g, 1)->sprite;
    g.step();
    const bool refreshing = k <= 4;
    EXPECT_EQ(user_plate(g, 1)->sprite, refreshing ? plate_image(g, teams[k - 1], 1) : before) << "frame " << k;
    EXPECT_EQ(g.count("object152"), refreshing ? 1 : 0) << "frame " << k;
  }
}

// While the refresh window is not exactly one, or the header names no team, plates keep their look.
TEST(SquadNames, NoRefreshWithTwoWindowsOrAHeaderWithoutATeam) {
  for (const bool two_windows : {true, false}) {
    GameUnderTest g;
    enter_team_match(g, "pak", "ire");
    start_match(g);
    g.step(6);
    const rt::SpriteId header = two_windows ? g.rt().sprite("aus_n") : g.rt().sprite("sn_aus");
    g.rt().for_each(g.type("teambat"), [header](rt::Instance& h) { h.show(header, 0, 1); });
    g.rt().create("object152", 0, 0);
    if (two_windows) g.rt().create("object152", 0, 0);
    g.step(2);
    for (int n = 1; n <= kSquadSize; ++n)
      EXPECT_EQ(user_plate(g, n)->sprite, plate_image(g, "pak", n)) << n << (two_windows ? " two" : " none");
  }
}

struct SwapCase {
  const char* what;
  std::vector<int> taps;  // squad rows tapped in consecutive frames; 0 lets the swap finish
  std::vector<std::pair<int, int>> swapped;  // rows whose plates have changed places
  int first_pick;  // the row left as the first pick, 0 for none
};

void PrintTo(const SwapCase& tc, std::ostream* os) { *os << tc.what; }

const SwapCase kSwaps[] = {
    {"within the eleven", {2, 5}, {{2, 5}}, 0},
    {"the other way round", {5, 2}, {{2, 5}}, 0},
    {"a reserve into the eleven", {3, 12}, {{3, 12}}, 0},
    {"within the reserves", {13, 15}, {{13, 15}}, 0},
    {"the same marker twice", {4, 4}, {}, 4},
    {"a third tap during the swap", {1, 2, 3}, {{1, 2}}, 0},
    {"a new swap after the first", {1, 2, 3, 0, 3, 4}, {{1, 2}, {3, 4}}, 0},
    {"the eleven's last row with the last reserve", {11, 15}, {{11, 15}}, 0},
};

class Swaps : public ::testing::TestWithParam<SwapCase> {};

TEST_P(Swaps, ExchangeThePlatesOfTwoTappedRows) {
  const SwapCase& tc = GetParam();
  GameUnderTest g;
  enter_team_match(g, "eng", "aus");
  start_match(g);
  g.step();
  for (int row : tc.taps) {
    if (row == 0) g.step(3);
    else tap_squad_row(g, row);
  }
  g.step(3);
  std::vector<int> expected(16);
  for (int row = 1; row <= 15; ++row) expected[static_cast<std::size_t>(row)] = row;
  for (auto [a, b] : tc.swapped) std::swap(expected[static_cast<std::size_t>(a)], expected[static_cast<std::size_t>(b)]);
  for (int row = 1; row <= 15; ++row)
    EXPECT_EQ(plate_in_squad_row(g, row), expected[static_cast<std::size_t>(row)]) << "row " << row;
  EXPECT_EQ(g.count("sel_plryel"), tc.first_pick ? 1 : 0);
  EXPECT_EQ(g.count("sel_plrred"), 0);
  EXPECT_EQ(g.count("sel_plr"), tc.first_pick ? 14 : 15);
  if (tc.first_pick) {
    EXPECT_EQ(g.first("sel_plryel")->y, 220 + 25.0 * (tc.first_pick - 1));
  }
  // Each swapped plate keeps the name it shows.
  for (int row = 1; row <= 15; ++row) {
    const int n = plate_in_squad_row(g, row);
    EXPECT_EQ(user_plate(g, n)->sprite, plate_image(g, "eng", n));
  }
  for (rt::Instance* p : all_plates(g)) EXPECT_TRUE(locked(g, *p));
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, Swaps, ::testing::ValuesIn(kSwaps),
                         [](const ::testing::TestParamInfo<SwapCase>& param_info) {
                           std::string name = param_info.param.what;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(SquadLocks, SecondPickUnlocksAllButTheSwappedPairThenAllLockAgain) {
  GameUnderTest g;
  enter_team_match(g, "ban", "eng");
  start_match(g);
  g.step();
  for (rt::Instance* p : all_plates(g)) EXPECT_TRUE(locked(g, *p)) << "after the match start";
  tap_squad_row(g, 2);
  for (rt::Instance* p : all_plates(g)) EXPECT_TRUE(locked(g, *p)) << "after the first pick";
  tap_squad_row(g, 6);
  rt::Instance* moved_a = user_plate(g, 2);
  rt::Instance* moved_b = user_plate(g, 6);
  for (rt::Instance* p : all_plates(g))
    EXPECT_EQ(locked(g, *p), p == moved_a || p == moved_b) << "during the swap";
  g.step(2);
  for (rt::Instance* p : all_plates(g)) EXPECT_TRUE(locked(g, *p)) << "after the swap";
  EXPECT_EQ(g.count("sel_plr"), 15);
}

TEST(SquadSweep, TheElevenGoOntoTheCardRowForRowAndComeBack) {
  GameUnderTest g;
  enter_team_match(g, "ban", "eng");
  start_match(g);
  g.step();
  tap_squad_row(g, 3);
  tap_squad_row(g, 12);
  g.step(3);
  tap_squad_row(g, 7);  // a first pick left standing when the plates become touchable
  g.step();
  toss_user_bats_and_done(g);
  g.step();
  // Squad row k of the eleven lies beside card row k; the reserves and the computer stay.
  const int eleven_rows[] = {1, 2, 12, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int k = 1; k <= kElevenSize; ++k) {
    rt::Instance* p = user_plate(g, eleven_rows[k - 1]);
    EXPECT_EQ(p->x, 1320) << "card row " << k;
    EXPECT_EQ(p->y, 195 + 25.0 * (k - 1)) << "card row " << k;
    EXPECT_FALSE(locked(g, *p));
    EXPECT_EQ(computer_plate(g, k)->x, 1640);
  }
  EXPECT_EQ(user_plate(g, 3)->x, 2920);
  EXPECT_EQ(user_plate(g, 3)->y, 220);
  for (int n = 13; n <= 15; ++n) EXPECT_EQ(user_plate(g, n)->x, 2920);

  // At the match end the sweeper comes back for them.
  g.rt().destroy_all(g.type("eleven"));
  g.rt().create("elevenback", 1320, 195);
  g.step();
  for (int row = 1; row <= 15; ++row)
    EXPECT_EQ(plate_in_squad_row(g, row), row == 3 ? 12 : row == 12 ? 3 : row) << "squad row " << row;
  for (int k = 1; k <= kElevenSize; ++k) EXPECT_EQ(computer_plate(g, k)->x, 1640);
}

}  // namespace
}  // namespace game::testing
