// Running between the wickets: the hidden runner whose x is the progress of the run under way, the
// Run button and key that start a run, the non-striker who runs with the striker.
#include <string>

#include "batting/layout.h"
#include "batting/parts.h"
#include "batting/routines.h"
#include "core/counters.h"
#include "core/handles.h"
#include "core/kit.h"

namespace game {
namespace {

namespace L = batting_layout;

constexpr FigurePose kBatsmanRunning = FigurePose::BatsmanRunning;
constexpr FigurePose kBatsmanStanding = FigurePose::BatsmanStanding;
constexpr FigurePose kPartnerRunning = FigurePose::NonStrikerRunning;
constexpr FigurePose kPartnerStanding = FigurePose::NonStriker;

// The runner met its stop: one run is complete and both batsmen stand at their own ends again.
void run_complete(rt::Runtime& rt, rt::Instance& runner, rt::Instance&) {
  const Handles& ids = handles(rt);
  runner.jump_to_start();
  apply_team_kit(rt, ids.batsman, ids.pose_sprite(kBatsmanStanding), 0, 1);
  apply_team_kit(rt, ids.non_striker, ids.pose_sprite(kPartnerStanding), 0, 1);
  runner.hspeed = 0;
  counters(rt).run_score += 1;
}

// The Run button shows whether a run is under way.
void run_button_face(rt::Runtime& rt, rt::Instance& self) {
  const Handles& ids = handles(rt);
  rt::Instance* runner = rt.first(ids.runner);
  if (runner == nullptr) return;
  if (runner->hspeed == L::kRunSpeed) self.show(ids.run_button_running, 0, 1);
  if (runner->hspeed == 0) self.show(ids.run_button_idle, 0, 1);
}

void non_striker_created(rt::Runtime&, rt::Instance& self) {
  self.image_xscale = self.image_yscale = 0.7;
  self.image_angle = 0;
}

// The partner runs up the pitch as the runner moves right: d pixels run put him d above his rest y.
void non_striker_follows_runner(rt::Runtime& rt, rt::Instance& self) {
  if (rt::Instance* runner = rt.first(handles(rt).runner))
    self.y = L::kNonStrikerRestY + (L::kRunnerRestX - runner->x);
}

}  // namespace

void start_run(rt::Runtime& rt) {
  const Handles& ids = handles(rt);
  // The wide zones are disarmed by the hit: only a ball that has been hit can be run on.
  if (!rt.any_shows(ids.wide, ids.blank)) return;
  rt.for_each(ids.batsman, [&](rt::Instance& b) { b.show(ids.pose_sprite(FigurePose::BatsmanRunning), 20, 0.5); });
  apply_team_kit(rt, ids.batsman, ids.pose_sprite(kBatsmanRunning), 20, 0.5);
  apply_team_kit(rt, ids.non_striker, ids.pose_sprite(kPartnerRunning), 22, 0.5);
  rt.for_each(ids.runner, [](rt::Instance& r) { r.hspeed = L::kRunSpeed; });
  rt.for_each(ids.non_striker, [](rt::Instance& n) { n.x = L::kNonStrikerRunX; });
  rt.for_each(ids.batsman, [](rt::Instance& b) { b.x = L::kBatsmanRunX; });
}

void attach_running_handlers(rt::Runtime& rt) {
  const Handles& ids = handles(rt);
  rt.on_key_pressed(ids.runner, rt::Key::NumPlus, [](rt::Runtime& r, rt::Instance&) { start_run(r); });
  rt.on_contact(ids.runner, ids.stop_right, run_complete);
  rt.on_pressed(ids.butt_run, [](rt::Runtime& r, rt::Instance&) { start_run(r); });
  rt.on_step(ids.butt_run, run_button_face);
  rt.on_create(ids.non_striker, non_striker_created);
  rt.on_step(ids.non_striker, non_striker_follows_runner);
}

}  // namespace game
