// The match set-up: overs and takeover-wicket arrows, the match start, the toss, the bat-or-bowl
// choice and the done button that takes the eleven onto the scoreboard.
#include <array>

#include "core/counters.h"
#include "core/handles.h"
#include "core/match_set_up.h"
#include "core/slots.h"
#include "core/squad.h"
#include "state/match.h"
#include "state/match_layout.h"
#include "state/match_parts.h"
#include "state/routines.h"

namespace game {
namespace {


rt::Instance& create_at(rt::Runtime& rt, rt::TypeId t, Point p) { return rt.create(t, p.x, p.y); }


void start_match(rt::Runtime& rt) {
  if (match_under_way(rt)) return;  // a second start would clear its totals and count it again
  const Handles& id = handles(rt);
  Counters& c = counters(rt);
  mark_match_under_way(rt);
  rt.create(id.name_refresh, 0, 0);  // the plates show their players' names for a few frames
  rt.destroy_all(id.pos_user);
  rt.destroy_all(id.pos_opp);
  lock_squad_plates(rt);
  auto upright = [](rt::Instance& header) {
    header.image_xscale = 1;
    header.image_yscale = 0.7;
    header.image_angle = 0;
  };
  rt.for_each(id.teambat, upright);
  rt.for_each(id.teambowl, upright);
  show_team_name(rt, kComSlot, id.teambowl);
  show_team_name(rt, kUsSlot, id.teambat);
  show_menu_screen(rt, 4);
  rt.sound().play(id.click);
  become_all(rt, id.menu_endplay, id.menu_autoplay);
  clear_match_totals(rt);
  c.matchno_score += 1;
  // The match label shows the number of the match about to be set up; from the seventh on it
  // keeps the sixth's image.
  for (std::size_t k = 0; k < id.match_label.size(); ++k) {
    if (c.matchno_score == Handles::kFirstLabelledMatch + static_cast<double>(k)) {
      const rt::SpriteId face = id.match_label[k];
      rt.for_each(id.ind_name, [face](rt::Instance& i) { i.show(face, 0, 1); });
    }
  }
}

void toss(rt::Runtime& rt, rt::Instance& self) {
  const Handles& id = handles(rt);
  // Only the first press counts: the button turns into the done button a few frames later.
  if (self.timers[0] > 0) return;
  const int value = static_cast<int>(counters(rt).toss_score);
  if (value == 1 || value == 2) {
    const bool user_bats = value == 2;
    create_at(rt, user_bats ? id.oppbowl : id.oppbat, layout::kTossResult);
    choose_batting_side(rt, user_bats);
    self.show(id.button_pressed, 0, 1);
    self.timers[0] = 5;
  } else {
    create_at(rt, id.ubat, layout::kBatChoice);
    create_at(rt, id.ubowl, layout::kBowlChoice);
    create_at(rt, id.uchoose, layout::kChooseLabel);
    rt.destroy(self);
  }
}

void choose(rt::Runtime& rt, rt::Instance& self, bool user_bats, rt::TypeId other_choice) {
  choose_batting_side(rt, user_bats);
  create_at(rt, handles(rt).but_done, layout::kTossButton);
  rt.destroy_all(other_choice);
  rt.destroy(self);
}

void end_setup(rt::Runtime& rt, rt::Instance& self) {
  const Handles& id = handles(rt);
  rt.destroy_all(id.elevenback);
  create_at(rt, id.eleven, layout::kElevenOut);
  unlock_squad_plates(rt);
  show_menu_screen(rt, 2);
  rt.destroy_all(id.oppbat);
  rt.destroy_all(id.oppbowl);
  rt.destroy_all(id.uchoose);
  rt.change_type(self, id.but_toss);
}

}  // namespace

double overs_step_up(double overs) {
  // Tested from the top so that one press moves exactly one step.
  if (overs == 20) overs = 50;
  if (overs == 10) overs = 20;
  if (overs == 5) overs = 10;
  return overs;
}

double overs_step_down(double overs) {
  if (overs == 10) overs = 5;
  if (overs == 20) overs = 10;
  if (overs == 50) overs = 20;
  return overs;
}

double pos_step_up(double pos) { return pos < 6 ? pos + 1 : pos; }
double pos_step_down(double pos) { return pos > 0 ? pos - 1 : pos; }

bool user_side_batted_first(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  return rt.instance_at(id.cric_bat, layout::kUserIcon.x, layout::kUserIcon.y) != nullptr;
}

void clear_match_totals(rt::Runtime& rt) {
  Counters& c = counters(rt);
  c.bansc_score = c.banwk_score = c.banov_score = c.bandel_score = 0;
  c.usc_score = c.udel_score = 0;
  c.opsc_score = c.opwk_score = c.opov_score = c.opdel_score = 0;
}

void choose_batting_side(rt::Runtime& rt, bool user_bats_first) {
  const Handles& id = handles(rt);
  const Point bat = user_bats_first ? layout::kUserIcon : layout::kComputerIcon;
  const Point ball = user_bats_first ? layout::kComputerIcon : layout::kUserIcon;
  const double column = user_bats_first ? layout::kUserMarkerX : layout::kComputerMarkerX;
  create_at(rt, id.cric_ball, ball);
  create_at(rt, id.cric_bat, bat);
  rt.create(id.strike, column, layout::kStrikeY);
  rt.create(id.non_strike, column, layout::kNonStrikeY);
  if (!user_bats_first) return;
  // In team play the user's side goes to the field. In the single-batsman game its innings starts
  // as the dice innings that leads to the user's own batsman, as it does after the computer's.
  if (rt.one(id.team_play))
    become_all(rt, id.menu_autoplay, id.menu_play);
  else if (rt.none(id.team_play))
    become_all(rt, id.menu_autoplay, id.menu_teamautoplay);
}

void attach_setup_handlers(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  // The arrows stay on the team-choice screen during a match, where the menu camera can be panned
  // back to them; the innings' end tests compare with the overs and the takeover wicket for
  // equality, so a change then would keep an innings from closing or lengthen one under way.
  rt.on_pressed(id.ovrsel_r, [](rt::Runtime& r, rt::Instance&) {
    if (match_under_way(r)) return;
    Counters& c = counters(r);
    c.ovsel_score = overs_step_up(c.ovsel_score);
  });
  rt.on_pressed(id.ovrsel_l, [](rt::Runtime& r, rt::Instance&) {
    if (match_under_way(r)) return;
    Counters& c = counters(r);
    c.ovsel_score = overs_step_down(c.ovsel_score);
  });
  rt.on_pressed(id.pos_up, [](rt::Runtime& r, rt::Instance&) {
    if (match_under_way(r)) return;
    Counters& c = counters(r);
    c.pos_score = pos_step_up(c.pos_score);
  });
  rt.on_pressed(id.pos_down, [](rt::Runtime& r, rt::Instance&) {
    if (match_under_way(r)) return;
    Counters& c = counters(r);
    c.pos_score = pos_step_down(c.pos_score);
  });
  rt.on_pressed(id.lets_play2, [](rt::Runtime& r, rt::Instance&) { start_match(r); });
  rt.on_pressed(id.but_toss, toss);
  rt.on_timer(id.but_toss, 0, [](rt::Runtime& r, rt::Instance& self) {
    r.change_type(self, handles(r).but_done);
    self.timers[0] = 0;
  });
  rt.on_pressed(id.ubat, [](rt::Runtime& r, rt::Instance& self) {
    choose(r, self, true, handles(r).ubowl);
  });
  rt.on_pressed(id.ubowl, [](rt::Runtime& r, rt::Instance& self) {
    choose(r, self, false, handles(r).ubat);
  });
  rt.on_pressed(id.but_done, end_setup);
}

}  // namespace game
