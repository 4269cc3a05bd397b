/*
 * Draws pictures from code instead of image files, in three layers. Colour helpers feed the
 * painters of shapes and text, and the sprite builders wrap those painters in a SpriteDef with its
 * size, origin and frame count. A builder paints nothing itself: it stores a function that draws
 * when it is handed a canvas. Those functions capture their settings by value, since the builder's
 * arguments are gone by then. Rounded fills, gradients and frames share one polygon outline, so
 * their corners match.
 */
#include "platform/art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace art {
namespace {

// Clamping comes before the conversion, so 300 becomes 255 instead of wrapping round.
std::uint8_t byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

// The channels are subtracted as ints, so a fall works as well as a rise: 200 towards 100 at t =
// 0.25 gives 175. Alpha is mixed too.
rt::Rgba mix(rt::Rgba a, rt::Rgba b, double t) {
  return {byte(a.r + (b.r - a.r) * t), byte(a.g + (b.g - a.g) * t), byte(a.b + (b.b - a.b) * t),
          byte(a.a + (b.a - a.a) * t)};
}

// The outline of a rounded rectangle as a polygon (each corner an arc of a few segments).
std::vector<std::pair<double, double>> rounded_outline(double x, double y, double w, double h, double r) {
  // Corners wider than half the shorter side would overlap. Width and height must not be negative,
  // or the clamp's upper bound falls below its lower one.
  r = std::clamp(r, 0.0, std::min(w, h) / 2);
  std::vector<std::pair<double, double>> pts;
  // A radius of 8 gives 8 segments a corner, 36 points in all.
  const int steps = r < 1 ? 1 : std::clamp(static_cast<int>(r), 3, 10);
  const double cx[4] = {x + w - r, x + r, x + r, x + w - r};
  const double cy[4] = {y + r, y + r, y + h - r, y + h - r};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      // Subtracting the sine turns the angle upwards on a canvas whose y grows downwards. The arcs
      // run top right, top left, bottom left, bottom right, and the straight sides arise from
      // joining one arc's end to the next one's start.
      const double a = (corner * 90.0 + 90.0 * i / steps) * std::numbers::pi / 180.0;
      pts.emplace_back(cx[corner] + r * std::cos(a), cy[corner] - r * std::sin(a));
    }
  }
  return pts;
}

}  // namespace

rt::Rgba rgb(rt::Bgr bgr, std::uint8_t alpha) { return rt::Rgba::from_bgr(bgr, alpha); }

// Up to 1 the factor scales towards black; above 1 the excess is the share of the way to white,
// complete at 2. A channel of 100 becomes 70 at 0.7 and 154 at 1.35. Alpha is kept.
rt::Rgba shade(rt::Rgba c, double factor) {
  if (factor <= 1) return mix({0, 0, 0, c.a}, c, std::max(0.0, factor));
  return mix(c, {255, 255, 255, c.a}, std::min(1.0, factor - 1));
}

rt::Rgba with_alpha(rt::Rgba c, std::uint8_t alpha) {
  c.a = alpha;
  return c;
}

// Judges by weighted brightness and ignores alpha. Pure green comes to 149.7, so it still gets
// white text; yellow, at about 226, gets dark.
rt::Rgba readable_on(rt::Rgba bg) {
  const double lum = 0.299 * bg.r + 0.587 * bg.g + 0.114 * bg.b;
  return lum > 150 ? rt::Rgba{20, 20, 30, 255} : rt::Rgba{255, 255, 255, 255};
}

void vertical_gradient(rt::Canvas& c, double x, double y, double w, double h, rt::Rgba top, rt::Rgba bottom) {
  // Rows are h / rows tall, so a fractional height is still filled exactly: 10.4 makes 10 rows of
  // 1.04.
  const int rows = std::max(1, static_cast<int>(std::lround(h)));
  for (int i = 0; i < rows; ++i) {
    const double t = rows == 1 ? 0 : static_cast<double>(i) / (rows - 1);
    c.fill_rect(x, y + i * h / rows, w, h / rows, mix(top, bottom, t));
  }
}

