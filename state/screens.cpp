// The six menu screens side by side at the top of the scene, the menu camera on them with its
// anchor object37, the field camera, and the two small cameras that keep the match strip and the
// "You:" figures in view while the field is shown.
#include <string>

#include "state/routines.h"
#include "state/state_parts.h"

namespace game {

namespace {
constexpr double kScreenWidth = 640;
constexpr double kFirstAnchorX = 320;
constexpr int kScreenCount = 6;

// The field cameras (field, the ground below it, strip, "You:") are shown together; the menu camera
// alone.
void show_field(rt::Runtime& rt, bool field) {
  rt.camera("menu_view").visible = !field;
  rt.camera("field_view").visible = field;
  rt.camera("strip_view").visible = field;
  rt.camera("you_view").visible = field;
  rt.camera("field_below").visible = field;
}
}  // namespace

void show_menu_view(rt::Runtime& rt) { show_field(rt, false); }

void show_field_view(rt::Runtime& rt) { show_field(rt, true); }

void show_menu_screen(rt::Runtime& rt, int k) {
  const double x = kFirstAnchorX + kScreenWidth * k;
  rt.for_each(rt.type_id("object37"), [x](rt::Instance& anchor) { anchor.x = x; });
}

}  // namespace game

namespace game::state_parts {

void declare_cameras(rt::Runtime& rt) {
  rt::Camera menu;
  menu.name = "menu_view";
  menu.visible = true;
  menu.x = 0;
  menu.y = 0;
  menu.w = 640;
  menu.h = 600;
  menu.port = {0, 0, 640, 600};
  menu.follow_type = rt.type_id("object37");
  menu.hborder = 320;  // centred on the anchor: the screen it stands on
  menu.vborder = 300;
  rt.add_camera(menu);

  rt::Camera field;
  field.name = "field_view";
  field.visible = false;
  field.x = 2776;
  field.y = 2310;
  field.w = 640;
  field.h = 400;
  field.port = {0, 100, 640, 400};
  const int field_index = rt.add_camera(field);

  // More of the ground under the field camera, so the window is filled: it moves with it.
  rt::Camera below;
  below.name = "field_below";
  below.visible = false;
  below.w = 640;
  below.h = 100;
  below.port = {0, 500, 640, 100};
  below.attached_to = field_index;
  below.attach_dy = 400;
  below.x = field.x;
  below.y = field.y + 400;
  rt.add_camera(below);

  // The match strip (the live score, the pace, Run and Loft) above the field.
  rt::Camera strip;
  strip.name = "strip_view";
  strip.visible = false;
  strip.x = 440;
  strip.y = 0;
  strip.w = 800;
  strip.h = 75;
  strip.port = {0, 0, 640, 60};
  strip.draw_order = 1;
  rt.add_camera(strip);

  // The user's own runs and balls, between the strip and the field.
  rt::Camera you;
  you.name = "you_view";
  you.visible = false;
  you.x = 0;
  you.y = 66;
  you.w = 640;
  you.h = 40;
  you.port = {0, 60, 640, 40};
  you.draw_order = 1;
  rt.add_camera(you);
}

void attach_screen_handlers(rt::Runtime& rt) {
  // Arrows pan the menu camera: a press starts the anchor moving that way, any release stops it.
  const rt::TypeId anchor = rt.type_id("object37");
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
  rt.create("object37", 320, 300);
  const rt::TypeId backdrop = rt.type_id("menu_backdrop");
  const rt::SpriteId no_mask = rt.sprite("nothing");
  for (int k = 0; k < kScreenCount; ++k) {
    rt::Instance& b = rt.create(backdrop, kScreenWidth * k, 0);
    b.sprite = rt.sprite("backdrop_" + std::to_string(k));
    b.mask = no_mask;  // a picture only: no point query or contact ever finds it
  }
}

}  // namespace game::state_parts
