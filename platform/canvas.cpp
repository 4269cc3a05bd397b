// Software drawing into an ARGB8888 picture. Shapes are anti-aliased by pixel coverage so the
// code-drawn sprites look smooth; blits sample the nearest source pixel (fast paths for the common
// unrotated cases, since a whole frame of sprites is drawn this way).
#include "platform/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/canvas_pixels.h"

namespace rt {

using namespace pixel;

// Negative sizes become 0, and the clip's far edges start at the canvas size. The clip edges and
// the pixel buffer are computed from w_ and h_, so those two must stay declared before them in the
// class.
Canvas::Canvas(int w, int h, Rgba fill)
    : w_(std::max(0, w)), h_(std::max(0, h)), cx1_(w_), cy1_(h_),
      px_(static_cast<size_t>(w_) * static_cast<size_t>(h_), pack(fill)) {}

// Reads ignore the clip; a point off the canvas reads as clear, so callers need no bounds check.
Rgba Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
  return unpack(px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)]);
}

// Replaces the pixel, alpha included, where blend() draws over it. unseal() comes first here and
// in the other drawing methods, because a write can make the row spans recorded by seal() stale.
void Canvas::set(int x, int y, Rgba c) {
  unseal();
  if (x < cx0_ || y < cy0_ || x >= cx1_ || y >= cy1_) return;
  px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)] = pack(c);
}

void Canvas::blend(int x, int y, Rgba c) {
  unseal();
  if (x < cx0_ || y < cy0_ || x >= cx1_ || y >= cy1_) return;
  auto& p = px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
  p = over(p, pack(c));
}

// Cuts the rectangle to the canvas. On a canvas 100 wide, x = -10 with w = 30 gives columns 0 to
// 19. The far edges are clamped to no less than the near ones, so a negative size gives an empty
// clip, not an inverted one.
void Canvas::set_clip(int x, int y, int w, int h) {
  cx0_ = std::clamp(x, 0, w_);
  cy0_ = std::clamp(y, 0, h_);
  cx1_ = std::clamp(x + w, cx0_, w_);
  cy1_ = std::clamp(y + h, cy0_, h_);
}

void Canvas::clear_clip() {
  cx0_ = cy0_ = 0;
  cx1_ = w_;
  cy1_ = h_;
}

// Overwrites without blending, so a transparent colour erases; only the clipped area is touched.
void Canvas::clear(Rgba c) {
  unseal();
  const std::uint32_t p = pack(c);
  for (int y = cy0_; y < cy1_; ++y) {
    auto* row = px_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_);
    std::fill(row + cx0_, row + cx1_, p);
  }
}

// Fills the whole pixels that rect_span() picks inside the clip, with no soft edges. An opaque
// colour simply overwrites; a translucent one is blended row by row.
void Canvas::fill_rect(double x, double y, double w, double h, Rgba c) {
  unseal();
  if (reference_) return fill_rect_reference(x, y, w, h, c);
  const PixelSpan span = rect_span(x, y, w, h, cx0_, cy0_, cx1_, cy1_);
  if (span.empty() || c.a == 0) return;
  const int x0 = span.x0, x1 = span.x1, y0 = span.y0, y1 = span.y1;
  const std::uint32_t p = pack(c);
  const std::uint32_t sa = c.a;
  for (int yy = y0; yy < y1; ++yy) {
    auto* row = px_.data() + static_cast<size_t>(yy) * static_cast<size_t>(w_);
    if (sa == 255) {
      std::fill(row + x0, row + x1, p);
      continue;
    }
    // A translucent colour: over an opaque row (the usual case) in one branch-free loop.
    std::uint32_t all = 0xff000000u;
    // The AND keeps a top byte of 255 only if every pixel in the stretch has alpha 255; a single
    // 254 sends the row to the general blend.
    for (int xx = x0; xx < x1; ++xx) all &= row[xx];
    if ((all >> 24) == 255) {
      for (int xx = x0; xx < x1; ++xx) row[xx] = over_opaque(row[xx], p, sa);
    } else {
      for (int xx = x0; xx < x1; ++xx) row[xx] = over(row[xx], p);
    }
  }
}

