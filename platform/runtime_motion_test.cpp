// Motion, masks, queries, bounce and randomness.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/test_world.h"

namespace rt {
namespace {

using testing::World;

// Checks the arithmetic of movement, masks, queries, bouncing and random numbers against values
// worked out by hand. Most tests build a small scene in a `World`, change instance fields directly
// between frames and step the frame to see the result; the queries and masks are asked without
// running a frame. The speed and direction test uses a bare `Instance`, since those methods work
// on its own fields. Scene y grows downwards while angles turn anticlockwise from the right, so 90
// means a negative vspeed.
TEST(Motion, PreviousPlaceGravitySpeedAndAnimation) {
  World w;
  const TypeId a = w.rt.register_type("a", "big");
  Instance* i = nullptr;
  w.start([&](Runtime& rt) { i = &rt.create(a, 10, 20); });
  i->hspeed = 2;
  i->vspeed = -1;
  i->gravity = 0.5;
  i->gravity_direction = 270;  // down the screen
  i->image_speed = 1.5;
  w.ui.step();
  EXPECT_DOUBLE_EQ(i->xprevious, 10);
  EXPECT_DOUBLE_EQ(i->yprevious, 20);
  EXPECT_NEAR(i->vspeed, -0.5, 1e-9);  // gravity first, then the move
  EXPECT_DOUBLE_EQ(i->x, 12);
  // The speed is -1 + 0.5 = -0.5 before the move, so y is 20 - 0.5. Moving first would have given
  // 19.
  EXPECT_NEAR(i->y, 19.5, 1e-9);
  EXPECT_DOUBLE_EQ(i->image_index, 1.5);
  w.ui.step(2);  // 3.0, then 4.5 wraps at the 4 frames
  EXPECT_DOUBLE_EQ(i->image_index, 0.5);
  i->image_speed = -1;
  w.ui.step();
  // Going backwards wraps as well: 0.5 - 1 = -0.5, plus the 4 frames gives 3.5.
  EXPECT_DOUBLE_EQ(i->image_index, 3.5);
  EXPECT_EQ(i->xstart, 10);
  EXPECT_EQ(i->image_number(), 4);
}

// The image steps by its speed and wraps at the frame count, whatever the sprite, the frame it
// stands at and the gravity (the common case of no gravity, frame 0 and speed 1 goes a short way).
TEST(Motion, TheImageStepsAndWrapsInEveryCase) {
  struct Case {
    const char* sprite;
    double index, speed, gravity;
  };
  // The -0.0 entries compare equal to 0 but carry a sign, so they try the edge of the short way.
  // The last entry has a speed too large for a 32-bit int; 1e16 is a multiple of 4, so the index
  // is expected to land on 0.
  const Case cases[] = {
      {"box", 0, 1, 0},    {"box", 0, 2, 0},     {"box", 0.5, 1, 0},  {"box", -0.0, 1, 0},
      {"box", 0, 0.5, 0},  {"box", 0, -1, 0},    {"box", 0, 1, -0.0}, {"big", 0, 1, 0},
      {"big", 3, 1, 0},    {"big", 0, 1, 0.25},  {"big", 2.5, -1, 0}, {"big", 0, 0, 0},
      {"blank", 0, 1, 0},  {"big", 1, 1e16, 0},
  };
  for (const Case& c : cases) {
    World w;
    const TypeId a = w.rt.register_type("a", c.sprite);
    Instance* i = nullptr;
    w.start([&](Runtime& rt) { i = &rt.create(a, 10, 20); });
    i->image_index = c.index;
    i->image_speed = c.speed;
    i->gravity = c.gravity;
    i->hspeed = 1;
    // This is the divisor below, so it must not be 0 even for the blank sprite: `fmod` by zero
    // gives NaN.
    const double frames = i->image_number();
    double want = c.index;
    for (int f = 0; f < 3; ++f) {
      w.ui.step();
      // The frame has already been run; this only leaves the expected index alone for a still
      // image.
      if (c.speed == 0) continue;
      // `fmod` keeps the sign of its first argument, which is why the frame count is added to a
      // negative result. From 2.5 by -1 the index goes 1.5, 0.5, -0.5 and so 3.5.
      want = std::fmod(want + c.speed, frames);
      if (want < 0) want += frames;
    }
    EXPECT_DOUBLE_EQ(i->image_index, want) << c.sprite << " from " << c.index << " by " << c.speed;
    EXPECT_DOUBLE_EQ(i->x, 13) << c.sprite;
    EXPECT_DOUBLE_EQ(i->xprevious, 12) << c.sprite;
  }
}

TEST(Motion, SpeedAndDirectionAreViewsOfTheComponents) {
  Instance i;
  i.set_motion(5, 90);  // up the screen
  EXPECT_DOUBLE_EQ(i.hspeed, 0);
  EXPECT_DOUBLE_EQ(i.vspeed, -5);
  EXPECT_DOUBLE_EQ(i.direction(), 90);
  // Turns the motion and keeps its speed of 5.
  i.set_direction(180);
  EXPECT_NEAR(i.hspeed, -5, 1e-9);
  EXPECT_NEAR(i.speed(), 5, 1e-9);
  i.stop();
  // With both components 0 the direction cannot be read from them, so it has to be remembered
  // apart. The speed set next then points down, giving vspeed 2.
  i.set_direction(270);  // kept while still
  i.set_speed(2);
  EXPECT_DOUBLE_EQ(i.vspeed, 2);
  i.x = 0;
  i.y = 0;
  // The target is 5 away (3, 4, 5), so a speed of 10 doubles both parts: 6 and -8.
  i.move_toward(3, -4, 10);
  EXPECT_NEAR(i.hspeed, 6, 1e-9);
  EXPECT_NEAR(i.vspeed, -8, 1e-9);
  i.jump_to(7, 8);
  i.xstart = 1;
  i.ystart = 2;
  i.jump_to_start();
  EXPECT_EQ(i.x, 1);
  EXPECT_EQ(i.y, 2);
  EXPECT_EQ(i.image_number(), 1);  // no sprite
}

TEST(Masks, BoxScaledAboutTheOriginMirroredByNegativeScaleOverriddenByMask) {
  World w;
  const TypeId a = w.rt.register_type("a", "big");
  Instance* i = nullptr;
  w.start([&](Runtime& rt) { i = &rt.create(a, 100, 100); });
  struct Case {
    double xs, ys;
    Rect want;
  };
  // big: 40 x 20, origin (20, 10), mask box (5, 2)-(35, 18).
  const Case cases[] = {
      {1, 1, {85, 92, 115, 108}},
      {2, 0.5, {70, 96, 130, 104}},
      {-1, 1, {85, 92, 115, 108}},  // symmetric about the origin
      {-0.5, -1, {92.5, 92, 107.5, 108}},
  };
  for (const Case& c : cases) {
    i->image_xscale = c.xs;
    i->image_yscale = c.ys;
    auto r = w.rt.mask_rect(*i);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->left, c.want.left) << c.xs;
    EXPECT_DOUBLE_EQ(r->top, c.want.top) << c.ys;
    EXPECT_DOUBLE_EQ(r->right, c.want.right) << c.xs;
    EXPECT_DOUBLE_EQ(r->bottom, c.want.bottom) << c.ys;
  }
  // A mirrored box whose origin is off-centre lands on the other side.
  i->sprite = w.box;  // 10 x 10, origin top-left
  // The box runs 0..10 from its origin, which a scale of -1 turns into 0..-10. The edges must be
  // swapped to keep left below right, giving 90..100.
  i->image_xscale = -1;
  i->image_yscale = 1;
  auto r = w.rt.mask_rect(*i);
  EXPECT_DOUBLE_EQ(r->left, 90);
  EXPECT_DOUBLE_EQ(r->right, 100);
  // Blank and missing sprites have no mask; the mask field overrides the sprite.
  i->sprite = w.blank;
  EXPECT_FALSE(w.rt.mask_rect(*i));
  i->mask = w.box;
  // Undoes the mirroring, or the right edge would be 100 and not 110.
  i->image_xscale = 1;
  EXPECT_DOUBLE_EQ(w.rt.mask_rect(*i)->right, 110);
  i->sprite = w.box;
  // A blank mask means no mask at all; it does not fall back to the sprite's box.
  i->mask = w.blank;
  EXPECT_FALSE(w.rt.mask_rect(*i));
  i->mask = kNoSprite;
  i->sprite = kNoSprite;
  EXPECT_FALSE(w.rt.mask_rect(*i));
}

TEST(Masks, RectanglesAreHalfOpenSoTouchingEdgesDoNotOverlap) {
  World w;
  const TypeId a = w.rt.register_type("a", "box");
  Instance *p = nullptr, *q = nullptr;
  w.start([&](Runtime& rt) {
    p = &rt.create(a, 0, 0);
    q = &rt.create(a, 10, 0);
  });
  EXPECT_FALSE(w.rt.overlaps(*p, *q));
  // Half a unit of shared width is enough to overlap, since the edges are not rounded.
  q->x = 9.5;
  EXPECT_TRUE(w.rt.overlaps(*p, *q));
  EXPECT_TRUE(w.rt.mask_rect(*p)->contains(0, 0));
  EXPECT_FALSE(w.rt.mask_rect(*p)->contains(10, 5));
}

TEST(Queries, CountInstanceAtDestroyAtAndShows) {
  World w;
  const TypeId logo = w.rt.register_type("logo", "blank");
  const TypeId button = w.rt.register_type("button", "box");
  const TypeId other = w.rt.register_type("other", "box");
  w.rt.on_destroy(button, w.note_id("destroyed "));
  w.start([&](Runtime& rt) {
    rt.create(logo, 790, 310);   // 1: no mask, found only exactly on its point
    rt.create(button, 100, 100); // 2
    rt.create(button, 104, 104); // 3
    rt.create(other, 96, 96);    // 4
    rt.create(button, 300, 300); // 5
  });
  EXPECT_EQ(w.rt.count(button), 3);
  EXPECT_EQ(w.rt.instance_at(logo, 790, 310)->id, 1);
  EXPECT_EQ(w.rt.instance_at(logo, 790.5, 310), nullptr);
  // The point is in the boxes of both 2 and 3; the one created first is returned.
  EXPECT_EQ(w.rt.instance_at(button, 106, 106)->id, 2);
  EXPECT_EQ(w.rt.instance_at(button, 200, 200), nullptr);
  EXPECT_TRUE(w.rt.any_shows(button, w.box));
  EXPECT_FALSE(w.rt.any_shows(button, w.big));
  EXPECT_TRUE(w.rt.shows(*w.rt.find(1), w.blank));

  // The box of 4 spans 96..106 and so holds the point too. Its type has no destroy handler, so it
  // goes without a log line.
  w.rt.destroy_at(105, 105);  // both buttons and the other there; not the blank logo
  EXPECT_EQ(w.log, (std::vector<std::string>{"destroyed 2", "destroyed 3"}));
  EXPECT_EQ(w.rt.count(button), 1);
  EXPECT_EQ(w.rt.count(other), 0);
  EXPECT_EQ(w.rt.count(logo), 1);
  EXPECT_TRUE(w.rt.one(button));
  EXPECT_TRUE(w.rt.none(other));

  w.rt.destroy_all(button);
  EXPECT_EQ(w.rt.first(button), nullptr);
  int visited = 0;
  w.rt.for_each(logo, [&](Instance&) { ++visited; });
  EXPECT_EQ(visited, 1);
}

TEST(Queries, ForEachNestsAndSeesDestructionAtOnce) {
  World w;
  const TypeId a = w.rt.register_type("a");
  w.start([&](Runtime& rt) {
    for (int k = 0; k < 4; ++k) rt.create(a, k, 0);
  });
  int pairs = 0;
  w.rt.for_each(a, [&](Instance& outer) {
    w.rt.for_each(a, [&](Instance& inner) {
      // Counted before the destruction below, so the pair with the last instance is included once.
      if (&inner != &outer) ++pairs;
      if (inner.x == 3) w.rt.destroy(inner);  // the last one goes during the first pass
    });
  });
  // The first outer pass meets three others. After that the instance at x 3 is gone, the next two
  // passes meet two each, and it gets no outer pass of its own.
  EXPECT_EQ(pairs, 3 + 2 + 2);
}

TEST(Bounce, ReversesTheComponentThatMadeTheOverlapAndStepsBack) {
  World w;
  const TypeId ball = w.rt.register_type("ball", "box");
  const TypeId wall = w.rt.register_type("wall", "big");
  w.rt.on_contact(ball, wall, [](Runtime& rt, Instance& self, Instance& other) { rt.bounce(self, other); });
  Instance *b = nullptr, *wl = nullptr;
  w.start([&](Runtime& rt) {
    wl = &rt.create(wall, 200, 200);  // mask 185..215 x 192..208
    b = &rt.create(ball, 190, 178);   // above the wall, falling
  });
  b->hspeed = 1;
  b->vspeed = 5;
  w.ui.step();  // moves to (191, 183): bottom 193 overlaps the wall's top 192
  // The ball was already over the wall's width before the move, so the vertical part alone made
  // the overlap. Only vspeed turns round, and y goes back to 178.
  EXPECT_DOUBLE_EQ(b->vspeed, -5);
  EXPECT_DOUBLE_EQ(b->hspeed, 1);
  EXPECT_DOUBLE_EQ(b->y, 178);
  // From the side.
  b->x = 170;
  b->y = 195;
  b->hspeed = 6;
  b->vspeed = 0;
  w.ui.step();  // to 176: right edge 186 overlaps 185
  EXPECT_DOUBLE_EQ(b->hspeed, -6);
  EXPECT_DOUBLE_EQ(b->x, 170);
}

TEST(Randomness, SeededDeterministicInRangeAndCompassDirections) {
  World w1, w2;
  std::array<int, 6> seen{};
  for (int k = 0; k < 600; ++k) {
    const int v = w1.rt.random_int(6);
    // Both worlds start from the same seed and draw in step, so the sequences must agree number
    // for number.
    ASSERT_EQ(v, w2.rt.random_int(6));
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    ++seen[static_cast<size_t>(v)];
  }
  // About 100 of the 600 draws are expected for each value; the floor of 60 leaves room for chance
  // but catches a value that is badly short.
  for (int s : seen) EXPECT_GT(s, 60);
  for (int k = 0; k < 50; ++k) {
    const double d = w1.rt.random_direction8();
    EXPECT_EQ(std::fmod(d, 45), 0);
    EXPECT_LT(d, 360);
  }
  // With one possible value the answer has to be 0.
  EXPECT_EQ(w1.rt.random_int(1), 0);
  int ones = 0;
  for (int k = 0; k < 1000; ++k) ones += w1.rt.dice(4) ? 1 : 0;
  // A chance of one in four gives about 250 in 1000, with 60 either way as a wide margin.
  EXPECT_NEAR(ones, 250, 60);
}

}  // namespace
}  // namespace rt
