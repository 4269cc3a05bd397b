#include "delivery/boundary_rope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "delivery/endings_layout.h"

namespace game {

namespace L = endings_layout;

namespace {

constexpr int kSamples = 4000;  // points along the contact ellipse the segments are cut from
constexpr double kTurn = 2 * std::numbers::pi;

struct Point { double x, y; };

Point contact_point(int i) {
  const double a = kTurn * i / kSamples;
  return {L::kRopeCentreX + (L::kRopeRadiusX + L::kContactOffset) * std::cos(a),
          L::kRopeCentreY + (L::kRopeRadiusY + L::kContactOffset) * std::sin(a)};
}

// The box round a run of the contact ellipse's samples, grown one sample at a time.
struct Run {
  rt::Rect box;
  explicit Run(Point p) : box{p.x, p.y, p.x, p.y} {}
  Run with(Point p) const {
    Run r = *this;
    r.box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
             std::max(box.bottom, p.y)};
    return r;
  }
  rt::Rect padded() const {
    return {box.left - L::kContactPad, box.top - L::kContactPad, box.right + L::kContactPad,
            box.bottom + L::kContactPad};
  }
};

// How far the box reaches inside the rope at its deepest point (along its edges: the rope bulges
// past the middle of a long edge more than past its corners).
double inward_reach(const rt::Rect& r) {
  constexpr double kStep = 4;
  double deepest = 0;
  auto look = [&](double x, double y) { deepest = std::max(deepest, -distance_outside_rope(x, y)); };
  const int across = static_cast<int>(std::ceil((r.right - r.left) / kStep));
  const int down = static_cast<int>(std::ceil((r.bottom - r.top) / kStep));
  for (int i = 0; i <= across; ++i) {
    const double x = r.left + (r.right - r.left) * i / across;
    look(x, r.top);
    look(x, r.bottom);
  }
  for (int i = 0; i <= down; ++i) {
    const double y = r.top + (r.bottom - r.top) * i / down;
    look(r.left, y);
    look(r.right, y);
  }
  return deepest;
}

rt::Rect picture_box(double from, double to, const rt::Rect& contact) {
  rt::Rect r = contact;
  const double margin = L::kRopeThickness + 2;
  for (int k = 0; k <= 32; ++k) {
    const RopePoint p = rope_point(from + (to - from) * k / 32);
    r.left = std::min(r.left, p.x - margin);
    r.top = std::min(r.top, p.y - margin);
    r.right = std::max(r.right, p.x + margin);
    r.bottom = std::max(r.bottom, p.y + margin);
  }
  // Whole pixels, so the picture lands on the pixel grid.
  return {std::floor(r.left), std::floor(r.top), std::ceil(r.right), std::ceil(r.bottom)};
}

std::vector<RopeSegment> cut_rope() {
  std::vector<RopeSegment> segments;
  int i = 0;
  while (i < kSamples) {
    Run run = Run(contact_point(i)).with(contact_point(i + 1));
    int j = i + 1;
    while (j < kSamples) {
      const Run longer = run.with(contact_point(j + 1));
      if (inward_reach(longer.padded()) > L::kInwardReach) break;
      run = longer;
      ++j;
    }
    const rt::Rect contact = run.padded();
    const double from = kTurn * i / kSamples, to = kTurn * j / kSamples;
    segments.push_back({from, to, picture_box(from, to, contact), contact});
    i = j;
  }
  return segments;
}

}  // namespace

RopePoint rope_point(double angle) {
  return {L::kRopeCentreX + L::kRopeRadiusX * std::cos(angle),
          L::kRopeCentreY + L::kRopeRadiusY * std::sin(angle)};
}

double distance_outside_rope(double x, double y) {
  const double dx = x - L::kRopeCentreX, dy = y - L::kRopeCentreY;
  const double s = std::hypot(dx / L::kRopeRadiusX, dy / L::kRopeRadiusY);
  if (s == 0) return -std::min(L::kRopeRadiusX, L::kRopeRadiusY);
  return (s - 1) * std::hypot(dx, dy) / s;
}

const std::vector<RopeSegment>& boundary_rope() {
  static const std::vector<RopeSegment> segments = cut_rope();
  return segments;
}

}  // namespace game
