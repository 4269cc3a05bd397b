// The masks that contacts are checked against, worked out once a contact phase and kept current for
// just the instances a handler may have changed. A type with many instances is also bucketed in a
// uniform grid, so a query visits only the cells around the rectangle it asks about instead of
// every instance of the type.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime.h"

namespace rt {

class ContactIndex {
 public:
  // From this many instances a type's masks are bucketed; below it a query scans them all.
  static constexpr size_t kGridFrom = 48;

  // Masks worked out in an earlier phase are not trusted again.
  void begin_phase() { ++phase_; }
  // The instances of `members` (a type's list, in creation order) whose masks overlap r, in creation
  // order: live, with an id above `after` and below `joins_from`, other than `skip`.
  const std::vector<Instance*>& query(const Runtime& rt, TypeId type, const std::vector<Instance*>& members,
                                      const Rect& r, const Instance* skip, std::int64_t after,
                                      std::int64_t joins_from) {
    Type& t = built(rt, type, members);
    // Most asks are far from every instance of the type: one test against the box around them all.
    if (!t.bounds.overlaps(r)) {
      found_.clear();
      return found_;
    }
    return search(t, type, r, skip, after, joins_from);
  }
  // An instance whose place, look or scale may have changed: its mask is worked out again.
  void refresh(const Runtime& rt, const Instance& inst);
  // A type whose members changed other than by creation or destruction: built afresh when next asked.
  void invalidate(TypeId type);
  void invalidate_all();
  // Counts the masks that changed and the types invalidated: an answer given before is still true
  // while this stays the same.
  std::uint64_t changes() const { return changes_; }

 private:
  struct Cells {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive cell range; x1 < x0: in no cell (oversize)
  };
  // Where a grid entry is found: in the cells of its span, in the list of entries too large for the
  // cells, among those moved since the grid was built, or nowhere (no mask).
  enum Where : std::uint8_t { kInCells, kOversize, kMoved, kNowhere };
  struct Type {
    std::uint64_t phase = 0;  // the phase the masks were worked out in; 0: never
    std::vector<Instance*> members;
    std::vector<Rect> rects;
    std::vector<char> has;  // 0: no mask
    Rect bounds{0, 0, 0, 0};  // holds every mask of the phase (it grows as masks move, never shrinks)
    bool bounded = false;     // bounds holds at least one mask (else it is empty and overlaps nothing)
    // The grid (types with kGridFrom instances or more): entries by cell, flat, with the cell
    // starts; rebuilt when too many entries have moved out of their cells.
    bool grid = false;
    double gx = 0, gy = 0, cell_w = 1, cell_h = 1;
    int cols = 0, rows = 0;
    std::vector<int> cell_start, cell_items, oversize, moved;
    std::vector<Cells> spans;
    std::vector<Where> where;
  };

  Type& built(const Runtime& rt, TypeId type, const std::vector<Instance*>& members) {
    const auto ti = static_cast<size_t>(type);
    if (ti < types_.size() && types_[ti].phase == phase_) return types_[ti];
    return build(rt, type, members);
  }
  Type& build(const Runtime& rt, TypeId type, const std::vector<Instance*>& members);
  const std::vector<Instance*>& search(Type& t, TypeId type, const Rect& r, const Instance* skip,
                                       std::int64_t after, std::int64_t joins_from);
  static void grow(Rect& bounds, bool& any, const Rect& r);
  void build_grid(Type& t);
  void fill_grid(Type& t);
  Cells cells_of(const Type& t, const Rect& r) const;

  std::uint64_t phase_ = 1;
  std::uint64_t changes_ = 0;
  std::vector<Type> types_;
  std::vector<Instance*> found_;
  std::vector<int> picked_, cursor_;
  std::vector<std::uint32_t> seen_;
  std::uint32_t stamp_ = 0;
};

}  // namespace rt
