// The ball from the release to its ending (but for the endings at the wides, the boundary and the
// stumps): the drawn flight, the hit, the lofted flight and the catch, the throw, the relay, the
// keeper, and the markers that ride along with it.
#include <cmath>

#include "delivery/delivery_parts.h"
#include "delivery/ids.h"
#include "delivery/layout.h"
#include "delivery/routines.h"
#include "core/counters.h"
#include "state/routines.h"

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
  rt::Camera& view = rt.camera("field_view");
  view.follow_id = ball.id;
  view.follow_type = rt::kNoType;
}

void dress_fielders_ready(rt::Runtime& rt) {
  apply_team_kit(rt, delivery_ids().fielder, "ban_fie_rd", 0, 1);
}

// Lofted flight: the ball becomes catchable, and the window closes 10 frames later.
void become_catchable(rt::Runtime& rt, rt::Instance&) {
  const DeliveryIds& id = delivery_ids();
  rt.for_each(id.ball, [&](rt::Instance& b) {
    b.show(id.sprite32, 0, 1);
    b.timers[kCatchTimer] = kCatchWindow;
  });
}

// The window has closed: a flight picture still in the air means nobody caught it.
void catch_verdict(rt::Runtime& rt, rt::Instance& ball) {
  const DeliveryIds& id = delivery_ids();
  if (rt.any_shows(id.object72, id.sprite84)) {
    ball.show(id.sprite5, 0, 1);
    ball.visible = true;
    rt.for_each(id.object72, [&](rt::Instance& p) { p.show(id.sprite85, 0, 1); });
  } else {
    ball.timers[kCaughtTimer] = kCaughtDelay;
  }
}

void caught_ending(rt::Runtime& rt, rt::Instance& ball) {
  const DeliveryIds& id = delivery_ids();
  rt.destroy_all(id.object33);
  pause_500ms(rt);
  count_over(rt);
  dress_fielders_ready(rt);
  // A run under way when the ball was caught is dead with the batsman: the runner goes back to
  // rest too, so it cannot complete a run that would be credited on the next ball.
  reset_field(rt, &ball, RunnerReset::BackAndZero);
  rt.sound().play("sound3");
  ball.visible = true;
  rt.for_each(id.object72, [&](rt::Instance& p) { p.show(id.sprite85, 0, 1); });
  apply_team_kit(rt, id.batsman, "ban_pre_rd", 0, 1);
  take_wicket(rt);
  counters(rt).run_score = 0;
  rt.destroy(ball);
}

// A ground ball that met a fielder is thrown to the bowler.
void throw_to_bowler(rt::Runtime& rt, rt::Instance& ball) {
  const DeliveryIds& id = delivery_ids();
  rt.for_each(id.ball, [&](rt::Instance& b) { b.show(id.sprite5, 0, 1); });
  dress_fielders_ready(rt);
  if (rt::Instance* bowler = rt.first(id.bowler)) ball.move_toward(bowler->x, bowler->y, kRelaySpeed);
}

void meet_fielder(rt::Runtime& rt, rt::Instance& ball, rt::Instance&) {
  const DeliveryIds& id = delivery_ids();
  hold_bowler(rt);
  rt.for_each(id.line2, [&](rt::Instance& l) { l.show(id.sprite9, 0, 1); });
  rt.destroy_all(id.flare1);
  if (ball.sprite == id.sprite5) ball.timers[kThrowTimer] = kThrowDelay;
}

// The bowler takes the ball and sends a ground ball on to his stumps.
void relay(rt::Runtime& rt, rt::Instance& ball, rt::Instance&) {
  const DeliveryIds& id = delivery_ids();
  hold_bowler(rt);
  rt.destroy_all(id.flare1);
  dress_fielders_ready(rt);
  if (ball.sprite == id.sprite5) ball.move_toward(L::kStump2X, L::kStump2Y, kRelaySpeed);
}

void keeper_takes(rt::Runtime& rt, rt::Instance&, rt::Instance& ball) {
  const DeliveryIds& id = delivery_ids();
  end_ball_flight(rt);
  rt.sound().play("sound4");
  ball.jump_to(L::kKeeperReturnX, L::kKeeperReturnY);
  if (rt::Instance* bowler = rt.first(id.bowler)) ball.move_toward(bowler->x, bowler->y, kKeeperReturnSpeed);
}

// The drawn bowled ball plays about 50 frames of its picture before the pitch.
void start_bowled_picture(rt::Runtime& rt, rt::Instance& self) {
  const DeliveryIds& id = delivery_ids();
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
  self.show(id.sprite100, 100, rate);
  rt.for_each(id.ball, [](rt::Instance& b) { b.visible = false; });
}

