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

}  // namespace rt::pixel
