// Shared steps of the world-cup tests: enter the world cup, pick a team on its slot, press the
// stage button, read the slots and the draw list, and play a world-cup match to a chosen result by
// setting the innings' counters the way the deliveries and the dice would.
#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "core/slots.h"
#include "core/team_list.h"
#include "testing/match_steps.h"
#include "worldcup/tables.h"

namespace game::testing {

inline constexpr double kListTopY = 780;  // the top mark over the list

// The code of the team on a slot, or "" for none.
inline std::string slot_code(GameUnderTest& g, Point slot) {
  const std::optional<int> team = find_slot_team(g.rt(), slot);
  return team ? std::string(kTeams[static_cast<std::size_t>(*team)].code) : std::string();
}

inline int team_of(std::string_view code) { return team_index(code); }

// The main menu's world-cup entry, held for one frame.
inline void enter_world_cup(GameUnderTest& g) { enter(g, "menu_wc"); }

// Steps the world-cup slot with its next-picker until it holds the team.
inline void pick_world_cup_team(GameUnderTest& g, std::string_view code) {
  for (int i = 0; i < 15 && slot_code(g, kWcSlot) != code; ++i) {
    press(g, "wc_ser");
    g.step();
  }
  ASSERT_EQ(slot_code(g, kWcSlot), code);
}

// The world-cup screen's play button, pressed with the world-cup screen shown.
inline void press_stage(GameUnderTest& g) { press_on_screen(g, 5, "menu_wcplay"); }

// The stage sign's type name, or "none".
inline std::string stage_sign(GameUnderTest& g) {
  for (const char* sign : {"group_sign", "quarter_sign", "semi_sign", "final_sign"})
    if (rt::Instance* s = g.first(sign)) {
      EXPECT_EQ(s->x, kStageSign.x);
      EXPECT_EQ(s->y, kStageSign.y);
      return sign;
    }
  return "none";
}

// The teams of the draw list's rows, bottom first.
inline std::vector<std::string> list_teams(GameUnderTest& g) {
  std::vector<std::pair<double, std::string>> rows;
  for (rt::Instance* row : g.rt().all(g.type("pos")))
    for (const worldcup::DrawRow& d : worldcup::kDrawList)
      if (row->sprite == g.rt().sprite(std::string(d.short_name))) rows.emplace_back(row->y, d.team);
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.second);
  return out;
}

inline rt::Instance* cursor(GameUnderTest& g) {
  if (rt::Instance* c = g.first("pos_red")) return c;
  return g.first("pos_teamsel");
}

// Steps until the climbing cursor stands over a row with a few frames left before its next step:
// a stage press in the next two frames then stops it there.
inline void wait_for_cursor_over_a_row(GameUnderTest& g) {
  for (int i = 0; i < 200; ++i) {
    rt::Instance* c = g.first("pos_red");
    ASSERT_NE(c, nullptr);
    bool over = false;
    for (rt::Instance* row : g.rt().all(g.type("pos"))) over = over || g.rt().overlaps(*c, *row);
    if (over && c->timers[0] > 3) return;
    g.step();
  }
  FAIL() << "the cursor never stood over a row";
}

// Keeps the quarter-final draw index where a test puts it.
inline void hold_draw_index(GameUnderTest& g, double index) {
  g.first("obj_random")->timers[0] = 0;
  g.c().random_score = index;
}

enum class Result { Win, Loss, Tie };

// From the team choice (after a stage press) through the match start, the toss and the two
// innings to the match end back on the world-cup screen. The computer bats first and makes 50.
inline void play_world_cup_match(GameUnderTest& g, Result result) {
  ASSERT_EQ(g.first("object37")->x, 960) << "not on the team choice";
  press(g, "lets_play2");
  g.step();
  toss(g, 1);
  done(g);
  ASSERT_EQ(button_state(g), "menu_autoplay");
  g.c().opsc_score = 50;
  g.c().opov_score = g.c().ovsel_score;
  g.step();
  ASSERT_EQ(button_state(g), "menu_play");
  g.c().score_health = result == Result::Win ? 54 : result == Result::Tie ? 50 : 31;
  if (result != Result::Win) g.c().over_health = g.c().ovsel_score;
  g.step();
  ASSERT_EQ(button_state(g), "menu_endplay");
  rt::Instance* b = action_button(g);
  g.click(b->x, b->y);
  g.step(6);
  ASSERT_EQ(g.first("object37")->x, 3520) << "the match end goes back to the world-cup screen";
}

}  // namespace game::testing
