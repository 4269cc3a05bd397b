// The knock-out draw list: the rows at start-up, the climbing cursor and its wrap, taps that take a
// row out and the rows above falling into the gap, draws by the stopped cursor over a gap, above a
// shrunk list and at the top mark, the markers of the user's and the opponent's rows, the draw
// index and the falling read-out.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "worldcup/test_fixture.h"

namespace game::testing {
namespace {

constexpr double kWrapY = 895, kStep = 11;

// The menu camera over the list below the team-choice screen, and back up to the screens.
void look_at_list(GameUnderTest& g) {
  show_menu_view(g.rt());
  rt::Instance* anchor = g.first("object37");
  anchor->x = 960;
  anchor->y = 840;
  g.step();
}
void look_at_screens(GameUnderTest& g) { g.first("object37")->y = 300; }

rt::Instance* row_of(GameUnderTest& g, std::string_view team) {
  for (rt::Instance* row : g.rt().all(g.type("pos")))
    for (const worldcup::DrawRow& d : worldcup::kDrawList)
      if (d.team == team && row->sprite == g.rt().sprite(std::string(d.short_name))) return row;
  return nullptr;
}

void tap_row(GameUnderTest& g, std::string_view team) {
  rt::Instance* row = row_of(g, team);
  ASSERT_NE(row, nullptr) << team;
  g.click(row->x, row->y);
}

// The cursor put over the k-th place from the bottom, held there for a while.
void hold_cursor_at(GameUnderTest& g, int place) {
  rt::Instance* c = cursor(g);
  c->y = kWrapY - kStep * place;
  c->timers[0] = 500;
}

// Into the world cup with a team that has no row, past the first stage press.
void world_cup_without_own_row(GameUnderTest& g) {
  enter_world_cup(g);
  pick_world_cup_team(g, "ire");
  press_stage(g);
  g.step();
}

TEST(DrawList, StartsWithNineRowsThatRestWhileTheCursorClimbsAndWraps) {
  GameUnderTest g;
  const std::vector<rt::Instance*> rows = g.rt().all(g.type("pos"));
  ASSERT_EQ(rows.size(), worldcup::kDrawList.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k]->x, 950);
    EXPECT_EQ(rows[k]->y, worldcup::kDrawList[k].y);
    EXPECT_EQ(rows[k]->sprite, g.rt().sprite(std::string(worldcup::kDrawList[k].short_name)));
  }
  rt::Instance* c = g.first("pos_red");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->y, kWrapY);
  g.step(9);
  EXPECT_EQ(c->y, kWrapY);
  for (int n = 1; n <= 20; ++n) {
    g.step(n == 1 ? 1 : 10);
    EXPECT_EQ(c->y, kWrapY - kStep * (n % 9)) << "step " << n;
    // Over the list the cursor touches exactly one row, the n-th from the bottom.
    int touched = 0;
    for (rt::Instance* row : rows) touched += g.rt().overlaps(*c, *row) ? 1 : 0;
    EXPECT_EQ(touched, 1) << "step " << n;
  }
  for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k]->y, worldcup::kDrawList[k].y);
  EXPECT_EQ(list_teams(g), (std::vector<std::string>{"ban", "wes", "sou", "pak", "aus", "sri", "ind", "eng", "new"}));
}

TEST(DrawList, ATappedRowLeavesAndTheRowsAboveFallOnePixelAFrameOntoTheRowBelow) {
  GameUnderTest g;
  look_at_list(g);
  rt::Instance* aus = row_of(g, "aus");
  rt::Instance* sri = row_of(g, "sri");
  tap_row(g, "pak");
  EXPECT_EQ(row_of(g, "pak"), nullptr);
  EXPECT_EQ(aus->y, 846);
  g.step(4);
  EXPECT_EQ(aus->y, 850);
  EXPECT_EQ(sri->y, 839);
  g.snapshot("worldcup_draw_list");
  g.step(6);
  EXPECT_EQ(aus->y, 856);  // resting on sou
  g.step(20);
  EXPECT_EQ(aus->y, 856);
  EXPECT_EQ(sri->y, 845);
  EXPECT_EQ(list_teams(g), (std::vector<std::string>{"ban", "wes", "sou", "aus", "sri", "ind", "eng", "new"}));
}

TEST(DrawList, TheUsersRowLeavesWithItsMarkerAndAMarkerWithoutARowStaysToTheMatchStart) {
  {
    GameUnderTest g;
    enter_world_cup(g);  // ban on the world-cup slot
    EXPECT_EQ(g.count("pos_user"), 1);
    press_stage(g);
    g.step(15);
    EXPECT_EQ(g.count("pos_user"), 0);
    EXPECT_EQ(list_teams(g), (std::vector<std::string>{"wes", "sou", "pak", "aus", "sri", "ind", "eng", "new"}));
    EXPECT_EQ(row_of(g, "wes")->y, 889);
  }
  {
    GameUnderTest g;
    world_cup_without_own_row(g);
    g.step(15);
    EXPECT_EQ(g.count("pos_user"), 1);
    EXPECT_EQ(list_teams(g).size(), 9u);
    press(g, "lets_play2");
    g.step();
    EXPECT_EQ(g.count("pos_user"), 0);
  }
}

