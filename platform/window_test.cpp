// The window front end, run against SDL's dummy video driver (no display needed). Events are pushed
// into SDL's queue from inside the game's handlers, as a player's input would arrive.
#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/test_world.h"

namespace rt {
namespace {

bool video_available() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

void push_key(SDL_Keycode sym, SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  SDL_PushEvent(&e);
}

void push_enter() { push_key(SDLK_RETURN, SDL_SCANCODE_RETURN, true); }

void push_mouse(int x, int y, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

// The game's window (a test process has one at a time).
SDL_Window* the_window() {
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* win = SDL_GetWindowFromID(id)) return win;
  return nullptr;
}

void push_text(const char* s) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, s, sizeof(e.text.text) - 1);
  SDL_PushEvent(&e);
}

void push_quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!video_available()) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  }
  testing::World w;
};

TEST_F(WindowTest, RunsFramesAndWritesTheLastPicture) {
  const TypeId t = w.rt.register_type("thing", "box");
  w.start([t](Runtime& rt) { rt.create(t, 100, 100); });
  const auto shot = w.dir + "-shot.png";
  WindowOptions o;
  o.max_frames = 4;
  o.screenshot = shot;
  ASSERT_EQ(run_window(w.rt, o), 0);
  EXPECT_EQ(w.rt.frame_number(), 4);
  SDL_Surface* raw = IMG_Load(shot.c_str());
  ASSERT_NE(raw, nullptr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 640);
  EXPECT_EQ(s->h, 600);
  auto px = [&](int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4);
  };
  EXPECT_EQ(px(105, 105), 0xffff0000u);  // the red box
  EXPECT_EQ(px(300, 300), 0xff000000u);  // cleared to black
  SDL_FreeSurface(s);
  std::remove(shot.c_str());
  // The headless front end is back in charge afterwards.
  EXPECT_EQ(w.rt.front_end(), &w.ui);
}

TEST_F(WindowTest, PointerAndKeysReachTheGameAsEdges) {
  const TypeId t = w.rt.register_type("thing", "box");
  const TypeId driver = w.rt.register_type("driver");
  std::vector<std::string> seen;
  w.rt.on_pressed(t, [&](Runtime& rt, Instance&) { seen.push_back("pressed@" + std::to_string(rt.frame_number())); });
  w.rt.on_key_pressed(driver, Key::Space, [&](Runtime&, Instance&) { seen.push_back("space"); });
  w.rt.on_key_pressed(driver, Key::NumPlus, [&](Runtime&, Instance&) { seen.push_back("plus"); });
  w.rt.on_key_released(driver, Key::Space, [&](Runtime&, Instance&) { seen.push_back("space up"); });
  w.rt.on_key_held(driver, Key::Ctrl, [&](Runtime&, Instance&) { seen.push_back("ctrl"); });
  w.rt.on_step(driver, [&](Runtime& rt, Instance&) {
    switch (rt.frame_number()) {
      case 1: push_mouse(105, 105, true); break;   // lands in frame 2
      case 3: push_mouse(105, 105, false); break;
      case 4: push_key(SDLK_SPACE, SDL_SCANCODE_SPACE, true); break;
      case 5: push_key(SDLK_SPACE, SDL_SCANCODE_SPACE, false); break;
      case 6: push_key(SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, true); break;
      case 7:
        push_key(SDLK_LCTRL, SDL_SCANCODE_LCTRL, true);
        push_key(SDLK_RCTRL, SDL_SCANCODE_RCTRL, true);
        push_key(SDLK_LCTRL, SDL_SCANCODE_LCTRL, false);  // the right one is still held
        break;
      case 9: push_quit(); break;
      default: break;
    }
  });
  w.start([&](Runtime& rt) {
    rt.create(t, 100, 100);
    rt.create(driver, 0, 0);
  });
  WindowOptions o;
  o.max_frames = 50;
  ASSERT_EQ(run_window(w.rt, o), 0);
  EXPECT_EQ(w.rt.frame_number(), 9);  // closing the window ends the run
  const std::vector<std::string> want = {"pressed@2", "space", "space up", "plus", "ctrl", "ctrl"};
  EXPECT_EQ(seen, want);
}

