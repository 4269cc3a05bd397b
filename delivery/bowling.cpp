// From the next-delivery press to the ball leaving the hand: the bowl request, the delivery start,
// the two-player stages, the run-up marks, the release, the pace needle and the spin slider.
#include <cmath>

#include "core/counters.h"
#include "core/handles.h"
#include "core/innings.h"
#include "core/kit.h"
#include "core/next_ball.h"
#include "delivery/layout.h"
#include "delivery/parts.h"
#include "delivery/routines.h"

namespace game {

namespace L = delivery_layout;
using delivery_parts::flag_absent;
using delivery_parts::flag_present;

namespace {

bool near(double v, double target) { return std::abs(v - target) < 1e-9; }

// The next-delivery button, pressed: the Run button and tap pad of the last ball go, the Loft
// button comes up, and the button becomes the bowl request where it stands. It refuses while the
// user's side is not batting on the field (its innings decided, or his partner on strike).
void press_next_ball(rt::Runtime& rt, rt::Instance& self) {
  if (!user_bats_on_field(rt)) return;
  const Handles& id = handles(rt);
  rt.destroy_all(id.butt_run);
  rt.destroy_all(id.all_and_dir);
  if (rt.none(id.butt_loft)) rt.create(id.butt_loft, kStripButton.x, kStripButton.y);
  rt.change_type(self, id.bowl_request);
}

enum class Stage { None, Line, Length, Pace };

// The two-player control: each request advances one stage, told by what is moving. Tests run
// pace, length, line, so a stage's own changes make the later tests fail.
Stage advance_two_player_stage(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  Counters& c = counters(rt);
  Stage done = Stage::None;

  bool needle_sweeping = false;
  double needle_x = 0;
  for (rt::Instance* n : rt.all(id.ball_speed)) {
    if (near(n->hspeed, -10) || near(n->hspeed, 10)) {
      needle_sweeping = true;
      needle_x = n->x;
      break;
    }
  }
  if (needle_sweeping) {
    rt.for_each(id.ball_speed, [](rt::Instance& n) { n.stop(); });
    c.bspeed_score = needle_x - 435;
    rt.for_each(id.ball_speed, [](rt::Instance& n) { n.jump_to_start(); });
    rt.for_each(id.bowler, [](rt::Instance& b) { b.set_motion(2, 90); });
    done = Stage::Pace;
  }

  rt::Instance* marker = rt.first(id.ball_marker);
  if (marker != nullptr && (near(marker->vspeed, -6) || near(marker->vspeed, 6))) {
    marker->stop();
    rt.for_each(id.ball_speed, [](rt::Instance& n) { n.hspeed = 10; n.vspeed = 0; });
    done = Stage::Length;
  }
  if (marker != nullptr && (near(marker->hspeed, -6) || near(marker->hspeed, 6))) {
    marker->hspeed = 0;
    marker->vspeed = 6;
    done = Stage::Line;
  }
  return done;
}

// Bowler on the first run-up mark: the computer's aim is shaken in a fresh compass direction
// every frame of the overlap.
void shake_aim(rt::Runtime& rt, rt::Instance&, rt::Instance&) {
  const Handles& id = handles(rt);
  if (!flag_present(rt, id.computer_bowls)) return;
  rt.for_each(id.ball_marker, [&](rt::Instance& m) { m.set_motion(10, rt.random_direction8()); });
}

// Bowler on the second mark: the computer's aim is fixed.
void fix_aim(rt::Runtime& rt, rt::Instance&, rt::Instance&) {
  const Handles& id = handles(rt);
  if (!flag_present(rt, id.computer_bowls)) return;
  rt.for_each(id.ball_marker, [](rt::Instance& m) { m.stop(); });
}

// Bowler on the bowling crease, every frame he stands there.
void release(rt::Runtime& rt, rt::Instance& bowler, rt::Instance&) {
  const Handles& id = handles(rt);
  Counters& c = counters(rt);
  rt.destroy_all(id.butt_loft);
  if (rt.none(id.butt_run)) rt.create(id.butt_run, kStripButton.x, kStripButton.y);
  if (rt.none(id.all_and_dir)) rt.create(id.all_and_dir, kFieldCorner.x, kFieldCorner.y);
  bowler.stop();
  apply_team_kit(rt, id.bowler, id.pose_sprite(FigurePose::BowlerReady), 0, 1);
  if (!rt.none(id.ball)) return;

  if (flag_present(rt, id.computer_bowls)) {
    if (rt::Instance* needle = rt.first(id.ball_speed)) c.bspeed_score = needle->x - 435;
  }
  rt.for_each(id.fielder_area, [&](rt::Instance& z) { z.show(id.flight_idle, 0, 1); });
  rt::Instance& ball = rt.create(id.ball, bowler.x, bowler.y - L::kReleaseHeight);
  const std::int64_t ball_id = ball.id;
  rt.create(id.ball_3d, ball.x, ball.y);
  if (rt::Instance* b = rt.find(ball_id)) {
    if (rt::Instance* marker = rt.first(id.ball_marker))
      b->move_toward(marker->x, marker->y, c.bspeed_score / 12);
  }
  if (c.bspeed_score == 155) rt.create(id.flare1, 0, 0);
}

void needle_step(rt::Runtime& rt, rt::Instance& self) {
  rt.effect(rt::EffectKind::Flare, rt::EffectSize::Small, self.x, self.y, 255, false);
}

void needle_turn(rt::Instance& self, double angle) {
  self.hspeed = -self.hspeed;
  self.image_xscale = 1;
  self.image_yscale = 1;
  self.image_angle = angle;
}

// The slider bounces off a post. It moves by jumps, which the runtime's bounce cannot undo (it
// steps back only over a motion by speed), so the last jump is undone here, away from the post.
void slider_bounce(rt::Runtime& rt, rt::Instance& self, rt::Instance& post) {
  rt.bounce(self, post);
  if (rt.overlaps(self, post)) self.x += self.x < post.x ? -L::kSpinStep : L::kSpinStep;
}

void draw_needle(rt::Runtime& rt, rt::Instance& self) {
  rt.draw_sprite(handles(rt).pace_track, 0, self.xstart, self.ystart);
  rt.draw_self(self);
}

void draw_slider(rt::Runtime& rt, rt::Instance& self) {
  rt.draw_sprite(handles(rt).spin_track, 0, self.xstart, self.ystart);
  rt.draw_self(self);
}

}  // namespace

void start_delivery(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  rt.destroy_all(id.lofted_flag);
  apply_team_kit(rt, id.bowler, id.pose_sprite(FigurePose::Bowling), 71, 2.3);
  apply_team_kit(rt, id.batsman, id.pose_sprite(FigurePose::BatsmanWaiting), 26, 0.8);
  rt.for_each(id.ball, [](rt::Instance& b) { b.visible = true; });
  rt.for_each(id.lofted_flight, [&](rt::Instance& p) { p.show(id.flight_idle, 0, 1); });
  Stage stage = Stage::None;
  if (flag_present(rt, id.computer_bowls)) {
    rt.for_each(id.bowler, [](rt::Instance& b) { b.set_motion(2, 90); });
  } else if (flag_absent(rt, id.computer_bowls)) {
    stage = advance_two_player_stage(rt);
  }
  rt.destroy_all(id.bowl_request);
  // Two players need three requests for one ball (line, length, pace) and the endings offer one
  // button per ball: after the line and the length the next button is offered here, at once.
  if (stage == Stage::Line || stage == Stage::Length) offer_next_ball(rt);
}

namespace delivery_parts {

void attach_bowling_handlers(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  rt.on_pressed(id.next_ball_button, press_next_ball);

  rt.on_create(id.bowler, [](rt::Runtime& r, rt::Instance& self) {
    self.image_xscale = 0.7;
    self.image_yscale = 0.7;
    self.mask = handles(r).bowler_mask;
  });
  rt.on_contact(id.bowler, id.aim_jump_mark, shake_aim);
  rt.on_contact(id.bowler, id.aim_stop_mark, fix_aim);
  rt.on_contact(id.bowler, id.line2, release);

  rt.on_step(id.ball_speed, needle_step);
  rt.on_contact(id.ball_speed, id.stop_right,
                [](rt::Runtime&, rt::Instance& self, rt::Instance&) { needle_turn(self, 180); });
  rt.on_contact(id.ball_speed, id.stop_left,
                [](rt::Runtime&, rt::Instance& self, rt::Instance&) { needle_turn(self, 0); });
  rt.on_draw(id.ball_speed, draw_needle);

  rt.on_step(id.ball_spin, [](rt::Runtime& r, rt::Instance& self) {
    counters(r).spin_score = self.x;
  });
  rt.on_key_held(id.ball_spin, rt::Key::Right,
                 [](rt::Runtime&, rt::Instance& self) { self.x += L::kSpinStep; });
  rt.on_key_held(id.ball_spin, rt::Key::Left,
                 [](rt::Runtime&, rt::Instance& self) { self.x -= L::kSpinStep; });
  rt.on_contact(id.ball_spin, id.stop_left, slider_bounce);
  rt.on_draw(id.ball_spin, draw_slider);
}

}  // namespace delivery_parts
}  // namespace game
