// The aim point: the shot spread it steps, the length zone it takes the look of, the walls that
// keep it on the pitch, the pitch of the ball with its turn, and the ball counted to the striker.
// Also the space key's pace, the yorker band that lines the keeper up, and the batting crease.
#include "core/counters.h"
#include "core/handles.h"
#include "core/squad.h"
#include "delivery/layout.h"
#include "delivery/parts.h"
#include "delivery/routines.h"

namespace game {

namespace {


// Every frame: the spread runs 1, 2, ..., 40, 0, 1, ... between frames.
void step_spread(rt::Runtime& rt, rt::Instance&) {
  Counters& c = counters(rt);
  if (c.angle_score < 41) c.angle_score += 1;
  if (c.angle_score == 41) c.angle_score = 0;
}

// The divisor of the turn for the aim point's look: a good length turns most, a short ball least.
double turn_divisor(const Handles& id, rt::SpriteId look) {
  if (look == id.aim_good_length) return 5;
  if (look == id.aim_short) return 15;
  return 10;
}

// The ball reaches the aim point: it is counted, and a new ball goes on up the pitch, turned.
void pitch_ball(rt::Runtime& rt, rt::Instance& marker, rt::Instance&) {
  const Handles& id = handles(rt);
  Counters& c = counters(rt);
  count_striker_ball(rt, +1);
  rt.destroy_all(id.ball);
  const double turn = (c.spin_score - 350) / turn_divisor(id, marker.sprite);
  rt::Instance& ball = rt.create(id.ball, marker.x, marker.y);
  ball.set_motion(c.bspeed_score / 12, 90 - turn);
  if (marker.sprite == id.aim_short) rt.create(id.short_ball_flag, 0, 0);
  rt.for_each(id.ball, [](rt::Instance& b) { b.visible = false; });
  marker.show(id.blank, 0, 1);
}

void take_look(rt::Instance& marker, rt::SpriteId look) { marker.show(look, 0, 1); }

}  // namespace

void count_striker_ball(rt::Runtime& rt, int n) {
  Counters& c = counters(rt);
  c.ball_score += n;
  c.udel_score += n;
  if (auto row = find_striker_row(rt)) c.batting_card_balls[static_cast<size_t>(*row - 1)] += n;
}

namespace delivery_parts {

void attach_aim_handlers(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  rt.on_step(id.ball_marker, step_spread);
  // Zones first, so the pitch in the same frame sees the look of the zone under the aim point;
  // where two zones overlap the later one's look stays (good length and short over the area).
  rt.on_contact(id.ball_marker, id.bowling_area,
                [&id](rt::Runtime&, rt::Instance& m, rt::Instance&) { take_look(m, id.aim_on_length); });
  rt.on_contact(id.ball_marker, id.perfect_lenth,
                [&id](rt::Runtime&, rt::Instance& m, rt::Instance&) { take_look(m, id.aim_good_length); });
  rt.on_contact(id.ball_marker, id.bounce,
                [&id](rt::Runtime&, rt::Instance& m, rt::Instance&) { take_look(m, id.aim_short); });
  rt.on_contact(id.ball_marker, id.marker_wall,
                [](rt::Runtime& r, rt::Instance& m, rt::Instance& wall) { r.bounce(m, wall); });
  rt.on_contact(id.ball_marker, id.ball, pitch_ball);
  rt.on_contact(id.ball_marker, id.bowl_request,
                [](rt::Runtime& r, rt::Instance&, rt::Instance&) { start_delivery(r); });
  rt.on_key_pressed(id.ball_marker, rt::Key::Space, [](rt::Runtime& r, rt::Instance&) {
    if (rt::Instance* needle = r.first(handles(r).ball_speed))
      counters(r).bspeed_score = (needle->x - 290) / 2;
  });

  rt.on_contact(id.yorker, id.ball, [](rt::Runtime& r, rt::Instance&, rt::Instance& ball) {
    r.for_each(handles(r).keeper, [&](rt::Instance& k) { k.x = ball.x; });
  });
  rt.on_create(id.line1, [](rt::Runtime&, rt::Instance& self) { self.y += 5; });
}

}  // namespace delivery_parts
}  // namespace game