void fill_rounded(rt::Canvas& c, double x, double y, double w, double h, double radius, rt::Rgba colour) {
  if (w <= 0 || h <= 0) return;
  c.fill_polygon(rounded_outline(x, y, w, h, radius), colour);
}

void rounded_gradient(rt::Canvas& c, int x, int y, int w, int h, double radius, rt::Rgba top,
                      rt::Rgba bottom) {
  if (w <= 0 || h <= 0) return;
  // The shape's coverage in a mask, then each row in its colour through the mask.
  rt::Canvas mask(w, h);
  mask.fill_polygon(rounded_outline(0, 0, w, h, radius), {255, 255, 255, 255});
  for (int j = 0; j < h; ++j) {
    const rt::Rgba row = mix(top, bottom, h == 1 ? 0.0 : static_cast<double>(j) / (h - 1));
    for (int i = 0; i < w; ++i) {
      const int cover = mask.at(i, j).a;
      if (cover == 0) continue;
      // Coverage scales the row's own alpha, which keeps the curved edges smooth and lets
      // translucent colours stay translucent.
      c.blend(x + i, y + j, with_alpha(row, static_cast<std::uint8_t>(row.a * cover / 255)));
    }
  }
}

void rounded_frame(rt::Canvas& c, double x, double y, double w, double h, double radius, rt::Rgba colour,
                   double thickness) {
  // A line is centred on its path, so the path is inset by half the thickness to keep the stroke
  // inside the box; the radius shrinks with it.
  const auto pts = rounded_outline(x + thickness / 2, y + thickness / 2, w - thickness, h - thickness,
                                   std::max(0.0, radius - thickness / 2));
  // Canvas::line moves odd widths onto pixel centres; undo that so the frame keeps its box.
  for (size_t i = 0; i < pts.size(); ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % pts.size()];
    const auto half = std::lround(thickness) % 2 == 1 ? -0.5 : 0.0;
    c.line(a.first + half, a.second + half, b.first + half, b.second + half, colour, thickness);
  }
}

void text_centred(rt::Canvas& c, double cx, double cy, const std::string& s, rt::Rgba colour, int size,
                  bool bold, bool shadow, const std::string& font) {
  const rt::text::Extent e = rt::text::measure(s, font, size, bold);
  const double x = std::round(cx - e.w / 2.0), y = std::round(cy - e.h / 2.0);
  if (shadow) {
    // readable_on answers light for a dark text colour, so dark text gets a pale shadow and light
    // text a black one.
    const rt::Rgba dark = readable_on(colour).r > 128 ? rt::Rgba{255, 255, 255, 110} : rt::Rgba{0, 0, 0, 150};
    c.text(x + 1, y + 1, s, dark, font, size, bold);
  }
  c.text(x, y, s, colour, font, size, bold);
}

int fitting_size(const std::string& s, double w, double h, int max_size, bool bold, const std::string& font) {
  // Tries one size after another from the largest down. Size 6 is returned unmeasured, so a long
  // text can still overflow there, and a max_size below 6 also yields 6.
  for (int size = max_size; size > 6; --size) {
    const rt::text::Extent e = rt::text::measure(s, font, size, bold);
    if (e.w <= w && e.h <= h) return size;
  }
  return 6;
}

rt::SpriteDef drawn(const std::string& name, int w, int h, double xorigin, double yorigin, Painter paint,
                    int frames) {
  rt::SpriteDef d;
  d.name = name;
  d.width = w;
  d.height = h;
  d.xorigin = xorigin;
  d.yorigin = yorigin;
  d.frames = std::max(1, frames);
  d.paint = std::move(paint);
  return d;
}

rt::SpriteDef drawn_centred(const std::string& name, int w, int h, Painter paint, int frames) {
  return drawn(name, w, h, w / 2.0, h / 2.0, std::move(paint), frames);
}

