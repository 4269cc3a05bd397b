// Shared steps of the match tests: find the action button, press things where they stand, wait for
// a toss value, and walk a match's set-up through the real buttons.
#pragma once

#include <gtest/gtest.h>
#include <string>

#include "state/routines.h"
#include "testing/headless_game.h"

namespace game::testing {

inline constexpr const char* kButtonStates[] = {"menu_autoplay", "menu_play", "menu_teamautoplay",
                                                "menu_endplay"};

// The scoreboard action button, whatever its state.
inline rt::Instance* action_button(GameUnderTest& g) {
  for (const char* state : kButtonStates)
    if (rt::Instance* b = g.first(state)) return b;
  return nullptr;
}

inline std::string button_state(GameUnderTest& g) {
  rt::Instance* b = action_button(g);
  return b ? g.rt().type_name(b->type) : std::string("none");
}

// Presses the first instance of a type at its place (its screen must be the one shown).
inline void press(GameUnderTest& g, const std::string& type) {
  rt::Instance* i = g.first(type);
  ASSERT_NE(i, nullptr) << "no " << type << " to press";
  g.click(i->x, i->y);
}

// Shows menu screen k, lets a frame pass so the camera is there, and presses the type.
inline void press_on_screen(GameUnderTest& g, int screen, const std::string& type) {
  show_menu_view(g.rt());
  show_menu_screen(g.rt(), screen);
  g.step();
  press(g, type);
}

// Runs frames until the toss value has just turned to v, so that a press in the next frame reads v.
inline void wait_for_toss(GameUnderTest& g, int v) {
  for (int i = 0; i < 20; ++i) {
    const double before = g.c().toss_score;
    g.step();
    if (g.c().toss_score == v && before != v) return;
  }
  FAIL() << "the toss value never turned to " << v;
}

// Holds a main-menu entry for one frame (the entries act while held).
inline void enter(GameUnderTest& g, const std::string& entry) {
  g.step(2);
  press(g, entry);
  g.step();
}

// From the main menu to the squad-and-toss screen: the entry, then the match start.
inline void set_up_to_toss(GameUnderTest& g, const std::string& entry = "menu_team") {
  enter(g, entry);
  press_on_screen(g, 1, "lets_play2");
  g.step();
}

// The toss with a given value; with 3 or 4 the user then picks bat or bowl by user_bats.
inline void toss(GameUnderTest& g, int value, bool user_bats = true) {
  wait_for_toss(g, value);
  press(g, "but_toss");
  if (value >= 3) {
    g.step();
    press(g, user_bats ? "ubat" : "ubowl");
  }
  g.step(6);
}

// The done button, then a frame on the scoreboard.
inline void done(GameUnderTest& g) {
  press(g, "but_done");
  g.step();
}

// Runs frames until the action button leaves a state (or the limit passes); returns frames run.
inline int run_while_state(GameUnderTest& g, const std::string& state, int limit) {
  int n = 0;
  while (button_state(g) == state && n < limit) {
    g.step();
    ++n;
  }
  return n;
}

}  // namespace game::testing
