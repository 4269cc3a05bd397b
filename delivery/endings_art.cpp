// The endings' pictures, drawn in code: the wide guidelines with the zones beyond them, and the
// boundary rope, one picture per segment of the ring.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/handles.h"
#include "delivery/boundary_rope.h"
#include "delivery/endings.h"
#include "delivery/endings_layout.h"
#include "platform/canvas.h"

namespace game {

namespace L = endings_layout;
using rt::Canvas;
using rt::Rgba;

namespace {

constexpr Rgba kRopeWhite{250, 250, 246, 255};
constexpr Rgba kRopeShadow{0, 0, 0, 70};
constexpr Rgba kGuideWhite{245, 245, 240, 235};

// A wide zone: its origin is the guideline; the zone reaches out to the left of it (the right-hand
// zone shows it mirrored). Only the guideline is drawn.
void add_wide_zone(rt::Runtime& rt) {
  rt::SpriteDef d;
  d.name = "sprite28";
  d.width = static_cast<int>(L::kWideReach) + 2;
  d.height = static_cast<int>(L::kWideDepth) + 2;
  d.xorigin = L::kWideReach;
  d.yorigin = 1 + L::kWideDepth / 2;
  d.bbox = std::array<double, 4>{0, 1, L::kWideReach, 1 + L::kWideDepth};
  d.paint = [](Canvas& c, int) {
    const double x = L::kWideReach, mid = 1 + L::kWideDepth / 2;
    c.line(x, mid - L::kWideGuideline, x, mid + L::kWideGuideline, kGuideWhite, 1.6);
  };
  rt.sprites().add(d);
}

std::string rope_sprite_name(std::size_t k) { return "boundary_rope_" + std::to_string(k); }

// One segment's piece of rope, drawn along the rope's own ellipse with a soft shadow outside it.
void add_rope_segment(rt::Runtime& rt, std::size_t k, const RopeSegment& seg) {
  rt::SpriteDef d;
  d.name = rope_sprite_name(k);
  d.width = static_cast<int>(seg.picture.right - seg.picture.left);
  d.height = static_cast<int>(seg.picture.bottom - seg.picture.top);
  d.bbox = std::array<double, 4>{seg.contact.left - seg.picture.left, seg.contact.top - seg.picture.top,
                                 seg.contact.right - seg.picture.left,
                                 seg.contact.bottom - seg.picture.top};
  d.paint = [seg](Canvas& c, int) {
    // A touch past each end, so neighbouring pieces join without a gap.
    const double overlap = 0.002;
    const double from = seg.from_angle - overlap, to = seg.to_angle + overlap;
    constexpr double kStepPx = 6;  // the rope is drawn as short straight pieces about this long
    const double length = (to - from) * std::max(L::kRopeRadiusX, L::kRopeRadiusY);
    const int steps = std::max(2, static_cast<int>(std::ceil(length / kStepPx)));
    auto at = [&](double angle, double out) {
      const RopePoint p = rope_point(angle);
      return RopePoint{p.x + std::cos(angle) * out - seg.picture.left,
                       p.y + std::sin(angle) * out - seg.picture.top};
    };
    for (const double out : {2.0, 0.0}) {  // the shadow a little outside, then the rope
      RopePoint prev = at(from, out);
      for (int i = 1; i <= steps; ++i) {
        const RopePoint p = at(from + (to - from) * i / steps, out);
        c.line(prev.x, prev.y, p.x, p.y, out > 0 ? kRopeShadow : kRopeWhite, L::kRopeThickness);
        prev = p;
      }
    }
  };
  rt.sprites().add(d);
}

}  // namespace

void add_ending_assets(rt::Runtime& rt) {
  add_wide_zone(rt);
  const auto& rope = boundary_rope();
  for (std::size_t k = 0; k < rope.size(); ++k) add_rope_segment(rt, k, rope[k]);
}

void place_ending_instances(rt::Runtime& rt) {
  const rt::TypeId boundary = handles(rt).boundary;
  const auto& rope = boundary_rope();
  for (std::size_t k = 0; k < rope.size(); ++k) {
    rt::Instance& seg = rt.create(boundary, rope[k].picture.left, rope[k].picture.top);
    seg.show(rt.sprite(rope_sprite_name(k)), 0, 0);
  }
}

}  // namespace game