// Draws the outline inward from the given rectangle as four strips laid edge to edge, so a
// translucent colour is not blended twice at the corners. Negative sizes are turned round first.
void Canvas::rect(double x, double y, double w, double h, Rgba c, double thickness) {
  if (w < 0) { x += w; w = -w; }
  if (h < 0) { y += h; h = -h; }
  // Capped at half the shorter side, so opposite strips can meet but not cross: a 10 x 6 rectangle
  // with thickness 4 gets t = 3, and its side strips shrink to height 0.
  const double t = std::min({thickness, w / 2, h / 2});
  if (t <= 0) return;
  fill_rect(x, y, w, t, c);
  fill_rect(x, y + h - t, w, t, c);
  fill_rect(x, y + t, t, h - 2 * t, c);
  fill_rect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::line(double x0, double y0, double x1, double y1, Rgba c, double thickness) {
  unseal();
  // A capsule around the segment; each pixel is covered by how far its centre lies inside.
  // Lines of odd width run through pixel centres, so a 1-pixel line at whole coordinates is crisp.
  const double half = std::max(thickness, 0.5) / 2;
  if (std::lround(thickness) % 2 == 1) {
    x0 += 0.5;
    y0 += 0.5;
    x1 += 0.5;
    y1 += 0.5;
  }
  // The box is one pixel wider than the stroke on each side to leave room for the soft rim, and is
  // cut to the clip so the loops need no bounds test.
  const int bx0 = std::max(cx0_, floor_int(std::min(x0, x1) - half - 1));
  const int by0 = std::max(cy0_, floor_int(std::min(y0, y1) - half - 1));
  const int bx1 = std::min(cx1_, ceil_int(std::max(x0, x1) + half + 1));
  const int by1 = std::min(cy1_, ceil_int(std::max(y0, y1) + half + 1));
  const double dx = x1 - x0, dy = y1 - y0;
  const double len2 = dx * dx + dy * dy;
  for (int py = by0; py < by1; ++py) {
    auto* row = px_.data() + static_cast<size_t>(py) * static_cast<size_t>(w_);
    for (int px = bx0; px < bx1; ++px) {
      const double qx = px + 0.5 - x0, qy = py + 0.5 - y0;
      // Position of the nearest point along the segment, 0 to 1. The clamp gives the round ends,
      // and a segment of no length stays at 0 and draws a dot.
      const double t = len2 > 0 ? std::clamp((qx * dx + qy * dy) / len2, 0.0, 1.0) : 0.0;
      const double ex = qx - t * dx, ey = qy - t * dy;
      // With thickness 1, a pixel centred on the line gets 0.5 + 0.5 - 0 = 1 and its neighbour one
      // pixel away gets 0. Thicker lines give values above 1 in the middle, which go to
      // with_coverage() as they are.
      const double cov = half + 0.5 - std::sqrt(ex * ex + ey * ey);
      if (cov <= 0) continue;
      row[px] = over(row[px], with_coverage(c, cov));
    }
  }
}

void Canvas::fill_circle(double cx, double cy, double r, Rgba c) { fill_ellipse(cx, cy, r, r, c); }

void Canvas::circle(double cx, double cy, double r, Rgba c, double thickness) {
  unseal();
  // A ring centred on the radius.
  const double t = std::max(thickness, 0.5);
  // A ring thicker than twice its radius has no hole: inner stops at 0 and the shape becomes a
  // disc.
  const double outer = r + t / 2, inner = std::max(0.0, r - t / 2);
  const int bx0 = std::max(cx0_, floor_int(cx - outer - 1));
  const int by0 = std::max(cy0_, floor_int(cy - outer - 1));
  const int bx1 = std::min(cx1_, ceil_int(cx + outer + 1));
  const int by1 = std::min(cy1_, ceil_int(cy + outer + 1));
  for (int py = by0; py < by1; ++py) {
    auto* row = px_.data() + static_cast<size_t>(py) * static_cast<size_t>(w_);
    for (int px = bx0; px < bx1; ++px) {
      const double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy);
      // Coverage of the outer disc less that of the inner one. For r = 10 and thickness 2, a pixel
      // at distance 10 gets 1 - 0 and one at distance 9 gets 1 - 0.5. Without the test on inner, a
      // ring with no hole would still lose some colour at its centre.
      const double cov = std::clamp(outer + 0.5 - d, 0.0, 1.0) -
                         (inner > 0 ? std::clamp(inner + 0.5 - d, 0.0, 1.0) : 0.0);
      if (cov <= 0) continue;
      row[px] = over(row[px], with_coverage(c, cov));
    }
  }
}

