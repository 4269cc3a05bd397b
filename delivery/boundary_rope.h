// The boundary rope's segments: where each stands, the piece of rope it draws and its contact box.
// An axis-aligned box cannot follow an oval, so the rope is cut into segments, short where the rope
// runs diagonally and long where it runs nearly straight along an axis, each box reaching only a
// little inside the rope; together the boxes close the ring without a gap.
#pragma once

#include <vector>

#include "platform/runtime.h"

namespace game {

struct RopeSegment {
  double from_angle, to_angle;  // the piece of rope it draws (radians about the rope's centre)
  rt::Rect picture;             // the segment's picture in scene coordinates (its top-left is its place)
  rt::Rect contact;             // its contact box in scene coordinates
};

// The segments in order round the rope, computed once.
const std::vector<RopeSegment>& boundary_rope();

// A point of the rope itself at an angle (radians, y down) about its centre.
struct RopePoint { double x, y; };
RopePoint rope_point(double angle);
// How far a scene point lies outside the rope (negative inside), measured roughly along the radius.
double distance_outside_rope(double x, double y);

}  // namespace game
