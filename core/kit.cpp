// The team kit: every figure on the field wears one of the pose sprites, tinted with its side's
// colour and drawn at 0.7 scale.
#include "core/kit.h"

#include "core/counters.h"
#include "core/handles.h"
#include "core/places.h"
#include "core/slots.h"
#include "core/team_list.h"

namespace game {
namespace {

constexpr double kKitScale = 0.7;

Point side_of(const Handles& id, rt::TypeId figure) {
  return figure == id.batsman || figure == id.non_striker ? kUsSlot : kComSlot;
}

void dress(rt::Instance& figure, const TeamInfo& team, rt::SpriteId pose, double frame,
           double speed) {
  figure.tint = team.tint;
  figure.alpha = 1;
  figure.show(pose, frame, speed);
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

void apply_fielder_kit(rt::Runtime& rt, rt::Instance& fielder, rt::SpriteId sprite, double frame,
                       double speed) {
  for (int team : teams_on_slot(rt, kComSlot))
    dress(fielder, kTeams[static_cast<std::size_t>(team)], sprite, frame, speed);
}

}  // namespace game
