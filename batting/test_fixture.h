// Shared set-up of the batting tests: a whole game with both sides on their slots and a striker
// marked, and the small steps the tests repeat (ask for a shot, read a zone, start afresh).
#pragma once

#include <gtest/gtest.h>
#include <string>

#include "batting/layout.h"
#include "batting/shot_table.h"
#include "testing/headless_game.h"

namespace game::testing {

struct BattingGame : GameUnderTest {
  // The user's side is aus (yellow), the computer's new (grey); a right-hander of rating 10 bats.
  BattingGame() {
    put_sides("aus_lg", "new_lg");
    c().plrstl_score = 1;
    c().plrbat_score = 10;
    bat_on_field();
  }

  rt::Instance& batsman() { return *first("batsman"); }
  rt::Instance& zone(Shot s) { return *first(shot_info(s).zone); }
  bool armed(Shot s) { return zone(s).sprite == rt().sprite("sprite22"); }
  bool shows(rt::Instance& i, const std::string& sprite) { return i.sprite == rt().sprite(sprite); }

  // The tap pad's request for a shot, as the tap point makes it; the batsman meets it in the next
  // frame's contacts (that frame is frame 0 of the swing).
  void request(Shot s) {
    rt().create(shot_info(s).overlay, kFieldCorner.x, kFieldCorner.y);
  }
  void play(Shot s) {
    request(s);
    step();
  }

  // Back to a batsman between deliveries: no lock, no swing, idle zones, ready stance.
  void fresh_delivery() {
    rt().destroy_all(type("object33"));
    rt().destroy_all(type("object77"));
    c().bat_health = 20;
    batsman().timers.fill(0);
    for (const ShotInfo& s : kShots) first(s.zone)->show(rt().sprite("sprite20"), 0, 1);
    batsman().show(rt().sprite("ban_pre_rd"), 0, 1);
  }

  // The hit has disarmed the wide zones: a run may start.
  void ball_was_hit() {
    rt().for_each(type("wide"), [this](rt::Instance& w) { w.show(rt().sprite("sprite20"), 0, 1); });
  }
};

}  // namespace game::testing
