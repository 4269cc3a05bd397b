// A busy headless frame allocates nothing and stays cheap: about 150 instances with timers, steps,
// contacts, pointer buttons and draw handlers that set the score.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/test_world.h"

namespace {
// Measures what a crowded frame costs, in allocations and in time. The global `new` and `delete`
// are replaced so that this counter rises with each allocation, and `Crowd` sets up the scene that
// both tests run. Each test first steps some frames to warm up, then measures a long run.
std::atomic<long> g_allocations{0};
}  // namespace

// Counts every allocation of this test program (not under the address sanitizer, which keeps
// allocation to itself).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounting = false;
#else
constexpr bool kCounting = true;
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// `malloc(0)` may return null, which would look like a failure here, so an empty request asks for
// one byte. The counter is atomic because other threads may allocate as well.
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The sized forms are replaced along with the plain ones, so that memory from `malloc` goes back
// through `free` whichever form the compiler calls.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace rt {
namespace {

// Registers the types, then the handlers, then builds the scene and presses the button. Several
// handlers keep `this`, so a Crowd must stay where it was made while its frames run.
struct Crowd : testing::World {
  TypeId fielder, ball, zone, button, board, ticker;
  Crowd() {
    fielder = rt.register_type("fielder", "box");
    ball = rt.register_type("ball", "box");
    zone = rt.register_type("zone", "big");
    button = rt.register_type("button", "box");
    board = rt.register_type("board");
    ticker = rt.register_type("ticker");
    rt.on_contact(ball, fielder, [](Runtime&, Instance& self, Instance&) { self.alpha = 0.9; });
    rt.on_contact(fielder, ball, [](Runtime&, Instance& self, Instance&) { self.tint = 255; });
    rt.on_contact(fielder, zone, [](Runtime&, Instance& self, Instance& z) {
      self.move_toward(z.x, z.y, 1);
    });
    rt.on_step(fielder, [this](Runtime& r, Instance& self) {
      if (r.dice(50)) self.set_motion(1, r.random_direction8());
      if (r.count(ball) == 1 && r.instance_at(zone, self.x, self.y)) self.depth = 1;
    });
    rt.on_step(ball, [](Runtime&, Instance& self) {
      // Sends the ball back to the left edge, so it keeps crossing the fielders however long the
      // test runs.
      if (self.x > 600) self.x = 0;
    });
    // Re-arms on each firing, so a ticker goes off every second frame for good.
    rt.on_timer(ticker, 0, [](Runtime&, Instance& self) { self.timers[0] = 2; });
    rt.on_held(button, [](Runtime&, Instance& self) { self.image_index = 1; });
    rt.on_enter(button, [](Runtime&, Instance& self) { self.alpha = 0.5; });
    rt.on_leave(button, [](Runtime&, Instance& self) { self.alpha = 1; });
    rt.on_draw(board, [this](Runtime& r, Instance&) {
      // The number differs from one pass to the next, so the drawing cannot get by with one
      // ready-made text.
      for (int k = 0; k < 40; ++k) r.draw_score(10, 10 + k, "OVERS ", globals->a + k);
      r.for_each(fielder, [](Instance& f) { f.image_angle = 0; });
    });
    start([this](Runtime& r) {
      r.create(board, 0, 0);
      for (int k = 0; k < 100; ++k) r.create(fielder, (k % 10) * 60, (k / 10) * 60);
      for (int k = 0; k < 30; ++k) r.create(button, 20 * k, 580);
      for (int k = 0; k < 10; ++k) r.create(zone, 64 * k, 300);
      // First firings are spread over frames 1 to 8. With the board, 100 fielders, 30 buttons, 10
      // zones and the ball, this makes 150 instances.
      for (int k = 0; k < 8; ++k) r.create(ticker, 0, 0).timers[0] = 1 + k;
      r.create(ball, 0, 200).hspeed = 4;
    });
    // Hits the button at x 40..50, y 580..590. The pointer is not released, so the held handler
    // goes on running in the measured frames.
    ui.press_at(45, 585);
  }
};

TEST(Speed, ABusyFrameAllocatesNothing) {
  if (!kCounting) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
  Crowd w;
  w.ui.step(500);  // the reused buffers grow to their size
  const long before = g_allocations.load();
  w.ui.step(2000);
  // The difference is what counts: building the scene and the first 500 frames may allocate, the
  // 2000 after them may not.
  EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST(Speed, ThousandsOfFramesASecond) {
  Crowd w;
  // Keeps the start-up work out of the timing.
  w.ui.step(50);
  const auto t0 = std::chrono::steady_clock::now();
  const int frames = 5000;
  w.ui.step(frames);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%d instances: %.0f frames a second\n", static_cast<int>(w.rt.instances().size()),
              frames / secs);
  // Loose floors that hold on a busy machine; an optimised build runs well over 20,000.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
  EXPECT_GT(frames / secs, 200);
#else
  EXPECT_GT(frames / secs, 5000);
#endif
}

}  // namespace
}  // namespace rt