void Canvas::fill_ellipse(double cx, double cy, double rx, double ry, Rgba c) {
  unseal();
  // The sign of a radius is ignored; a zero radius draws nothing, which also keeps the divisions
  // below valid.
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx <= 0 || ry <= 0 || c.a == 0) return;
  const int bx0 = std::max(cx0_, floor_int(cx - rx - 1));
  const int by0 = std::max(cy0_, floor_int(cy - ry - 1));
  const int bx1 = std::min(cx1_, ceil_int(cx + rx + 1));
  const int by1 = std::min(cy1_, ceil_int(cy + ry + 1));
  const std::uint32_t solid = pack(c);
  for (int py = by0; py < by1; ++py) {
    auto* row = px_.data() + static_cast<size_t>(py) * static_cast<size_t>(w_);
    const double ny = (py + 0.5 - cy) / ry;
    for (int px = bx0; px < bx1; ++px) {
      const double nx = (px + 0.5 - cx) / rx;
      // f is 0 at the centre, 1 on the rim and above 1 outside, whatever the two radii are.
      const double f = std::sqrt(nx * nx + ny * ny);
      // Signed distance to the rim, approximated through the gradient of f.
      double cov;
      // At the very centre the gradient would divide by zero, so the pixel counts as fully
      // covered.
      if (f < 1e-9) {
        cov = 1;
      } else {
        const double gx = nx / (rx * f), gy = ny / (ry * f);
        const double g = std::sqrt(gx * gx + gy * gy);
        // Dividing by the gradient's length turns f - 1 into pixels. On a circle of radius 10, a
        // pixel at distance 10.25 has f = 1.025 and g = 0.1, so it lies 0.25 outside and gets
        // coverage 0.25; the rim itself gets 0.5.
        cov = 0.5 - (f - 1) / g;
      }
      if (cov <= 0) continue;
      row[px] = cov >= 1 ? over(row[px], solid) : over(row[px], with_coverage(c, cov));
    }
  }
}

