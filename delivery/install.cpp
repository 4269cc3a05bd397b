// The delivery folder's install steps: its sprites and sounds, its object types (in the order that
// decides contacts: the bowler and the aim point before the ball, the ball before the keeper and
// before batting's fielders), its handlers and its placed instances. The endings follow each step.
#include "delivery/install.h"

#include "core/handles.h"
#include "core/places.h"
#include "delivery/endings.h"
#include "delivery/parts.h"

namespace game {

namespace {

// Depths (the core's ladder): the field at the back, marks on the ground, figures at 0, the ball
// and its pictures above the figures, the button over everything on the field.
constexpr int kGrassDepth = depth::kGrass, kRunUpDepth = depth::kRunUp, kPitchDepth = depth::kPitch;
constexpr int kCreaseDepth = depth::kCrease, kMarkerDepth = depth::kLengthMarker, kBallDepth = depth::kBall;
constexpr int kBowledDepth = depth::kBowledBall, kLoftDepth = depth::kLoftedBall;
constexpr int kControlDepth = depth::kFieldControl, kButtonDepth = depth::kNextBallButton;

}  // namespace

namespace delivery {

void add_assets(rt::Runtime& rt) {
  delivery_parts::add_delivery_sprites(rt);
  delivery_parts::add_delivery_sounds(rt);
  add_ending_assets(rt);
}

void register_types(rt::Runtime& rt) {
  rt.register_type("object183", "next_ball_button", kButtonDepth);
  rt.register_type("object193", "bowl_request", kButtonDepth);
  rt.register_type("bowler", "ban_bow_rd");
  rt.register_type("object47", "runup_shake_mark");
  rt.register_type("object48", "runup_stop_mark");
  rt.register_type("line1", "crease", kCreaseDepth);
  rt.register_type("line2", "sprite9", kCreaseDepth);
  rt.register_type("ball_speed", "needle", kControlDepth);
  rt.register_type("ball_spin", "spin_knob", kControlDepth);
  rt.register_type("stop_left", "strip_stop", kControlDepth);
  rt.register_type("stop_right", "strip_stop", kControlDepth);
  rt.register_type("ball_marker", "sprite3", kMarkerDepth);
  rt.register_type("bowling_area", "length_area", kMarkerDepth);
  rt.register_type("perfect_lenth", "length_good", kMarkerDepth);
  rt.register_type("bounce", "length_short", kMarkerDepth);
  rt.register_type("marker_wall", "wall_along", kMarkerDepth);
  rt.register_type("object77");
  rt.register_type("yorker", "yorker_band", kMarkerDepth);
  rt.register_type("ball", "sprite5", kBallDepth);
  rt.register_type("ball_3d", "sprite100", kBowledDepth);
  rt.register_type("object72", "sprite85", kLoftDepth);
  rt.register_type("flare1");
  rt.register_type("object65");
  rt.register_type("fielder_area", "sprite20");
  rt.register_type("keeper", "ban_wk_st");
  rt.register_type("stump1", "stumps");
  rt.register_type("stump2", "stumps");
  rt.register_type("pitch", "pitch_strip", kPitchDepth);
  rt.register_type("object26", "field_grass", kGrassDepth);
  rt.register_type("bowlers_fielding", "runup_patch", kRunUpDepth);
  rt.register_type("view_anchor");
  register_ending_types(rt);
}

void attach_handlers(rt::Runtime& rt) {
  delivery_parts::attach_bowling_handlers(rt);
  delivery_parts::attach_aim_handlers(rt);
  delivery_parts::attach_flight_handlers(rt);
  rt.on_draw(handles(rt).grass, delivery_parts::draw_outfield);
  attach_ending_handlers(rt);
}

void place_instances(rt::Runtime& rt) {
  delivery_parts::place_scene(rt);
  place_ending_instances(rt);
}

}  // namespace delivery

}  // namespace game