// A click whose press and release both arrive between two frames still holds the button for one
// frame: buttons that act while held take it, once.
TEST_F(WindowTest, AClickQuickerThanAFrameReachesAHeldButtonOnce) {
  const TypeId t = w.rt.register_type("thing", "box");
  const TypeId driver = w.rt.register_type("driver");
  std::vector<std::int64_t> held;
  w.rt.on_held(t, [&](Runtime& rt, Instance&) { held.push_back(rt.frame_number()); });
  w.rt.on_step(driver, [&](Runtime& rt, Instance&) {
    if (rt.frame_number() == 1) {
      push_mouse(105, 105, true);
      push_mouse(105, 105, false);
    }
    if (rt.frame_number() == 5) push_quit();
  });
  w.start([&](Runtime& rt) {
    rt.create(t, 100, 100);
    rt.create(driver, 0, 0);
  });
  WindowOptions o;
  o.max_frames = 50;
  ASSERT_EQ(run_window(w.rt, o), 0);
  EXPECT_EQ(held, std::vector<std::int64_t>{2});
}

// Made twice as wide, the window shows the picture at its own shape between black bars, and a
// click on the picture lands where it shows.
TEST_F(WindowTest, AResizedWindowLetterboxesThePictureAndTheClick) {
  const TypeId t = w.rt.register_type("thing", "box");
  const TypeId driver = w.rt.register_type("driver");
  std::vector<std::int64_t> pressed;
  std::vector<std::uint32_t> seen;  // window pixels at y 105, 0xRRGGBB
  w.rt.on_pressed(t, [&](Runtime& rt, Instance&) { pressed.push_back(rt.frame_number()); });
  w.rt.on_step(driver, [&](Runtime& rt, Instance&) {
    SDL_Window* win = the_window();
    ASSERT_NE(win, nullptr);
    const auto click = [&](bool down) {
      SDL_Event e{};
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = SDL_GetWindowID(win);
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = 320 + 105;  // the box, 320 in from the window's edge
      e.button.y = 105;
      SDL_PushEvent(&e);
    };
    switch (rt.frame_number()) {
      case 1: SDL_SetWindowSize(win, 1280, 600); break;
      case 3: click(true); break;
      case 4: click(false); break;
      case 6: {
        SDL_Surface* s = SDL_GetWindowSurface(win);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, 1280);
        SDL_LockSurface(s);
        // Boxes stand at the picture's left edge, at x 100 and at its right edge.
        for (const int x : {315, 325, 425, 955, 965}) {
          Uint32 px = 0;
          std::memcpy(&px, static_cast<const Uint8*>(s->pixels) + 105 * s->pitch + x * s->format->BytesPerPixel,
                      s->format->BytesPerPixel);
          Uint8 r = 0, g = 0, b = 0;
          SDL_GetRGB(px, s->format, &r, &g, &b);
          seen.push_back(static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b);
        }
        SDL_UnlockSurface(s);
        push_quit();
        break;
      }
      default: break;
    }
  });
  w.start([&](Runtime& rt) {
    rt.create(t, 100, 100);
    rt.create(driver, 0, 0);
    rt.create(t, 0, 100);
    rt.create(t, 630, 100);
  });
  WindowOptions o;
  o.max_frames = 20;
  ASSERT_EQ(run_window(w.rt, o), 0);
  EXPECT_EQ(pressed, std::vector<std::int64_t>{4});
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{0x000000, 0xff0000, 0xff0000, 0xff0000, 0x000000}));
}

// A frame that stalls (fonts cached on the first frame, a busy machine) is followed by a few frames
// at most back to back, not by every frame of the lost time run unseen.
TEST_F(WindowTest, AfterAStalledFrameOnlyAFewFramesCatchUp) {
  const TypeId driver = w.rt.register_type("driver");
  std::vector<double> started;  // milliseconds
  w.rt.on_step(driver, [&](Runtime& rt, Instance&) {
    started.push_back(static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency()));
    if (rt.frame_number() == 3) SDL_Delay(400);  // twelve frames' time
  });
  w.start([&](Runtime& rt) { rt.create(driver, 0, 0); });
  WindowOptions o;
  o.max_frames = 10;
  o.keep_pace = true;
  ASSERT_EQ(run_window(w.rt, o), 0);
  ASSERT_EQ(started.size(), 10u);
  const double step = 1000.0 / o.frames_per_second;
  int back_to_back = 0;  // frames that began within half a step of the first one after the stall
  for (size_t k = 3; k < started.size(); ++k) back_to_back += started[k] - started[3] < step / 2 ? 1 : 0;
  EXPECT_LE(back_to_back, 3);
  EXPECT_GE(started.back() - started[3], 4 * step * 0.9);  // the last six: at most two caught up
}

