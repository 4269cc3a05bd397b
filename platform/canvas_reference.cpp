// The canvas's plain drawing routines, pixel by pixel: what the fast paths in canvas.cpp must match
// exactly. Tests switch them on (Canvas::use_reference_paths) to render the same frames both ways.
#include <numbers>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_pixels.h"

namespace rt {

using namespace pixel;

namespace {

// One destination row: n pixels, the source pixel of each from fetch(i). Plain blits (no tint, full
// alpha) skip the shading.
template <bool kPlain, class Fetch>
inline void blend_row(std::uint32_t* dst, int n, const Shade& shade, Fetch fetch) {
  for (int i = 0; i < n; ++i) {
    std::uint32_t s = fetch(i);
    if ((s >> 24) == 0) continue;
    if constexpr (!kPlain) s = shade(s);
    dst[i] = over(dst[i], s);
  }
}

template <class Fetch>
inline void blend_row(bool plain, std::uint32_t* dst, int n, const Shade& shade, Fetch fetch) {
  if (plain) {
    blend_row<true>(dst, n, shade, fetch);
  } else {
    blend_row<false>(dst, n, shade, fetch);
  }
}


}  // namespace

namespace pixel {
const int* column_table(int dx0, int dx1, double x, double ox, double xscale, int src_w) {
  thread_local std::vector<int> cols;
  cols.resize(static_cast<size_t>(dx1 - dx0));
  for (int px = dx0; px < dx1; ++px) cols[static_cast<size_t>(px - dx0)] = src_index(px + 0.5 - x, ox, xscale, src_w);
  return cols.data();
}

std::uint32_t over_translucent(std::uint32_t dst, std::uint32_t src) {
  const std::uint32_t sa = src >> 24, da = dst >> 24;
  const double fa = sa / 255.0, fd = da / 255.0 * (1 - fa);
  const double oa = fa + fd;
  auto ch = [&](int shift) {
    const double v = (((src >> shift) & 0xff) * fa + ((dst >> shift) & 0xff) * fd) / oa;
    return static_cast<std::uint32_t>(std::lround(v));
  };
  const auto a = static_cast<std::uint32_t>(std::lround(oa * 255));
  return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}
}  // namespace pixel

void Canvas::fill_rect_reference(double x, double y, double w, double h, Rgba c) {
  const PixelSpan span = rect_span(x, y, w, h, cx0_, cy0_, cx1_, cy1_);
  if (span.empty() || c.a == 0) return;
  const int x0 = span.x0, x1 = span.x1, y0 = span.y0, y1 = span.y1;
  const std::uint32_t p = pack(c);
  for (int yy = y0; yy < y1; ++yy) {
    auto* row = px_.data() + static_cast<size_t>(yy) * static_cast<size_t>(w_);
    if (c.a == 255) {
      std::fill(row + x0, row + x1, p);
    } else {
      for (int xx = x0; xx < x1; ++xx) row[xx] = over(row[xx], p);
    }
  }
}

void Canvas::blit_reference(const Canvas& src, double ox, double oy, double x, double y, double xscale,
                  double yscale, double angle, Rgba tint, double alpha) {
  if (src.w_ == 0 || src.h_ == 0 || xscale == 0 || yscale == 0) return;
  const auto [shade, plain] = blit_look(tint, alpha);
  if (shade.alpha == 0) return;
  const std::uint32_t* const spx = src.px_.data();
  const auto sw = static_cast<size_t>(src.w_);

  const Turn turn = turn_of(angle);
  const double a = turn.degrees;
  if (turn.half) {  // A half turn is a mirror on both axes.
    xscale = -xscale;
    yscale = -yscale;
  }

  if (turn.none || turn.half) {
    const PixelSpan span = unturned_span(src.w_, src.h_, ox, oy, x, y, xscale, yscale, cx0_, cy0_, cx1_, cy1_);
    if (span.empty()) return;
    const int dx0 = span.x0, dx1 = span.x1, dy0 = span.y0, dy1 = span.y1;
    if (xscale == 1 && yscale == 1) {
      const int sx0 = src_index(dx0 + 0.5 - x, ox, 1, src.w_);
      const int n = std::min(dx1 - dx0, src.w_ - sx0);
      for (int py = dy0; py < dy1; ++py) {
        const int sy = src_index(py + 0.5 - y, oy, 1, src.h_);
        const std::uint32_t* srow = spx + static_cast<size_t>(sy) * sw + sx0;
        std::uint32_t* drow = px_.data() + static_cast<size_t>(py) * static_cast<size_t>(w_) + dx0;
        blend_row(plain, drow, n, shade, [srow](int i) { return srow[i]; });
      }
      return;
    }
    // Scaled (or mirrored): a table of source columns for the span.
    const int* const col = column_table(dx0, dx1, x, ox, xscale, src.w_);
    for (int py = dy0; py < dy1; ++py) {
      const int sy = src_index(py + 0.5 - y, oy, yscale, src.h_);
      const std::uint32_t* srow = spx + static_cast<size_t>(sy) * sw;
      std::uint32_t* drow = px_.data() + static_cast<size_t>(py) * static_cast<size_t>(w_) + dx0;
      blend_row(plain, drow, dx1 - dx0, shade, [srow, col](int i) { return srow[col[i]]; });
    }
    return;
  }

  // Rotated: map each destination pixel back into the source. Counter-clockwise on screen with y
  // down turns the source vector (u, v) into (u cos + v sin, -u sin + v cos).
  const double rad = a * std::numbers::pi / 180.0;
  const double cs = std::cos(rad), sn = std::sin(rad);
  double minx = 1e18, maxx = -1e18, miny = 1e18, maxy = -1e18;
  for (int k = 0; k < 4; ++k) {
    const double u = ((k & 1) ? src.w_ - ox : -ox) * xscale;
    const double v = ((k & 2) ? src.h_ - oy : -oy) * yscale;
    const double px = x + u * cs + v * sn, py = y - u * sn + v * cs;
    minx = std::min(minx, px);
    maxx = std::max(maxx, px);
    miny = std::min(miny, py);
    maxy = std::max(maxy, py);
  }
  const int dx0 = std::max(cx0_, floor_int(minx)), dx1 = std::min(cx1_, ceil_int(maxx));
  const int dy0 = std::max(cy0_, floor_int(miny)), dy1 = std::min(cy1_, ceil_int(maxy));
  if (dx0 >= dx1 || dy0 >= dy1) return;
  // Along a row the source point moves by (du, dv) per pixel; only the stretch of the row where it
  // lies inside the source is visited.
  const double du = cs / xscale, dv = sn / yscale;
  const double sw_d = src.w_, sh_d = src.h_;
  for (int py = dy0; py < dy1; ++py) {
    const double ry = py + 0.5 - y;
    const double rx0 = dx0 + 0.5 - x;
    const double u0 = (rx0 * cs - ry * sn) / xscale + ox;
    const double v0 = (rx0 * sn + ry * cs) / yscale + oy;
    double lo = 0, hi = dx1 - dx0;  // pixel offsets from dx0
    auto limit = [&](double start, double step, double size) {
      if (std::abs(step) < 1e-12) {
        if (start < 0 || start >= size) hi = -1;
        return;
      }
      double t0 = (0 - start) / step, t1 = (size - start) / step;
      if (t0 > t1) std::swap(t0, t1);
      lo = std::max(lo, t0);
      hi = std::min(hi, t1);
    };
    limit(u0, du, sw_d);
    limit(v0, dv, sh_d);
    if (hi <= lo) continue;
    const int i0 = std::max(0, floor_int(lo) - 1), i1 = std::min(dx1 - dx0, ceil_int(hi) + 1);
    std::uint32_t* drow = px_.data() + static_cast<size_t>(py) * static_cast<size_t>(w_) + dx0;
    for (int i = i0; i < i1; ++i) {
      const int su = floor_int(u0 + i * du), sv = floor_int(v0 + i * dv);
      if (su < 0 || sv < 0 || su >= src.w_ || sv >= src.h_) continue;
      std::uint32_t s = spx[static_cast<size_t>(sv) * sw + static_cast<size_t>(su)];
      if ((s >> 24) == 0) continue;
      if (!plain) s = shade(s);
      drow[i] = over(drow[i], s);
    }
  }
}

}  // namespace rt
