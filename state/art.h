// Painting helpers for the menu screens' pictures: stadium, grass, a cricketer, a trophy, the match
// strip's band. Coordinates are in the canvas being painted.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace game::state_art {

constexpr rt::Rgba rgba(int r, int g, int b, int a = 255) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
          static_cast<std::uint8_t>(a)};
}

// Colours shared by the screens.
inline constexpr rt::Rgba kNavy = rgba(16, 28, 60);
inline constexpr rt::Rgba kGold = rgba(250, 204, 70);
inline constexpr rt::Rgba kCream = rgba(250, 244, 225);
inline constexpr rt::Rgba kBoardGreen = rgba(18, 70, 44);

// Evening sky from top to bottom of the band.
void sky(rt::Canvas& c, double y0, double y1);
// A stadium's stands with a crowd and floodlights, from y0 (roof) to y1 (boundary boards).
void stands(rt::Canvas& c, double y0, double y1, unsigned seed);
// Mown grass with stripes from y0 down to y1.
void grass(rt::Canvas& c, double y0, double y1);
// A batsman in whites with cap, pads, gloves and bat; (x, y) is where his feet stand; s scales him.
void batsman(rt::Canvas& c, double x, double y, double s, bool bat_raised);
// Three stumps with bails, feet at (x, y).
void wicket(rt::Canvas& c, double x, double y, double s);
// A red ball with its seam.
void ball(rt::Canvas& c, double x, double y, double r);
// A gold cup on a plinth, its foot at (x, y).
void trophy(rt::Canvas& c, double x, double y, double s);
// The dark band of the match strip along the top (down to y 76, the strip camera's lower edge)
// across the canvas; taller where a screen wants more room under it.
void strip_band(rt::Canvas& c, double height = 76);
// A rounded, darkened panel that text can stand on.
void shade_panel(rt::Canvas& c, double x, double y, double w, double h, int alpha = 150);
// A heading: large text with a shadow and a gold rule under it.
void heading(rt::Canvas& c, double cx, double cy, const char* text, int size);

}  // namespace game::state_art
