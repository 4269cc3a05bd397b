// Start-up and the every-frame spine: all_variables (the start-up objects, the counters' start
// values, the toss cycle, the tapped direction, the scorecard totals, the scoreboard drawing of
// scoreboard.h and the keys S, D and Ctrl), plr_var, the opening picture's timer and the scene's
// creation code.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/counters.h"
#include "core/handles.h"
#include "state/install.h"
#include "state/parts.h"
#include "state/routines.h"
#include "state/scoreboard.h"

namespace game::state_parts {

namespace {

constexpr int kTossTimer = 0;
constexpr int kTossInterval = 2;      // frames each toss value holds
constexpr int kOpeningFrames = 110;   // how long the opening picture covers the start

// The start-up objects, by their handles, and what the every-frame spine remembers from one frame
// to the next.
struct StartUp {
  struct Placed {
    rt::TypeId type;
    double x, y;
  };
  std::vector<Placed> rows;
  // Whether the side's totals followed the field in the last frame (single-batsman game).
  bool totals_followed = false;
};

// The start-up objects in the order they are created: the draw list, the match strip's label, the
// field, the scoreboard, the squad-and-toss screen and the team-choice screen.
std::vector<StartUp::Placed> start_up_rows(const Handles& h) {
  std::vector<StartUp::Placed> rows;
  for (int k = 0; k < 9; ++k) rows.push_back({h.pos, 950, 889.0 - 11.0 * k});
  const std::vector<StartUp::Placed> field = {
      {h.sur_ban, 675, 8},           {h.grass, 3070, 2500},         {h.bowlers_fielding, 3074, 2502},
      {h.stump1, 3072, 2373},        {h.batsman, kBatsmanRest.x, kBatsmanRest.y}, {h.line1, 3070, 2400},
      {h.pitch, 3070, 2500},         {h.line2, 3070, 2600},         {h.non_striker, 3100, 2670},
      {h.stump2, 3072, 2620},        {h.bowler, 3060, 2700},        {h.aim_stop_mark, 3070, 2623},
      {h.aim_jump_mark, 3070, 2715}, {h.keeper, 3064, 2330},        {h.bowling_area, 3071, 2450},
      {h.yorker, 3072, 2418},        {h.perfect_lenth, 3072, 2454}, {h.bounce, 3072, 2482},
      {h.ball_marker, 3072, 2480},   {h.wide, 3037, 2368},          {h.wide, 3105, 2368},
      {h.ings_1, 1600, 165},         {h.but_toss, 3000, 495},       {h.teambat, 2720, 180},
  };
  rows.insert(rows.end(), field.begin(), field.end());
  for (int k = 1; k <= 11; ++k) rows.push_back({h.sel_plr, 2720, 220.0 + 25.0 * (k - 1)});
  for (int k = 0; k < 4; ++k) rows.push_back({h.sel_plr, 3000, 220.0 + 25.0 * k});
  const auto plate = [&h](int n) { return h.plate[static_cast<std::size_t>(n - 1)]; };  // pl_n
  for (int k = 1; k <= 11; ++k) rows.push_back({plate(k), 2640, 220.0 + 25.0 * (k - 1)});
  for (int k = 12; k <= 15; ++k) rows.push_back({plate(k), 2920, 220.0 + 25.0 * (k - 12)});
  for (int k = 1; k <= 11; ++k) rows.push_back({plate(k), 1640, 195.0 + 25.0 * (k - 1)});
  rows.push_back({h.scrtot, 1760, 219});
  for (int k = 1; k <= 11; ++k) rows.push_back({h.scrplr, 1440, 195.0 + 25.0 * (k - 1)});
  const std::vector<StartUp::Placed> screens = {
      {h.scrtot, 1440, 474},  {h.teambat, 1440, 166}, {h.teambowl, 1760, 166},
      {h.vss, 940, 300},
      {h.us_ser, kUsSlot.x + kPickerOffset, kUsSlot.y},
      {h.us_sel, kUsSlot.x - kPickerOffset, kUsSlot.y},
      {h.com_ser, kComSlot.x + kPickerOffset, kComSlot.y},
      {h.com_sel, kComSlot.x - kPickerOffset, kComSlot.y},
      {h.teamsel, 630, 150},
      {h.us_tn, kUsSlot.x, 400},
      {h.com_tn, kComSlot.x, 400},
  };
  rows.insert(rows.end(), screens.begin(), screens.end());
  return rows;
}

void give_start_values(Counters& c) {
  c.matchno_score = 1;
  c.dirshot_score = 0;
  c.batting_card_runs.fill(0);
  c.batting_card_balls.fill(0);
  c.ovsel_score = 10;
  c.toss_score = 1;
  c.banpo_score = 0;
  c.opsc_score = c.opwk_score = c.opov_score = c.opdel_score = 0;
  c.bspeed_score = 0;
  c.angle_score = 0;
  c.bat_health = 20;
  c.score_health = c.wicket_health = c.over_health = 0;
  c.ball_score = c.del_health = c.run_score = 0;
  c.bansc_score = c.banwk_score = c.banov_score = c.bandel_score = 0;
  c.usc_score = c.udel_score = 0;
  c.pos_score = 2;
}

void all_variables_created(rt::Runtime& rt, rt::Instance& self, const StartUp& su) {
  rt.sound().play(handles(rt).menu_music);
  for (const StartUp::Placed& p : su.rows) rt.create(p.type, p.x, p.y);
  rt.set_caption_shows_score(true, false, false);
  select_score_font(rt);
  self.timers[kTossTimer] = kTossInterval;
  give_start_values(counters(rt));
}

// Degrees from one point to another: 0 to the right, counter-clockwise with y down, 0 to 360.
double direction_between(double x0, double y0, double x1, double y1) {
  double deg = std::atan2(-(y1 - y0), x1 - x0) * 180.0 / std::numbers::pi;
  if (deg < 0) deg += 360.0;
  if (deg >= 360.0) deg -= 360.0;
  return deg;
}

void copy_field_into_totals(Counters& c) {
  c.bansc_score = c.score_health;
  c.banwk_score = c.wicket_health;
  c.banov_score = c.over_health;
  c.bandel_score = c.del_health;
}

void all_variables_step(rt::Runtime& rt, StartUp& su) {
  Counters& c = counters(rt);
  const Handles& h = handles(rt);
  if (rt.count(h.and_pointdir) >= 1) {
    const rt::Instance* point = rt.first(h.and_pointdir);
    const rt::Instance* bat = rt.first(h.batsman);
    if (point != nullptr && bat != nullptr)
      c.dirshot_score = direction_between(bat->x, bat->y, point->x, point->y);
  }
  c.del_health = c.ball_score;
  if (rt.count(h.team_play) == 1) {
    copy_field_into_totals(c);
    su.totals_followed = true;
    return;
  }
  // The single-batsman game: the side's totals follow the field while the user's own batsman is on
  // strike there, and once more in the frame after he leaves it, so that an over that an ending
  // closed before it saved the innings is not counted a second time by the totals' own roll-over.
  const bool on_field = rt.count(h.user_on_strike) >= 1;
  if (on_field || su.totals_followed) copy_field_into_totals(c);
  su.totals_followed = on_field;
}

void toss_cycle(rt::Instance& self, Counters& c) {
  if (c.toss_score == 4) c.toss_score = 0;
  c.toss_score += 1;
  self.timers[kTossTimer] = kTossInterval;
}

}  // namespace

void attach_start_up_handlers(rt::Runtime& rt) {
  auto su = std::make_shared<StartUp>();
  const Handles& h = handles(rt);
  su->rows = start_up_rows(h);

  const rt::TypeId all_variables = h.all_variables;
  rt.on_create(all_variables, [su](rt::Runtime& r, rt::Instance& self) {
    su->totals_followed = false;
    all_variables_created(r, self, *su);
  });
  rt.on_timer(all_variables, kTossTimer,
              [](rt::Runtime& r, rt::Instance& self) { toss_cycle(self, counters(r)); });
  rt.on_step(all_variables, [su](rt::Runtime& r, rt::Instance&) { all_variables_step(r, *su); });
  auto scoreboard = std::make_shared<ScoreboardDrawing>(rt);
  rt.on_draw(all_variables,
             [scoreboard](rt::Runtime& r, rt::Instance&) { scoreboard->draw(r); });
  rt.on_key_pressed(all_variables, rt::Key::S,
                    [](rt::Runtime& r, rt::Instance&) { show_menu_view(r); });
  rt.on_key_pressed(all_variables, rt::Key::D,
                    [](rt::Runtime& r, rt::Instance&) { show_field_view(r); });
  rt.on_key_pressed(all_variables, rt::Key::Ctrl, [](rt::Runtime& r, rt::Instance&) { r.restart(); });

  const rt::TypeId plr_var = h.plr_var;
  rt.on_create(plr_var, [](rt::Runtime& r, rt::Instance&) {
    Counters& c = counters(r);
    c.plrbat_score = 0;
    c.plrstl_score = 0;
  });
  // Draws nothing: it only leaves the striker's profile in the runtime's score on its way.
  rt.on_draw(plr_var, [](rt::Runtime& r, rt::Instance&) {
    const Counters& c = counters(r);
    r.set_score(c.plrbat_score);
    r.set_score(c.plrstl_score);
  });

  const rt::TypeId open_screen2 = h.open_screen2;
  const rt::TypeId open_screen = h.open_screen;
  rt.on_create(open_screen2,
               [](rt::Runtime&, rt::Instance& self) { self.timers[0] = kOpeningFrames; });
  rt.on_timer(open_screen2, 0, [open_screen](rt::Runtime& r, rt::Instance& self) {
    r.destroy_all(open_screen);
    r.destroy(self);
  });
}

void place_start_up_instances(rt::Runtime& rt) {
  const Handles& h = handles(rt);
  rt.create(h.all_variables, 0, 0);
  rt.create(h.plr_var, 0, 0);
  rt.create(h.open_screen, 0, 0);
  rt.create(h.open_screen2, 0, 0);
}

}  // namespace game::state_parts

namespace game::state {

// The scene's creation code: the two advertisements.
void scene_creation_code(rt::Runtime& rt) {
  rt.ads().enable_banner(110, 0, 0);
  rt.ads().enable_banner(0, 0, 1);
}

}  // namespace game::state
