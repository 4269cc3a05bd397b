// Steps shared by the teams tests: put logos on the slots, show a screen and press things where
// they stand, and walk a match's set-up through the real buttons.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/slots.h"
#include "core/team_tables.h"
#include "state/routines.h"
#include "testing/headless_game.h"

namespace game::testing {

inline std::string logo_type(const std::string& code) {
  return code == "lg" ? "lg" : std::string(kTeams[static_cast<std::size_t>(team_index(code))].logo);
}

inline void put_logo(GameUnderTest& g, const std::string& code, Point slot) {
  g.rt().create(logo_type(code), slot.x, slot.y);
}

// Removes every logo standing on a slot.
inline void clear_slot(GameUnderTest& g, Point slot) { game::clear_slot(g.rt(), slot); }

// Removes every logo from the user's and the computer's slots and puts the given teams there.
inline void set_sides(GameUnderTest& g, const std::string& us, const std::string& com) {
  clear_slot(g, kUsSlot);
  clear_slot(g, kComSlot);
  put_logo(g, us, kUsSlot);
  put_logo(g, com, kComSlot);
}

// The teams on a slot as codes in kit test order, joined by '+' ("" for none).
inline std::string slot_teams(GameUnderTest& g, Point slot) {
  std::string out;
  for (int team : teams_on_slot(g.rt(), slot)) {
    if (!out.empty()) out += "+";
    out += kTeams[static_cast<std::size_t>(team)].code;
  }
  return out;
}

inline void show_screen(GameUnderTest& g, int k) {
  show_menu_view(g.rt());
  show_menu_screen(g.rt(), k);
  g.step();
}

// Presses the first instance of a type where it stands (its screen must be shown).
inline void press_type(GameUnderTest& g, const std::string& type) {
  rt::Instance* i = g.first(type);
  ASSERT_NE(i, nullptr) << "no " << type << " to press";
  g.click(i->x, i->y);
}

// The pick marker of a squad row: the eleven's rows 1..11, then the reserves' rows 12..15.
inline void tap_squad_row(GameUnderTest& g, int row) {
  const bool reserve = row > kElevenSize;
  g.click(reserve ? 3000 : 2720, 220 + 25.0 * (reserve ? row - 12 : row - 1));
}

// The user's plate standing in a squad row (eleven rows 1..11, reserve rows 12..15), or 0.
inline int plate_in_squad_row(GameUnderTest& g, int row) {
  const bool reserve = row > kElevenSize;
  const double x = reserve ? 2920 : 2640, y = 220 + 25.0 * (reserve ? row - 12 : row - 1);
  for (int n = 1; n <= kSquadSize; ++n)
    for (rt::Instance* p : g.rt().all(g.type("pl_" + std::to_string(n))))
      if (p->x == x && p->y == y) return n;
  return 0;
}

// The team match entry, then the user's and computer's teams put on their slots.
inline void enter_team_match(GameUnderTest& g, const std::string& us, const std::string& com) {
  g.step(2);
  press_type(g, "menu_team");
  g.step();
  set_sides(g, us, com);
  g.step();
}

// The match start from the team-choice screen; the squad screen is shown after it.
inline void start_match(GameUnderTest& g) {
  show_screen(g, 1);
  press_type(g, "lets_play2");
}

// The toss won by the user's side (a press while the toss value is 2); the done button comes up.
inline void toss_user_bats(GameUnderTest& g) {
  // The value holds for two frames: wait until it has just turned to 2, so the press still reads 2.
  for (int i = 0; i < 20; ++i) {
    const double before = g.c().toss_score;
    g.step();
    if (g.c().toss_score == 2 && before != 2) break;
  }
  press_type(g, "but_toss");
  ASSERT_EQ(g.count("oppbowl"), 1) << "the toss did not let the user bat";
  g.step(6);
}

// The toss as above, then the done button: the eleven go onto the card.
inline void toss_user_bats_and_done(GameUnderTest& g) {
  toss_user_bats(g);
  press_type(g, "but_done");
}

}  // namespace game::testing
