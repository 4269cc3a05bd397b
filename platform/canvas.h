// A software RGBA picture with the few drawing primitives the game's code-drawn art needs.
// Both front ends render into one of these; the window uploads it, the headless one saves it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// 0xAARRGGBB in memory order of a uint32 (little-endian B, G, R, A bytes).
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  static Rgba from_bgr(std::uint32_t bgr, std::uint8_t a = 255) {
    return {static_cast<std::uint8_t>(bgr & 0xff), static_cast<std::uint8_t>((bgr >> 8) & 0xff),
            static_cast<std::uint8_t>((bgr >> 16) & 0xff), a};
  }
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h, Rgba fill = {0, 0, 0, 0});
  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<std::uint32_t>& pixels() const { return px_; }  // ARGB8888
  std::vector<std::uint32_t>& pixels() {
    unseal();
    return px_;
  }
  Rgba at(int x, int y) const;
  void set(int x, int y, Rgba c);   // replaces
  void blend(int x, int y, Rgba c); // alpha-blends over

  // Clipping rectangle for everything drawn (pixels outside are left alone).
  void set_clip(int x, int y, int w, int h);
  void clear_clip();

  void clear(Rgba c);
  void fill_rect(double x, double y, double w, double h, Rgba c);
  void rect(double x, double y, double w, double h, Rgba c, double thickness = 1);
  void line(double x0, double y0, double x1, double y1, Rgba c, double thickness = 1);
  void fill_circle(double cx, double cy, double r, Rgba c);
  void circle(double cx, double cy, double r, Rgba c, double thickness = 1);
  void fill_ellipse(double cx, double cy, double rx, double ry, Rgba c);
  void fill_polygon(const std::vector<std::pair<double, double>>& pts, Rgba c);

  // Draws src with its origin (ox, oy) placed at (x, y), scaled (negative mirrors), rotated
  // counter-clockwise by angle degrees, colours multiplied by tint and alpha scaled.
  void blit(const Canvas& src, double ox, double oy, double x, double y, double xscale = 1,
            double yscale = 1, double angle = 0, Rgba tint = {255, 255, 255, 255}, double alpha = 1);
  // Copies src scaled to fill the destination rectangle (nearest neighbour), replacing pixels.
  void blit_scaled(const Canvas& src, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh);

  // Text through the font service (platform/text.h). (x, y) is the top-left corner.
  void text(double x, double y, const std::string& s, Rgba c, const std::string& font = "",
            int size = 0, bool bold = false);

  // Writes a PNG; returns false on failure.
  bool save_png(const std::string& path) const;

  // A picture that will not change again (a painted sprite frame, a rendered string) notes where
  // each row's pixels are see-through, so blits of it copy opaque rows whole and skip clear ones.
  // Any drawing into it afterwards forgets that.
  void seal();
  bool fully_opaque() const { return sealed_ && all_opaque_; }

  // For tests: blits and fills go through the plain pixel-by-pixel routines the fast paths match.
  static void use_reference_paths(bool on) { reference_ = on; }

 private:
  // A sealed row: its pixels outside [lo, hi) are clear; opaque: all of [lo, hi) is.
  struct RowSpan {
    int lo = 0, hi = 0;
    bool opaque = false;
  };
  void unseal() { sealed_ = false; }
  void blit_reference(const Canvas& src, double ox, double oy, double x, double y, double xscale,
                      double yscale, double angle, Rgba tint, double alpha);
  void fill_rect_reference(double x, double y, double w, double h, Rgba c);

  int w_ = 0, h_ = 0;
  int cx0_ = 0, cy0_ = 0, cx1_ = 0, cy1_ = 0;
  std::vector<std::uint32_t> px_;
  bool sealed_ = false, all_opaque_ = false;
  std::vector<RowSpan> spans_;
  inline static bool reference_ = false;
};

}  // namespace rt
