// The SDL2 window front end. The runtime's logical picture is rendered into a Canvas, uploaded to a
// texture and scaled uniformly into the window (letterboxed, never stretched). Frames run at a fixed
// step; the modal services run nested loops that keep drawing and answering while no frame passes.
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/canvas.h"
#include "platform/frame_clock.h"
#include "platform/modal_art.h"
#include "platform/sdl_audio.h"

namespace rt {
namespace {

std::optional<Key> map_key(const SDL_Keysym& k) {
  // Keypad keys by position, so they work whatever the num-lock state.
  switch (k.scancode) {
    case SDL_SCANCODE_KP_PLUS: return Key::NumPlus;
    case SDL_SCANCODE_KP_0: return Key::Num0;
    case SDL_SCANCODE_KP_DIVIDE: return Key::NumSlash;
    case SDL_SCANCODE_KP_MULTIPLY: return Key::NumStar;
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    default: break;
  }
  switch (k.sym) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_w: return Key::W;
    case SDLK_e: return Key::E;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Ctrl;
    case SDLK_RETURN: return Key::Enter;
    default: return std::nullopt;
  }
}

bool is_enter(const SDL_Event& e) {
  return e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER);
}

// Drops the last UTF-8 character of s.
void pop_utf8(std::string& s) {
  while (!s.empty()) {
    const auto c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

std::size_t utf8_length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

constexpr std::size_t kMaxNameLength = 20;

class Window : public FrontEnd {
 public:
  Window(Runtime& rt, const WindowOptions& o)
      : rt_(rt),
        opt_(o),
        w_(rt.window_width()),
        h_(rt.window_height()),
        step_ms_(1000.0 / std::max(1, o.frames_per_second)),
        clock_(step_ms_, 0),
        canvas_(w_, h_),
        shown_(w_, h_) {}

  ~Window() override {
    if (tex_) SDL_DestroyTexture(tex_);
    if (ren_) SDL_DestroyRenderer(ren_);
    if (win_) SDL_DestroyWindow(win_);
  }

  bool open() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The picture is drawn in software already, so it is presented through SDL's software renderer
    // straight to the window's framebuffer: an OpenGL renderer would load a GL stack (tens of
    // megabytes, a software one where there is no GPU) only to scale one picture. The framebuffer
    // hint keeps SDL from loading GL even to probe for it. Either is still SDL_RENDER_DRIVER's or
    // SDL_FRAMEBUFFER_ACCELERATION's to override from the environment.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const int scale = std::max(1, opt_.scale);
    win_ = SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w_ * scale,
                            h_ * scale, SDL_WINDOW_RESIZABLE);
    if (!win_) return false;
    ren_ = SDL_CreateRenderer(win_, -1, 0);
    if (!ren_) return false;
    // A logical size keeps the picture's shape (black bars fill the rest) and maps the mouse
    // back into logical coordinates.
    SDL_RenderSetLogicalSize(ren_, w_, h_);
    tex_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w_, h_);
    if (!tex_) return false;
    SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_NONE);
    return true;
  }

  int run() {
    FrontEnd* previous = rt_.front_end();
    rt_.set_front_end(this);
    // The sounds are made on a worker and start as they arrive, the ones already playing first.
    if (audio_.open()) rt_.sound().attach(&audio_);
    rt_.browser().set_enabled(true);
    set_caption(rt_.caption());

    const bool unthrottled = opt_.max_frames > 0 && !opt_.keep_pace;  // smoke runs go as fast as they can
    clock_.restart(now_ms());
    int frames = 0;
    while (!quit_ && !rt_.ended()) {
      pump();
      if (quit_) break;
      const double now = now_ms();
      if (!unthrottled && !clock_.due(now)) {
        SDL_Delay(static_cast<Uint32>(std::clamp(clock_.wait_ms(now), 1.0, step_ms_)));
        continue;
      }
      run_frame();
      ++frames;
      if (opt_.max_frames > 0 && frames >= opt_.max_frames) break;
    }

    int code = 0;
    if (!opt_.screenshot.empty() && !shown_.save_png(opt_.screenshot)) {
      std::fprintf(stderr, "could not write %s\n", opt_.screenshot.c_str());
      code = 1;
    }
    rt_.sound().stop_all();
    rt_.sound().attach(nullptr);
    rt_.browser().set_enabled(false);
    rt_.set_front_end(previous);
    return code;
  }

  // ---- FrontEnd ----
  void message(Runtime&, const std::string& text) override {
    bool pressing = false;
    modal::Area ok;
    modal_loop(
        [&](Canvas& c) { ok = modal::message_box(c, text, pressing); },
        [&](const SDL_Event& e) {
          if (is_enter(e)) return true;
          if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
            pressing = ok.contains(e.button.x, e.button.y);
          if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
            const bool done = pressing && ok.contains(e.button.x, e.button.y);
            pressing = false;
            return done;
          }
          return false;
        });
  }

  void highscores(Runtime&, const std::vector<HighscoreEntry>& table, int new_index,
                  const HighscoreStyle& style) override {
    modal_loop([&](Canvas& c) { modal::highscore_table(c, table, new_index, style); },
               [&](const SDL_Event& e) {
                 return is_enter(e) || (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT);
               });
  }

  std::string ask_name(Runtime&) override {
    std::string typed;
    SDL_StartTextInput();
    modal_loop([&](Canvas& c) { modal::name_prompt(c, typed, (SDL_GetTicks() / 500) % 2 == 0); },
               [&](const SDL_Event& e) {
                 if (is_enter(e)) return true;
                 if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) pop_utf8(typed);
                 if (e.type == SDL_TEXTINPUT) {
                   const std::string add = e.text.text;
                   if (utf8_length(typed) + utf8_length(add) <= kMaxNameLength) typed += add;
                 }
                 return false;
               });
    SDL_StopTextInput();
    return typed;
  }

  void pause(Runtime&, int milliseconds) override {
    const Uint32 until = SDL_GetTicks() + static_cast<Uint32>(std::max(0, milliseconds));
    modal_loop([](Canvas&) {}, [&](const SDL_Event&) { return false; },
               [&] { return static_cast<Sint32>(SDL_GetTicks() - until) >= 0; });
  }

  void set_caption(const std::string& caption) override {
    if (win_) SDL_SetWindowTitle(win_, caption.empty() ? opt_.title.c_str() : caption.c_str());
  }

 private:
  static double now_ms() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }

  void run_frame() {
    canvas_.clear({0, 0, 0, 255});
    rt_.frame(&canvas_);  // the frame ticks the advertising layer too
    InputState& in = rt_.input();
    in.left_pressed = false;
    if (release_after_frame_) in.left_down = release_after_frame_ = false;
    in.pressed.fill(false);
    in.released.fill(false);
    overlay_ads(canvas_);
    present(canvas_);
    shown_.pixels() = canvas_.pixels();
    tick_audio();
  }

  void tick_audio() {
    rt_.sound().deliver();
    audio_.tick();
  }

  void overlay_ads(Canvas& c) { modal::overlay_ads(c, rt_); }

  void present(const Canvas& c) {
    SDL_UpdateTexture(tex_, nullptr, c.pixels().data(), c.width() * 4);
    SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
    SDL_RenderClear(ren_);
    SDL_RenderCopy(ren_, tex_, nullptr, nullptr);
    SDL_RenderPresent(ren_);
  }

  // Keeps what is physically held, in the main loop and in modal loops alike.
  void track(const SDL_Event& e, bool in_modal) {
    switch (e.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;
        const auto k = map_key(e.key.keysym);
        if (!k) break;
        const auto i = static_cast<size_t>(*k);
        const bool down = e.type == SDL_KEYDOWN;
        if (*k == Key::Ctrl) {
          ctrl_held_ = std::max(0, ctrl_held_ + (down ? 1 : -1));
          held_[i] = ctrl_held_ > 0;
        } else {
          held_[i] = down;
        }
        // A key pressed inside a modal loop is the modal's; when it is also released there,
        // nothing of it is left over.
        if (in_modal) swallow_key_[i] = down;
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          mouse_held_ = true;
          if (in_modal) swallow_mouse_ = true;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          mouse_held_ = false;
          if (in_modal) swallow_mouse_ = false;
        }
        break;
      case SDL_MOUSEMOTION:
        rt_.input().window_x = e.motion.x;
        rt_.input().window_y = e.motion.y;
        break;
      default: break;
    }
  }

  // Events of the main loop: into the runtime's input, with edges kept until the next frame.
  void pump() {
    InputState& in = rt_.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      track(e, false);
      switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button != SDL_BUTTON_LEFT) break;
          in.window_x = e.button.x;
          in.window_y = e.button.y;
          if (rt_.ads().interstitial_showing()) {
            // The click that dismisses the house panel does not reach the game.
            rt_.ads().dismiss_interstitial();
            swallow_mouse_ = true;
            break;
          }
          in.left_down = true;
          in.left_pressed = true;
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button != SDL_BUTTON_LEFT) break;
          // A click quicker than a frame still holds the button for the frame it was pressed in,
          // so buttons that act while held take it.
          if (in.left_pressed) {
            release_after_frame_ = true;
          } else {
            in.left_down = false;
          }
          swallow_mouse_ = false;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_LEAVE) in.window_x = in.window_y = -1;
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          if (e.key.repeat) break;
          const auto k = map_key(e.key.keysym);
          if (!k) break;
          const auto i = static_cast<size_t>(*k);
          if (e.type == SDL_KEYDOWN) {
            if (!in.down[i]) in.pressed[i] = true;
            in.down[i] = true;
          } else if (!held_[i]) {
            // A key that went down inside a modal loop ends there: its release is not news.
            if (!swallow_key_[i]) in.released[i] = true;
            swallow_key_[i] = false;
            in.down[i] = false;
          }
          break;
        }
        default: break;
      }
    }
  }

  // A nested loop: draws the picture as it was plus the modal, answers events, runs no frame.
  // done_on_event says when an event ends it; done_on_time is checked between events.
  template <class Draw, class OnEvent, class DoneOnTime = bool (*)()>
  void modal_loop(Draw draw, OnEvent done_on_event, DoneOnTime done_on_time = [] { return false; }) {
    // The backdrop is the current state when the game is not in the middle of drawing.
    Canvas backdrop(w_, h_, {0, 0, 0, 255});
    if (rt_.canvas() == nullptr) {
      rt_.draw(&backdrop);
      overlay_ads(backdrop);
    } else {
      backdrop.pixels() = shown_.pixels();
    }
    Canvas picture(w_, h_);
    bool done = false;
    while (!done && !quit_) {
      picture.pixels() = backdrop.pixels();
      draw(picture);
      present(picture);
      tick_audio();
      SDL_Event e;
      while (!done && SDL_PollEvent(&e)) {
        track(e, true);
        if (quit_) break;
        done = done_on_event(e);
      }
      if (!done) done = done_on_time();
      if (!done) SDL_Delay(10);
    }
    shown_.pixels() = backdrop.pixels();
    clock_.restart(now_ms());  // the frames go on from here; the wait is not made up
    // What was held when the loop began and is still held stays held; what changed inside it is
    // settled quietly, and frames wait for a fresh step.
    InputState& in = rt_.input();
    for (size_t i = 0; i < in.down.size(); ++i) {
      in.down[i] = held_[i] && !swallow_key_[i];
      in.pressed[i] = in.released[i] = false;
    }
    in.left_down = mouse_held_ && !swallow_mouse_;
    in.left_pressed = false;
  }

  Runtime& rt_;
  WindowOptions opt_;
  int w_, h_;
  double step_ms_;
  FrameClock clock_;
  SDL_Window* win_ = nullptr;
  SDL_Renderer* ren_ = nullptr;
  SDL_Texture* tex_ = nullptr;
  Canvas canvas_, shown_;
  SdlAudio audio_;
  bool quit_ = false;
  std::array<bool, kKeyCount> held_{}, swallow_key_{};
  int ctrl_held_ = 0;
  bool mouse_held_ = false, swallow_mouse_ = false;
  bool release_after_frame_ = false;
};

}  // namespace

int run_window(Runtime& rt, const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  int code = 1;
  {
    Window w(rt, options);
    if (w.open()) {
      code = w.run();
    } else {
      std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return code;
}

}  // namespace rt