// A pause holds the game on purpose: when it ends the frames go on at their beat, none run to make
// up for it.
TEST_F(WindowTest, AfterAPauseNoFramesRunToMakeUpForIt) {
  const TypeId driver = w.rt.register_type("driver");
  std::vector<double> started;  // milliseconds
  w.rt.on_step(driver, [&](Runtime& rt, Instance&) {
    started.push_back(static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency()));
    if (rt.frame_number() == 3) rt.pause(300);
  });
  w.start([&](Runtime& rt) { rt.create(driver, 0, 0); });
  WindowOptions o;
  o.max_frames = 6;
  o.keep_pace = true;
  ASSERT_EQ(run_window(w.rt, o), 0);
  ASSERT_EQ(started.size(), 6u);
  // Frames made up for the wait would run back to back as soon as it ends, so the sixth frame would
  // start at most a step after the 300 ms. On the beat it is two steps later; a busy machine
  // only makes the gap longer.
  const double step = 1000.0 / o.frames_per_second;
  EXPECT_GE(started[5] - started[2], 300 + 1.5 * step);
}

TEST_F(WindowTest, ModalsWaitForThePlayerWithoutRunningFrames) {
  const TypeId driver = w.rt.register_type("driver");
  std::vector<std::int64_t> frames_seen;
  Uint32 pause_took = 0;
  w.rt.on_step(driver, [&](Runtime& rt, Instance&) {
    if (rt.frame_number() != 2) return;
    const auto before = rt.frame_number();
    push_enter();
    rt.message("Game saved.");
    frames_seen.push_back(rt.frame_number() - before);

    push_text("Ann");
    push_text("e");
    push_key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true);
    push_enter();  // ends the name prompt
    push_enter();  // ends the table
    rt.set_score(120);
    rt.show_highscores(HighscoreStyle{});

    const Uint32 t0 = SDL_GetTicks();
    rt.pause(60);
    pause_took = SDL_GetTicks() - t0;
    // Enter went down and up inside the modals; the game never hears of it.
    push_key(SDLK_RETURN, SDL_SCANCODE_RETURN, false);
  });
  std::vector<std::string> keys;
  w.rt.on_key_released(driver, Key::Enter, [&](Runtime&, Instance&) { keys.push_back("enter up"); });
  w.rt.on_key_pressed(driver, Key::Enter, [&](Runtime&, Instance&) { keys.push_back("enter"); });
  w.start([&](Runtime& rt) { rt.create(driver, 0, 0); });
  WindowOptions o;
  o.max_frames = 5;
  ASSERT_EQ(run_window(w.rt, o), 0);
  EXPECT_EQ(frames_seen, std::vector<std::int64_t>{0});
  const auto table = w.rt.highscore_table();
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table[0].name, "Ann");
  EXPECT_EQ(table[0].score, 120);
  EXPECT_GE(pause_took, 60u);
  EXPECT_TRUE(keys.empty());
}

TEST_F(WindowTest, MessageBoxAlsoClosesWithAClickOnOk) {
  const TypeId driver = w.rt.register_type("driver");
  bool returned = false;
  Uint32 took = 0;
  w.rt.on_step(driver, [&](Runtime& rt, Instance&) {
    if (rt.frame_number() != 1) return;
    // A click beside the button does nothing; then a click on it (the box is centred).
    push_mouse(20, 20, true);
    push_mouse(20, 20, false);
    push_mouse(320, 320, true);
    push_mouse(320, 320, false);
    // Should the click miss, an Enter arrives later, so the test fails rather than hangs.
    SDL_InitSubSystem(SDL_INIT_TIMER);
    const SDL_TimerID fallback = SDL_AddTimer(3000, [](Uint32, void*) -> Uint32 { push_enter(); return 0; }, nullptr);
    const Uint32 t0 = SDL_GetTicks();
    rt.message("Hello");
    took = SDL_GetTicks() - t0;
    SDL_RemoveTimer(fallback);
    returned = true;
    // The click never reached the game as a press.
    EXPECT_FALSE(rt.input().left_pressed);
    EXPECT_FALSE(rt.input().left_down);
  });
  w.start([&](Runtime& rt) { rt.create(driver, 0, 0); });
  WindowOptions o;
  o.max_frames = 3;
  ASSERT_EQ(run_window(w.rt, o), 0);
  EXPECT_TRUE(returned);
  EXPECT_LT(took, 2000u);
}

}  // namespace
}  // namespace rt
