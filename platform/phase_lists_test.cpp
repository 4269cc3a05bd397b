// The phases' own lists of instances: timers set in every way game code sets them fire as the
// contract says, and random worlds run with the lists exactly as with every instance read through.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/test_world.h"

namespace rt {
namespace {

using testing::World;

// Each way of setting a timer, done between frames 2 and 3 on an instance whose timers all stood
// at 0: timer 3 fires in frame 2 + n, as when set by a handler of frame 2.
TEST(PhaseLists, ATimerSetInAnyWayFiresNFramesLater) {
  struct Case {
    const char* how;
    std::function<void(Runtime& rt, Instance& self, const Instance& other)> set;
    int n;
  };
  const std::vector<Case> cases{
      {"assigned", [](Runtime&, Instance& s, const Instance&) { s.timers[3] = 4; }, 4},
      {"added to", [](Runtime&, Instance& s, const Instance&) { s.timers[3] += 2; }, 2},
      {"taken from another's", [](Runtime&, Instance& s, const Instance& o) { s.timers[3] = o.timers[3]; }, 5},
      {"filled", [](Runtime&, Instance& s, const Instance&) { s.timers.fill(3); }, 3},
      {"copied whole", [](Runtime&, Instance& s, const Instance& o) { s.timers = o.timers; }, 5},
      {"assigned, then saved and loaded",
       [](Runtime& rt, Instance& s, const Instance&) {
         s.timers[3] = 4;
         ASSERT_EQ(rt.restore(rt.snapshot()), "");
       },
       4},
  };
  for (const Case& c : cases) {
    World w;
    const TypeId a = w.rt.register_type("a");
    std::vector<std::int64_t> fired;
    w.rt.on_timer(a, 3, [&](Runtime& rt, Instance&) { fired.push_back(rt.frame_number()); });
    Instance* self = nullptr;
    w.start([&](Runtime& rt) { self = &rt.create(a, 0, 0); });
    w.ui.step(2);
    Instance source;  // an instance of no runtime
    source.timers[3] = 5;
    c.set(w.rt, *self, source);
    w.ui.step(c.n + 2);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{2 + c.n})) << c.how;
  }
}

TEST(PhaseLists, ACopiedInstanceIsOnNoListOfTheRuntime) {
  World w;
  const TypeId a = w.rt.register_type("a");
  int fired = 0;
  w.rt.on_timer(a, 0, [&](Runtime&, Instance&) { ++fired; });
  Instance* inst = nullptr;
  w.start([&](Runtime& rt) { inst = &rt.create(a, 0, 0); });
  Instance copy = *inst;
  copy.timers[0] = 1;
  w.ui.step(3);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(inst->timers[0], 0);
}

// A world of five types whose handlers, driven by the runtime's own generator, set timers in every
// way, make, destroy, retype, hide and move instances, and now and then restart or load an earlier
// state; the pointer wanders over the port, off it, pressed and released.
struct RandomWorld : World {
  TypeId types[5];
  nlohmann::json kept;  // an earlier state to load again
  int depth = 0;

  explicit RandomWorld(bool lists) {
    rt.set_phase_lists(lists);
    const char* names[] = {"steps", "points", "draws", "times", "plain"};
    for (int t = 0; t < 5; ++t) types[t] = rt.register_type(names[t], t == 4 ? "blank" : "big");
    auto act_as = [this](const std::string& tag) {
      return [this, tag](Runtime& r, Instance& self) { act(r, self, tag); };
    };
    rt.on_step(types[0], act_as("step"));
    rt.on_draw(types[0], act_as("draw0"));
    rt.on_pressed(types[1], act_as("pressed"));
    rt.on_held(types[1], act_as("held"));
    rt.on_enter(types[1], act_as("enter"));
    rt.on_leave(types[1], act_as("leave"));
    rt.on_enter(types[0], act_as("enter0"));
    rt.on_leave(types[0], act_as("leave0"));
    rt.on_draw(types[2], act_as("draw"));
    rt.on_step(types[2], act_as("step2"));
    for (int k = 0; k < kTimerCount; k += 2) rt.on_timer(types[3], k, act_as("timer" + std::to_string(k)));
    rt.on_timer(types[0], 1, act_as("timer1"));
    rt.on_create(types[3], act_as("create"));
    rt.on_destroy(types[1], act_as("destroy"));
    start([this](Runtime& r) {
      for (int k = 0; k < 24; ++k) r.create(types[k % 5], 8.0 * k, 20.0 * (k % 7)).timers[k % 12] = k % 4;
    });
  }