void Canvas::fill_polygon(const std::vector<std::pair<double, double>>& pts, Rgba c) {
  unseal();
  // Non-zero winding scanline fill (overlapping parts of a shape stay filled) with four
  // sub-scanlines per row and exact horizontal coverage.
  if (pts.size() < 3 || c.a == 0) return;
  double miny = pts[0].second, maxy = miny;
  for (const auto& p : pts) {
    miny = std::min(miny, p.second);
    maxy = std::max(maxy, p.second);
  }
  // Only rows that the shape and the clip share are scanned.
  const int y0 = std::max(cy0_, floor_int(miny));
  const int y1 = std::min(cy1_, ceil_int(maxy));
  if (y0 >= y1 || cx0_ >= cx1_) return;
  constexpr int kSub = 4;
  const int span_w = cx1_ - cx0_;
  // The spare last entry takes the write for a span that ends exactly on the clip's right edge,
  // where ib equals span_w. The amount added there is 0, but the index must exist.
  std::vector<double> cover(static_cast<size_t>(span_w) + 1);
  std::vector<std::pair<double, int>> xs;  // crossing x and the edge's direction
  for (int py = y0; py < y1; ++py) {
    std::fill(cover.begin(), cover.end(), 0.0);
    // lo and hi bound the columns touched in this row. They start crossed, so a row without spans
    // draws nothing.
    int lo = span_w, hi = -1;
    auto add_span = [&](double xa, double xb) {
      xa = std::clamp(xa - cx0_, 0.0, static_cast<double>(span_w));
      xb = std::clamp(xb - cx0_, 0.0, static_cast<double>(span_w));
      if (xb <= xa) return;
      const int ia = floor_int(xa), ib = floor_int(xb);
      lo = std::min(lo, ia);
      hi = std::max(hi, std::min(ib, span_w - 1));
      if (ia == ib) {
        cover[static_cast<size_t>(ia)] += (xb - xa) / kSub;
        return;
      }
      // A span from 2.25 to 5.5 adds 0.75 / 4 to column 2, 1 / 4 to columns 3 and 4, and 0.5 / 4
      // to column 5. Four sub-scanlines that cover a pixel fully add up to 1.
      cover[static_cast<size_t>(ia)] += (ia + 1 - xa) / kSub;
      for (int k = ia + 1; k < ib; ++k) cover[static_cast<size_t>(k)] += 1.0 / kSub;
      cover[static_cast<size_t>(ib)] += (xb - ib) / kSub;
    };
    for (int s = 0; s < kSub; ++s) {
      // Samples at 0.125, 0.375, 0.625 and 0.875 of the row's height.
      const double sy = py + (s + 0.5) / kSub;
      xs.clear();
      for (size_t i = 0; i < pts.size(); ++i) {
        const auto& a = pts[i];
        // The modulo joins the last point to the first, so callers need not repeat the starting
        // point.
        const auto& b = pts[(i + 1) % pts.size()];
        // A point exactly on the scanline counts as one fixed side, so a corner shared by two
        // edges that carry on through is crossed once, not twice. Horizontal edges are skipped
        // too, which keeps the division below from dividing by zero.
        if ((a.second <= sy) == (b.second <= sy)) continue;
        xs.emplace_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second),
                        b.second > a.second ? 1 : -1);
      }
      std::sort(xs.begin(), xs.end());
      int winding = 0;
      double start = 0;
      // A span runs from where the winding leaves 0 to where it returns. Crossings at 0, 5, 10, 15
      // with directions +1, +1, -1, -1 give one span from 0 to 15; with +1, -1, +1, -1 they give 0
      // to 5 and 10 to 15.
      for (const auto& [cx, dir] : xs) {
        const int before = winding;
        winding += dir;
        if (before == 0 && winding != 0) start = cx;
        if (before != 0 && winding == 0) add_span(start, cx);
      }
    }
    auto* row = px_.data() + static_cast<size_t>(py) * static_cast<size_t>(w_) + cx0_;
    for (int k = lo; k <= hi; ++k) {
      const double cov = cover[static_cast<size_t>(k)];
      if (cov > 0.001) row[k] = over(row[k], with_coverage(c, cov));
    }
  }
}


// Records for each row the stretch [lo, hi) outside which pixels are clear, and whether that
// stretch is fully opaque, so blit() can skip or copy instead of blending. Call it once drawing is
// done, since the record holds only while the pixels stay unchanged.
void Canvas::seal() {
  spans_.resize(static_cast<size_t>(h_));
  all_opaque_ = true;
  for (int y = 0; y < h_; ++y) {
    const std::uint32_t* row = px_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_);
    int lo = 0, hi = w_;
    while (lo < hi && (row[lo] >> 24) == 0) ++lo;
    while (hi > lo && (row[hi - 1] >> 24) == 0) --hi;
    bool opaque = true;
    for (int x = lo; x < hi && opaque; ++x) opaque = (row[x] >> 24) == 255;
    // A fully clear row ends with lo == hi and must not count as opaque, hence the extra test. A
    // clear gap inside the stretch also makes it not opaque, so such a row is blended.
    spans_[static_cast<size_t>(y)] = {lo, hi, opaque && lo < hi};
    all_opaque_ = all_opaque_ && lo == 0 && hi == w_ && opaque;
  }
  sealed_ = true;
}