rt::SpriteDef button(const std::string& name, const std::string& label, int w, int h, rt::Bgr face,
                     int frames) {
  return drawn(name, w, h, w / 2.0, h / 2.0, [label, w, h, face](rt::Canvas& c, int frame) {
    // Frame 1 is the pressed look: the light top edge turns dark, the gloss goes and the label
    // drops a pixel. Other frames show the raised look.
    const bool pressed = frame == 1;
    const rt::Rgba base = rgb(face);
    const double radius = std::min(8.0, h / 3.0);
    const rt::Rgba top = pressed ? shade(base, 0.75) : shade(base, 1.35);
    const rt::Rgba bottom = pressed ? shade(base, 0.95) : shade(base, 0.7);
    fill_rounded(c, 0, 0, w, h, radius, shade(base, 0.4));           // dark rim
    rounded_gradient(c, 1, 1, w - 2, h - 2, radius - 1, top, bottom);  // face
    if (!pressed)  // a gloss line under the top edge
      c.fill_rect(radius, 2, w - 2 * radius, 1, with_alpha({255, 255, 255, 255}, 90));
    const int size = fitting_size(label, w - 10, h - 4, std::clamp(h * 5 / 9, 8, 26));
    text_centred(c, w / 2.0, h / 2.0 + (pressed ? 1 : 0), label, readable_on(base), size, true, true);
  }, frames);
}

rt::SpriteDef label(const std::string& name, const std::string& text, int size, rt::Bgr colour, bool bold,
                    bool shadow) {
  const rt::text::Extent e = rt::text::measure(text, "", size, bold);
  rt::SpriteDef d;
  d.name = name;
  // The two spare pixels hold a margin and the shadow: a text 40 wide gets 42 columns, is drawn
  // from column 1 to 40, and its shadow from 2 to 41.
  d.width = std::max(1, e.w + 2);
  d.height = std::max(1, e.h + 2);
  d.xorigin = d.width / 2.0;
  d.yorigin = d.height / 2.0;
  d.paint = [text, size, colour, bold, shadow, w = d.width, h = d.height](rt::Canvas& c, int) {
    text_centred(c, (w - 1) / 2.0, (h - 1) / 2.0, text, rgb(colour), size, bold, shadow);
  };
  return d;
}

rt::SpriteDef panel(const std::string& name, int w, int h, rt::Bgr face, rt::Bgr border, double xorigin,
                    double yorigin, int frames) {
  return drawn(name, w, h, xorigin, yorigin, [w, h, face, border](rt::Canvas& c, int) {
    const double radius = std::min(10.0, std::min(w, h) / 4.0);
    fill_rounded(c, 0, 0, w, h, radius, rgb(border));
    // The face sits 2 pixels inside the border colour, its radius cut by the same 2 so both curves
    // share a centre. A panel at most 4 pixels wide or high shows border alone.
    rounded_gradient(c, 2, 2, w - 4, h - 4, radius - 2, shade(rgb(face), 1.15), shade(rgb(face), 0.85));
  }, frames);
}

rt::SpriteDef blank(const std::string& name, int w, int h, double xorigin, double yorigin) {
  rt::SpriteDef d;
  d.name = name;
  d.width = std::max(1, w);
  d.height = std::max(1, h);
  d.xorigin = xorigin;
  d.yorigin = yorigin;
  d.blank = true;
  return d;
}

rt::SpriteDef box(const std::string& name, int w, int h, rt::Bgr colour, double xorigin, double yorigin,
                  int frames, std::uint8_t alpha) {
  rt::SpriteDef d;
  d.name = name;
  d.width = std::max(1, w);
  d.height = std::max(1, h);
  d.xorigin = xorigin;
  d.yorigin = yorigin;
  d.frames = std::max(1, frames);
  // With alpha 0 no paint function is set, yet the sprite keeps its size and, unlike blank(), is
  // not flagged as blank.
  if (alpha > 0)
    d.paint = [colour, alpha](rt::Canvas& c, int) { c.clear(rgb(colour, alpha)); };
  return d;
}

}  // namespace art
