// The ball's four endings away from the catch: a wide, a four or a six at the boundary, the runs
// (and a run out) at the bowler's stumps, and bowled at the batsman's stumps. Each runs in the
// ball's contact handler and ends the delivery in that frame.
#include "delivery/endings.h"

#include <cmath>

#include "core/counters.h"
#include "core/handles.h"
#include "core/kit.h"
#include "core/next_ball.h"
#include "delivery/endings_layout.h"
#include "delivery/parts.h"
#include "delivery/routines.h"

namespace game {

namespace L = endings_layout;

namespace {

void bowling_crease_back(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  rt.for_each(id.line2, [&id](rt::Instance& l) { l.show(id.bowling_crease, 0, 1); });
}

// The ball passed the bat into a wide zone: one run to the side, and the ball is bowled again.
void wide_ending(rt::Runtime& rt, rt::Instance& ball, rt::Instance&) {
  const Handles& id = handles(rt);
  return_bowler(rt);
  offer_next_ball(rt);
  bowling_crease_back(rt);
  end_ball_flight(rt);
  delivery_parts::dress_batsman_ready(rt);
  rt.destroy_all(id.flare1);
  rt.destroy_all(id.perfect_loft);
  rt.destroy_all(id.shot_attempted);
  reset_field(rt, &ball, RunnerReset::None);
  counters(rt).score_health += 1;
  count_striker_ball(rt, -1);
  rt.destroy(ball);
}

// The ball reached the rope: six if it is still in the air, four along the ground.
void boundary_ending(rt::Runtime& rt, rt::Instance& ball, rt::Instance&) {
  const Handles& id = handles(rt);
  return_bowler(rt);
  offer_next_ball(rt);
  bowling_crease_back(rt);
  delivery_parts::dress_fielders_ready(rt);
  rt.destroy_all(id.flare1);
  rt.destroy_all(id.perfect_loft);
  rt.sound().play(id.crowd_cheer);
  rt.destroy_all(id.shot_attempted);
  pause_500ms(rt);

  const bool in_the_air = ball.sprite == id.ball_falling || ball.sprite == id.ball_rising;
  const bool on_the_ground = ball.sprite == id.ball_on_ground;
  if (in_the_air || on_the_ground) {
    delivery_parts::dress_batsman_ready(rt);
    credit_striker_runs(rt, in_the_air ? 6 : 4);
    if (in_the_air) {
      // The flight picture ends where the ball came down.
      ball.visible = true;
      rt.for_each(id.lofted_flight, [&id](rt::Instance& p) { p.show(id.flight_idle, 0, 1); });
    }
    // Four and six are even: the strike changes only with the over.
    if (counters(rt).ball_score == 6) change_strike(rt);
  }
  count_over(rt);
  reset_field(rt, &ball, RunnerReset::BackAndZero);
  rt.destroy(ball);
}

// Whether the runs completed on this ball give the strike to the other batsman: an odd number
// within the over, an even number (none included) on its last ball, when the batsmen change ends.
bool strike_changes(double ball_of_over, double runs) {
  const bool odd = std::fmod(runs, 2) == 1;
  return ball_of_over == 6 ? !odd : odd;
}

void run_out(rt::Runtime& rt) {
  rt.sound().play(handles(rt).wicket_clatter);
  pause_500ms(rt);
  take_wicket(rt);
  pause_500ms(rt);
  rt.for_each(handles(rt).runner, [](rt::Instance& r) {
    r.jump_to_start();
    r.stop();
  });
}

// The ball came to the bowler's stumps. Only a ball on the ground is judged there; a lofted ball
// passing over them goes on to its own ending and changes nothing on the way.
void stumps_runs_ending(rt::Runtime& rt, rt::Instance& ball, rt::Instance&) {
  const Handles& id = handles(rt);
  if (ball.sprite != id.ball_on_ground) return;
  Counters& c = counters(rt);
  return_bowler(rt);
  offer_next_ball(rt);
  bowling_crease_back(rt);
  apply_team_kit(rt, id.bowler, handles(rt).pose_sprite(FigurePose::BowlerReady), 0, 1);
  delivery_parts::dress_fielders_ready(rt);
  rt.destroy_all(id.flare1);

  delivery_parts::dress_batsman_ready(rt);
  rt.destroy_all(id.shot_attempted);
  credit_striker_runs(rt, static_cast<int>(c.run_score));
  if (strike_changes(c.ball_score, c.run_score)) change_strike(rt);
  bool running = false;
  rt.for_each(id.runner, [&running](rt::Instance& r) { running = running || r.hspeed == L::kRunningSpeed; });
  if (running) run_out(rt);
  count_over(rt);
  reset_field(rt, &ball, RunnerReset::ScoreOnly);
  rt.destroy(ball);
}

// The ball passed the bat and hit the batsman's stumps.
void bowled_ending(rt::Runtime& rt, rt::Instance& ball, rt::Instance&) {
  const Handles& id = handles(rt);
  return_bowler(rt);
  offer_next_ball(rt);
  bowling_crease_back(rt);
  delivery_parts::dress_fielders_ready(rt);
  end_ball_flight(rt);
  rt.destroy_all(id.flare1);
  rt.destroy_all(id.perfect_loft);
  rt.sound().play(id.wicket_clatter);
  rt.destroy_all(id.shot_attempted);
  pause_500ms(rt);
  count_over(rt);
  reset_field(rt, &ball, RunnerReset::None);
  take_wicket(rt);
  rt.destroy(ball);
}

}  // namespace

void register_ending_types(rt::Runtime& rt) {
  rt.register_type("boundary", "", L::kRopeDepth);
  rt.register_type("wide", "sprite28");
}

void attach_ending_handlers(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  // The zone right of the stumps is the left one's picture mirrored, reaching out to the right.
  rt.on_create(id.wide, [](rt::Runtime&, rt::Instance& self) {
    if (self.x > L::kStumpsX) self.image_xscale = -1;
  });
  rt.on_contact(id.ball, id.wide, wide_ending);
  rt.on_contact(id.ball, id.boundary, boundary_ending);
  rt.on_contact(id.ball, id.stump2, stumps_runs_ending);
  rt.on_contact(id.ball, id.stump1, bowled_ending);
}

}  // namespace game
