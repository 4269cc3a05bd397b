// The drawn effects: an expanding ring, a bright flare and a firework burst. Each animates over its
// lifetime (the runtime drops it afterwards) and fades out towards the end.
#include "platform/effect_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

using rt::Rgba;

// Radius of the effect at full size, in scene units.
double reach(const rt::Effect& e) {
  const bool medium = e.size == rt::EffectSize::Medium;
  switch (e.kind) {
    case rt::EffectKind::Ring: return medium ? 44 : 22;
    case rt::EffectKind::Flare: return medium ? 22 : 11;
    case rt::EffectKind::Firework: return medium ? 60 : 32;
  }
  return 20;
}

Rgba faded(Rgba c, double alpha) {
  c.a = static_cast<std::uint8_t>(std::lround(255 * std::clamp(alpha, 0.0, 1.0)));
  return c;
}

// The colour moved part of the way towards white.
Rgba lighter(Rgba c, double amount) {
  auto mix = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v + (255 - v) * amount)); };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

// A small stable hash so one burst's sparks keep their scatter from frame to frame.
double scatter(std::uint32_t seed, int i) {
  std::uint32_t h = seed ^ (static_cast<std::uint32_t>(i) * 0x9E3779B9u);
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return (h & 0xffff) / 65535.0;
}

void paint_ring(rt::Canvas& c, double px, double py, double radius, double t, Rgba colour) {
  const double ease = 1 - (1 - t) * (1 - t);
  const double r = std::max(1.0, radius * (0.1 + 0.9 * ease));
  const double alpha = 1 - t * t;
  const double thick = std::max(1.0, radius * 0.14 * (1 - 0.6 * t));
  c.circle(px, py, r, faded(colour, alpha), thick);
  c.circle(px, py, r * 0.8, faded(lighter(colour, 0.5), alpha * 0.35), std::max(1.0, thick * 0.5));
}

void paint_flare(rt::Canvas& c, double px, double py, double radius, double t, Rgba colour) {
  // Swells quickly, then shrinks while fading.
  const double grow = t < 0.3 ? t / 0.3 : 1 - (t - 0.3) / 0.7 * 0.6;
  const double r = std::max(1.0, radius * grow);
  const double alpha = t < 0.3 ? 1.0 : 1 - (t - 0.3) / 0.7;
  c.fill_circle(px, py, r, faded(colour, alpha * 0.35));
  c.fill_circle(px, py, r * 0.55, faded(lighter(colour, 0.3), alpha * 0.7));
  c.fill_circle(px, py, std::max(1.0, r * 0.25), faded(lighter(colour, 0.8), alpha));
  // Four long rays and four short ones, turning slowly.
  const double turn = t * std::numbers::pi / 4;
  for (int k = 0; k < 8; ++k) {
    const double a = turn + k * std::numbers::pi / 4;
    const double len = (k % 2 == 0 ? 1.6 : 0.9) * r;
    c.line(px, py, px + std::cos(a) * len, py - std::sin(a) * len, faded(lighter(colour, 0.5), alpha * 0.8),
           std::max(1.0, r * 0.12));
  }
}

void paint_firework(rt::Canvas& c, const rt::Effect& e, double px, double py, double radius, double t,
                    Rgba colour) {
  const int sparks = e.size == rt::EffectSize::Medium ? 22 : 14;
  const auto seed = static_cast<std::uint32_t>(std::lround(e.x * 73856093.0) ^ std::lround(e.y * 19349663.0));
  const double ease = 1 - std::pow(1 - t, 3);
  const double alpha = t < 0.6 ? 1.0 : 1 - (t - 0.6) / 0.4;
  const double drop = radius * 0.35 * t * t;  // the sparks sink as they burn out
  const double dot = std::max(1.0, radius * 0.06 * (1 - 0.5 * t));
  if (t < 0.25) c.fill_circle(px, py, radius * 0.25 * (1 - t / 0.25) + 1, faded(lighter(colour, 0.7), 1 - t / 0.25));
  for (int i = 0; i < sparks; ++i) {
    const double a = (i + scatter(seed, i) * 0.6) * 2 * std::numbers::pi / sparks;
    const double dist = radius * (0.65 + 0.35 * scatter(seed, i + 101)) * ease;
    const double sx = px + std::cos(a) * dist, sy = py - std::sin(a) * dist + drop;
    // Every third spark is a lighter shade, so the burst reads as many coloured sparks.
    const Rgba shade = i % 3 == 0 ? lighter(colour, 0.55) : (i % 3 == 1 ? colour : lighter(colour, 0.25));
    const double trail = std::min(dist, radius * 0.25);
    c.line(sx - std::cos(a) * trail, sy + std::sin(a) * trail - drop * 0.3, sx, sy,
           faded(shade, alpha * 0.45), std::max(1.0, dot * 0.8));
    c.fill_circle(sx, sy, dot, faded(shade, alpha));
  }
}

}  // namespace

void paint_effect(rt::Canvas& canvas, const rt::Effect& e, double px, double py, double scale) {
  const int life = std::max(1, rt::effect_lifetime(e.kind));
  const double t = std::clamp(static_cast<double>(e.age) / life, 0.0, 1.0);
  if (t >= 1) return;
  const double radius = reach(e) * std::max(scale, 0.01);
  const Rgba colour = Rgba::from_bgr(e.colour);
  switch (e.kind) {
    case rt::EffectKind::Ring: paint_ring(canvas, px, py, radius, t, colour); break;
    case rt::EffectKind::Flare: paint_flare(canvas, px, py, radius, t, colour); break;
    case rt::EffectKind::Firework: paint_firework(canvas, e, px, py, radius, t, colour); break;
  }
}