namespace {

// One destination row of an unscaled blit: n source pixels from srow onto drow.
template <bool kPlain>
inline void blit_row(std::uint32_t* drow, const std::uint32_t* srow, int n, const Shade& shade) {
  for (int i = 0; i < n; ++i) {
    std::uint32_t s = srow[i];
    // Clear source pixels leave the destination alone and skip the shading work.
    if ((s >> 24) == 0) continue;
    if constexpr (!kPlain) s = shade(s);
    drow[i] = over(drow[i], s);
  }
}

// One destination row of a scaled or mirrored blit: the source column of each pixel from a table.
template <bool kPlain>
inline void blit_row(std::uint32_t* drow, const std::uint32_t* srow, const int* col, int n, const Shade& shade) {
  for (int i = 0; i < n; ++i) {
    std::uint32_t s = srow[col[i]];
    if ((s >> 24) == 0) continue;
    if constexpr (!kPlain) s = shade(s);
    drow[i] = over(drow[i], s);
  }
}

}  // namespace

// Draws src so that its point (ox, oy) lands on (x, y), scaled, turned, tinted and faded, within
// the clip. It does nothing for an empty source, a zero scale or a look that is fully faded out.
void Canvas::blit(const Canvas& src, double ox, double oy, double x, double y, double xscale,
                  double yscale, double angle, Rgba tint, double alpha) {
  unseal();
  if (reference_) return blit_reference(src, ox, oy, x, y, xscale, yscale, angle, tint, alpha);
  if (src.w_ == 0 || src.h_ == 0 || xscale == 0 || yscale == 0) return;
  const auto [shade, plain] = blit_look(tint, alpha);
  if (shade.alpha == 0) return;
  const Turn turn = turn_of(angle);
  // Turned blits are rare: the plain routine draws them.
  if (!turn.none && !turn.half) return blit_reference(src, ox, oy, x, y, xscale, yscale, angle, tint, alpha);
  if (turn.half) {  // A half turn is a mirror on both axes.
    xscale = -xscale;
    yscale = -yscale;
  }
  const std::uint32_t* const spx = src.px_.data();
  const auto sw = static_cast<size_t>(src.w_);
  const PixelSpan span_px = unturned_span(src.w_, src.h_, ox, oy, x, y, xscale, yscale, cx0_, cy0_, cx1_, cy1_);
  if (span_px.empty()) return;
  const int dx0 = span_px.x0, dx1 = span_px.x1, dy0 = span_px.y0, dy1 = span_px.y1;
  const bool spans = src.sealed_;
  if (xscale == 1 && yscale == 1) {
    // At scale 1 source columns advance in step with destination columns, so the first one is
    // enough. Sampling is at pixel centres, hence the 0.5.
    const int sx0 = src_index(dx0 + 0.5 - x, ox, 1, src.w_);
    // Also limited by what is left of the source row, so the run cannot read past its end.
    const int n = std::min(dx1 - dx0, src.w_ - sx0);
    for (int py = dy0; py < dy1; ++py) {
      const int sy = src_index(py + 0.5 - y, oy, 1, src.h_);
      int lo = sx0, hi = sx0 + n;
      bool opaque = false;
      if (spans) {
        // Only the row's stretch that is not clear; copied whole when it is all opaque.
        const RowSpan& span = src.spans_[static_cast<size_t>(sy)];
        lo = std::max(lo, span.lo);
        hi = std::min(hi, span.hi);
        if (lo >= hi) continue;
        opaque = span.opaque;
      }
      const std::uint32_t* srow = spx + static_cast<size_t>(sy) * sw + lo;
      // Moves right by as much as the left cut took off: with dx0 = 50, sx0 = 0 and lo = 3,
      // writing starts at column 53.
      std::uint32_t* drow = px_.data() + static_cast<size_t>(py) * static_cast<size_t>(w_) + dx0 + (lo - sx0);
      if (plain && opaque) {
        // Opaque pixels with no tint or fade replace what lies below, so copying them gives the
        // blended result.
        std::memcpy(drow, srow, static_cast<size_t>(hi - lo) * sizeof(std::uint32_t));
      } else if (plain) {
        blit_row<true>(drow, srow, hi - lo, shade);
      } else {
        blit_row<false>(drow, srow, hi - lo, shade);
      }
    }
    return;
  }
  // Scaled (or mirrored): a table of source columns for the span.
  const int* const col = column_table(dx0, dx1, x, ox, xscale, src.w_);
  for (int py = dy0; py < dy1; ++py) {
    const int sy = src_index(py + 0.5 - y, oy, yscale, src.h_);
    // Only fully clear rows are skipped here; lo and hi are source columns, which the column table
    // may stretch or reverse.
    if (spans && src.spans_[static_cast<size_t>(sy)].lo >= src.spans_[static_cast<size_t>(sy)].hi) continue;
    const std::uint32_t* srow = spx + static_cast<size_t>(sy) * sw;
    std::uint32_t* drow = px_.data() + static_cast<size_t>(py) * static_cast<size_t>(w_) + dx0;
    if (plain) {
      blit_row<true>(drow, srow, col, dx1 - dx0, shade);
    } else {
      blit_row<false>(drow, srow, col, dx1 - dx0, shade);
    }
  }
}

