// The procedures every delivery ending is built from: the bowler back to his mark, the next ball
// offered, runs to the striker, the change of strike, the over, the wicket and the next batsman,
// and the field put back for the next delivery.
#include <algorithm>

#include "core/counters.h"
#include "core/handles.h"
#include "core/innings.h"
#include "core/kit.h"
#include "core/screens.h"
#include "core/squad.h"
#include "delivery/endings_layout.h"
#include "delivery/parts.h"
#include "delivery/routines.h"

namespace game {

namespace L = endings_layout;
using delivery_parts::flag_absent;
using delivery_parts::flag_present;

void return_bowler(rt::Runtime& rt) {
  rt.for_each(handles(rt).bowler, [](rt::Instance& b) {
    b.stop();
    b.jump_to(L::kBowlerStartX, L::kBowlerStartY);
  });
}

void hold_bowler(rt::Runtime& rt) {
  rt.for_each(handles(rt).bowler, [](rt::Instance& b) {
    b.stop();
    b.jump_to(L::kBowlerHoldX, L::kBowlerHoldY);
  });
}

void credit_striker_runs(rt::Runtime& rt, int n) {
  Counters& c = counters(rt);
  if (const std::optional<int> row = find_striker_row(rt))
    c.batting_card_runs.at(static_cast<std::size_t>(*row - 1)) += n;
  c.usc_score += n;
  c.score_health += n;
}

void change_strike(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  if (flag_present(rt, id.team_play)) {
    // The marker goes onto the non-striker's row; the rows swap roles by their own handlers.
    const rt::Instance* partner = rt.first(id.sel_strno);
    if (partner == nullptr) return;
    const double x = partner->x - kStrikeToRow, y = partner->y;
    rt.for_each(id.strike, [x, y](rt::Instance& m) { m.jump_to(x, y); });
  } else if (flag_absent(rt, id.team_play)) {
    // The partner takes strike and bats by dice off the field. Without the user's batsman on
    // strike (his side batting on the field before any takeover) there is nobody to hand over
    // from, and the user keeps the strike.
    const rt::Instance* user = rt.first(id.user_on_strike);
    if (user == nullptr) return;
    const double x = user->x, y = user->y;
    rt.create(id.partner_on_strike, x, y);
    rt.destroy_all(id.user_on_strike);
  }
}

void count_over(rt::Runtime& rt) {
  Counters& c = counters(rt);
  if (c.ball_score != 6) return;
  c.over_health += 1;
  rt.for_each(handles(rt).menu_play, [](rt::Instance& b) { b.visible = true; });
  show_menu_view(rt);
  c.ball_score = 0;
}

void take_wicket(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  rt.for_each(id.menu_teamautoplay, [](rt::Instance& b) { b.visible = true; });
  counters(rt).wicket_health += 1;
  save_team_innings(rt);
  if (flag_present(rt, id.team_play)) call_next_batsman(rt);
  rt.for_each(id.menu_play, [](rt::Instance& b) { b.visible = true; });
  show_menu_view(rt);
  stop_single_batsman(rt);
}

void call_next_batsman(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  // The first row below both batsmen (during a hand-over of the strike both marked rows may be
  // striker's rows; the lowest of all marked rows counts).
  bool marked = false;
  double lowest = 0;
  for (rt::TypeId row_type : {id.sel_str, id.sel_strno}) {
    rt.for_each(row_type, [&](rt::Instance& row) {
      lowest = marked ? std::max(lowest, row.y) : row.y;
      marked = true;
    });
  }
  if (marked) {
    const double y = lowest + kRowStep;
    rt.for_each(id.strike, [y](rt::Instance& m) { m.jump_to(m.x, y); });
  }
  // Whoever was on strike when the ball was bowled is out.
  rt.change_all(id.sel_str, id.scrplr);
}

void reset_field(rt::Runtime& rt, rt::Instance* ending_ball, RunnerReset runner) {
  const Handles& id = handles(rt);
  Counters& c = counters(rt);
  if (flag_present(rt, id.computer_bowls)) {
    rt.for_each(id.ball_marker, [&rt](rt::Instance& m) {
      m.set_motion(L::kAimWanderSpeed, rt.random_direction8());
    });
  }
  for (rt::TypeId figure :
       {id.batsman, id.ball, id.bowler, id.keeper, id.ball_marker, id.ball_spin, id.fielder}) {
    rt.for_each(figure, [](rt::Instance& i) { i.jump_to_start(); });
  }
  if (runner == RunnerReset::BackAndZero) {
    rt.for_each(id.runner, [](rt::Instance& r) {
      r.jump_to_start();
      r.stop();
    });
  }
  if (runner != RunnerReset::None) c.run_score = 0;
  if (flag_absent(rt, id.computer_bowls))
    rt.for_each(id.ball_marker, [](rt::Instance& m) { m.hspeed = L::kAimSweepSpeed; });
  rt.for_each(id.wide, [&id](rt::Instance& w) { w.show(id.wide_armed, 0, 1); });
  rt.for_each(id.ball_marker, [&id](rt::Instance& m) { m.show(id.aim_on_length, 0, 1); });
  rt.for_each(id.fielder_area, [&id](rt::Instance& z) { z.show(id.blank, 0, 1); });
  if (ending_ball != nullptr) ending_ball->stop();
  rt.for_each(id.fielder, [](rt::Instance& f) { f.stop(); });

  rt::Camera& view = rt.camera(id.field_view);
  const rt::Instance* anchor = rt.first(id.view_anchor);
  view.follow_id = anchor != nullptr ? anchor->id : 0;
  view.follow_type = anchor != nullptr ? rt::kNoType : id.view_anchor;
  view.x = kFieldCorner.x;
  view.y = kFieldCorner.y;
  view.w = kFieldWidth;
  view.h = kFieldHeight;
}

void pause_500ms(rt::Runtime& rt) { rt.pause(L::kPauseMs); }

namespace delivery_parts {

void dress_batsman_ready(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  apply_team_kit(rt, id.batsman, id.pose_sprite(FigurePose::BatsmanReady), 0, 1);
}

void dress_fielders_ready(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  apply_team_kit(rt, id.fielder, id.pose_sprite(FigurePose::FielderReady), 0, 1);
}

}  // namespace delivery_parts
}  // namespace game
