// Fixed-step pacing for the window's frames. Lateness is caught up, but after a stall (a slow first
// frame, a busy machine) only the frame that fell due and at most kMaxCatchUp more run back to
// back; the rest of the lost time is let go. Frames run unseen would otherwise eat timed pictures:
// the opening picture lasts a fixed number of frames.
#pragma once

#include <algorithm>

namespace rt {

class FrameClock {
 public:
  static constexpr int kMaxCatchUp = 2;

  FrameClock(double step_ms, double now_ms) : step_(step_ms), next_(now_ms) {}

  // Whether a frame is due at now; when it is, it counts as run.
  bool due(double now_ms) {
    if (now_ms < next_) return false;
    next_ = std::max(next_ + step_, now_ms - (kMaxCatchUp - 1) * step_);
    return true;
  }
  // The next frame is due at now and the beat goes on from there: time the game spent waiting on
  // purpose (a message box, a pause) is not made up.
  void restart(double now_ms) { next_ = now_ms; }
  // Milliseconds until the next frame is due (0 when one is due now).
  double wait_ms(double now_ms) const { return std::max(0.0, next_ - now_ms); }

 private:
  double step_, next_;
};

}  // namespace rt
