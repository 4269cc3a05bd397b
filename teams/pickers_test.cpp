// The pickers step a slot's logo along the ring, passing over a team held anywhere in the scene;
// the labels under the two match slots follow.
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "teams/test_fixture.h"

namespace game::testing {
namespace {

struct Logo {
  const char* code;
  Point slot;
};

struct PickerCase {
  const char* what;
  std::vector<Logo> logos;
  const char* picker;
  int presses;
  const char* us;   // teams on us_slot afterwards, kit test order, '+' between
  const char* com;
  const char* wc;
};

const PickerCase kCases[] = {
    {"next skips nothing", {{"aus", kUsSlot}, {"eng", kComSlot}}, "us_ser", 1, "ban", "eng", ""},
    {"second press skips the held eng", {{"aus", kUsSlot}, {"eng", kComSlot}}, "us_ser", 2, "ind", "eng", ""},
    {"next skips the held neighbour", {{"aus", kUsSlot}, {"ban", kComSlot}}, "us_ser", 1, "eng", "ban", ""},
    {"previous wraps to zim", {{"afg", kUsSlot}, {"ind", kComSlot}}, "us_sel", 1, "zim", "ind", ""},
    {"previous wraps and skips zim", {{"afg", kUsSlot}, {"zim", kComSlot}}, "us_sel", 1, "wes", "zim", ""},
    {"next wraps and skips afg", {{"zim", kUsSlot}, {"afg", kComSlot}}, "us_ser", 1, "aus", "afg", ""},
    {"next skips zim and wraps", {{"wes", kUsSlot}, {"zim", kComSlot}}, "us_ser", 1, "afg", "zim", ""},
    {"next skips ind", {{"eng", kUsSlot}, {"ind", kComSlot}}, "us_ser", 1, "ire", "ind", ""},
    {"previous skips new", {{"pak", kUsSlot}, {"new", kComSlot}}, "us_sel", 1, "ire", "new", ""},
    {"computer's picker skips the user's team", {{"eng", kUsSlot}, {"ban", kComSlot}}, "com_ser", 1, "eng", "ind", ""},
    {"computer's previous picker", {{"ind", kUsSlot}, {"ire", kComSlot}}, "com_sel", 1, "ind", "eng", ""},
    {"a logo on the world-cup slot counts", {{"ban", kWcSlot}, {"aus", kUsSlot}}, "us_ser", 1, "eng", "", "ban"},
    {"world-cup picker skips a match slot's team", {{"ban", kWcSlot}, {"eng", kComSlot}}, "wc_ser", 1, "", "eng", "ind"},
    {"no-team logo, next", {{"lg", kUsSlot}}, "us_ser", 1, "ban", "", ""},
    {"no-team logo, next with ban held", {{"lg", kUsSlot}, {"ban", kComSlot}}, "us_ser", 1, "eng", "ban", ""},
    {"no-team logo, previous", {{"lg", kUsSlot}}, "us_sel", 1, "zim", "", ""},
    {"no-team logo, previous with zim held", {{"lg", kUsSlot}, {"zim", kComSlot}}, "us_sel", 1, "wes", "zim", ""},
    {"an empty slot stays empty", {{"aus", kComSlot}}, "us_ser", 1, "", "aus", ""},
    // Two logos on one slot step in the press's own order, each skip test seeing the last change.
    {"two logos step once each", {{"aus", kUsSlot}, {"ban", kUsSlot}}, "us_ser", 1, "ind+eng", "", ""},
    {"two logos step once each, backward", {{"aus", kUsSlot}, {"ban", kUsSlot}}, "us_sel", 1, "aus+afg", "", ""},
};

void PrintTo(const PickerCase& tc, std::ostream* os) { *os << tc.what; }

int screen_of(const std::string& picker) { return picker.rfind("wc_", 0) == 0 ? 5 : 1; }

class Pickers : public ::testing::TestWithParam<PickerCase> {};

TEST_P(Pickers, StepTheSlotAlongTheRing) {
  const PickerCase& tc = GetParam();
  GameUnderTest g;
  g.step(2);
  g.put_sides("", "");  // each case starts from its own logos only
  if (g.count("wc_ser") == 0) {
    g.rt().create("wc_ser", 3425, 310);
    g.rt().create("wc_sel", 3275, 310);
  }
  for (const Logo& l : tc.logos) put_logo(g, l.code, l.slot);
  show_screen(g, screen_of(tc.picker));
  for (int i = 0; i < tc.presses; ++i) {
    press_type(g, tc.picker);
    g.step();
  }
  EXPECT_EQ(slot_teams(g, kUsSlot), tc.us);
  EXPECT_EQ(slot_teams(g, kComSlot), tc.com);
  EXPECT_EQ(slot_teams(g, kWcSlot), tc.wc);

  // The label under each match slot names the team now on it (with two logos on a slot, whichever
  // labels last wins, so only single logos are checked).
  const struct { Point slot; const char* label; } labels[] = {{kUsSlot, "us_tn"}, {kComSlot, "com_tn"}};
  for (const auto& l : labels) {
    const std::vector<int> teams = teams_on_slot(g.rt(), l.slot);
    if (teams.size() != 1) continue;
    const std::optional<int> team = teams.front();
    EXPECT_EQ(g.first(l.label)->sprite,
              g.rt().sprite(std::string(kTeams[static_cast<std::size_t>(*team)].name_image)))
        << l.label;
  }
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, Pickers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PickerCase>& param_info) {
                           std::string name = param_info.param.what;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// With only the world-cup logo in the scene its pickers visit every team once, in ring order.
TEST(WorldCupPickers, FourteenPressesVisitTheWholeRing) {
  for (const bool forward : {true, false}) {
    GameUnderTest g;
    g.step(2);
    g.put_sides("", "");
    g.rt().create("wc_ser", 3425, 310);
    g.rt().create("wc_sel", 3275, 310);
    put_logo(g, "ban", kWcSlot);
    show_screen(g, 5);
    std::vector<std::string> seen;
    for (int i = 0; i < 14; ++i) {
      press_type(g, forward ? "wc_ser" : "wc_sel");
      seen.push_back(slot_teams(g, kWcSlot));
    }
    std::vector<std::string> ring;
    const int ban = 2;  // ban's place on the ring
    for (int i = 1; i <= 14; ++i) {
      const int k = ((ban + (forward ? i : -i)) % 14 + 14) % 14;
      ring.emplace_back(kTeamCycleCodes[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(seen, ring) << (forward ? "forward" : "backward");
    EXPECT_EQ(seen.back(), "ban");
  }
}

// A label whose slot loses its logo keeps the last name it showed; a logo off both match slots
// labels nothing.
TEST(SlotLabels, KeepTheLastNameAndIgnoreTheWorldCupSlot) {
  GameUnderTest g;
  g.step(2);
  put_logo(g, "sri", kUsSlot);
  g.step();
  const rt::SpriteId sri = g.rt().sprite("sri_n");
  EXPECT_EQ(g.first("us_tn")->sprite, sri);
  clear_slot(g, kUsSlot);
  put_logo(g, "pak", kWcSlot);
  g.step(3);
  EXPECT_EQ(g.first("us_tn")->sprite, sri);
  EXPECT_NE(g.first("com_tn")->sprite, g.rt().sprite("pak_n"));
}

}  // namespace
}  // namespace game::testing
