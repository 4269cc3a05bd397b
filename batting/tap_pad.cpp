// The tap pad that turns one tap on the field into a shot direction, its tap point, and the loft
// button on the match strip.
#include "batting/layout.h"
#include "batting/parts.h"
#include "batting/shot_table.h"
#include "core/counters.h"
#include "core/handles.h"

namespace game {
namespace {

namespace L = batting_layout;

// The pointer's scene position, through the camera whose port it is in (as the runtime finds it).
bool pointer_scene_position(rt::Runtime& rt, double& x, double& y) {
  return rt.window_to_scene(rt.input().window_x, rt.input().window_y, x, y);
}

// A press on the pad opens the shot: the tap point reads the direction once the every-frame work has
// worked it out from the point. The pad is spent by the press, so a delivery takes one tap.
void pad_pressed(rt::Runtime& rt, rt::Instance& self) {
  const Handles& ids = handles(rt);
  // A pad left over from a delivery that has ended shares its corner with the next-delivery button.
  // While that button waits, a tap there asks for the next ball, not for a shot: a shot now would
  // leave its lock standing into the next delivery and take that delivery's shot away.
  if (!rt.none(ids.next_ball_button)) return;
  double x = 0, y = 0;
  if (rt.none(ids.and_pointdir) && pointer_scene_position(rt, x, y)) rt.create(ids.and_pointdir, x, y);
  rt.destroy(self);
}

// The pad shows its sectors only while a tap on it would choose the delivery's shot: the release
// keeps bringing a pad back while the bowler stands on the crease, so one stands after the shot has
// been asked for (a tap can play none then) and after the delivery's end, under the next-delivery
// button.
void pad_drawn(rt::Runtime& rt, rt::Instance& self) {
  const Handles& ids = handles(rt);
  if (rt.none(ids.shot_attempted) && rt.none(ids.next_ball_button)) rt.draw_self(self);
}

void point_created(rt::Runtime&, rt::Instance& self) { self.timers[0] = 1; }

// One frame after the tap: the sector of the tapped direction asks the batsman for its shot.
void point_reads_direction(rt::Runtime& rt, rt::Instance& self) {
  const Handles& ids = handles(rt);
  if (auto shot = shot_for_direction(counters(rt).dirshot_score))
    rt.create(ids.overlay[static_cast<std::size_t>(*shot)], kFieldCorner.x, kFieldCorner.y);
  rt.destroy(self);
}

void loft_pressed(rt::Runtime& rt, rt::Instance& self) {
  const Handles& ids = handles(rt);
  if (rt.none(ids.lofted_flag)) rt.create(ids.lofted_flag, L::kLoftFlagByButton.x, L::kLoftFlagByButton.y);
  rt.destroy(self);
}

}  // namespace

void attach_tap_pad_handlers(rt::Runtime& rt) {
  const Handles& ids = handles(rt);
  rt.on_pressed(ids.all_and_dir, pad_pressed);
  rt.on_draw(ids.all_and_dir, pad_drawn);
  rt.on_create(ids.and_pointdir, point_created);
  rt.on_timer(ids.and_pointdir, 0, point_reads_direction);
  rt.on_pressed(ids.butt_loft, loft_pressed);
}

}  // namespace game
