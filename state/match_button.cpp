// The scoreboard action button: one instance whose type is the state of the match. Its presses
// start the dice innings or the field; its every-frame tests end the innings and the match; its
// last state ends the match with its points and restarts the game or returns to the world cup.
#include "core/counters.h"
#include "core/handles.h"
#include "core/innings.h"
#include "state/dice.h"
#include "state/match_layout.h"
#include "state/match_parts.h"
#include "state/routines.h"

namespace game {
namespace {

// No ball of the innings just left may still be bowled: the next-delivery buttons that wait on the
// field and a bowl request not yet taken up go. The next innings on the field offers its own first
// ball (the play press, the takeover).
void take_away_next_ball(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  rt.destroy_all(id.next_ball_button);
  rt.destroy_all(id.bowl_request);
}

// ---- the second innings begins ----

void move_markers_to(rt::Runtime& rt, double column) {
  const Handles& id = handles(rt);
  rt.for_each(id.strike, [column](rt::Instance& s) { s.jump_to(column, layout::kStrikeY); });
  rt.create(id.non_strike, column, layout::kNonStrikeY);
  rt.change_all(id.ings_1, id.ings_2);
}

// The user batted first on the field; the computer bats now.
void change_innings_to_computer(rt::Runtime& rt, rt::Instance& button) {
  show_menu_view(rt);
  save_team_innings(rt);
  unmark_batting_rows(rt);
  move_markers_to(rt, layout::kComputerMarkerX);
  become(rt, button, handles(rt).menu_autoplay);
}

// The computer batted first (team play); the user's side goes to the field.
void change_innings_to_user(rt::Runtime& rt, rt::Instance& button) {
  stop_simulation(rt, button);
  unmark_batting_rows(rt);
  move_markers_to(rt, layout::kUserMarkerX);
  become(rt, button, handles(rt).menu_play);
}

// Single-batsman game in which the user's side batted first: its dice innings is over (the
// totals hold it) and the computer chases it with dice.
void change_innings_single_to_computer(rt::Runtime& rt, rt::Instance& button) {
  stop_simulation(rt, button);
  show_menu_view(rt);
  stop_single_batsman(rt);
  unmark_batting_rows(rt);
  move_markers_to(rt, layout::kComputerMarkerX);
  become(rt, button, handles(rt).menu_autoplay);
}

// ---- the match is decided ----

void close_match_user_chasing(rt::Runtime& rt, rt::Instance& button) {
  const Counters& c = counters(rt);
  show_menu_view(rt);
  if (c.score_health > c.opsc_score) stop_single_batsman(rt);
  save_team_innings(rt);
  become(rt, button, handles(rt).menu_endplay);
}

void close_match_computer_chasing(rt::Runtime& rt, rt::Instance& button) {
  stop_simulation(rt, button);
  rt.destroy_all(handles(rt).strike);
  unmark_batting_rows(rt);
  become(rt, button, handles(rt).menu_endplay);
}

void close_match_side_won(rt::Runtime& rt, rt::Instance& button) {
  rt.for_each(handles(rt).partner_on_strike,
              [&rt](rt::Instance& partner) { stop_simulation(rt, partner); });
  stop_simulation(rt, button);
  show_menu_view(rt);
  stop_single_batsman(rt);
  become(rt, button, handles(rt).menu_endplay);
}

void close_match_side_out(rt::Runtime& rt, rt::Instance& button) {
  stop_simulation(rt, button);
  become(rt, button, handles(rt).menu_endplay);
  show_menu_view(rt);
}

// ---- every frame: the end tests of each state ----

void autoplay_step(rt::Runtime& rt, rt::Instance& self) {
  const Handles& id = handles(rt);
  const Counters& c = counters(rt);
  const bool team_play = rt.one(id.team_play);
  if (rt.one(id.ings_2) && team_play) {
    if (c.opsc_score > c.score_health || c.opov_score == c.ovsel_score || c.opwk_score == 10)
      close_match_computer_chasing(rt, self);
  }
  if (rt.one(id.ings_1) && team_play) {
    if (c.opov_score == c.ovsel_score || c.opwk_score == 10) change_innings_to_user(rt, self);
  }
  carry_over(rt, Side::Computer);
  if (rt.none(id.team_play) && self.type == id.menu_autoplay) {
    if (rt.one(id.ings_2)) {
      // The computer chases the user's side, which batted first: 20 overs, as always here.
      if (c.opsc_score > c.bansc_score || c.opov_score == 20 || c.opwk_score == 10)
        close_match_computer_chasing(rt, self);
    } else if (c.opov_score == 20 || c.opwk_score == 10) {
      // The computer's innings in this game is always 20 overs and has no chase test.
      stop_simulation(rt, self);
      become(rt, self, id.menu_teamautoplay);
    }
  }
}

void play_step(rt::Runtime& rt, rt::Instance& self) {
  const Handles& id = handles(rt);
  const Counters& c = counters(rt);
  if (rt.one(id.ings_2)) {
    if (c.score_health > c.opsc_score || c.over_health == c.ovsel_score || c.wicket_health == 10)
      close_match_user_chasing(rt, self);
  }
  if (rt.one(id.ings_1)) {
    if (c.over_health == c.ovsel_score || c.wicket_health == 10)
      change_innings_to_computer(rt, self);
  }
  carry_over(rt, Side::User);
}

void teamautoplay_step(rt::Runtime& rt, rt::Instance& self) {
  const Handles& id = handles(rt);
  const Counters& c = counters(rt);
  const bool batted_first = user_side_batted_first(rt);
  if (!batted_first && c.bansc_score > c.opsc_score) close_match_side_won(rt, self);
  if (c.banov_score == 20 || c.banwk_score == 10) {
    if (batted_first)
      change_innings_single_to_computer(rt, self);
    else
      close_match_side_out(rt, self);
  }
  // The user's own batsman is not in (before the takeover, or out): nothing waits for him on the field.
  if (self.type == id.menu_teamautoplay && rt.none(id.user_batsman_in)) take_away_next_ball(rt);
  if (self.type == id.menu_teamautoplay && rt.none(id.user_batsman_in) && c.banwk_score == c.pos_score) {
    // The takeover pause: the next press brings the user's own batsman in.
    stop_simulation(rt, self);
    self.visible = true;
  }
  carry_over(rt, Side::User);
}

// ---- presses and timers ----

void autoplay_pressed(rt::Runtime& rt, rt::Instance& self) {
  rt.sound().play(handles(rt).click);
  self.timers[0] = 2;
  self.visible = false;
}

void teamautoplay_pressed(rt::Runtime& rt, rt::Instance& self) {
  const Handles& id = handles(rt);
  const Counters& c = counters(rt);
  rt.sound().play(id.click);
  self.visible = false;
  if (c.banwk_score == c.pos_score && rt.none(id.user_batsman_in)) rt.create(id.user_batsman_in, self.x, self.y);
  if (rt.none(id.user_batsman_in)) self.timers[0] = 2;
}

void endplay_pressed(rt::Runtime& rt, rt::Instance& self) {
  (void)rt.ads().interstitial_ready();  // asked, but the game does not wait for the answer
  rt.ads().show_interstitial();
  self.show(handles(rt).button_pressed, 0, 1);
  self.timers[0] = 5;
}

// The match end: back to the world-cup screen, or a fresh game.
void match_end(rt::Runtime& rt, rt::Instance& self) {
  const Handles& id = handles(rt);
  Counters& c = counters(rt);
  if (rt.one(id.wc_sign)) show_menu_screen(rt, 5);
  if (rt.none(id.wc_sign)) {
    rt.restart();  // nothing of what follows would outlive the restart
    return;
  }
  rt.destroy_all(id.eleven);
  rt.create(id.elevenback, layout::kElevenBack.x, layout::kElevenBack.y);
  rt.sound().play(id.menu_music);
  rt.for_each(id.menu_teamautoplay, [&rt](rt::Instance& b) { stop_simulation(rt, b); });
  rt.destroy_all(id.strike);
  unmark_batting_rows(rt);
  stop_single_batsman(rt);
  rt.sound().play(id.click);
  rt.for_each(id.menu_teamautoplay, [](rt::Instance& b) { b.visible = true; });
  rt.for_each(id.menu_autoplay, [](rt::Instance& b) { b.visible = true; });
  rt.change_all(id.ings_2, id.ings_1);
  if (c.bansc_score > c.opsc_score) c.banpo_score += 2;  // a win; a tie or a loss adds nothing
  if (rt.one(id.team_play)) {
    clear_batting_cards(rt);
    rt.destroy_all(id.cric_bat);
    rt.destroy_all(id.cric_ball);
    clear_field_counters(rt);
  }
  self.show(id.match_over_face, 0, 1);
  self.timers[0] = 0;
}

}  // namespace

void become(rt::Runtime& rt, rt::Instance& button, rt::TypeId state) {
  rt.change_type(button, state);
  button.visible = true;
  take_away_next_ball(rt);
}

void become_all(rt::Runtime& rt, rt::TypeId from, rt::TypeId to) {
  rt.for_each(from, [&rt, to](rt::Instance& b) { become(rt, b, to); });
}

void load_team_innings(rt::Runtime& rt) {
  Counters& c = counters(rt);
  carry_over(rt, Side::User);
  c.ball_score = c.bandel_score;
  c.score_health = c.bansc_score;
  c.del_health = c.bandel_score;
  c.wicket_health = c.banwk_score;
  c.over_health = c.banov_score;
}

void carry_over(rt::Runtime& rt, Side side) {
  Counters& c = counters(rt);
  double& balls = side == Side::User ? c.bandel_score : c.opdel_score;
  double& overs = side == Side::User ? c.banov_score : c.opov_score;
  if (balls == 6) {
    overs += 1;
    balls = 0;
  }
}

void stop_simulation(rt::Runtime&, rt::Instance& inst) {
  inst.timers[0] = 0;
  inst.timers[1] = 0;
}

void unmark_batting_rows(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  rt.change_all(id.sel_str, id.scrplr);
  rt.change_all(id.sel_strno, id.scrplr);
}

void clear_batting_cards(rt::Runtime& rt) {
  Counters& c = counters(rt);
  c.batting_card_runs.fill(0);
  c.batting_card_balls.fill(0);
}

void clear_field_counters(rt::Runtime& rt) {
  Counters& c = counters(rt);
  c.score_health = c.wicket_health = c.over_health = c.del_health = 0;
  c.bandel_score = c.run_score = c.ball_score = 0;
}

void attach_action_button_handlers(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  rt.on_pressed(id.menu_autoplay, autoplay_pressed);
  rt.on_timer(id.menu_autoplay, 0, [](rt::Runtime& r, rt::Instance& self) {
    simulate_ball(r, self, DiceSide::Computer, 0);
  });
  rt.on_timer(id.menu_autoplay, 1, [](rt::Runtime& r, rt::Instance& self) {
    simulate_ball(r, self, DiceSide::Computer, 1);
  });
  rt.on_step(id.menu_autoplay, autoplay_step);

  rt.on_step(id.menu_play, play_step);  // its press is the play press

  rt.on_pressed(id.menu_teamautoplay, teamautoplay_pressed);
  rt.on_timer(id.menu_teamautoplay, 0, [](rt::Runtime& r, rt::Instance& self) {
    simulate_ball(r, self, DiceSide::UserSide, 0);
  });
  rt.on_timer(id.menu_teamautoplay, 1, [](rt::Runtime& r, rt::Instance& self) {
    simulate_ball(r, self, DiceSide::UserSide, 1);
  });
  rt.on_step(id.menu_teamautoplay, teamautoplay_step);

  rt.on_pressed(id.menu_endplay, endplay_pressed);
  rt.on_timer(id.menu_endplay, 0, match_end);
}

}  // namespace game
