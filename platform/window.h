// The SDL2 window front end: 30 frames a second at a fixed step, the logical picture scaled into the
// window without distortion, sound through SDL_mixer, modal services as nested loops.
#pragma once

#include "platform/runtime.h"

namespace rt {

struct WindowOptions {
  std::string title = "Cricket";
  int scale = 1;          // initial window size as a multiple of the logical size
  int frames_per_second = 30;
  int max_frames = 0;     // stop after this many frames (0: run until the game ends)
  std::string screenshot; // with max_frames: write the last frame here
  bool keep_pace = false; // with max_frames: still one frame a step (else they run as fast as they can)
};

// Runs the game in a window until it ends or the window is closed. Returns the process exit code.
int run_window(Runtime& rt, const WindowOptions& options);

}  // namespace rt
