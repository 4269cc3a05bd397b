// The pixel arithmetic the canvas shares between its drawing and its plain reference routines:
// packing, source-over blending of straight-alpha colours, pixel edges and blit shading.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/canvas.h"

namespace rt::pixel {

constexpr std::uint32_t pack(Rgba c) {
  return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) |
         std::uint32_t{c.b};
}

constexpr Rgba unpack(std::uint32_t p) {
  return {static_cast<std::uint8_t>((p >> 16) & 0xff), static_cast<std::uint8_t>((p >> 8) & 0xff),
          static_cast<std::uint8_t>(p & 0xff), static_cast<std::uint8_t>(p >> 24)};
}

// x * y / 255, rounded, for bytes.
constexpr std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// Source over an opaque destination, for a source alpha sa: red and blue lerped together in two
// 16-bit lanes, then green. Branch-free, so loops of it vectorise.
inline std::uint32_t over_opaque(std::uint32_t dst, std::uint32_t src, std::uint32_t sa) {
  const std::uint32_t inv = 255 - sa;
  std::uint32_t rb = (src & 0x00ff00ffu) * sa + (dst & 0x00ff00ffu) * inv + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  std::uint32_t g = (src & 0x0000ff00u) * sa + (dst & 0x0000ff00u) * inv + 0x00008000u;
  g = ((g + ((g >> 8) & 0x00ffff00u)) >> 8) & 0x0000ff00u;
  return 0xff000000u | rb | g;
}

// Both translucent (the rare case, out of line).
std::uint32_t over_translucent(std::uint32_t dst, std::uint32_t src);

// Source-over of straight-alpha colours. src holds its own alpha in the top byte.
[[gnu::always_inline]] inline std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
  const std::uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  const std::uint32_t da = dst >> 24;
  if (da == 255) return over_opaque(dst, src, sa);
  if (da == 0) return src;
  return over_translucent(dst, src);
}

// The colour with its alpha scaled by a coverage in 0..1.
inline std::uint32_t with_coverage(Rgba c, double coverage) {
  const auto a = static_cast<std::uint32_t>(std::lround(c.a * std::clamp(coverage, 0.0, 1.0)));
  return (a << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

inline int floor_int(double v) { return static_cast<int>(std::floor(v)); }
inline int ceil_int(double v) { return static_cast<int>(std::ceil(v)); }
// The first pixel whose centre lies at or past an edge: a span [a, b) covers the pixels
// pixel_edge(a) .. pixel_edge(b) - 1.
inline int pixel_edge(double v) { return ceil_int(v - 0.5); }


// How a blit colours each source pixel: multiplied by a tint, its alpha scaled.
struct Shade {
  Rgba tint;
  std::uint32_t alpha;  // 0..255, tint alpha and the blit's alpha together
  std::uint32_t operator()(std::uint32_t s) const {
    const std::uint32_t a = mul255(s >> 24, alpha);
    return (a << 24) | (mul255((s >> 16) & 0xff, tint.r) << 16) | (mul255((s >> 8) & 0xff, tint.g) << 8) |
           mul255(s & 0xff, tint.b);
  }
};

// What a blit does to each source pixel, and whether it does anything at all (shade.alpha 0: no).
struct BlitLook {
  Shade shade;
  bool plain;  // no tint and full alpha: source pixels go over as they are
};
inline BlitLook blit_look(Rgba tint, double alpha) {
  const auto alpha8 = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  const Shade shade{tint, mul255(tint.a, alpha8)};
  return {shade, tint.r == 255 && tint.g == 255 && tint.b == 255 && shade.alpha == 255};
}

// A blit's angle in [0, 360), and whether it is no turn or a half turn (a mirror on both axes).
struct Turn {
  double degrees;
  bool none, half;
};
inline Turn turn_of(double angle) {
  double a = std::fmod(angle, 360.0);
  if (a < 0) a += 360;
  return {a, std::abs(a) < 1e-9 || std::abs(a - 360) < 1e-9, std::abs(a - 180) < 1e-9};
}

// The destination pixels an unturned blit covers, within a clip: [x0, x1) x [y0, y1).
struct PixelSpan {
  int x0, x1, y0, y1;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};
inline PixelSpan unturned_span(int src_w, int src_h, double ox, double oy, double x, double y, double xscale,
                               double yscale, int cx0, int cy0, int cx1, int cy1) {
  // Destination pixel px samples source column floor((px + 0.5 - x) / xscale + ox).
  const double left = x - ox * xscale, right = x + (src_w - ox) * xscale;
  const double top = y - oy * yscale, bottom = y + (src_h - oy) * yscale;
  return {std::max(cx0, pixel_edge(std::min(left, right))), std::min(cx1, pixel_edge(std::max(left, right))),
          std::max(cy0, pixel_edge(std::min(top, bottom))), std::min(cy1, pixel_edge(std::max(top, bottom)))};
}

// The pixels whose centres a rectangle covers (a negative size counts back from its corner), within
// a clip.
inline PixelSpan rect_span(double x, double y, double w, double h, int cx0, int cy0, int cx1, int cy1) {
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  return {std::max(cx0, pixel_edge(x)), std::min(cx1, pixel_edge(x + w)), std::max(cy0, pixel_edge(y)),
          std::min(cy1, pixel_edge(y + h))};
}

// The source row or column sampled at an offset d from the blit's point.
inline int src_index(double d, double origin, double scale, int size) {
  return std::clamp(floor_int(d / scale + origin), 0, size - 1);
}

// The source column of each destination pixel of [dx0, dx1) for a scaled blit (valid until the
// next call on this thread).
const int* column_table(int dx0, int dx1, double x, double ox, double xscale, int src_w);

}  // namespace rt::pixel
