// Shared drawing helpers for the code-drawn sprites, so every folder's buttons, labels and panels
// share one look. Colours are the game's blue-green-red integers unless a parameter is an rt::Rgba.
//
// Origins: button() and label() put the origin at the sprite's centre (so an instance placed at a
// point is centred on it); panel(), blank() and box() take the origin they are given (default: the
// top-left corner).
#pragma once

#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/runtime.h"
#include "platform/sprites.h"

namespace art {

// ---- colours ----
rt::Rgba rgb(rt::Bgr bgr, std::uint8_t alpha = 255);
// factor below 1 darkens towards black, above 1 lightens towards white (2 is white).
rt::Rgba shade(rt::Rgba c, double factor);
rt::Rgba with_alpha(rt::Rgba c, std::uint8_t alpha);
// Dark text on light colours, white text on dark ones.
rt::Rgba readable_on(rt::Rgba background);

// ---- canvas helpers ----
void vertical_gradient(rt::Canvas& c, double x, double y, double w, double h, rt::Rgba top, rt::Rgba bottom);
void fill_rounded(rt::Canvas& c, double x, double y, double w, double h, double radius, rt::Rgba colour);
// A rounded rectangle shaded from top to bottom (whole-pixel corner x, y).
void rounded_gradient(rt::Canvas& c, int x, int y, int w, int h, double radius, rt::Rgba top,
                      rt::Rgba bottom);
// An outline of a rounded rectangle.
void rounded_frame(rt::Canvas& c, double x, double y, double w, double h, double radius, rt::Rgba colour,
                   double thickness = 1);
// Text centred on (cx, cy); with shadow, a dark copy one pixel down-right underneath.
void text_centred(rt::Canvas& c, double cx, double cy, const std::string& s, rt::Rgba colour, int size,
                  bool bold = true, bool shadow = false, const std::string& font = "");
// The largest font size up to max_size at which the text fits in w x h.
int fitting_size(const std::string& s, double w, double h, int max_size, bool bold = true,
                 const std::string& font = "");

// ---- sprite definitions ----
using Painter = std::function<void(rt::Canvas&, int frame)>;
// A sprite drawn by paint, of a size, an origin (from its top-left corner) and a frame count.
rt::SpriteDef drawn(const std::string& name, int w, int h, double xorigin, double yorigin, Painter paint,
                    int frames = 1);
// The same with the origin at the centre.
rt::SpriteDef drawn_centred(const std::string& name, int w, int h, Painter paint, int frames = 1);
// A rounded, shaded button with a readable label, origin at the centre. With more than one frame,
// frame 1 is the pressed look (darker, label shifted down a pixel); later frames repeat frame 0.
rt::SpriteDef button(const std::string& name, const std::string& label, int w, int h, rt::Bgr face,
                     int frames = 1);
// Text alone, sized to fit, origin at the centre; drawn with a soft shadow for readability.
rt::SpriteDef label(const std::string& name, const std::string& text, int size, rt::Bgr colour,
                    bool bold = true, bool shadow = true);
// A rounded panel with a shaded face and a border.
rt::SpriteDef panel(const std::string& name, int w, int h, rt::Bgr face, rt::Bgr border, double xorigin = 0,
                    double yorigin = 0, int frames = 1);
// Draws nothing and has no mask.
rt::SpriteDef blank(const std::string& name, int w, int h, double xorigin = 0, double yorigin = 0);
// A filled rectangle with a real mask; alpha 0 makes an invisible hit area.
rt::SpriteDef box(const std::string& name, int w, int h, rt::Bgr colour, double xorigin = 0,
                  double yorigin = 0, int frames = 1, std::uint8_t alpha = 255);

}  // namespace art