  Instance* any_instance(Runtime& r) {
    const auto& all = r.instances();
    if (all.empty()) return nullptr;
    Instance* i = all[static_cast<size_t>(r.random_int(static_cast<int>(all.size())))].get();
    return i->alive ? i : nullptr;
  }

  void act(Runtime& r, Instance& self, const std::string& tag) {
    log.push_back(std::to_string(r.frame_number()) + " " + tag + " " + std::to_string(self.id) + " " +
                  r.type_name(self.type));
    if (depth > 2) return;
    ++depth;
    const int k = r.random_int(kTimerCount);
    Instance* other = any_instance(r);
    switch (r.random_int(16)) {
      case 0: self.timers[static_cast<size_t>(k)] = 1 + r.random_int(4); break;
      case 1: self.timers[static_cast<size_t>(k)] = 0; break;
      case 2: if (other) other->timers[static_cast<size_t>(k)] = 1 + r.random_int(3); break;
      case 3: if (other) self.timers = other->timers; break;
      case 4: self.timers.fill(r.random_int(2) * 2); break;
      case 5: self.timers[static_cast<size_t>(k)] += 1; break;
      case 6: if (r.instances().size() < 60) r.create(types[r.random_int(5)], r.random_int(200), r.random_int(150)); break;
      case 7: if (r.random_int(4) == 0) r.destroy(other ? *other : self, r.random_int(2) == 0); break;
      case 8: if (other) r.change_type(*other, types[r.random_int(5)], r.random_int(2) == 0); break;
      case 9: r.change_type(self, types[r.random_int(5)], r.random_int(3) == 0); break;
      case 10: if (other) other->visible = !other->visible; break;
      case 11: self.x = r.random_int(200); self.y = r.random_int(150); break;
      case 12: if (r.random_int(40) == 0) r.restart(); break;
      case 13: if (r.random_int(20) == 0) kept = r.snapshot(); break;
      case 14: if (!kept.is_null() && r.random_int(30) == 0) r.restore(kept); break;
      default: if (other) other->timers[static_cast<size_t>(k)] = other->timers[static_cast<size_t>(k)]; break;
    }
    --depth;
  }
};

TEST(PhaseLists, RandomWorldsRunAsWithEveryInstanceReadThrough) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    RandomWorld listed(true), plain(false);
    std::mt19937_64 input(seed);
    listed.rt.rng().seed(seed);
    plain.rt.rng().seed(seed);
    for (int f = 0; f < 300; ++f) {
      const int what = static_cast<int>(input() % 6);
      const double x = static_cast<double>(input() % 220), y = static_cast<double>(input() % 170);
      for (RandomWorld* w : {&listed, &plain}) {
        if (f % 40 == 39)
          for (int t = 0; t < 4; ++t) w->rt.create(w->types[t], x + 10 * t, y).timers[static_cast<size_t>(t)] = t;
        if (what == 0) w->ui.press_at(x, y);
        if (what == 1) w->ui.move_to(x, y);
        if (what == 2) w->ui.release();
        if (what == 3) w->rt.input().window_x = -1;  // over no port
        w->ui.step();
      }
      ASSERT_EQ(listed.log, plain.log) << "seed " << seed << ", frame " << f;
      if (f % 10 == 0) {
        ASSERT_EQ(listed.rt.snapshot(), plain.rt.snapshot()) << "seed " << seed << ", frame " << f;
      }
    }
    EXPECT_GT(listed.log.size(), 2000u);
  }
}

}  // namespace
}  // namespace rt
