// The play press: it dresses the figures in their kit (core/kit.h) and goes to the field.
#include "core/handles.h"
#include "core/kit.h"
#include "core/next_ball.h"
#include "core/screens.h"
#include "core/slots.h"
#include "state/match_parts.h"
#include "state/routines.h"

namespace game {
namespace {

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

void play_press(rt::Runtime& rt, rt::Instance& self) {
  offer_next_ball(rt);
  dress_field_for_play(rt);
  const Handles& id = handles(rt);
  rt.sound().play(id.click);
  stop_music(rt);
  self.visible = false;
  show_field_view(rt);
}

}  // namespace

void dress_field_for_play(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  for (const KitPose& p : kPlayPressPoses) apply_team_kit(rt, id.*p.figure, id.pose_sprite(p.pose), 0, 1);
  // The match strip names the user's side; this label is not held back by the hand.
  for (int team : teams_on_slot(rt, kUsSlot)) {
    const rt::SpriteId short_name = id.short_image[static_cast<std::size_t>(team)];
    rt.for_each(id.sur_ban, [short_name](rt::Instance& label) { label.show(short_name, 0, 1); });
  }
}

void attach_play_press(rt::Runtime& rt) { rt.on_pressed(handles(rt).menu_play, play_press); }

}  // namespace game