// The semi final's cursor, stopped over a gap in the list, draws the row that falls into it; until
// then the last opponent keeps his slot.
TEST(DrawList, TheCursorStoppedOverAGapDrawsTheRowThatFallsIntoIt) {
  GameUnderTest g;
  world_cup_without_own_row(g);
  const std::string last_opponent = slot_code(g, kComSlot);
  g.c().matchno_score = 8;
  g.c().banpo_score = 2;
  show_menu_screen(g.rt(), 5);
  g.step();
  g.rt().destroy(*row_of(g, "sri"));  // taken out just before the press
  hold_cursor_at(g, 5);               // where sri's row stood
  press(g, "menu_wcplay");
  EXPECT_EQ(g.ui().messages().back(), "You are qualified for Semi Final");
  EXPECT_EQ(g.count("pos_teamsel"), 1);
  EXPECT_EQ(slot_code(g, kComSlot), last_opponent);
  int frames = 0;
  while (slot_code(g, kComSlot) == last_opponent && frames < 30) {
    g.step();
    ++frames;
  }
  EXPECT_EQ(slot_code(g, kComSlot), "ind");
  EXPECT_GT(frames, 0);
  EXPECT_EQ(g.count("pos_teamsel"), 0);
  EXPECT_EQ(g.count("pos_red"), 1);
  EXPECT_EQ(cursor(g)->timers[0], 10);  // climbing again from where it stopped
  EXPECT_EQ(row_of(g, "ind"), nullptr);
}

TEST(DrawList, ACursorStoppedAboveAShrunkListDrawsNobodyAndTheFinalKeepsTheOpponent) {
  GameUnderTest g;
  world_cup_without_own_row(g);
  const std::string first_opponent = slot_code(g, kComSlot);
  look_at_list(g);
  for (const char* team : {"new", "eng", "ind"}) tap_row(g, team);
  look_at_screens(g);
  hold_cursor_at(g, 7);
  g.c().matchno_score = 8;
  g.c().banpo_score = 2;
  press_stage(g);
  g.step(40);
  EXPECT_EQ(slot_code(g, kComSlot), first_opponent);
  EXPECT_EQ(g.count("pos_teamsel"), 1);
  // The semi final's marker took out the row of the team on the computer's slot (wes, here the
  // first group opponent); the cursor above the rest draws nobody.
  EXPECT_EQ(list_teams(g), (std::vector<std::string>{"ban", "sou", "pak", "aus", "sri"}));

  g.c().matchno_score = 9;
  g.c().banpo_score = 4;
  press_stage(g);
  g.step(20);
  EXPECT_EQ(g.ui().messages().back(), "You are qualified for Final");
  EXPECT_EQ(slot_code(g, kComSlot), first_opponent);
  EXPECT_EQ(g.count("pos_teamsel"), 1);
}

TEST(DrawList, ACursorStoppedAsItReachesTheTopJumpsToTheBottomAndDrawsTheBottomRow) {
  GameUnderTest g;
  world_cup_without_own_row(g);
  g.c().matchno_score = 8;
  g.c().banpo_score = 2;
  show_menu_screen(g.rt(), 5);
  g.step();
  rt::Instance* c = cursor(g);
  c->y = kWrapY - kStep * 8;  // over the top row
  c->timers[0] = 1;           // it steps up onto the top mark in the frame of the press
  press(g, "menu_wcplay");
  g.step();
  EXPECT_EQ(slot_code(g, kComSlot), "ban");
  EXPECT_EQ(row_of(g, "ban"), nullptr);
  EXPECT_NE(row_of(g, "new"), nullptr) << "the top row under the cursor's last place stays";
  EXPECT_EQ(cursor(g)->y, kWrapY);
}

// A saved world cup comes back with its stage, its list and the rows' contact boxes, so that a gap
// made after loading still closes.
TEST(DrawList, ASavedWorldCupLoadsWithItsStageAndAListThatStillFalls) {
  GameUnderTest g;
  world_cup_without_own_row(g);
  g.c().matchno_score = 7;
  g.c().banpo_score = 8;
  hold_draw_index(g, 0);  // ban: its row leaves
  press_stage(g);
  g.step(15);
  ASSERT_EQ(g.rt().save_game(), "");
  const std::vector<std::string> saved_list = list_teams(g);
  look_at_list(g);
  tap_row(g, "new");
  g.c().banpo_score = 0;
  ASSERT_EQ(g.rt().load_game(), "");
  g.step();
  EXPECT_EQ(stage_sign(g), "quarter_sign");
  EXPECT_EQ(list_teams(g), saved_list);
  EXPECT_EQ(slot_code(g, kComSlot), "ban");
  look_at_list(g);
  rt::Instance* sri = row_of(g, "sri");
  const double sri_y = sri->y;
  tap_row(g, "aus");
  g.step(15);
  EXPECT_EQ(sri->y, sri_y + kStep);
}

TEST(DrawIndex, IsZeroForFiveFramesThenAnyWholeNumberFromZeroToFive) {
  GameUnderTest g;
  for (int f = 0; f < 5; ++f) {
    g.step();
    EXPECT_EQ(g.c().random_score, 0) << "frame " << f + 1;
  }
  std::set<double> seen;
  for (int f = 0; f < 300; ++f) {
    g.step();
    const double v = g.c().random_score;
    EXPECT_TRUE(v >= 0 && v <= 5 && v == static_cast<int>(v)) << v;
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(ReadOuts, TheFallingFigureRestsOnTheFloorAndTheCaptionKeepsThePoints) {
  GameUnderTest g;
  g.step(80);
  EXPECT_EQ(g.c().uyt_score, 889);  // resting on the shelf under the list
  g.step(10);
  EXPECT_EQ(g.c().uyt_score, 889);
  g.c().banpo_score = 4;
  g.step();
  // The read-outs draw before the scoreboard, so the window caption still shows the points.
  EXPECT_EQ(g.ui().window_caption(), "score: 4");
  look_at_list(g);
  g.snapshot("worldcup_draw_board");
}

}  // namespace
}  // namespace game::testing
