// Contact masks by type: built once a phase, refreshed for what handlers touched, bucketed in a grid
// for large types.
#include "platform/contact_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

namespace {
// An entry spanning more cells than this is kept aside and checked by every query instead.
constexpr int kMaxCellsPerEntry = 64;
constexpr int kMaxCellsPerSide = 1024;

bool finite(const Rect& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}
}  // namespace

void ContactIndex::grow(Rect& bounds, bool& any, const Rect& r) {
  if (!finite(r)) {
    // Whatever a mask with an infinite or undefined edge overlaps, the box must too.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    bounds = Rect{-kInf, -kInf, kInf, kInf};
  } else if (!any) {
    bounds = r;
  } else {
    bounds = Rect{std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                  std::max(bounds.bottom, r.bottom)};
  }
  any = true;
}

ContactIndex::Type& ContactIndex::build(const Runtime& rt, TypeId type, const std::vector<Instance*>& members) {
  const auto ti = static_cast<size_t>(type);
  if (types_.size() <= ti) types_.resize(ti + 1);
  Type& t = types_[ti];
  t.phase = phase_;
  t.members.assign(members.begin(), members.end());
  const size_t n = members.size();
  t.rects.resize(n);
  t.has.resize(n);
  t.bounded = false;
  t.bounds = Rect{0, 0, 0, 0};  // overlaps nothing
  for (size_t i = 0; i < n; ++i) {
    const auto r = rt.mask_rect(*members[i]);
    t.has[i] = r.has_value() ? 1 : 0;
    t.rects[i] = r.value_or(Rect{});
    if (r) grow(t.bounds, t.bounded, *r);
  }
  t.grid = n >= kGridFrom;
  if (t.grid) build_grid(t);
  return t;
}

void ContactIndex::build_grid(Type& t) {
  // Cells about the size of the type's average mask, over the box that holds all of them.
  double minx = 0, miny = 0, maxx = 0, maxy = 0, sum_w = 0, sum_h = 0;
  int counted = 0;
  for (size_t i = 0; i < t.rects.size(); ++i) {
    const Rect& r = t.rects[i];
    if (!t.has[i] || !finite(r)) continue;
    if (counted == 0) {
      minx = r.left, miny = r.top, maxx = r.right, maxy = r.bottom;
    } else {
      minx = std::min(minx, r.left), miny = std::min(miny, r.top);
      maxx = std::max(maxx, r.right), maxy = std::max(maxy, r.bottom);
    }
    sum_w += r.right - r.left;
    sum_h += r.bottom - r.top;
    ++counted;
  }
  const double span_w = std::max(1.0, maxx - minx), span_h = std::max(1.0, maxy - miny);
  double cw = counted > 0 ? std::max(1.0, sum_w / counted) : span_w;
  double ch = counted > 0 ? std::max(1.0, sum_h / counted) : span_h;
  // No more cells than a few per entry.
  const double limit = 4.0 * static_cast<double>(t.rects.size()) + 16;
  while ((span_w / cw) * (span_h / ch) > limit) {
    cw *= 2;
    ch *= 2;
  }
  t.gx = minx;
  t.gy = miny;
  t.cell_w = cw;
  t.cell_h = ch;
  t.cols = std::clamp(static_cast<int>(std::ceil(span_w / cw)), 1, kMaxCellsPerSide);
  t.rows = std::clamp(static_cast<int>(std::ceil(span_h / ch)), 1, kMaxCellsPerSide);
  fill_grid(t);
}

void ContactIndex::fill_grid(Type& t) {
  // A counting sort of the entries into their cells: one flat list, no allocation once it has grown.
  const size_t n = t.rects.size(), cells = static_cast<size_t>(t.cols) * static_cast<size_t>(t.rows);
  t.spans.resize(n);
  t.where.resize(n);
  t.oversize.clear();
  t.moved.clear();
  t.cell_start.assign(cells + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    if (!t.has[i]) {
      t.where[i] = kNowhere;
      continue;
    }
    const Cells c = cells_of(t, t.rects[i]);
    t.spans[i] = c;
    if (c.x1 < c.x0) {
      t.where[i] = kOversize;
      t.oversize.push_back(static_cast<int>(i));
      continue;
    }
    t.where[i] = kInCells;
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x)
        ++t.cell_start[static_cast<size_t>(y) * static_cast<size_t>(t.cols) + static_cast<size_t>(x) + 1];
  }
  for (size_t c = 0; c < cells; ++c) t.cell_start[c + 1] += t.cell_start[c];
  t.cell_items.resize(static_cast<size_t>(t.cell_start[cells]));
  // Each cell lists its entries in creation order.
  cursor_.assign(t.cell_start.begin(), t.cell_start.end() - 1);
  for (size_t i = 0; i < n; ++i) {
    if (t.where[i] != kInCells) continue;
    const Cells c = t.spans[i];
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) {
        const size_t cell = static_cast<size_t>(y) * static_cast<size_t>(t.cols) + static_cast<size_t>(x);
        t.cell_items[static_cast<size_t>(cursor_[cell]++)] = static_cast<int>(i);
      }
  }
}

