// Rendering: depth order, draw handlers in place of the sprite, hidden instances, ports with their
// scale and clip, effects below and above the instances.
#include <gtest/gtest.h>

#include "platform/test_world.h"

namespace rt {
namespace {

using testing::World;

bool is(Rgba p, int r, int g, int b) { return p.r == r && p.g == g && p.b == b; }

TEST(Draw, DepthOrderHandlersHiddenInstancesAndSpriteFrames) {
  World w;
  const TypeId front = w.rt.register_type("front", "box", 0);
  const TypeId back = w.rt.register_type("back", "big", 5);
  const TypeId custom = w.rt.register_type("custom", "box", 0);
  w.rt.on_draw(custom, [](Runtime& rt, Instance& self) {
    // Draws the big sprite half size instead of its own.
    rt.draw_sprite(rt.sprite("big"), 0, self.x, self.y, 0.5, 0.5);
  });
  w.start([&](Runtime& rt) {
    rt.create(front, 10, 10);                 // red 10..20
    rt.create(back, 15, 15);                  // blue -5..35 x 5..25, behind
    rt.create(front, 100, 100).visible = false;
    rt.create(custom, 200, 200);              // blue 190..210 x 195..205, no red
  });
  Canvas c = w.ui.render();
  EXPECT_TRUE(is(c.at(12, 12), 255, 0, 0));
  EXPECT_TRUE(is(c.at(30, 12), 0, 0, 255));
  EXPECT_TRUE(is(c.at(105, 105), 0, 0, 0));
  EXPECT_TRUE(is(c.at(192, 197), 0, 0, 255));
  EXPECT_TRUE(is(c.at(205, 203), 0, 0, 255));
  EXPECT_TRUE(is(c.at(212, 203), 0, 0, 0));
}

TEST(Draw, EachVisiblePortShowsItsSceneRectangleScaledAndClipped) {
  World w;
  Camera strip = World::strip_camera();
  w.rt.add_camera(strip);
  Camera off = strip;
  off.name = "off";
  off.visible = false;
  off.port = {0, 100, 640, 60};
  w.rt.add_camera(off);
  const TypeId a = w.rt.register_type("a", "box");
  w.start([&](Runtime& rt) {
    rt.create(a, 1100, 10);  // in the strip: window (80, 8), 8 pixels square
    rt.create(a, 300, 55);   // in the main camera, under the strip's port at the top
    rt.create(a, 1795, 70);  // at the strip's corner: clipped to its port
  });
  Canvas c = w.ui.render();
  EXPECT_TRUE(is(c.at(80, 8), 255, 0, 0));
  EXPECT_TRUE(is(c.at(87, 15), 255, 0, 0));
  EXPECT_TRUE(is(c.at(89, 11), 0, 0, 0));
  EXPECT_TRUE(is(c.at(305, 57), 0, 0, 0));   // covered by the strip's port
  EXPECT_TRUE(is(c.at(305, 62), 255, 0, 0)); // below it, the main camera shows
  EXPECT_TRUE(is(c.at(639, 59), 255, 0, 0));
  EXPECT_TRUE(is(c.at(639, 60), 0, 0, 0));
  EXPECT_TRUE(is(c.at(85, 111), 0, 0, 0));   // the hidden camera draws nothing
}

TEST(Draw, EffectsBelowAreCoveredByInstancesAndEffectsAboveAreNot) {
  World w;
  const TypeId a = w.rt.register_type("a", "box");
  w.start([&](Runtime& rt) {
    rt.create(a, 100, 100);
    rt.create(a, 300, 100);
  });
  w.rt.effect(EffectKind::Flare, EffectSize::Small, 100, 100, 65280, false);  // at the corner
  w.rt.effect(EffectKind::Flare, EffectSize::Small, 305, 105, 65280, true);
  w.ui.step();
  Canvas c = w.ui.render();
  EXPECT_TRUE(is(c.at(101, 101), 255, 0, 0));
  EXPECT_GT(c.at(98, 98).g, 0);  // the part of the flare below that no instance covers shows
  EXPECT_GT(c.at(305, 105).g, 100);
}

TEST(Draw, TextAndScoreLandInTheCameraBeingDrawn) {
  World w;
  w.rt.camera(0).x = 1000;
  const TypeId board = w.rt.register_type("board");
  w.rt.on_draw(board, [](Runtime& rt, Instance&) {
    rt.set_font("", 14, true);
    rt.set_colour(65280);
    rt.draw_score(1020, 20, "Runs ", 42);
  });
  w.start([&](Runtime& rt) { rt.create(board, 0, 0); });
  Canvas c = w.ui.render();
  int green = 0, left = 640, top = 600;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (c.at(x, y).g > 128 && c.at(x, y).r < 80) {
        ++green;
        left = std::min(left, x);
        top = std::min(top, y);
      }
  EXPECT_GT(green, 20);
  EXPECT_GE(left, 20);
  EXPECT_LE(left, 24);
  EXPECT_GE(top, 20);
  EXPECT_DOUBLE_EQ(w.rt.score(), 42);
  std::filesystem::create_directories(w.dir);
  EXPECT_TRUE(w.ui.save_png(w.dir + "/frame.png"));
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

TEST(Draw, AnOpaqueBackdropOverThePortHidesWhatIsBelowButItsHandlersStillRun) {
  testing::World w;
  w.rt.sprites().add({"backdrop", 640, 600, 0, 0, 1, false, std::nullopt,
                      [](Canvas& c, int) { c.clear(Rgba{0, 120, 0, 255}); }});
  int painted_below = 0;
  w.rt.sprites().add({"below", 10, 10, 0, 0, 1, false, std::nullopt, [&](Canvas& c, int) {
                        ++painted_below;
                        c.clear(Rgba{255, 0, 0, 255});
                      }});
  const TypeId under = w.rt.register_type("under", "below", 10);
  const TypeId scorer = w.rt.register_type("scorer", "", 10);
  const TypeId backdrop = w.rt.register_type("backdrop", "backdrop", 5);
  const TypeId over = w.rt.register_type("over", "box", 0);
  w.rt.on_draw(scorer, [](Runtime& rt, Instance&) { rt.draw_score(5, 5, "", 42); });
  w.start([&](Runtime& rt) {
    rt.create(under, 50, 50);
    rt.create(scorer, 0, 0);
    rt.create(backdrop, 0, 0);
    rt.create(over, 100, 100);
  });
  const Canvas c = w.ui.render();
  EXPECT_EQ(w.rt.score(), 42);       // the hidden draw handler ran
  EXPECT_EQ(painted_below, 0);       // the hidden sprite was never painted
  EXPECT_EQ(c.at(55, 55).g, 120);    // the backdrop's green
  EXPECT_EQ(c.at(105, 105).r, 255);  // the box above it
  // A backdrop moved off the port's corner hides nothing.
  w.rt.first(backdrop)->x = 1;
  const Canvas moved = w.ui.render();
  EXPECT_EQ(moved.at(0, 0).g, 0);
  EXPECT_EQ(painted_below, 1);
}

}  // namespace
}  // namespace rt
