// The six menu screens side by side at the top of the scene, the menu camera on them with its
// anchor, the field camera, and the small cameras that keep the match strip and the "You:"
// figures in view while the field is shown.
#include <string>

#include "core/handles.h"
#include "core/places.h"
#include "core/screens.h"
#include "state/parts.h"

namespace game::state_parts {

namespace {
constexpr int kScreenCount = 6;
}  // namespace

void declare_cameras(rt::Runtime& rt) {
  // The six menu screens, one at a time: centred on the anchor, so it shows the screen it stands on.
  rt::Camera menu = rt::Camera::showing("menu_view", true, 0, 0, 640, 600, {0, 0, 640, 600});
  menu.follow_type = rt.type_id(std::string(kMenuAnchorType));
  menu.hborder = 320;
  menu.vborder = 300;
  rt.add_camera(menu);

  const int field =
      rt.add_camera(rt::Camera::showing("field_view", false, kFieldCorner.x, kFieldCorner.y, kFieldWidth,
                                        kFieldHeight, {0, 100, 640, 400}));
  // More of the ground under the field camera, so the window is filled: it moves with it.
  rt::Camera below =
      rt::Camera::showing("field_below", false, kFieldCorner.x, kFieldCorner.y + kFieldHeight, kFieldWidth,
                          100, {0, 500, 640, 100});
  below.attached_to = field;
  below.attach_dy = 400;
  rt.add_camera(below);
  // The match strip above the field, at its full size in three ports side by side: the pace from
  // the main menu's strip, the live score and the Run and Loft buttons from the team choice's (the
  // empty stretches of the strip between them are left out). Below it the user's own runs and balls.
  struct StripPiece {
    const char* name;
    double scene_x, width;
  };
  constexpr StripPiece kStrip[] = {{"strip_pace", 440, 190}, {"strip_view", 650, 270},
                                   {"strip_buttons", 1060, 180}};
  constexpr double kStripHeight = 60;
  int port_x = 0;
  for (const StripPiece& p : kStrip) {
    const int w = static_cast<int>(p.width);
    rt.add_camera(rt::Camera::showing(p.name, false, p.scene_x, 0, p.width, kStripHeight,
                                      {port_x, 0, w, static_cast<int>(kStripHeight)}, 1));
    port_x += w;
  }
  rt.add_camera(rt::Camera::showing("you_view", false, 0, 66, 640, 40, {0, 60, 640, 40}, 1));
}

void attach_screen_handlers(rt::Runtime& rt) {
  // Arrows pan the menu camera: a press starts the anchor moving that way, any release stops it.
  const rt::TypeId anchor = handles(rt).menu_anchor;
  constexpr double kPanSpeed = 3;
  struct Arrow {
    rt::Key key;
    double dx, dy;
  };
  constexpr Arrow arrows[] = {{rt::Key::Down, 0, kPanSpeed},
                              {rt::Key::Right, kPanSpeed, 0},
                              {rt::Key::Up, 0, -kPanSpeed},
                              {rt::Key::Left, -kPanSpeed, 0}};
  for (const Arrow& a : arrows) {
    const Arrow arrow = a;
    rt.on_key_pressed(anchor, arrow.key, [arrow](rt::Runtime&, rt::Instance& self) {
      self.hspeed = arrow.dx;
      self.vspeed = arrow.dy;
    });
    rt.on_key_released(anchor, arrow.key, [](rt::Runtime&, rt::Instance& self) { self.stop(); });
  }
}

void place_screen_instances(rt::Runtime& rt) {
  rt.create(handles(rt).menu_anchor, 320, 300);
  const rt::TypeId backdrop = handles(rt).menu_backdrop;
  const rt::SpriteId no_mask = handles(rt).nothing;
  for (int k = 0; k < kScreenCount; ++k) {
    rt::Instance& b = rt.create(backdrop, kScreenWidth * k, 0);
    b.sprite = rt.sprite("backdrop_" + std::to_string(k));
    b.mask = no_mask;  // a picture only: no point query or contact ever finds it
  }
}

}  // namespace game::state_parts
