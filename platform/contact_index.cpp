// Contact masks kept on the instances for a phase, refreshed for what handlers touched, bucketed in a
// grid for crowded types.
#include "platform/contact_index.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// An entry spanning more cells than this is kept aside and checked by every query instead.
constexpr int kMaxCellsPerEntry = 64;
constexpr int kMaxCellsPerSide = 1024;

bool finite(const Rect& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}
}  // namespace

ContactIndex::Grid& ContactIndex::grid_of(const Runtime& rt, TypeId type, const std::vector<Instance*>& members) {
  const auto ti = static_cast<size_t>(type);
  if (grids_.size() <= ti) grids_.resize(ti + 1);
  Grid& g = grids_[ti];
  if (g.phase == phase_) return g;
  g.phase = phase_;
  g.members.assign(members.begin(), members.end());
  // Cells about the size of the type's average mask, over the box that holds all of them.
  double minx = 0, miny = 0, maxx = 0, maxy = 0, sum_w = 0, sum_h = 0;
  int counted = 0;
  for (Instance* i : g.members) {
    if (!mask_of(rt, *i)) continue;
    const Rect& r = i->contact_mask;
    if (!finite(r)) continue;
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
  const double limit = 4.0 * static_cast<double>(g.members.size()) + 16;
  while ((span_w / cw) * (span_h / ch) > limit) {
    cw *= 2;
    ch *= 2;
  }
  g.gx = minx;
  g.gy = miny;
  g.cell_w = cw;
  g.cell_h = ch;
  g.cols = std::clamp(static_cast<int>(std::ceil(span_w / cw)), 1, kMaxCellsPerSide);
  g.rows = std::clamp(static_cast<int>(std::ceil(span_h / ch)), 1, kMaxCellsPerSide);
  fill(g);
  return g;
}

void ContactIndex::fill(Grid& g) {
  // A counting sort of the entries into their cells: one flat list, no allocation once it has grown.
  const size_t n = g.members.size(), cells = static_cast<size_t>(g.cols) * static_cast<size_t>(g.rows);
  g.spans.resize(n);
  g.where.resize(n);
  g.oversize.clear();
  g.moved.clear();
  g.cell_start.assign(cells + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    Instance& inst = *g.members[i];
    inst.contact_slot = static_cast<int>(i);
    if (!inst.contact_has_mask) {
      g.where[i] = kNowhere;
      continue;
    }
    const Cells c = cells_of(g, inst.contact_mask);
    g.spans[i] = c;
    if (c.x1 < c.x0) {
      g.where[i] = kOversize;
      g.oversize.push_back(static_cast<int>(i));
      continue;
    }
    g.where[i] = kInCells;
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x)
        ++g.cell_start[static_cast<size_t>(y) * static_cast<size_t>(g.cols) + static_cast<size_t>(x) + 1];
  }
  for (size_t c = 0; c < cells; ++c) g.cell_start[c + 1] += g.cell_start[c];
  g.cell_items.resize(static_cast<size_t>(g.cell_start[cells]));
  // Each cell lists its entries in creation order.
  cursor_.assign(g.cell_start.begin(), g.cell_start.end() - 1);
  for (size_t i = 0; i < n; ++i) {
    if (g.where[i] != kInCells) continue;
    const Cells c = g.spans[i];
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) {
        const size_t cell = static_cast<size_t>(y) * static_cast<size_t>(g.cols) + static_cast<size_t>(x);
        g.cell_items[static_cast<size_t>(cursor_[cell]++)] = static_cast<int>(i);
      }
  }
}

