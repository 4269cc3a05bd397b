// The frame: phase order, timers, creation and destruction during phases, type changes, keys and
// the pointer.
#include <gtest/gtest.h>

#include "platform/test_world.h"

namespace rt {
namespace {

using testing::World;

// Drives whole frames of the runtime headless and compares what the handlers logged, in order,
// with a fixed list. A test registers types and handlers on `w.rt`, hands `start` a function that
// fills the scene, feeds input and frames through `w.ui`, and then reads the log, the instances or
// the queries. Handlers are registered before the scene is built, so creation handlers and
// first-frame events find them in place. Ids count up from 1 in creation order, which is why the
// expected texts can name instances by number. The restart test shows that the scene function can
// run more than once.
TEST(Frame, PhasesRunInTheirFixedOrder) {
  World w;
  const TypeId a = w.rt.register_type("a", "box");
  const TypeId b = w.rt.register_type("b", "box");
  w.rt.on_timer(a, 0, w.note("timer"));
  // Registered before the pressed handler and logged before it too; the keys test below registers
  // them the other way round and still expects held first.
  w.rt.on_key_held(a, Key::Space, w.note("key held"));
  w.rt.on_key_pressed(a, Key::Space, w.note("key pressed"));
  w.rt.on_pressed(a, w.note("pointer pressed"));
  w.rt.on_held(a, w.note("pointer held"));
  w.rt.on_enter(a, w.note("pointer enters"));
  w.rt.on_step(a, [&](Runtime&, Instance& self) {
    // Reads 100, the place of creation, which shows that the step handlers run before hspeed moves
    // the instance.
    w.log.push_back("step x=" + std::to_string(static_cast<int>(self.x)));
  });
  // By now the move of 5 has been made, so x reads 105. The boxes overlap before and after the
  // move, so the logged x is what tells the two moments apart.
  w.rt.on_contact(a, b, [&](Runtime&, Instance& self, Instance&) {
    w.log.push_back("contact x=" + std::to_string(static_cast<int>(self.x)));
  });
  w.rt.on_draw(a, w.note("draw"));
  w.start([&](Runtime& rt) {
    Instance& i = rt.create(a, 100, 100);
    // A count of 1 runs out in the very next frame, so the timer phase has something to log in the
    // single frame run here.
    i.timers[0] = 1;
    i.hspeed = 5;
    rt.create(b, 108, 100);
  });
  w.ui.key_down(Key::Space);
  // The point lies in the 10 x 10 box at 100..110 but outside the box once it has moved to
  // 105..115. The pointer events therefore depend on being worked out before the move.
  w.ui.press_at(103, 103);
  w.ui.step();
  const std::vector<std::string> want{"timer",          "key held",    "key pressed",
                                      "pointer pressed", "pointer held", "pointer enters",
                                      "step x=100",     "contact x=105", "draw"};
  EXPECT_EQ(w.log, want);
}

TEST(Frame, KeysRunHeldThenPressedThenReleasedAndEdgesLastOneFrame) {
  World w;
  const TypeId a = w.rt.register_type("a");
  w.rt.on_key_pressed(a, Key::Left, w.note("pressed L"));
  // Registered after the pressed handler yet expected before it in the log, so the order comes
  // from the phases and not from registration.
  w.rt.on_key_held(a, Key::Left, w.note("held L"));
  w.rt.on_key_released(a, Key::Left, w.note("released L"));
  // Right is not pressed in this test; its absence from the log shows that a held handler answers
  // to its own key.
  w.rt.on_key_held(a, Key::Right, w.note("held R"));
  w.start([&](Runtime& rt) { rt.create(a, 0, 0); });
  w.ui.key_down(Key::Left);
  // Frame 1 logs held and pressed, frame 2 held alone, because the press edge is gone after one
  // frame.
  w.ui.step(2);
  w.ui.key_up(Key::Left);
  // Frame 3 logs the release and frame 4 logs nothing, so the release edge lasts one frame as
  // well.
  w.ui.step(2);
  const std::vector<std::string> want{"held L", "pressed L", "held L", "released L"};
  EXPECT_EQ(w.log, want);
}

TEST(Frame, TimersFireNFramesAfterBeingSetZeroStopsAndAHandlerMayRearm) {
  World w;
  const TypeId a = w.rt.register_type("a");
  std::vector<std::int64_t> fired0, fired1;
  w.rt.on_timer(a, 0, [&](Runtime& rt, Instance& self) {
    fired0.push_back(rt.frame_number());
    // The size is read after the push, so the first and second firings re-arm and the third does
    // not: frames 3, 5 and 7.
    if (fired0.size() < 3) self.timers[0] = 2;  // re-arms itself
  });
  w.rt.on_timer(a, 1, [&](Runtime& rt, Instance&) { fired1.push_back(rt.frame_number()); });
  Instance* inst = nullptr;
  w.start([&](Runtime& rt) { inst = &rt.create(a, 0, 0); });
  // Set in frame 1 (in a step handler's place: between frames counts as "before frame 1").
  inst->timers[0] = 3;
  inst->timers[1] = 2;
  w.ui.step();  // frame 1
  // The count went from 2 to 1 in frame 1. Writing 0 switches the timer off without running its
  // handler, which would otherwise have fired in frame 2.
  inst->timers[1] = 0;  // stopped before it runs out
  // Runs on to frame 11, far enough for a wrongly re-armed timer to show up at 9.
  w.ui.step(10);
  EXPECT_EQ(fired0, (std::vector<std::int64_t>{3, 5, 7}));
  EXPECT_TRUE(fired1.empty());
  EXPECT_EQ(inst->timers[0], 0);
}

TEST(Frame, TimerSetInAFrameFiresAtTheStartOfFramePlusN) {
  World w;
  const TypeId a = w.rt.register_type("a");
  std::int64_t armed_in = 0, fired_in = 0;
  w.rt.on_step(a, [&](Runtime& rt, Instance& self) {
    // Frame numbers start at 1, so 0 can stand for not armed yet and the timer is set a single
    // time.
    if (armed_in == 0) {
      armed_in = rt.frame_number();
      // The timer phase of this frame is already over, so the count first drops in the next frame:
      // armed in frame 1, it goes 3, 2, 1, 0 over frames 2 to 5 and fires in 5.
      self.timers[4] = 4;
    }
  });
  w.rt.on_timer(a, 4, [&](Runtime& rt, Instance&) { fired_in = rt.frame_number(); });
  w.start([&](Runtime& rt) { rt.create(a, 0, 0); });
  w.ui.step(8);
  EXPECT_EQ(fired_in, armed_in + 4);
}

TEST(Frame, ATimerArmedByATimerHandlerCountsFromTheNextFrame) {
  World w;
  const TypeId a = w.rt.register_type("a");
  std::vector<std::string> fired;
  // The handlers capture these pointers by reference, because they are registered before `start`
  // fills them in.
  Instance *first = nullptr, *second = nullptr;
  auto tag = [&](const char* what) {
    // `what` is copied into the inner lambda, since the parameter of `tag` is gone by the time the
    // handler runs.
    return [&, what](Runtime& rt, Instance&) { fired.push_back(what + std::to_string(rt.frame_number())); };
  };
  // Timer 0 of the first instance arms its own timer 5 and the second instance's timer 2.
  w.rt.on_timer(a, 0, [&](Runtime& rt, Instance& self) {
    fired.push_back("t0@" + std::to_string(rt.frame_number()));
    // Timer 5 comes later than timer 0 in the same pass over this instance. Counting it down in
    // the frame that armed it would make it fire in frame 3 instead of 4.
    self.timers[5] = 3;
    // The same trap across instances: the second one has not had its timers run yet in this frame,
    // and its new count must still stay untouched until the next.
    second->timers[2] = 3;
  });
  w.rt.on_timer(a, 5, tag("t5@"));
  w.rt.on_timer(a, 2, tag("t2@"));
  w.start([&](Runtime& rt) {
    first = &rt.create(a, 0, 0);
    second = &rt.create(a, 0, 0);
  });
  first->timers[0] = 1;
  w.ui.step(6);
  // Both run out in frame 4, and the first instance's timer 5 is logged before the second's timer
  // 2, because instances come before timer indexes in the order.
  EXPECT_EQ(fired, (std::vector<std::string>{"t0@1", "t5@4", "t2@4"}));
}

TEST(Frame, TimersRunPerInstanceInCreationOrderThenTimerIndex) {
  World w;
  const TypeId a = w.rt.register_type("a");
  // The loop variable is captured by copy below, so each handler logs its own index.
  for (int k = 0; k < kTimerCount; ++k)
    w.rt.on_timer(a, k, [&, k](Runtime&, Instance& self) {
      w.log.push_back(std::to_string(self.id) + ":" + std::to_string(k));
    });
  w.start([&](Runtime& rt) {
    Instance& first = rt.create(a, 0, 0);
    Instance& second = rt.create(a, 0, 0);
    // Armed before timer 2 to show that the order of arming has no effect; the log has 1:2 ahead
    // of 1:11.
    first.timers[11] = 1;
    first.timers[2] = 1;
    // Index 0 is the lowest of the three, yet it comes last because its instance was created
    // second.
    second.timers[0] = 1;
  });
  w.ui.step();
  EXPECT_EQ(w.log, (std::vector<std::string>{"1:2", "1:11", "2:0"}));
}

TEST(Frame, CreationRunsTheCreationHandlerAtOnce) {
  World w;
  const TypeId maker = w.rt.register_type("maker");
  const TypeId made = w.rt.register_type("made");
  w.rt.on_create(made, [&](Runtime&, Instance& self) {
    w.log.push_back("made created");
    // Overwrites the 0 passed to `create`. The maker reads 42 straight after the call, so the
    // handler has finished before `create` returns.
    self.x = 42;
  });
  w.rt.on_step(maker, [&](Runtime& rt, Instance&) {
    if (rt.frame_number() != 1) return;
    w.log.push_back("before");
    Instance& m = rt.create(made, 0, 0);
    w.log.push_back("after x=" + std::to_string(static_cast<int>(m.x)));
  });
  w.start([&](Runtime& rt) { rt.create(maker, 0, 0); });
  w.ui.step();
  EXPECT_EQ(w.log, (std::vector<std::string>{"before", "made created", "after x=42"}));
}

TEST(Frame, InstancesMadeDuringAPhaseJoinFromTheNextPhase) {
  World w;
  const TypeId maker = w.rt.register_type("maker");
  const TypeId made = w.rt.register_type("made");
  w.rt.on_step(maker, [&](Runtime& rt, Instance&) {
    // Limited to frame 1, so that the second instance in frame 2 can come only from the timer.
    if (rt.frame_number() == 1) rt.create(made, 0, 0);
  });
  w.rt.on_step(made, w.note("made step"));
  w.rt.on_timer(maker, 0, [&](Runtime& rt, Instance&) { rt.create(made, 0, 0); });
  w.rt.on_draw(made, w.note_id("made draw "));
  // A count of 2 leaves frame 1 to the step handler and makes the timer fire in frame 2, before
  // that frame's step phase.
  w.start([&](Runtime& rt) { rt.create(maker, 0, 0).timers[0] = 2; });
  w.ui.step();  // made in the step phase: not stepped, but drawn
  EXPECT_EQ(w.log, (std::vector<std::string>{"made draw 2"}));
  w.log.clear();
  w.ui.step();  // made by a timer in frame 2: its step runs in the same frame
  EXPECT_EQ(w.log, (std::vector<std::string>{"made step", "made step", "made draw 2", "made draw 3"}));
}

TEST(Frame, DestroyedInstancesAreSkippedAndVanishFromQueriesAtOnce) {
  World w;
  const TypeId a = w.rt.register_type("a", "box");
  const TypeId killer = w.rt.register_type("killer");
  // Starts at a value no count can have, as `found` starts true, so the checks fail if the
  // killer's handler does not run.
  int count_seen = -1;
  bool found = true;
  std::int64_t victim_id = 0;
  w.rt.on_destroy(a, w.note_id("destroyed "));
  w.rt.on_step(killer, [&](Runtime& rt, Instance&) {
    if (Instance* v = rt.find(victim_id)) rt.destroy(*v);
    count_seen = rt.count(a);
    // The point (205, 205) is inside the victim's box at 200..210, so a dead instance still in the
    // queries would be found by id or by place.
    found = rt.find(victim_id) != nullptr || rt.instance_at(a, 205, 205) != nullptr;
  });
  w.rt.on_step(a, w.note_id("step "));
  w.start([&](Runtime& rt) {
    rt.create(a, 0, 0);
    rt.create(killer, 0, 0);
    victim_id = rt.create(a, 200, 200).id;
  });
  w.ui.step();
  EXPECT_EQ(count_seen, 1);
  EXPECT_FALSE(found);
  // Steps run in creation order across types: instance 1, then the killer, then the victim. Had
  // they run type by type, the victim would have stepped before the killer reached it.
  EXPECT_EQ(w.log, (std::vector<std::string>{"step 1", "destroyed 3"}));
  EXPECT_EQ(w.rt.instances().size(), 2u);  // dropped once the frame ended
}

TEST(Frame, TypeChangesKeepFieldsAndRunHandlersOnlyWhenAsked) {
  World w;
  const TypeId a = w.rt.register_type("a", "box", 3);
  const TypeId b = w.rt.register_type("b", "big", 9);
  w.rt.on_destroy(a, w.note("a destroyed"));
  w.rt.on_create(b, w.note("b created"));
  Instance* inst = nullptr;
  w.start([&](Runtime& rt) { inst = &rt.create(a, 5, 6); });
  inst->hspeed = 2;
  inst->timers[3] = 7;
  const std::int64_t id = inst->id;

  // With the default arguments the sprite follows the new type, no handler runs, and the depth
  // stays at 3 although type b was registered with 9.
  w.rt.change_type(*inst, b);
  EXPECT_TRUE(w.log.empty());
  EXPECT_EQ(inst->id, id);
  EXPECT_EQ(inst->sprite, w.big);
  EXPECT_EQ(inst->depth, 3);  // fields stay; only the face changes
  EXPECT_EQ(inst->hspeed, 2);
  EXPECT_EQ(inst->timers[3], 7);
  EXPECT_EQ(w.rt.count(a), 0);
  // The same object moves from one type's list to the other's, so pointers to it stay good across
  // the change.
  EXPECT_EQ(w.rt.first(b), inst);

  // Type a brings the box sprite, but keeping the sprite leaves the big one that came with type b.
  w.rt.change_type(*inst, a, false, /*keep_sprite=*/true);
  EXPECT_EQ(inst->sprite, w.big);
  // The old type's destroy handler runs first, then the new type's creation handler, though the
  // instance itself lives on.
  w.rt.change_type(*inst, b, /*run_handlers=*/true);
  EXPECT_EQ(w.log, (std::vector<std::string>{"a destroyed", "b created"}));
}

TEST(Frame, AnInstanceWhoseTypeChangedMidPhaseRunsItsNewTypesHandlers) {
  World w;
  const TypeId changer = w.rt.register_type("changer");
  const TypeId a = w.rt.register_type("a");
  const TypeId b = w.rt.register_type("b");
  // The changer was created first, so both others are of type b by the time the step phase gets to
  // them. They run the new handler once and the old one not at all.
  w.rt.on_step(changer, [&](Runtime& rt, Instance&) { rt.change_all(a, b); });
  w.rt.on_step(a, w.note("a step"));
  w.rt.on_step(b, w.note("b step"));
  w.start([&](Runtime& rt) {
    rt.create(changer, 0, 0);
    rt.create(a, 0, 0);
    rt.create(a, 0, 0);
  });
  w.ui.step();
  EXPECT_EQ(w.log, (std::vector<std::string>{"b step", "b step"}));
  EXPECT_EQ(w.rt.count(b), 2);
  // Lists stay in creation order after a change.
  w.rt.change_type(*w.rt.find(2), a);
  // Going to a and back would leave 2 behind 3 if a changed instance were simply added at the end
  // of the list.
  w.rt.change_type(*w.rt.find(2), b);
  EXPECT_EQ(w.rt.all(b)[0]->id, 2);
  EXPECT_EQ(w.rt.all(b)[1]->id, 3);
}

TEST(Frame, ContactsRunByTypeOrderThenCreationOrderThenDeclarationOrderEveryFrame) {
  World w;
  const TypeId ball = w.rt.register_type("ball", "box");
  const TypeId fielder = w.rt.register_type("fielder", "box");
  const TypeId zone = w.rt.register_type("zone", "box");
  auto tag = [&](const char* what) {
    return [&, what](Runtime&, Instance& self, Instance& other) {
      w.log.push_back(std::string(what) + " " + std::to_string(self.id) + "-" + std::to_string(other.id));
    };
  };
  // Declared on the later type first: registration order still puts the ball first.
  w.rt.on_contact(fielder, ball, tag("fielder/ball"));
  w.rt.on_contact(fielder, zone, tag("fielder/zone"));
  // Declared last but logged first, because ball was registered before fielder.
  w.rt.on_contact(ball, fielder, tag("ball/fielder"));
  w.start([&](Runtime& rt) {
    rt.create(zone, 5, 5);      // 1
    rt.create(fielder, 0, 0);   // 2
    rt.create(ball, 3, 3);      // 3
    rt.create(fielder, 6, 0);   // 4
  });
  w.ui.step();
  // Fielder 2 finishes with the ball and the zone before fielder 4 starts, so declaration order
  // applies within one instance, not across the whole type.
  const std::vector<std::string> one_frame{"ball/fielder 3-2", "ball/fielder 3-4", "fielder/ball 2-3",
                                           "fielder/zone 2-1", "fielder/ball 4-3", "fielder/zone 4-1"};
  EXPECT_EQ(w.log, one_frame);
  w.log.clear();
  w.ui.step();
  EXPECT_EQ(w.log, one_frame);  // every frame of the overlap
}

TEST(Frame, ContactWithItsOwnTypeSkipsItselfAndDestroyedOthers) {
  World w;
  const TypeId a = w.rt.register_type("a", "box");
  w.rt.on_contact(a, a, [&](Runtime& rt, Instance& self, Instance& other) {
    w.log.push_back(std::to_string(self.id) + "-" + std::to_string(other.id));
    // Instance 1 destroys 2 and then 3 within its own pass. Neither gets a turn as self
    // afterwards, so no pair such as 2-3 is logged.
    rt.destroy(other);
  });
  w.start([&](Runtime& rt) {
    rt.create(a, 0, 0);
    rt.create(a, 2, 0);
    rt.create(a, 4, 0);
  });
  w.ui.step();
  EXPECT_EQ(w.log, (std::vector<std::string>{"1-2", "1-3"}));
  EXPECT_EQ(w.rt.count(a), 1);
}

TEST(Frame, PointerReachesOnlyVisibleInstancesUnderItWithEnterAndLeave) {
  World w;
  const TypeId button = w.rt.register_type("button", "box");
  w.rt.on_pressed(button, w.note_id("pressed "));
  w.rt.on_held(button, w.note_id("held "));
  w.rt.on_enter(button, w.note_id("enter "));
  w.rt.on_leave(button, w.note_id("leave "));
  Instance* hidden = nullptr;
  w.start([&](Runtime& rt) {
    rt.create(button, 100, 100);
    hidden = &rt.create(button, 100, 100);
    // Lies exactly over instance 1, so its absence from the log is due to visibility and not to
    // its place.
    hidden->visible = false;
    rt.create(button, 300, 300);
    rt.create(button, 500, 500).sprite = w.blank;  // no mask: never under the pointer
    rt.create(button, 500, 500).sprite = kNoSprite;
  });
  w.ui.press_at(105, 105);
  w.ui.step();
  EXPECT_EQ(w.log, (std::vector<std::string>{"pressed 1", "held 1", "enter 1"}));
  w.log.clear();
  w.ui.step();
  // Pressed and enter belong to the frame in which they begin; held repeats while the button stays
  // down.
  EXPECT_EQ(w.log, (std::vector<std::string>{"held 1"}));
  w.log.clear();
  w.ui.release();
  w.ui.move_to(305, 305);
  w.ui.step();
  EXPECT_EQ(w.log, (std::vector<std::string>{"leave 1", "enter 3"}));
  w.log.clear();
  w.ui.move_to(505, 505);
  // Runs frames itself, so no step follows. The two instances at (500, 500) log nothing, and only
  // the leaving of 3 remains.
  w.ui.click_at(505, 505);
  EXPECT_EQ(w.log, (std::vector<std::string>{"leave 3"}));
}

TEST(Frame, PointerPassesThroughTheTopPortWithItsScale) {
  World w;
  // A second camera on top: scene (1000, 0)-(1800, 75) shown in port (0, 0, 640, 60): scale 0.8.
  Camera strip = World::strip_camera();
  w.rt.add_camera(strip);
  const TypeId button = w.rt.register_type("button", "box");
  w.rt.on_pressed(button, w.note_id("pressed "));
  w.start([&](Runtime& rt) {
    rt.create(button, 1500, 40);  // 1
    rt.create(button, 400, 40);   // 2: under the strip's port, not reachable there
    rt.create(button, 400, 200);  // 3
  });
  // The strip shows 800 scene units in 640 window pixels: 404 / 0.8 + 1000 = 1505 and 36 / 0.8 =
  // 45, inside button 1's box.
  w.ui.press_window(400 + 4, 32 + 4);  // window (404, 36) -> scene (1505, 45)
  w.ui.step();
  w.ui.release();
  // At y 204 the point is below the strip's 60 pixels, so the camera underneath takes it and
  // button 3 is hit.
  w.ui.press_window(404, 204);
  w.ui.step();
  w.ui.release();
  EXPECT_EQ(w.log, (std::vector<std::string>{"pressed 1", "pressed 3"}));
  double sx = 0, sy = 0, wx = 0, wy = 0;
  ASSERT_TRUE(w.ui.window_to_scene(404, 36, sx, sy));
  EXPECT_DOUBLE_EQ(sx, 1505);
  EXPECT_DOUBLE_EQ(sy, 45);
  ASSERT_TRUE(w.ui.scene_to_window(1505, 45, wx, wy));
  EXPECT_DOUBLE_EQ(wx, 404);
  EXPECT_DOUBLE_EQ(wy, 36);
  // No camera shows this point, so there is no window position to give.
  EXPECT_FALSE(w.ui.scene_to_window(5000, 5000, wx, wy));
  w.log.clear();
  // Takes scene coordinates and has to turn them back into window ones, here (404, 36), before
  // pressing.
  w.ui.click_at(1505, 45);  // through the strip's port
  EXPECT_EQ(w.log, (std::vector<std::string>{"pressed 1"}));
}

TEST(Frame, RestartSkipsTheRestOfTheFrameAndRebuildsTheScene) {
  World w;
  const TypeId a = w.rt.register_type("a");
  const TypeId b = w.rt.register_type("b");
  int builds = 0;
  w.rt.on_destroy(a, w.note("a destroyed"));
  w.rt.on_step(a, [&](Runtime& rt, Instance&) {
    if (rt.frame_number() == 2) {
      w.log.push_back("restart asked");
      // Only records the wish: the handler runs to its end, then b's step is skipped. The log also
      // shows that a's destroy handler is not run for a restart.
      rt.restart();
      w.log.push_back("handler goes on");
    }
  });
  w.rt.on_step(b, w.note("b step"));
  w.start([&](Runtime& rt) {
    ++builds;
    rt.create(a, 0, 0);
    rt.create(b, 0, 0);
  });
  w.ui.step();
  // The camera and the counter are moved off their starting values so that the checks can tell a
  // reset from no change.
  w.rt.camera(0).x = 99;
  w.globals->a = 5;
  w.log.clear();
  w.ui.step();
  EXPECT_EQ(w.log, (std::vector<std::string>{"restart asked", "handler goes on"}));
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(w.globals->a, 0);
  EXPECT_EQ(w.rt.camera(0).x, 0);  // back to where it was declared
  EXPECT_EQ(w.rt.count(a), 1);
  // Two and not four: the instances from before the restart are gone when the frame is over.
  EXPECT_EQ(w.rt.instances().size(), 2u);
  EXPECT_GT(w.rt.first(a)->id, 2);  // ids keep counting up across restarts
  EXPECT_FALSE(w.rt.ended());
}

TEST(Frame, EndSkipsTheRestOfTheFrameAndEndsTheGame) {
  World w;
  const TypeId a = w.rt.register_type("a");
  w.rt.on_step(a, [&](Runtime& rt, Instance&) { rt.end_game(); });
  w.rt.on_draw(a, w.note("draw"));
  w.rt.on_timer(a, 0, w.note("timer"));
  w.start([&](Runtime& rt) { rt.create(a, 0, 0).timers[0] = 2; });
  w.ui.step(3);
  EXPECT_TRUE(w.rt.ended());
  EXPECT_TRUE(w.log.empty());
  // Three frames were asked for and one was run. The timer set to 2 would have fired in frame 2,
  // so the empty log shows that no further frame began.
  EXPECT_EQ(w.rt.frame_number(), 1);
}

}  // namespace
}  // namespace rt
