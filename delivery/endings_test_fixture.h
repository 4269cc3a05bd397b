// A game on the field for the endings' tests: team play or single-batsman play, the batting card
// with its two batsmen seated on chosen rows, the action button in its batting state, and a ball
// sent into an ending through real frames.
#pragma once

#include <gtest/gtest.h>
#include <string>

#include "delivery/endings_layout.h"
#include "delivery/test_fixture.h"
#include "testing/match_steps.h"

namespace game::testing {

inline double card_row_y(int k) { return 195 + 25.0 * (k - 1); }

enum class Play { Team, SingleBatsman };

struct EndingGame : FieldGame {
  explicit EndingGame(Play play = Play::Team, bool computer_bowls = true, std::uint64_t seed = 1)
      : FieldGame(computer_bowls, seed) {
    if (play == Play::Team) rt().create(type("object82"), 0, 0);
    // The action button in the state in which the user bats, hidden while the field is played.
    rt::Instance* button = action_button(*this);
    rt().change_type(*button, type(play == Play::Team ? "menu_play" : "menu_teamautoplay"));
    button->visible = false;
    button_id = button->id;
  }

  rt::Instance& button() { return *rt().find(button_id); }

  // The card row k, whatever its role.
  rt::Instance* row(int k) {
    for (const char* t : {"scrplr", "sel_str", "sel_strno"})
      for (rt::Instance* r : rt().all(type(t)))
        if (r->y == card_row_y(k)) return r;
    return nullptr;
  }
  std::string row_role(int k) { return rt().type_name(row(k)->type); }

  // The striker on row s and his partner on row n, as the card stands after the rows have turned.
  void seat_batsmen(int s, int n) {
    rt().change_type(*row(s), type("sel_str"), true);
    rt().change_type(*row(n), type("sel_strno"));
    rt().destroy_all(type("strike"));
    rt().create(type("strike"), 1300, card_row_y(s));
  }
  rt::Instance& strike() { return *first("strike"); }

  // The user's batsman on strike in single-batsman play (his coming in puts him on strike).
  rt::Instance& user_on_strike() {
    rt().create(type("object54"), 1760, 535);
    if (count("object55") == 0) rt().create(type("object55"), 1760, 535);
    return *first("object55");
  }

  // A ball with a look, moving; the next frames take it into whatever it runs into.
  rt::Instance& send_ball(double x, double y, const std::string& look, double speed, double dir) {
    rt::Instance& b = rt().create(type("ball"), x, y);
    b.show(rt().sprite(look), 0, 1);
    b.set_motion(speed, dir);
    return b;
  }
  // The ball as a hit leaves it: the wide zones and the aim point spent, the chase zone on.
  rt::Instance& hit_ball(double x, double y, const std::string& look, double speed, double dir) {
    for (rt::Instance* w : rt().all(type("wide"))) w->show(rt().sprite("sprite20"), 0, 1);
    first("ball_marker")->show(rt().sprite("sprite20"), 0, 1);
    first("fielder_area")->show(rt().sprite("sprite24"), 0, 1);
    return send_ball(x, y, look, speed, dir);
  }
  // Steps until no ball is left; false if one still stands after the limit.
  bool step_until_ended(int limit = 100) {
    return step_until([&] { return count("ball") == 0; }, limit);
  }

  bool field_shown() { return rt().camera("field_view").visible && !rt().camera("menu_view").visible; }
  bool scoreboard_shown() { return rt().camera("menu_view").visible && !rt().camera("field_view").visible; }

  std::int64_t button_id = 0;
};

// Where a ball sent from just outside each ending's target reaches it in a frame or two.
struct Shot {
  double x, y, speed, dir;
};
inline constexpr Shot kIntoLeftWide{3030, 2384, 5, 90};
inline constexpr Shot kIntoStumps{3072, 2386, 5, 90};
inline constexpr Shot kToBowlersStumps{3072, 2600, 10, 270};
// Straight down the ground, a little inside the rope.
inline constexpr Shot kOverLongOn{endings_layout::kRopeCentreX,
                                  endings_layout::kRopeCentreY + endings_layout::kRopeRadiusY - 20, 10, 270};

}  // namespace game::testing
