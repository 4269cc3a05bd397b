// Team kit: every figure on the field wears one of the pose sprites, tinted with its side's colour
// and drawn at 0.7 scale; and the play press that dresses the figures and goes to the field.
#include <string>

#include "delivery/routines.h"
#include "core/counters.h"
#include "core/handles.h"
#include "core/handles.h"
#include "state/match_parts.h"
#include "state/routines.h"
#include "teams/routines.h"
#include "core/team_list.h"

namespace game {
namespace {

constexpr double kKitScale = 0.7;

struct KitPose {
  rt::TypeId Handles::*figure;
  FigurePose pose;
};

// The poses the play press puts each role in, from frame 0 at speed 1.
constexpr KitPose kPlayPressPoses[] = {
    {&Handles::batsman, FigurePose::BatsmanReady},
    {&Handles::non_striker, FigurePose::NonStriker},
    {&Handles::keeper, FigurePose::Keeper},
    {&Handles::bowler, FigurePose::BowlerReady},
    {&Handles::fielder, FigurePose::FielderReady},
};

Point side_of(const Handles& id, rt::TypeId figure) {
  return figure == id.batsman || figure == id.non_striker ? kUsSlot : kComSlot;
}

void dress(rt::Instance& figure, const TeamInfo& team, rt::SpriteId pose, double frame,
           double speed) {
  figure.tint = team.tint;
  figure.alpha = 1;
  figure.show(pose, frame, speed);
}

void play_press(rt::Runtime& rt, rt::Instance& self) {
  offer_next_ball(rt);
  const Handles& id = handles(rt);
  for (const KitPose& p : kPlayPressPoses) apply_team_kit(rt, id.*p.figure, id.pose_sprite(p.pose), 0, 1);
  // The match strip names the user's side; this label is not held back by the hand.
  for (int team : teams_on_slot(rt, kUsSlot)) {
    const rt::SpriteId short_name = id.short_image[static_cast<std::size_t>(team)];
    rt.for_each(id.sur_ban, [short_name](rt::Instance& label) { label.show(short_name, 0, 1); });
  }
  rt.sound().play("sound0");
  stop_music(rt);
  self.visible = false;
  show_field_view(rt);
}

}  // namespace

void apply_team_kit(rt::Runtime& rt, rt::TypeId figure, rt::SpriteId sprite, double frame,
                    double speed) {
  const Handles& id = handles(rt);
  const double hand = counters(rt).plrstl_score;
  // Until a striker has been marked nobody is dressed, whatever the role.
  if (hand != 1 && hand != 2) return;
  const bool mirrored = figure == id.batsman && hand == 2 && sprite != id.pose_sprite(FigurePose::BatsmanRunning);
  for (int team : teams_on_slot(rt, side_of(id, figure))) {
    const TeamInfo& info = kTeams[static_cast<std::size_t>(team)];
    rt.for_each(figure, [&](rt::Instance& inst) {
      dress(inst, info, sprite, frame, speed);
      inst.image_xscale = mirrored ? -kKitScale : kKitScale;
      inst.image_yscale = kKitScale;
      inst.image_angle = 0;
    });
  }
}

void apply_team_kit(rt::Runtime& rt, rt::TypeId figure, const std::string& pose, double frame,
                    double speed) {
  apply_team_kit(rt, figure, rt.sprite(pose), frame, speed);
}

void apply_fielder_kit(rt::Runtime& rt, rt::Instance& fielder, rt::SpriteId sprite, double frame,
                       double speed) {
  for (int team : teams_on_slot(rt, kComSlot))
    dress(fielder, kTeams[static_cast<std::size_t>(team)], sprite, frame, speed);
}

void apply_fielder_kit(rt::Runtime& rt, rt::Instance& fielder, const std::string& pose,
                       double frame, double speed) {
  apply_fielder_kit(rt, fielder, rt.sprite(pose), frame, speed);
}

void attach_play_press(rt::Runtime& rt) { rt.on_pressed(handles(rt).menu_play, play_press); }

}  // namespace game