ContactIndex::Cells ContactIndex::cells_of(const Type& t, const Rect& r) const {
  // Clamping keeps whatever lies outside the grid in its border cells: two overlapping rectangles
  // still share a cell.
  if (!finite(r)) return {};
  auto cell = [](double v, double origin, double size, int count) {
    const double c = std::floor((v - origin) / size);
    return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(count - 1)));
  };
  Cells c{cell(r.left, t.gx, t.cell_w, t.cols), cell(r.top, t.gy, t.cell_h, t.rows),
          cell(r.right, t.gx, t.cell_w, t.cols), cell(r.bottom, t.gy, t.cell_h, t.rows)};
  if ((c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > kMaxCellsPerEntry) return {};
  return c;
}

const std::vector<Instance*>& ContactIndex::search(Type& t, TypeId type, const Rect& r, const Instance* skip,
                                                   std::int64_t after, std::int64_t joins_from) {
  found_.clear();
  picked_.clear();
  // The overlap first: it rules out nearly every entry.
  auto consider = [&](int e) {
    const auto i = static_cast<size_t>(e);
    if (!t.has[i] || !t.rects[i].overlaps(r)) return;
    const Instance* o = t.members[i];
    if (o == skip || !o->alive || o->id <= after || o->id >= joins_from || o->type != type) return;
    picked_.push_back(e);
  };
  const Cells q = t.grid ? cells_of(t, r) : Cells{};
  if (!t.grid || q.x1 < q.x0) {
    // Entries are in creation order: start past the ones already visited.
    auto from = std::upper_bound(t.members.begin(), t.members.end(), after,
                                 [](std::int64_t id, const Instance* a) { return id < a->id; });
    for (auto e = static_cast<int>(from - t.members.begin()); e < static_cast<int>(t.members.size()); ++e)
      consider(e);
  } else {
    if (seen_.size() < t.members.size()) seen_.resize(t.members.size(), 0);
    if (++stamp_ == 0) {
      std::fill(seen_.begin(), seen_.end(), 0);
      stamp_ = 1;
    }
    for (int y = q.y0; y <= q.y1; ++y)
      for (int x = q.x0; x <= q.x1; ++x) {
        const size_t cell = static_cast<size_t>(y) * static_cast<size_t>(t.cols) + static_cast<size_t>(x);
        for (int k = t.cell_start[cell]; k < t.cell_start[cell + 1]; ++k) {
          const int e = t.cell_items[static_cast<size_t>(k)];
          auto& mark = seen_[static_cast<size_t>(e)];
          if (mark == stamp_ || t.where[static_cast<size_t>(e)] != kInCells) continue;
          mark = stamp_;
          consider(e);
        }
      }
    for (int e : t.oversize) consider(e);
    for (int e : t.moved) consider(e);
    std::sort(picked_.begin(), picked_.end());
  }
  for (int e : picked_) found_.push_back(t.members[static_cast<size_t>(e)]);
  return found_;
}

void ContactIndex::refresh(const Runtime& rt, const Instance& inst) {
  if (inst.type < 0 || static_cast<size_t>(inst.type) >= types_.size()) return;
  Type& t = types_[static_cast<size_t>(inst.type)];
  if (t.phase != phase_) return;
  auto at = std::lower_bound(t.members.begin(), t.members.end(), inst.id,
                             [](const Instance* a, std::int64_t id) { return a->id < id; });
  if (at == t.members.end() || *at != &inst) return;  // not a member when the masks were worked out
  const auto e = static_cast<size_t>(at - t.members.begin());
  const auto r = rt.mask_rect(inst);
  const char has = r.has_value() ? 1 : 0;
  const Rect rect = r.value_or(Rect{});
  const Rect& was = t.rects[e];
  if (has == t.has[e] && (!has || (rect.left == was.left && rect.top == was.top && rect.right == was.right &&
                                   rect.bottom == was.bottom)))
    return;
  ++changes_;
  t.has[e] = has;
  t.rects[e] = rect;
  if (has) grow(t.bounds, t.bounded, rect);
  if (!t.grid || t.where[e] == kMoved) return;
  // Out of its cells and onto the list every query reads; when that list grows long, the grid is
  // filled again from the masks as they now are.
  t.where[e] = kMoved;
  t.moved.push_back(static_cast<int>(e));
  if (t.moved.size() > 16 + t.members.size() / 8) fill_grid(t);
}

void ContactIndex::invalidate(TypeId type) {
  ++changes_;
  if (type >= 0 && static_cast<size_t>(type) < types_.size()) types_[static_cast<size_t>(type)].phase = 0;
}

void ContactIndex::invalidate_all() {
  ++changes_;
  for (Type& t : types_) t.phase = 0;
}

}  // namespace rt
