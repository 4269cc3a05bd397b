// The striker: his seven shot zones, the shot he plays when the tap pad asks for one, the swing-power
// cycle that the hit reads, his sideways steps and the loft key.
#include <string>

#include "batting/layout.h"
#include "batting/parts.h"
#include "batting/routines.h"
#include "batting/shot_table.h"
#include "core/counters.h"
#include "core/handles.h"
#include "core/kit.h"

namespace game {
namespace {

namespace L = batting_layout;

// The swing power: 20 is the ready state, it climbs by 20 a frame to 120 and falls back to 20.
constexpr double kReadyPower = 20;
constexpr double kPowerStep = 20;
constexpr int kArmedFrames = 10;     // how long the armed zone reaches
constexpr int kReadyPoseDelay = 6;   // frames from the end of the swing to the ready stance

enum Timer { kZonesIdle = 0, kSwingRising = 1, kSwingFalling = 2, kReadyPose = 3 };

void dress_batsman(rt::Runtime& rt, const Handles& ids, const Pose& pose) {
  apply_team_kit(rt, ids.batsman, ids.pose_sprite(pose.sprite), pose.frame, pose.speed);
}

// Every frame: the zones stand beside the batsman (in their fixed order), then the batsman takes his
// y from the runner, so he runs down the pitch as the runner moves right.
void place_zones_and_follow_runner(rt::Runtime& rt, rt::Instance& self) {
  const Handles& ids = handles(rt);
  for (Shot s : kZonePlacementOrder) {
    const ShotInfo& info = shot_info(s);
    rt.for_each(ids.zone[static_cast<std::size_t>(s)],
                [&](rt::Instance& z) { z.jump_to(self.x + info.dx, self.y + info.dy); });
  }
  if (rt::Instance* runner = rt.first(ids.runner))
    self.y = kBatsmanRest.y - (L::kRunnerRestX - runner->x);
}

void swing_rising(rt::Runtime& rt, rt::Instance& self) {
  Counters& c = counters(rt);
  if (c.bat_health < 110) {
    c.bat_health += kPowerStep;
    self.timers[kSwingRising] = 1;
  }
  if (c.bat_health > 110) {
    self.timers[kSwingRising] = 0;
    self.timers[kSwingFalling] = 1;
  }
}

void swing_falling(rt::Runtime& rt, rt::Instance& self) {
  Counters& c = counters(rt);
  if (c.bat_health > 10) {
    c.bat_health -= kPowerStep;
    self.timers[kSwingFalling] = 1;
  }
  if (c.bat_health == kReadyPower) {
    self.timers[kReadyPose] = kReadyPoseDelay;
    self.timers[kSwingRising] = 0;
    self.timers[kSwingFalling] = 0;
  }
}

void zones_idle(rt::Runtime& rt) {
  const Handles& ids = handles(rt);
  for (rt::TypeId z : ids.zone) rt.for_each(z, [&](rt::Instance& i) { i.show(ids.blank, 0, 1); });
}

void step_sideways(rt::Runtime& rt, rt::Key key, double dx) {
  rt.on_key_held(handles(rt).batsman, key, [dx](rt::Runtime&, rt::Instance& self) { self.x += dx; });
}

}  // namespace

void play_shot(rt::Runtime& rt, rt::Instance& batsman, Shot shot) {
  const Handles& ids = handles(rt);
  Counters& c = counters(rt);
  const auto index = static_cast<std::size_t>(shot);
  // One swing per delivery: the lock of the first request stands until the delivery ends, and a
  // swing under way is never restarted.
  if (rt.none(ids.shot_attempted) && c.bat_health == kReadyPower) {
    batsman.timers[kSwingRising] = 1;
    if (c.plrstl_score == 1 || c.plrstl_score == 2) {
      const bool left_handed = c.plrstl_score == 2;
      dress_batsman(rt, ids, pose_of(shot_pose(shot, left_handed), rt.count(ids.short_ball_flag) == 1));
    }
    rt.for_each(ids.zone[index], [&](rt::Instance& z) {
      z.image_xscale = c.plrbat_score / 10;
      z.image_yscale = 1;
      z.image_angle = 0;
      z.show(ids.zone_armed, 0, 1);
    });
    batsman.timers[kZonesIdle] = kArmedFrames;
  }
  rt.create(ids.shot_attempted, L::kShotLock.x, L::kShotLock.y);
  rt.destroy_all(ids.overlay[index]);
}

void attach_batsman_handlers(rt::Runtime& rt) {
  const Handles& ids = handles(rt);
  const rt::TypeId batsman = ids.batsman;

  rt.on_step(batsman, place_zones_and_follow_runner);
  for (std::size_t i = 0; i < kShots.size(); ++i) {
    const auto shot = static_cast<Shot>(i);
    rt.on_contact(batsman, ids.overlay[i],
                  [shot](rt::Runtime& r, rt::Instance& self, rt::Instance&) { play_shot(r, self, shot); });
  }
  rt.on_timer(batsman, kZonesIdle, [](rt::Runtime& r, rt::Instance&) { zones_idle(r); });
  rt.on_timer(batsman, kSwingRising, swing_rising);
  rt.on_timer(batsman, kSwingFalling, swing_falling);
  rt.on_timer(batsman, kReadyPose,
              [](rt::Runtime& r, rt::Instance&) { dress_batsman(r, handles(r), kReadyStance); });

  // Each step key acts on its own, so two held together add up or cancel out.
  step_sideways(rt, rt::Key::W, -1);
  step_sideways(rt, rt::Key::NumSlash, -1);
  step_sideways(rt, rt::Key::E, +1);
  step_sideways(rt, rt::Key::NumStar, +1);

  // From the first frame of A on, the menu camera follows cam_target; nothing sets it back.
  rt.on_key_held(batsman, rt::Key::A, [](rt::Runtime& r, rt::Instance&) {
    const Handles& h = handles(r);
    rt::Camera& menu = r.camera(h.menu_view);
    menu.follow_id = 0;
    menu.follow_type = h.cam_target;
  });

  // The loft key: held lofts, released clears every loft flag, also one the loft button made.
  rt.on_key_pressed(batsman, rt::Key::Num0, [](rt::Runtime& r, rt::Instance&) {
    const Handles& b = handles(r);
    if (r.none(b.lofted_flag)) r.create(b.lofted_flag, L::kLoftFlagByKey.x, L::kLoftFlagByKey.y);
  });
  rt.on_key_released(batsman, rt::Key::Num0,
                     [](rt::Runtime& r, rt::Instance&) { r.destroy_all(handles(r).lofted_flag); });
}

}  // namespace game
