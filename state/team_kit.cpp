// Team kit: every figure on the field wears one of the pose sprites, tinted with its side's colour
// and drawn at 0.7 scale; and the play press that dresses the figures and goes to the field.
#include <string>

#include "delivery/routines.h"
#include "core/counters.h"
#include "state/match_ids.h"
#include "state/match_parts.h"
#include "state/routines.h"
#include "teams/routines.h"
#include "core/team_list.h"

namespace game {
namespace {

constexpr double kKitScale = 0.7;

struct KitPose { const char* figure; const char* sprite; };

// The poses the play press puts each role in, from frame 0 at speed 1.
constexpr KitPose kPlayPressPoses[] = {
    {"batsman", "ban_pre_rd"},
    {"non_striker", "ban_run2_st"},
    {"keeper", "ban_wk_st"},
    {"bowler", "ban_bow_rd"},
    {"fielder", "ban_fie_rd"},
};

Point side_of(const MatchIds& id, rt::TypeId figure) {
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
  for (const KitPose& p : kPlayPressPoses) apply_team_kit(rt, rt.type_id(p.figure), p.sprite, 0, 1);
  // The match strip names the user's side; this label is not held back by the hand.
  const MatchIds& id = match_ids(rt);
  for (int team : teams_on_slot(rt, kUsSlot)) {
    const rt::SpriteId short_name =
        rt.sprite(std::string(kTeams[static_cast<std::size_t>(team)].short_name));
    rt.for_each(id.sur_ban, [short_name](rt::Instance& label) { label.show(short_name, 0, 1); });
  }
  rt.sound().play("sound0");
  stop_music(rt);
  self.visible = false;
  show_field_view(rt);
}

}  // namespace

void apply_team_kit(rt::Runtime& rt, rt::TypeId figure, const std::string& pose, double frame,
                    double speed) {
  const MatchIds& id = match_ids(rt);
  const double hand = counters(rt).plrstl_score;
  // Until a striker has been marked nobody is dressed, whatever the role.
  if (hand != 1 && hand != 2) return;
  const rt::SpriteId sprite = rt.sprite(pose);
  const bool mirrored = figure == id.batsman && hand == 2 && sprite != id.ban_run1;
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

void apply_fielder_kit(rt::Runtime& rt, rt::Instance& fielder, const std::string& pose,
                       double frame, double speed) {
  const rt::SpriteId sprite = rt.sprite(pose);
  for (int team : teams_on_slot(rt, kComSlot))
    dress(fielder, kTeams[static_cast<std::size_t>(team)], sprite, frame, speed);
}

void attach_play_press(rt::Runtime& rt) { rt.on_pressed(match_ids(rt).menu_play, play_press); }

}  // namespace game
