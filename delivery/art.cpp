// The delivery's pictures, drawn in code: the field and pitch, stumps and creases, the ball with
// its bowled and lofted flight pictures, the aim point's three looks, the pace needle and the spin
// slider with their tracks, the next-ball button, and the contact boxes that have no picture.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/handles.h"
#include "delivery/layout.h"
#include "delivery/parts.h"
#include "platform/canvas.h"

namespace game::delivery_parts {

namespace L = delivery_layout;
using rt::Canvas;
using rt::Rgba;

namespace {

constexpr Rgba kBallRed{200, 24, 30, 255};
constexpr Rgba kSeam{250, 235, 215, 255};
constexpr Rgba kShadow{0, 0, 0, 90};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kCreaseWhite{245, 245, 240, 235};

rt::SpriteDef box(const std::string& name, double w, double h, double xo, double yo) {
  rt::SpriteDef d;
  d.name = name;
  d.width = static_cast<int>(std::ceil(w));
  d.height = static_cast<int>(std::ceil(h));
  d.xorigin = xo;
  d.yorigin = yo;
  return d;
}

// A contact box with nothing drawn: its origin is the instance's place, the box where it lies.
rt::SpriteDef area(const std::string& name, double left, double top, double right, double bottom,
                   double at_x, double at_y) {
  return box(name, right - left, bottom - top, at_x - left, at_y - top);
}

void paint_ball(Canvas& c, double cx, double cy, double r) {
  c.fill_circle(cx, cy, r, kBallRed);
  c.fill_circle(cx - r * 0.35, cy - r * 0.35, r * 0.35, Rgba{255, 120, 110, 200});
  c.line(cx - r * 0.7, cy + r * 0.1, cx + r * 0.7, cy - r * 0.1, kSeam, std::max(0.6, r * 0.18));
}

void add_ball_looks(rt::Runtime& rt) {
  for (const char* name : {"sprite5", "sprite31", "sprite32"}) {
    // Drawn a little larger than its 6 x 6 contact box, so the player can follow it.
    rt::SpriteDef d = box(name, 10, 10, 5, 5);
    d.bbox = std::array<double, 4>{2, 2, 8, 8};
    d.paint = [](Canvas& c, int) { paint_ball(c, 5, 5, 4); };
    rt.sprites().add(d);
  }
}

// The bowled ball seen from above: from the hand (frame 100) it drops toward the pitch, which it
// meets about frame 143 (the ball leaves the hand a little nearer the aim point than the rate's
// estimate of the run assumes, so the pitch comes a few frames before 150), then kicks up to bat
// height. Its shadow stays on the ground at the
// origin; the higher the ball, the bigger it looks and the further its shadow falls behind.
double bowled_height(int f) {
  if (f <= 100) return L::kReleaseHeight;
  constexpr int kPitchFrame = 143;
  if (f <= kPitchFrame) {
    const double t = (f - 100) / static_cast<double>(kPitchFrame - 100);
    return L::kReleaseHeight * (1 - t * t);
  }
  const double t = std::min(1.0, (f - kPitchFrame) / 60.0);
  return 14 * std::sin(t * std::numbers::pi / 2);
}

void add_bowled_picture(rt::Runtime& rt) {
  rt::SpriteDef d = box("sprite100", 30, 50, 15, 42);
  d.frames = L::kBowledFrames;
  d.bbox = std::array<double, 4>{12, 39, 18, 45};
  d.paint = [](Canvas& c, int f) {
    const double h = bowled_height(f);
    const double r = 2.6 + h * 0.06;
    c.fill_ellipse(15 + h * 0.15, 42, 3.2, 1.8, kShadow);
    paint_ball(c, 15, 42 - h, r);
  };
  rt.sprites().add(d);
}

// The lofted hit: from frame 136 the ball climbs high above its shadow and comes down again
// by frame 272, where it lands (110 frames up, 10 catchable, at 1.135 picture frames a frame).
double lofted_height(int f) {
  const double t = std::clamp((f - 136) / 136.0, 0.0, 1.0);
  return 70 * std::sin(t * std::numbers::pi);
}

void add_lofted_picture(rt::Runtime& rt) {
  rt::SpriteDef d = box("sprite84", 40, 100, 20, 92);
  d.frames = L::kLoftFrames;
  d.bbox = std::array<double, 4>{17, 89, 23, 95};
  d.paint = [](Canvas& c, int f) {
    const double h = lofted_height(f);
    const double shade = std::clamp(1 - h / 140, 0.4, 1.0);
    c.fill_ellipse(20 + h * 0.08, 92, 5 * shade + 0.5, 2.6 * shade + 0.4, Rgba{0, 0, 0, 120});
    paint_ball(c, 20, 92 - h, 2.8 + h * 0.05);
  };
  rt.sprites().add(d);
}

// The aim point's looks tell the length: blue over the general area, green on a good length,
// orange when short.
void add_aim_looks(rt::Runtime& rt) {
  struct Look { const char* name; Rgba colour; };
  for (const Look& look : {Look{"sprite3", {70, 150, 255, 255}}, Look{"sprite15", {40, 230, 60, 255}},
                           Look{"sprite16", {255, 120, 20, 255}}}) {
    const Rgba col = look.colour;
    rt::SpriteDef d = box(look.name, 2 * L::kMarkerHalf, 2 * L::kMarkerHalf, L::kMarkerHalf,
                          L::kMarkerHalf);
    d.paint = [col](Canvas& c, int) {
      c.fill_circle(7, 7, 6.5, Rgba{col.r, col.g, col.b, 90});
      c.circle(7, 7, 6, col, 2);
      c.line(7, 1.5, 7, 12.5, col, 1.2);
      c.line(1.5, 7, 12.5, 7, col, 1.2);
    };
    rt.sprites().add(d);
  }
}

void add_field(rt::Runtime& rt) {
  // The outfield is laid in tiles of mown stripes along the pitch (the ground is far larger than
  // any one picture should be); the square of close-mown grass and the dotted fielding circle lie
  // over the middle.
  rt::SpriteDef grass = box("field_grass", L::kGrassTile, L::kGrassTile, 0, 0);
  grass.paint = [](Canvas& c, int) {
    c.clear(Rgba{44, 132, 50, 255});
    for (int x = 0; x < L::kGrassTile; x += 2 * L::kStripeWidth)
      c.fill_rect(x, 0, L::kStripeWidth, L::kGrassTile, Rgba{54, 150, 58, 255});
  };
  rt.sprites().add(grass);

  // The fielding circle: half circles about each set of stumps, joined along the pitch.
  constexpr double kHalfW = L::kCircleRadius + 4;
  constexpr double kTop = L::kStump1Y - L::kCircleRadius - 4, kBottom = L::kStump2Y + L::kCircleRadius + 4;
  rt::SpriteDef middle = box("field_middle", 2 * kHalfW, kBottom - kTop, 0, 0);
  middle.paint = [](Canvas& c, int) {
    const double cx = kHalfW, ends[] = {L::kStump1Y - kTop, L::kStump2Y - kTop};
    const Rgba dot{240, 240, 240, 200};
    constexpr int kDotsPerHalf = 48;
    for (int i = 0; i <= kDotsPerHalf; ++i) {
      const double a = std::numbers::pi * i / kDotsPerHalf;
      c.fill_circle(cx + L::kCircleRadius * std::cos(a), ends[0] - L::kCircleRadius * std::sin(a), 2, dot);
      c.fill_circle(cx + L::kCircleRadius * std::cos(a), ends[1] + L::kCircleRadius * std::sin(a), 2, dot);
    }
    constexpr double kDotStep = 2 * std::numbers::pi * L::kCircleRadius / (2 * kDotsPerHalf);
    for (double y = ends[0] + kDotStep; y < ends[1]; y += kDotStep)
      for (double x : {cx - L::kCircleRadius, cx + L::kCircleRadius}) c.fill_circle(x, y, 2, dot);
    // A lighter square of close-mown grass around the pitch.
    c.fill_rect(cx - 70, (L::kStump1Y + L::kStump2Y) / 2 - kTop - 200, 140, 400, Rgba{120, 190, 90, 90});
  };
  rt.sprites().add(middle);

  // The pitch: a sandy strip with its bowling and return creases at both ends (the popping
  // creases are line1 and line2). It is drawn about (3070, 2500), the stumps at 2373 and 2620.
  rt::SpriteDef strip = box("pitch_strip", 64, 340, 32, 170);
  strip.paint = [](Canvas& c, int) {
    c.clear(Rgba{214, 190, 130, 255});
    for (int y = 0; y < 340; y += 7)
      for (int x = (y / 7 % 2) * 3; x < 64; x += 9) c.fill_rect(x, y, 2, 1, Rgba{196, 170, 110, 160});
    c.fill_rect(0, 0, 64, 3, Rgba{120, 190, 90, 180});
    c.fill_rect(0, 337, 64, 3, Rgba{120, 190, 90, 180});
    for (double y : {2373.0 - 2330, 2620.0 - 2330}) {
      c.fill_rect(8, y - 1, 48, 2, kCreaseWhite);
      for (double x : {10.0, 54.0}) c.fill_rect(x - 1, y - 14, 2, 28, kCreaseWhite);
    }
    // Wear where the bowlers land.
    c.fill_ellipse(32, 265, 14, 8, Rgba{170, 140, 90, 120});
    c.fill_ellipse(32, 118, 16, 26, Rgba{196, 165, 105, 110});
  };
  rt.sprites().add(strip);

  // The worn run-up behind the bowler's stumps (placed at (3074, 2502), drawn over 2630..2720).
  rt::SpriteDef runup = box("runup_patch", 40, 90, 24, 2502 - 2630);
  runup.paint = [](Canvas& c, int) { c.fill_ellipse(20, 45, 14, 44, Rgba{150, 150, 80, 110}); };
  rt.sprites().add(runup);

  // Popping creases: line2's look also marks where the bowler lets go.
  for (const char* name : {"sprite9", "crease"}) {
    rt::SpriteDef d = box(name, 100, 4, 50, 2);
    d.paint = [](Canvas& c, int) { c.fill_rect(20, 1, 60, 2, kCreaseWhite); };
    rt.sprites().add(d);
  }

  // Three stumps with two bails; the contact box is the base where the ball hits them.
  rt::SpriteDef stumps = box("stumps", 16, 22, 8, 20);
  stumps.bbox = std::array<double, 4>{2, 12, 14, 22};
  stumps.paint = [](Canvas& c, int) {
    c.fill_ellipse(8, 20, 7, 2, kShadow);
    for (double x : {3.5, 8.0, 12.5}) {
      c.fill_rect(x - 1, 4, 2, 16, Rgba{236, 214, 160, 255});
      c.fill_rect(x - 1, 4, 1, 16, Rgba{255, 240, 200, 255});
    }
    c.fill_rect(2.5, 2.5, 5.5, 1.5, Rgba{200, 150, 80, 255});
    c.fill_rect(8.0, 2.5, 5.5, 1.5, Rgba{200, 150, 80, 255});
  };
  rt.sprites().add(stumps);
}

void add_controls(rt::Runtime& rt) {
  // The needle: a red pointer on a line, pointing the way it sweeps (turned half round on its
  // way back). Its contact box is 4 px wide about the line.
  rt::SpriteDef needle = box("needle", 12, 18, 6, 9);
  needle.bbox = std::array<double, 4>{6 - L::kNeedleHalf, 0, 6 + L::kNeedleHalf, 18};
  needle.paint = [](Canvas& c, int) {
    c.fill_rect(5, 0, 2, 18, Rgba{255, 255, 255, 255});
    c.fill_polygon({{6, 3}, {12, 9}, {6, 15}}, Rgba{230, 30, 30, 255});
  };
  rt.sprites().add(needle);

  // The pace track under the needle: slow (green) to fast (red), with the top pace marked.
  constexpr double kTrackLeft = L::kNeedleStartX - 8, kTrackRight = L::kNeedleTopX + 8;
  rt::SpriteDef pace = box("pace_track", kTrackRight - kTrackLeft, 14, L::kNeedleStartX - kTrackLeft, 7);
  pace.paint = [](Canvas& c, int) {
    const double w = kTrackRight - kTrackLeft;
    c.fill_rect(0, 3, w, 8, Rgba{20, 20, 30, 200});
    for (int x = 2; x < static_cast<int>(w) - 2; ++x) {
      const double t = (x - 2) / (w - 4);
      c.fill_rect(x, 4, 1, 6, Rgba{static_cast<std::uint8_t>(40 + 215 * t),
                                   static_cast<std::uint8_t>(210 - 170 * t), 40, 255});
    }
    for (double x = 8; x <= w - 8 + 0.1; x += 10) c.fill_rect(x, 0, 1, 3, kWhite);
    c.fill_rect(w - 9, 0, 2, 14, Rgba{255, 230, 0, 255});
  };
  rt.sprites().add(pace);

  // The spin slider's knob and its track, 100 px either way of the no-turn centre.
  rt::SpriteDef knob = box("spin_knob", 10, 18, 5, 9);
  knob.bbox = std::array<double, 4>{1, 0, 9, 18};
  knob.paint = [](Canvas& c, int) {
    c.fill_rect(0, 0, 10, 18, Rgba{30, 30, 30, 255});
    c.fill_rect(1, 1, 8, 16, Rgba{255, 210, 40, 255});
    c.fill_rect(4, 3, 2, 12, Rgba{150, 100, 0, 255});
  };
  rt.sprites().add(knob);

  constexpr double kHalf = L::kSpinTrackHalf + 10;
  rt::SpriteDef spin = box("spin_track", 2 * kHalf, 12, kHalf, 6);
  spin.paint = [](Canvas& c, int) {
    c.fill_rect(0, 4, 2 * kHalf, 4, Rgba{200, 200, 210, 255});
    c.fill_rect(kHalf - 1, 0, 2, 12, kWhite);
    for (double x = 10; x <= 2 * kHalf - 10 + 0.1; x += 25) c.fill_rect(x, 2, 1, 8, Rgba{150, 150, 160, 255});
  };
  rt.sprites().add(spin);

  rt::SpriteDef post = box("spin_post", 2 * L::kSpinPostHalf, 24, L::kSpinPostHalf, 12);
  post.paint = [](Canvas& c, int) {
    c.fill_rect(0, 0, 2 * L::kSpinPostHalf, 24, Rgba{90, 90, 100, 255});
    c.fill_rect(1, 1, 2 * L::kSpinPostHalf - 2, 22, Rgba{170, 170, 180, 255});
  };
  rt.sprites().add(post);

  // The stops of the strip are full-height columns (origin at their top-left corner).
  rt.sprites().add(box("strip_stop", L::kStopWidth, L::kStripBottom - L::kStripTop, 0, 0));

  // The next-delivery button covers the whole field view; its face is a button in the corner.
  rt::SpriteDef next = box("next_ball_button", kFieldWidth, kFieldHeight, 0, 0);
  next.paint = [](Canvas& c, int) {
    c.fill_rect(14, 354, 176, 34, Rgba{0, 0, 0, 110});
    c.fill_rect(12, 352, 176, 34, Rgba{20, 90, 30, 235});
    c.rect(12, 352, 176, 34, Rgba{255, 255, 255, 255}, 2);
    c.text(28, 360, "TAP TO BOWL", Rgba{255, 255, 255, 255}, "", 16, true);
  };
  rt.sprites().add(next);
  rt.sprites().add(box("bowl_request", kFieldWidth, kFieldHeight, 0, 0));
}

void add_contact_areas(rt::Runtime& rt) {
  using namespace L;
  rt.sprites().add(area("length_area", kZoneLeft, kAreaTop, kZoneRight, kAreaBottom, 3071, 2450));
  rt.sprites().add(area("length_good", kZoneLeft, kGoodTop, kZoneRight, kGoodBottom, 3072, 2454));
  rt.sprites().add(area("length_short", kZoneLeft, kShortTop, kZoneRight, kShortBottom, 3072, 2482));
  rt.sprites().add(area("yorker_band", kYorkerLeft, kYorkerTop, kYorkerRight, kYorkerBottom, 3072, 2418));
  rt.sprites().add(area("runup_shake_mark", 3070 - kMarkWidth / 2, kShakeTop, 3070 + kMarkWidth / 2,
                        kShakeBottom, 3070, 2715));
  rt.sprites().add(area("runup_stop_mark", 3070 - kMarkWidth / 2, kStopTop, 3070 + kMarkWidth / 2,
                        kStopBottom, 3070, 2623));
  // Walls about the aim area (origin at the top-left corner).
  const double span_x = (kAimRight - kAimLeft) + 2 * (kMarkerHalf + kWallThickness);
  const double span_y = (kAimBottom - kAimTop) + 2 * (kMarkerHalf + kWallThickness);
  rt.sprites().add(box("wall_across", span_x, kWallThickness, 0, 0));
  rt.sprites().add(box("wall_along", kWallThickness, span_y, 0, 0));
  // Figure masks (scaled with the figures by 0.7).
  rt.sprites().add(box("bowler_mask", kBowlerMaskW, kBowlerMaskH, kBowlerMaskW / 2, kBowlerMaskH / 2));
  rt.sprites().add(box("keeper_mask", kKeeperMaskW, kKeeperMaskH, kKeeperMaskW / 2, kKeeperMaskH / 2));
  // The chase zone's extents; sprite85 is the zone (and the flight picture) at rest, and sprite14
  // the zone after a pick-up: nothing.
  rt.sprites().add(box("sprite24", kChaseWide, kChaseWide, kChaseWide / 2.0, kChaseWide / 2.0));
  for (const char* nothing : {"sprite85", "sprite14"}) {
    rt::SpriteDef d = box(nothing, 1, 1, 0, 0);
    d.blank = true;
    rt.sprites().add(d);
  }
}

}  // namespace

void draw_outfield(rt::Runtime& rt, rt::Instance&) {
  const Handles& id = handles(rt);
  for (double y = L::kGrassTop; y < L::kGrassBottom; y += L::kGrassTile)
    for (double x = L::kGrassLeft; x < L::kGrassRight; x += L::kGrassTile) rt.draw_sprite(id.field_grass, 0, x, y);
  rt.draw_sprite(id.field_middle, 0, L::kStump2X - L::kCircleRadius - 4, L::kStump1Y - L::kCircleRadius - 4);
}

void add_delivery_sprites(rt::Runtime& rt) {
  add_ball_looks(rt);
  add_bowled_picture(rt);
  add_lofted_picture(rt);
  add_aim_looks(rt);
  add_field(rt);
  add_controls(rt);
  add_contact_areas(rt);
}

}  // namespace game::delivery_parts