ContactIndex::Cells ContactIndex::cells_of(const Grid& g, const Rect& r) const {
  // Clamping keeps whatever lies outside the grid in its border cells: two overlapping rectangles
  // still share a cell. An undefined edge lands in cell 0 (such a mask overlaps nothing anyway).
  auto cell = [](double v, double origin, double size, int count) {
    const double c = (v - origin) / size;
    if (!(c >= 0)) return 0;
    if (c >= count) return count - 1;
    return static_cast<int>(c);  // the floor, for c >= 0
  };
  Cells c{cell(r.left, g.gx, g.cell_w, g.cols), cell(r.top, g.gy, g.cell_h, g.rows),
          cell(r.right, g.gx, g.cell_w, g.cols), cell(r.bottom, g.gy, g.cell_h, g.rows)};
  if ((c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > kMaxCellsPerEntry) return {};
  return c;
}

const std::vector<Instance*>& ContactIndex::query_grid(const Runtime& rt, TypeId type,
                                                       const std::vector<Instance*>& members, const Rect& r,
                                                       const Instance* skip, std::int64_t after,
                                                       std::int64_t joins_from) {
  found_.clear();
  // A grid pays for itself only when the type is asked about many times a phase (a crowd that
  // touches itself); until then the list is read through.
  const auto ti = static_cast<size_t>(type);
  if (grids_.size() <= ti) grids_.resize(ti + 1);
  Grid& counted = grids_[ti];
  if (counted.asked_phase != phase_) {
    counted.asked_phase = phase_;
    counted.asked = 0;
  }
  if (counted.phase != phase_ && ++counted.asked <= kScansBeforeGrid) {
    auto from = std::upper_bound(members.begin(), members.end(), after,
                                 [](std::int64_t id, const Instance* a) { return id < a->id; });
    for (auto it = from; it != members.end(); ++it)
      if (accept(rt, **it, type, r, skip, joins_from)) found_.push_back(*it);
    return found_;
  }
  Grid& g = grid_of(rt, type, members);
  const Cells q = cells_of(g, r);
  picked_.clear();
  auto consider = [&](int e) {
    Instance& o = *g.members[static_cast<size_t>(e)];
    if (o.id > after && accept(rt, o, type, r, skip, joins_from)) picked_.push_back(e);
  };
  if (q.x1 < q.x0) {
    for (int e = 0; e < static_cast<int>(g.members.size()); ++e) consider(e);
  } else {
    if (seen_.size() < g.members.size()) seen_.resize(g.members.size(), 0);
    if (++stamp_ == 0) {
      std::fill(seen_.begin(), seen_.end(), 0);
      stamp_ = 1;
    }
    for (int y = q.y0; y <= q.y1; ++y)
      for (int x = q.x0; x <= q.x1; ++x) {
        const size_t cell = static_cast<size_t>(y) * static_cast<size_t>(g.cols) + static_cast<size_t>(x);
        for (int k = g.cell_start[cell]; k < g.cell_start[cell + 1]; ++k) {
          const int e = g.cell_items[static_cast<size_t>(k)];
          auto& mark = seen_[static_cast<size_t>(e)];
          if (mark == stamp_ || g.where[static_cast<size_t>(e)] != kInCells) continue;
          mark = stamp_;
          consider(e);
        }
      }
    for (int e : g.oversize) consider(e);
    for (int e : g.moved) consider(e);
    std::sort(picked_.begin(), picked_.end());
  }
  for (int e : picked_) found_.push_back(g.members[static_cast<size_t>(e)]);
  return found_;
}

void ContactIndex::refresh(const Runtime& rt, Instance& inst) {
  if (inst.contact_phase != phase_) return;  // not worked out yet this phase: nothing to correct
  if (still_true(inst)) return;
  const bool had = inst.contact_has_mask;
  const Rect was = inst.contact_mask;
  work_out(rt, inst);
  const Rect& now = inst.contact_mask;
  if (had == inst.contact_has_mask &&
      (!had || (now.left == was.left && now.top == was.top && now.right == was.right && now.bottom == was.bottom)))
    return;
  ++changes_;
  // In a grid: out of its cells and onto the list every query reads; when that list grows long,
  // the grid is filled again from the masks as they now are.
  if (inst.contact_slot < 0 || inst.type < 0 || static_cast<size_t>(inst.type) >= grids_.size()) return;
  Grid& g = grids_[static_cast<size_t>(inst.type)];
  const auto e = static_cast<size_t>(inst.contact_slot);
  if (g.phase != phase_ || e >= g.members.size() || g.members[e] != &inst || g.where[e] == kMoved) return;
  g.where[e] = kMoved;
  g.moved.push_back(inst.contact_slot);
  if (g.moved.size() > 16 + g.members.size() / 8) fill(g);
}

void ContactIndex::invalidate(TypeId type) {
  ++changes_;
  if (type >= 0 && static_cast<size_t>(type) < grids_.size()) grids_[static_cast<size_t>(type)].phase = 0;
}

}  // namespace rt
