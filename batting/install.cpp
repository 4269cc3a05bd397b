// The batting folder's install steps: its sprites, its object types, its handlers and its placed
// instances.
#include "batting/install.h"

#include "batting/layout.h"
#include "batting/parts.h"
#include "batting/shot_table.h"
#include "core/handles.h"
#include "core/places.h"

namespace game {
namespace {

namespace L = batting_layout;

// Depths (the core's ladder): the figures stand above the ground, the tap pad's faint sectors
// above them, the strip buttons above the strip's labels.
constexpr int kFigureDepth = depth::kFigure;
constexpr int kZoneDepth = depth::kShotZone;
constexpr int kPadDepth = depth::kTapPad;
constexpr int kTapPointDepth = depth::kTapPoint;
constexpr int kButtonDepth = depth::kStripButton;

// Places the runner's own stop so that the runner, from its rest x, first touches it after exactly
// one run's length.
void place_run_stop(rt::Runtime& rt, const Handles& ids, const rt::Instance& runner) {
  rt::Instance& stop = rt.create(ids.stop_right, runner.x + L::kRunLength + 20, L::kRunnerRowY);
  const auto stop_box = rt.mask_rect(stop);
  const auto runner_box = rt.mask_rect(runner);
  if (!stop_box || !runner_box) return;
  // Touching begins when the runner's right edge passes the stop's left edge; put that edge half
  // a step past the point the runner's edge reaches after the run's length.
  const double runner_right_at_rest = runner_box->right;
  const double wanted_left = runner_right_at_rest + L::kRunLength - L::kRunSpeed / 2;
  stop.x += wanted_left - stop_box->left;
  stop.xstart = stop.x;
}

}  // namespace

namespace batting {

void add_assets(rt::Runtime& rt) { add_batting_sprites(rt); }

void register_types(rt::Runtime& rt) {
  rt.register_type("batsman", "ban_pre_rd", kFigureDepth);
  for (const ShotInfo& s : kShots) rt.register_type(s.zone, "sprite20", kZoneDepth);
  rt.register_type("object33", "nothing", 0, false);
  rt.register_type("object32", "nothing", 0, false);
  rt.register_type("cam_target", "nothing", 0, false);
  rt.register_type("all_and_dir", "tap_pad", kPadDepth);
  for (const ShotInfo& s : kShots) rt.register_type(s.overlay, "shot_overlay", 0, false);
  rt.register_type("and_pointdir", "tap_point", kTapPointDepth);
  rt.register_type("butt_loft", "loft_button", kButtonDepth);
  rt.register_type("butt_run", "sprite485", kButtonDepth);
  rt.register_type("runner", "runner_mark", 0, false);
  rt.register_type("non_striker", "ban_run2_st", kFigureDepth);
  rt.register_type("fielder", "ban_fie_rd", kFigureDepth);
  rt.register_type("umpire", "umpire_figure", kFigureDepth);
}

void attach_handlers(rt::Runtime& rt) {
  attach_batsman_handlers(rt);
  attach_tap_pad_handlers(rt);
  attach_running_handlers(rt);
  attach_fielding_handlers(rt);
}

void place_instances(rt::Runtime& rt) {
  const Handles& ids = handles(rt);
  // One zone of each direction; the batsman puts them beside himself in the first frame.
  for (std::size_t i = 0; i < kShots.size(); ++i)
    rt.create(ids.zone[i], kBatsmanRest.x + kShots[i].dx, kBatsmanRest.y + kShots[i].dy);
  rt::Instance& runner = rt.create(ids.runner, L::kRunnerRestX, L::kRunnerRowY);
  place_run_stop(rt, ids, runner);
  for (const L::FielderPlace& f : L::kFielders) {
    const Point at = L::fielder_place(f);
    rt.create(ids.fielder, at.x, at.y);
  }
  rt.create(ids.umpire, L::kUmpire.x, L::kUmpire.y);
}

}  // namespace batting
}  // namespace game
