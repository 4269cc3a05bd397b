// A game on the field for the delivery's tests: the computer bowling (or two players), a striker
// with a rating and a hand, and helpers that press, bowl and wait through real frames.
#pragma once

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "core/screens.h"
#include "delivery/layout.h"
#include "testing/headless_game.h"

namespace game::testing {

struct FieldGame : GameUnderTest {
  explicit FieldGame(bool computer_bowls = true, std::uint64_t seed = 1) : GameUnderTest(seed) {
    c().plrbat_score = 10;
    c().plrstl_score = 1;
    // Both sides on their slots, so the kit dresses the figures.
    put_sides("ind_lg", "aus_lg");
    if (computer_bowls) {
      rt().create(type("object46"), 0, 0);
      first("ball_speed")->hspeed = 10;
    } else {
      first("ball_marker")->hspeed = 6;  // what the two-player entry does
    }
    rt().destroy_all(type("open_screen"));  // the opening picture, gone after 110 frames anyway
    bat_on_field();
    show_field_view(rt());
    step();
  }

  rt::Instance& marker() { return *first("ball_marker"); }
  rt::Instance& bowler() { return *first("bowler"); }
  rt::Instance& needle() { return *first("ball_speed"); }

  // A press on the field where nothing but the field's buttons stand.
  void press_field() { click(3350, 2650); }

  // Offers the next-delivery button and presses it.
  void bowl() {
    rt().create(type("object183"), kFieldCorner.x, kFieldCorner.y);
    press_field();
  }

  // Steps until the condition holds (checked after each frame); false if it never does.
  bool step_until(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      step();
      if (done()) return true;
    }
    return false;
  }
  bool step_until_released(int limit = 200) {
    return step_until([&] { return count("ball") == 1; }, limit);
  }

  bool played(const std::string& sound) {
    for (const auto& call : rt().sound().calls())
      if (call.op == "play" && call.name == sound) return true;
    return false;
  }
  bool shows(const std::string& type_name, const std::string& sprite) {
    rt::Instance* i = first(type_name);
    return i != nullptr && i->sprite == rt().sprite(sprite);
  }
};

// Directions compared on the circle.
inline double angle_from(double base, double dir) {
  double d = std::fmod(dir - base, 360.0);
  return d < 0 ? d + 360 : d;
}

}  // namespace game::testing
