// The headless front end: frames under a test's control, modal services recorded.
#include "platform/headless.h"

#include <cstdio>

namespace rt {

Headless::Headless(Runtime& rt) : rt_(rt) { rt_.set_front_end(this); }

Headless::~Headless() {
  if (rt_.front_end() == this) rt_.set_front_end(nullptr);
}

void Headless::step(int n) {
  for (int i = 0; i < n && !rt_.ended(); ++i) {
    InputState& in = rt_.input();
    // Edges asked for since the last frame count in this one (the runtime clears them after it).
    if (pending_press_) in.left_pressed = true;
    for (int k = 0; k < kKeyCount; ++k) {
      const auto key = static_cast<size_t>(k);
      if (pending_down_[key]) {
        in.down[key] = true;
        in.pressed[key] = true;
      }
      if (pending_up_[key]) {
        in.down[key] = false;
        in.released[key] = true;
      }
    }
    pending_press_ = false;
    pending_down_.fill(false);
    pending_up_.fill(false);
    rt_.frame(frame_canvas_);
    if (after_frame) after_frame();
  }
}

void Headless::press_window(double wx, double wy) {
  InputState& in = rt_.input();
  in.window_x = wx;
  in.window_y = wy;
  if (!in.left_down) pending_press_ = true;
  in.left_down = true;
}

void Headless::press_at(double scene_x, double scene_y) {
  double wx = -1, wy = -1;
  // A point no camera shows puts the pointer outside the window: the press reaches nothing.
  if (!scene_to_window(scene_x, scene_y, wx, wy)) {
    std::fprintf(stderr, "headless: no visible camera shows (%g, %g); the press reaches nothing\n",
                 scene_x, scene_y);
    wx = wy = -1;
  }
  press_window(wx, wy);
}

void Headless::move_to(double scene_x, double scene_y) {
  double wx = -1, wy = -1;
  if (!scene_to_window(scene_x, scene_y, wx, wy)) wx = wy = -1;
  rt_.input().window_x = wx;
  rt_.input().window_y = wy;
}

void Headless::release() {
  rt_.input().left_down = false;
  pending_press_ = false;
}

void Headless::click_at(double scene_x, double scene_y) {
  press_at(scene_x, scene_y);
  step(1);
  release();
}

void Headless::key_down(Key k) {
  const auto key = static_cast<size_t>(k);
  if (!rt_.input().down[key]) pending_down_[key] = true;
  pending_up_[key] = false;
}

void Headless::key_up(Key k) {
  const auto key = static_cast<size_t>(k);
  if (pending_down_[key]) {
    // Down and up before any frame saw it: it still goes down for one frame.
    step(1);
  }
  if (rt_.input().down[key]) pending_up_[key] = true;
}

void Headless::tap_key(Key k) {
  key_down(k);
  step(1);
  key_up(k);
}

bool Headless::window_to_scene(double wx, double wy, double& sx, double& sy) const {
  return rt_.window_to_scene(wx, wy, sx, sy);
}

bool Headless::scene_to_window(double sx, double sy, double& wx, double& wy) const {
  // The camera that shows the point and is not covered there by a port on top of it.
  const Camera* fallback = nullptr;
  double fx = 0, fy = 0;
  for (const Camera& cam : rt_.cameras()) {
    if (!cam.visible) continue;
    if (sx < cam.x || sx >= cam.x + cam.w || sy < cam.y || sy >= cam.y + cam.h) continue;
    const PortTransform pt = PortTransform::of(cam);
    const double px = pt.to_window_x(cam, sx), py = pt.to_window_y(cam, sy);
    if (rt_.camera_at(px, py) == &cam) {
      wx = px;
      wy = py;
      return true;
    }
    if (fallback == nullptr) {
      fallback = &cam;
      fx = px;
      fy = py;
    }
  }
  if (fallback == nullptr) return false;
  wx = fx;
  wy = fy;
  return true;
}

Canvas Headless::render() {
  Canvas c(rt_.window_width(), rt_.window_height(), Rgba{0, 0, 0, 255});
  rt_.draw(&c);
  return c;
}

bool Headless::save_png(const std::string& path) { return render().save_png(path); }

void Headless::message(Runtime&, const std::string& text) { messages_.push_back(text); }

void Headless::highscores(Runtime&, const std::vector<HighscoreEntry>&, int, const HighscoreStyle&) {
  ++highscore_shows_;
}

std::string Headless::ask_name(Runtime&) { return name_answer; }

void Headless::pause(Runtime&, int milliseconds) { pauses_.push_back(milliseconds); }

}  // namespace rt