// Copies a source rectangle onto a destination rectangle by nearest pixel. It overwrites and does
// not blend, so clear source pixels erase what was there.
void Canvas::blit_scaled(const Canvas& src, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                         int dh) {
  unseal();
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || src.w_ == 0 || src.h_ == 0) return;
  const int x0 = std::max(cx0_, dx), x1 = std::min(cx1_, dx + dw);
  const int y0 = std::max(cy0_, dy), y1 = std::min(cy1_, dy + dh);
  if (x0 >= x1 || y0 >= y1) return;
  thread_local std::vector<int> cols;
  // The buffer is kept between calls to save allocations, one per thread; its entries count from
  // x0, the first visible column.
  cols.resize(static_cast<size_t>(x1 - x0));
  for (int px = x0; px < x1; ++px) {
    // Widened before multiplying so the product cannot overflow an int. Going from 320 to 640
    // wide, offset 5 reads 5 * 320 / 640 = 2. The clamp repeats the edge pixel where the source
    // rectangle reaches outside src.
    const long long c = sx + static_cast<long long>(px - dx) * sw / dw;
    cols[static_cast<size_t>(px - x0)] = static_cast<int>(std::clamp<long long>(c, 0, src.w_ - 1));
  }
  for (int py = y0; py < y1; ++py) {
    const long long r = sy + static_cast<long long>(py - dy) * sh / dh;
    const int srow_i = static_cast<int>(std::clamp<long long>(r, 0, src.h_ - 1));
    const auto* srow = src.px_.data() + static_cast<size_t>(srow_i) * static_cast<size_t>(src.w_);
    auto* drow = px_.data() + static_cast<size_t>(py) * static_cast<size_t>(w_);
    for (int px = x0; px < x1; ++px) drow[px] = srow[cols[static_cast<size_t>(px - x0)]];
  }
}

// Returns false for an empty canvas, when the surface cannot be made, or when writing fails.
bool Canvas::save_png(const std::string& path) const {
  if (w_ == 0 || h_ == 0) return false;
  // SDL only reads the pixels; the surface borrows them.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(px_.data()), w_, h_,
                                                      32, w_ * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  // Frees only the surface; the borrowed pixels stay with px_.
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace rt
