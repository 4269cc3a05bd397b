// The fielders' chase, catch, pick-up and stop, and the umpire, who only stands.
#include <string>

#include "batting/parts.h"
#include "core/handles.h"
#include "core/kit.h"

namespace game {
namespace {

constexpr double kChaseRisingBall = 6.4;
constexpr double kChaseGroundBall = 6.9;

constexpr FigurePose kChasing = FigurePose::FielderRunning;
constexpr FigurePose kCatching = FigurePose::FielderCatch;
constexpr FigurePose kPickingUp = FigurePose::FielderPickUp;

void take_figure_scale(rt::Runtime&, rt::Instance& self) {
  self.image_xscale = self.image_yscale = 0.7;
  self.image_angle = 0;
}

void stop_every(rt::Runtime& rt, rt::TypeId type) {
  rt.for_each(type, [](rt::Instance& i) { i.stop(); });
}

void show_every(rt::Runtime& rt, rt::TypeId type, rt::SpriteId sprite) {
  rt.for_each(type, [sprite](rt::Instance& i) { i.show(sprite, 0, 1); });
}

// The fielder meets the ball: a catchable ball is caught, a ground ball is picked up by a fielder
// running at it and stopped by any other. The ball has handled the contact first (it arms its throw
// while it is on the ground), so a pick-up that kills it leaves the throw to come.
void meets_ball(rt::Runtime& rt, rt::Instance& self, rt::Instance& ball) {
  const Handles& ids = handles(rt);
  if (rt.shows(ball, ids.ball_falling)) {
    apply_fielder_kit(rt, self, handles(rt).pose_sprite(kCatching), 25, 5);
    show_every(rt, ids.lofted_flight, ids.flight_idle);  // tells the ball it was caught
    stop_every(rt, ids.ball);
    self.stop();
  }
  if (rt.shows(ball, ids.ball_on_ground) && rt.shows(self, ids.pose_sprite(FigurePose::FielderRunning))) {
    show_every(rt, ids.fielder_area, ids.chase_after_pick_up);
    self.stop();
    stop_every(rt, ids.fielder);
    stop_every(rt, ids.ball);
    apply_fielder_kit(rt, self, handles(rt).pose_sprite(kPickingUp), 30, 1.5);
    show_every(rt, ids.ball, ids.blank);
  }
  if (rt.shows(ball, ids.ball_on_ground)) {
    self.stop();
    stop_every(rt, ids.fielder);
    show_every(rt, ids.fielder_area, ids.blank);
  }
}

// The chase zone that the ball carries has reached the fielder: he runs at the ball, homing in on it
// every frame while the ball rises or rolls; while it falls he keeps his last heading.
void chases(rt::Runtime& rt, rt::Instance& self, rt::Instance&) {
  const Handles& ids = handles(rt);
  if (rt.shows(self, ids.pose_sprite(FigurePose::FielderReady))) apply_fielder_kit(rt, self, handles(rt).pose_sprite(kChasing), 22, 0.5);
  if (rt.count(ids.ball) != 1) return;
  rt::Instance& ball = *rt.first(ids.ball);
  if (rt.shows(ball, ids.ball_rising)) self.move_toward(ball.x, ball.y, kChaseRisingBall);
  if (rt.shows(ball, ids.ball_on_ground)) self.move_toward(ball.x, ball.y, kChaseGroundBall);
}

}  // namespace

void attach_fielding_handlers(rt::Runtime& rt) {
  const Handles& ids = handles(rt);
  rt.on_create(ids.fielder, take_figure_scale);
  // The ball before the chase zone: a fielder that a thrown ball touches switches the chase off
  // before he could turn to run at it again.
  rt.on_contact(ids.fielder, ids.ball, meets_ball);
  rt.on_contact(ids.fielder, ids.fielder_area, chases);
  rt.on_create(ids.umpire, take_figure_scale);
}

}  // namespace game
