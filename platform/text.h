// The font service: fonts are found on the machine through fontconfig and rendered with SDL_ttf
// (no video device needed). Rendered strings are cached, so drawing the same text every frame is
// cheap. Where no font file exists at all a small built-in bitmap font is used instead.
#pragma once

#include <cstddef>
#include <string>

#include "platform/canvas.h"

namespace rt::text {

// Size used when a caller passes 0.
inline constexpr int kDefaultSize = 12;

struct Extent {
  int w = 0, h = 0;
};

// The size of the text's box when drawn. Lines are separated by '\n'.
Extent measure(const std::string& s, const std::string& font = "", int size = 0, bool bold = false);

// Draws the text with its box's top-left corner at (x, y). font "" is the default sans face.
void draw(Canvas& canvas, double x, double y, const std::string& s, Rgba colour,
          const std::string& font = "", int size = 0, bool bold = false);

// The font file a name resolves to ("" when only the built-in font is available).
std::string font_file(const std::string& font, bool bold = false);

// Cache statistics and control, for tests and for freeing memory. Every size of a font file shares
// one open face (one bold, one not).
std::size_t cached_strings();
std::size_t open_faces();
void clear_cache();

// Forces the built-in bitmap font (as on a machine without fonts); for tests.
void force_builtin_font(bool on);

}  // namespace rt::text