void follow_single_ball(rt::Runtime& rt, rt::Instance& self) {
  const DeliveryIds& id = delivery_ids();
  if (rt.count(id.ball) != 1) return;
  const rt::Instance* ball = rt.first(id.ball);
  self.jump_to(ball->x, ball->y);
}

void attach_shot_zone(rt::Runtime& rt, rt::TypeId zone, double base) {
  rt.on_contact(delivery_ids().ball, zone,
                [base](rt::Runtime& r, rt::Instance& ball, rt::Instance&) { hit_ball(r, ball, base); });
}

}  // namespace

void end_ball_flight(rt::Runtime& rt) {
  const DeliveryIds& id = delivery_ids();
  rt.destroy_all(id.object77);
  rt.for_each(id.ball, [](rt::Instance& b) { b.visible = true; });
  rt.destroy_all(id.ball_3d);
}

void hit_ball(rt::Runtime& rt, rt::Instance& ball, double base) {
  const DeliveryIds& id = delivery_ids();
  const Counters& c = counters(rt);
  end_ball_flight(rt);
  rt.destroy_all(id.flare1);
  rt.sound().play("sound1");
  const bool lofted = flag_present(rt, id.object32);
  if (c.bat_health == 100) {
    rt.effect(rt::EffectKind::Ring, rt::EffectSize::Medium, ball.x, ball.y, 65535, true);
    if (lofted) rt.create(id.object65, 0, 0);
  }
  if (!lofted && !flag_absent(rt, id.object32)) return;  // two or more flags: neither kind of hit

  rt.for_each(id.wide, [&](rt::Instance& w) { w.show(id.sprite20, 0, 1); });
  rt.for_each(id.fielder_area, [&](rt::Instance& z) { z.show(id.sprite24, 0, 1); });
  if (lofted) {
    rt.for_each(id.object72, [&](rt::Instance& p) { p.show(id.sprite84, kLoftStartFrame, kLoftRate); });
    ball.show(id.sprite31, 0, 1);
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
  const DeliveryIds& id = delivery_ids();

  rt.on_step(id.ball, [](rt::Runtime& r, rt::Instance& ball) {
    r.for_each(delivery_ids().fielder_area, [&](rt::Instance& z) { z.jump_to(ball.x, ball.y); });
  });
  // The ball's contacts: the shot zones first, then the fielders (before the fielders' own
  // handling of the ball, which their later registration gives), then the bowler.
  attach_shot_zone(rt, id.str1, 250);
  attach_shot_zone(rt, id.cov1, 210);
  attach_shot_zone(rt, id.sqr1, 170);
  attach_shot_zone(rt, id.khu1, 130);
  attach_shot_zone(rt, id.ond1, 290);
  attach_shot_zone(rt, id.leg1, 330);
  attach_shot_zone(rt, id.swp1, 10);
  rt.on_contact(id.ball, id.fielder, meet_fielder);
  rt.on_contact(id.ball, id.bowler, relay);
  rt.on_timer(id.ball, kRiseTimer, become_catchable);
  rt.on_timer(id.ball, kCatchTimer, catch_verdict);
  rt.on_timer(id.ball, kThrowTimer, throw_to_bowler);
  rt.on_timer(id.ball, kCaughtTimer, caught_ending);

  rt.on_create(id.keeper, [](rt::Runtime&, rt::Instance& self) {
    self.image_xscale = 0.7;
    self.image_yscale = 0.7;
    self.mask = delivery_ids().keeper_mask;
  });
  rt.on_contact(id.keeper, id.ball, keeper_takes);

  rt.on_create(id.ball_3d, start_bowled_picture);
  rt.on_step(id.ball_3d, follow_single_ball);
  rt.on_step(id.object72, follow_single_ball);

  auto rearm = [](rt::Runtime&, rt::Instance& self) { self.timers[0] = 2; };
  rt.on_create(id.flare1, rearm);
  rt.on_timer(id.flare1, 0, [](rt::Runtime& r, rt::Instance& self) {
    self.timers[0] = 2;
    r.for_each(delivery_ids().ball, [&](rt::Instance& b) {
      r.effect(rt::EffectKind::Flare, rt::EffectSize::Small, b.x, b.y, 255, true);
    });
  });
  rt.on_create(id.object65, rearm);
  rt.on_timer(id.object65, 0, rearm);
}

}  // namespace delivery_parts
}  // namespace game
