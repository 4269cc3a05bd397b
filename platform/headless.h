// The headless front end: tests and tools drive the runtime frame by frame, press and hold the
// pointer at scene points, press keys, and render any frame to a picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/runtime.h"

namespace rt {

class Headless : public FrontEnd {
 public:
  explicit Headless(Runtime& rt);
  ~Headless() override;

  Runtime& runtime() { return rt_; }

  // Runs n frames. Input edges (a press, a key going down or up) count in the first of them.
  void step(int n = 1);
  // Frames stepped from now on are drawn into the canvas, as a window draws them (null: not drawn).
  void draw_every_frame(Canvas* canvas) { frame_canvas_ = canvas; }
  // When set, runs after each frame that step() runs (a soak checks its invariants there).
  std::function<void()> after_frame;
  // Pointer: moves to a scene point (found through a visible camera's port) and presses the left
  // button; it stays down until release(). hold_at moves a held pointer.
  void press_at(double scene_x, double scene_y);
  void move_to(double scene_x, double scene_y);
  void release();
  // press_at, one frame, release.
  void click_at(double scene_x, double scene_y);
  // Window coordinates directly.
  void press_window(double wx, double wy);
  // Keys.
  void key_down(Key k);
  void key_up(Key k);
  void tap_key(Key k);  // down for one frame, then up (the release counts in the next frame)
  // The scene point under a window point, through the topmost visible camera there.
  bool window_to_scene(double wx, double wy, double& sx, double& sy) const;
  bool scene_to_window(double sx, double sy, double& wx, double& wy) const;

  // Renders the current state (no frame runs) at the logical window size.
  Canvas render();
  bool save_png(const std::string& path);

  // What the modal services were asked to do.
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<int>& pauses() const { return pauses_; }
  int highscore_shows() const { return highscore_shows_; }
  std::string name_answer = "Player";

  void message(Runtime& rt, const std::string& text) override;
  void highscores(Runtime& rt, const std::vector<HighscoreEntry>& table, int new_index,
                  const HighscoreStyle& style) override;
  std::string ask_name(Runtime& rt) override;
  void pause(Runtime& rt, int milliseconds) override;
  void set_caption(const std::string& caption) override { caption_ = caption; }
  const std::string& window_caption() const { return caption_; }

 private:
  Runtime& rt_;
  std::vector<std::string> messages_;
  std::vector<int> pauses_;
  int highscore_shows_ = 0;
  std::string caption_;
  Canvas* frame_canvas_ = nullptr;
  bool pending_press_ = false;
  std::array<bool, kKeyCount> pending_down_{}, pending_up_{};
};

}  // namespace rt
