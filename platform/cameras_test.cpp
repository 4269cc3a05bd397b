// Cameras following an instance or a type, with borders; port transforms.
#include <gtest/gtest.h>

#include "platform/test_world.h"

namespace rt {
namespace {

using testing::World;

struct FollowCase {
  double hborder, vborder;
  double tx, ty;          // where the followed instance stands
  double want_x, want_y;  // the camera's corner afterwards (it starts at 0, 0; 640 x 600)
};

TEST(Cameras, FollowKeepsTheTargetInsideTheBordersOrCentresIt) {
  const FollowCase cases[] = {
      {100, 100, 320, 300, 0, 0},         // well inside: no move
      {100, 100, 600, 300, 60, 0},        // right border: 600 + 100 - 640
      {100, 100, 50, 550, -50, 50},       // left and bottom borders
      {320, 300, 1000, 2000, 680, 1700},  // half the size: centred
      {400, 10, 320, 300, 0, 0},          // more than half: centred (already centred)
  };
  for (const FollowCase& c : cases) {
    World w;
    const TypeId anchor = w.rt.register_type("anchor");
    Camera& cam = w.rt.camera(0);
    cam.hborder = c.hborder;
    cam.vborder = c.vborder;
    cam.follow_type = anchor;
    w.start([&](Runtime& rt) { rt.create(anchor, c.tx, c.ty); });
    EXPECT_DOUBLE_EQ(w.rt.camera(0).x, c.want_x) << c.tx << "," << c.ty;
    EXPECT_DOUBLE_EQ(w.rt.camera(0).y, c.want_y) << c.tx << "," << c.ty;
  }
}

TEST(Cameras, FollowsAnInstanceByIdAndShowsItsNewPlaceInTheSameFrame) {
  World w;
  const TypeId anchor = w.rt.register_type("anchor");
  const TypeId probe = w.rt.register_type("probe");
  double seen_in_draw = -1;
  w.rt.on_draw(probe, [&](Runtime& rt, Instance&) { seen_in_draw = rt.camera(0).x; });
  Instance* a = nullptr;
  w.start([&](Runtime& rt) {
    rt.create(anchor, 320, 300);
    a = &rt.create(anchor, 320, 300);
    rt.create(probe, 0, 0);
  });
  Camera& cam = w.rt.camera(0);
  cam.follow_id = a->id;
  cam.hborder = 320;
  cam.vborder = 300;
  a->x = 320 + 640 * 2;  // the menu anchor moves to screen 2
  w.ui.step();
  EXPECT_DOUBLE_EQ(seen_in_draw, 1280);
  // A followed instance that is gone leaves the camera where it is.
  w.rt.destroy(*a);
  w.ui.step();
  EXPECT_DOUBLE_EQ(w.rt.camera(0).x, 1280);
}

TEST(Cameras, AnAttachedCameraKeepsItsOffsetFromAMovingOneInTheSameFrame) {
  World w;
  const TypeId anchor = w.rt.register_type("anchor");
  Camera below = Camera::showing("below", true, 0, 0, 640, 100, {0, 0, 640, 100});
  below.attached_to = 0;
  below.attach_dy = 600;
  w.rt.add_camera(below);
  Camera& cam = w.rt.camera(0);
  cam.follow_type = anchor;
  cam.hborder = 320;
  cam.vborder = 300;
  Instance* a = nullptr;
  w.start([&](Runtime& rt) { a = &rt.create(anchor, 320, 300); });
  a->x = 1000;
  a->y = 2000;
  w.ui.step();
  EXPECT_DOUBLE_EQ(w.rt.camera("below").x, w.rt.camera(0).x);
  EXPECT_DOUBLE_EQ(w.rt.camera("below").y, w.rt.camera(0).y + 600);
}

TEST(Cameras, RestartPutsEveryCameraBackToItsDeclaredDefaults) {
  World w;
  Camera field;
  field.name = "field";
  field.visible = false;
  field.x = 2776;
  field.y = 2310;
  w.rt.add_camera(field);
  const TypeId a = w.rt.register_type("a");
  w.rt.on_key_pressed(a, Key::Ctrl, [](Runtime& rt, Instance&) { rt.restart(); });
  w.start([&](Runtime& rt) { rt.create(a, 0, 0); });
  w.rt.camera("field").visible = true;
  w.rt.camera("field").x = 4000;
  w.rt.camera("field").follow_id = 1;
  w.rt.camera("main").visible = false;
  w.ui.tap_key(Key::Ctrl);
  EXPECT_FALSE(w.rt.camera("field").visible);
  EXPECT_DOUBLE_EQ(w.rt.camera("field").x, 2776);
  EXPECT_EQ(w.rt.camera("field").follow_id, 0);
  EXPECT_TRUE(w.rt.camera("main").visible);
  EXPECT_THROW(w.rt.camera("nope"), std::out_of_range);
}

TEST(Cameras, PortTransformScalesUniformlyAndCentresSpareRoom) {
  Camera c;
  c.x = 100;
  c.y = 50;
  c.w = 640;
  c.h = 400;
  c.port = {0, 60, 640, 400};
  PortTransform t = PortTransform::of(c);
  EXPECT_DOUBLE_EQ(t.scale, 1);
  EXPECT_DOUBLE_EQ(t.to_window_y(c, 50), 60);
  // A wider port than the scene rectangle's shape: the same scale both ways, centred across.
  c.port = {0, 0, 1000, 400};
  t = PortTransform::of(c);
  EXPECT_DOUBLE_EQ(t.scale, 1);
  EXPECT_DOUBLE_EQ(t.to_window_x(c, 100), 180);
  EXPECT_DOUBLE_EQ(t.to_scene_x(c, 180), 100);
  c.port = {0, 0, 320, 400};
  t = PortTransform::of(c);
  EXPECT_DOUBLE_EQ(t.scale, 0.5);
  EXPECT_DOUBLE_EQ(t.to_window_y(c, 50), 100);
}

}  // namespace
}  // namespace rt
