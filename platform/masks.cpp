// Overlaps of masks, and bouncing off another instance.
#include <utility>

#include "platform/runtime.h"

namespace rt {

bool Runtime::overlaps(const Instance& a, const Instance& b) const {
  auto ra = mask_rect(a);
  auto rb = mask_rect(b);
  return ra && rb && ra->overlaps(*rb);
}

void Runtime::bounce(Instance& self, const Instance& other) {
  auto theirs = mask_rect(other);
  auto mine = mask_rect(self);
  if (!theirs || !mine) return;
  const double dx = self.x - self.xprevious, dy = self.y - self.yprevious;
  // Would the overlap go away by undoing only the horizontal (or only the vertical) move?
  Rect back_x{mine->left - dx, mine->top, mine->right - dx, mine->bottom};
  Rect back_y{mine->left, mine->top - dy, mine->right, mine->bottom - dy};
  const bool x_made_it = dx != 0 && !back_x.overlaps(*theirs);
  const bool y_made_it = dy != 0 && !back_y.overlaps(*theirs);
  if (x_made_it == y_made_it) {
    // A corner (or neither alone): reverse both.
    self.hspeed = -self.hspeed;
    self.vspeed = -self.vspeed;
  } else if (x_made_it) {
    self.hspeed = -self.hspeed;
  } else {
    self.vspeed = -self.vspeed;
  }
  self.x = self.xprevious;
  self.y = self.yprevious;
}

}  // namespace rt
