// The ball from the release to its ending (but for the endings at the wides, the boundary and the
// stumps): the drawn flight, the hit, the lofted flight and the catch, the throw, the relay, the
// keeper, and the markers that ride along with it.
#include <cmath>

#include "core/counters.h"
#include "core/handles.h"
#include "delivery/layout.h"
#include "delivery/parts.h"
#include "delivery/routines.h"

namespace game {

namespace L = delivery_layout;
using delivery_parts::flag_absent;
using delivery_parts::flag_present;

namespace {

using L::kCatchTimer;
using L::kCaughtTimer;
using L::kRiseTimer;
using L::kThrowTimer;
constexpr int kRiseFrames = 110, kCatchWindow = 10, kCaughtDelay = 20, kThrowDelay = 20;
constexpr double kLoftStartFrame = 136, kLoftRate = 1.135;
constexpr double kRelaySpeed = 10, kKeeperReturnSpeed = 5;

void follow_with_field_view(rt::Runtime& rt, const rt::Instance& ball) {
  rt::Camera& view = rt.camera(handles(rt).field_view);
  view.follow_id = ball.id;
  view.follow_type = rt::kNoType;
}

// Lofted flight: the ball becomes catchable, and the window closes 10 frames later.
void become_catchable(rt::Runtime& rt, rt::Instance&) {
  const Handles& id = handles(rt);
  rt.for_each(id.ball, [&](rt::Instance& b) {
    b.show(id.ball_falling, 0, 1);
    b.timers[kCatchTimer] = kCatchWindow;
  });
}

// The window has closed: a flight picture still in the air means nobody caught it.
void catch_verdict(rt::Runtime& rt, rt::Instance& ball) {
  const Handles& id = handles(rt);
  if (rt.any_shows(id.lofted_flight, id.flight_lofted)) {
    ball.show(id.ball_on_ground, 0, 1);
    ball.visible = true;
    rt.for_each(id.lofted_flight, [&](rt::Instance& p) { p.show(id.flight_idle, 0, 1); });
  } else {
    ball.timers[kCaughtTimer] = kCaughtDelay;
  }
}

void caught_ending(rt::Runtime& rt, rt::Instance& ball) {
  const Handles& id = handles(rt);
  rt.destroy_all(id.shot_attempted);
  pause_500ms(rt);
  count_over(rt);
  delivery_parts::dress_fielders_ready(rt);
  // A run under way when the ball was caught is dead with the batsman: the runner goes back to
  // rest too, so it cannot complete a run that would be credited on the next ball.
  reset_field(rt, &ball, RunnerReset::BackAndZero);
  rt.sound().play(id.wicket_clatter);
  ball.visible = true;
  rt.for_each(id.lofted_flight, [&](rt::Instance& p) { p.show(id.flight_idle, 0, 1); });
  delivery_parts::dress_batsman_ready(rt);
  take_wicket(rt);
  counters(rt).run_score = 0;
  rt.destroy(ball);
}

// A ground ball that met a fielder is thrown to the bowler.
void throw_to_bowler(rt::Runtime& rt, rt::Instance& ball) {
  const Handles& id = handles(rt);
  rt.for_each(id.ball, [&](rt::Instance& b) { b.show(id.ball_on_ground, 0, 1); });
  delivery_parts::dress_fielders_ready(rt);
  if (rt::Instance* bowler = rt.first(id.bowler)) ball.move_toward(bowler->x, bowler->y, kRelaySpeed);
}

void meet_fielder(rt::Runtime& rt, rt::Instance& ball, rt::Instance&) {
  const Handles& id = handles(rt);
  hold_bowler(rt);
  rt.for_each(id.line2, [&](rt::Instance& l) { l.show(id.bowling_crease, 0, 1); });
  rt.destroy_all(id.flare1);
  if (ball.sprite == id.ball_on_ground) ball.timers[kThrowTimer] = kThrowDelay;
}

// The bowler takes the ball and sends a ground ball on to his stumps.
void relay(rt::Runtime& rt, rt::Instance& ball, rt::Instance&) {
  const Handles& id = handles(rt);
  hold_bowler(rt);
  rt.destroy_all(id.flare1);
  delivery_parts::dress_fielders_ready(rt);
  if (ball.sprite == id.ball_on_ground) ball.move_toward(L::kStump2X, L::kStump2Y, kRelaySpeed);
}

void keeper_takes(rt::Runtime& rt, rt::Instance&, rt::Instance& ball) {
  const Handles& id = handles(rt);
  end_ball_flight(rt);
  rt.sound().play(id.keeper_thud);
  ball.jump_to(L::kKeeperReturnX, L::kKeeperReturnY);
  if (rt::Instance* bowler = rt.first(id.bowler)) ball.move_toward(bowler->x, bowler->y, kKeeperReturnSpeed);
}

// The drawn bowled ball plays about 50 frames of its picture before the pitch.
void start_bowled_picture(rt::Runtime& rt, rt::Instance& self) {
  const Handles& id = handles(rt);
  const Counters& c = counters(rt);
  double rate = 1;
  const rt::Instance* bowler = rt.first(id.bowler);
  const rt::Instance* marker = rt.first(id.ball_marker);
  if (bowler != nullptr && marker != nullptr && c.bspeed_score != 0) {
    const double frames = (bowler->y - 6 - marker->y) / (c.bspeed_score / 12);
    // The scene keeps the pace and the run to the aim point positive; a degenerate rate would
    // leave the picture's frame undefined, so it falls back to one frame per frame.
    if (std::isfinite(frames) && frames >= 1) rate = 50 / frames;
  }
  self.show(id.bowled_flight, 100, rate);
  rt.for_each(id.ball, [](rt::Instance& b) { b.visible = false; });
}

void follow_single_ball(rt::Runtime& rt, rt::Instance& self) {
  const Handles& id = handles(rt);
  if (rt.count(id.ball) != 1) return;
  const rt::Instance* ball = rt.first(id.ball);
  self.jump_to(ball->x, ball->y);
}

void attach_shot_zone(rt::Runtime& rt, rt::TypeId zone, double base) {
  rt.on_contact(handles(rt).ball, zone,
                [base](rt::Runtime& r, rt::Instance& ball, rt::Instance&) { hit_ball(r, ball, base); });
}

}  // namespace

void end_ball_flight(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  rt.destroy_all(id.short_ball_flag);
  rt.for_each(id.ball, [](rt::Instance& b) { b.visible = true; });
  rt.destroy_all(id.ball_3d);
}

void hit_ball(rt::Runtime& rt, rt::Instance& ball, double base) {
  const Handles& id = handles(rt);
  const Counters& c = counters(rt);
  end_ball_flight(rt);
  rt.destroy_all(id.flare1);
  rt.sound().play(id.bat_crack);
  const bool lofted = flag_present(rt, id.lofted_flag);
  if (c.bat_health == 100) {
    rt.effect(rt::EffectKind::Ring, rt::EffectSize::Medium, ball.x, ball.y, 65535, true);
    if (lofted) rt.create(id.perfect_loft, 0, 0);
  }
  if (!lofted && !flag_absent(rt, id.lofted_flag)) return;  // two or more flags: neither kind of hit

  rt.for_each(id.wide, [&](rt::Instance& w) { w.show(id.blank, 0, 1); });
  rt.for_each(id.fielder_area, [&](rt::Instance& z) { z.show(id.chase_after_hit, 0, 1); });
  if (lofted) {
    rt.for_each(id.lofted_flight, [&](rt::Instance& p) { p.show(id.flight_lofted, kLoftStartFrame, kLoftRate); });
    ball.show(id.ball_rising, 0, 1);
  }
  follow_with_field_view(rt, ball);
  ball.set_motion(c.bat_health / 11, base + c.angle_score);
  if (lofted) {
    ball.timers[kRiseTimer] = kRiseFrames;
    ball.visible = false;
  }
}

namespace delivery_parts {

void attach_flight_handlers(rt::Runtime& rt) {
  const Handles& id = handles(rt);

  rt.on_step(id.ball, [](rt::Runtime& r, rt::Instance& ball) {
    r.for_each(handles(r).fielder_area, [&](rt::Instance& z) { z.jump_to(ball.x, ball.y); });
  });
  // The ball's contacts: the shot zones first, then the fielders (before the fielders' own
  // handling of the ball, which their later registration gives), then the bowler.
  // Each zone's base direction of the hit, in the zones' order (str, cov, sqr, khu, ond, leg, swp).
  constexpr double kZoneBase[kShotCount] = {250, 210, 170, 130, 290, 330, 10};
  for (std::size_t k = 0; k < id.zone.size(); ++k) attach_shot_zone(rt, id.zone[k], kZoneBase[k]);
  rt.on_contact(id.ball, id.fielder, meet_fielder);
  rt.on_contact(id.ball, id.bowler, relay);
  rt.on_timer(id.ball, kRiseTimer, become_catchable);
  rt.on_timer(id.ball, kCatchTimer, catch_verdict);
  rt.on_timer(id.ball, kThrowTimer, throw_to_bowler);
  rt.on_timer(id.ball, kCaughtTimer, caught_ending);

  rt.on_create(id.keeper, [](rt::Runtime& r, rt::Instance& self) {
    self.image_xscale = 0.7;
    self.image_yscale = 0.7;
    self.mask = handles(r).keeper_mask;
  });
  rt.on_contact(id.keeper, id.ball, keeper_takes);

  rt.on_create(id.ball_3d, start_bowled_picture);
  rt.on_step(id.ball_3d, follow_single_ball);
  rt.on_step(id.lofted_flight, follow_single_ball);

  auto rearm = [](rt::Runtime&, rt::Instance& self) { self.timers[0] = 2; };
  rt.on_create(id.flare1, rearm);
  rt.on_timer(id.flare1, 0, [](rt::Runtime& r, rt::Instance& self) {
    self.timers[0] = 2;
    r.for_each(handles(r).ball, [&](rt::Instance& b) {
      r.effect(rt::EffectKind::Flare, rt::EffectSize::Small, b.x, b.y, 255, true);
    });
  });
  rt.on_create(id.perfect_loft, rearm);
  rt.on_timer(id.perfect_loft, 0, rearm);
}

}  // namespace delivery_parts
}  // namespace game
