// The masks that contacts are checked against, worked out once a contact phase (kept on each
// instance) and worked out again for just the instances a handler may have changed. A type with many
// instances is also bucketed in a uniform grid, so a query visits only the cells around the
// rectangle it asks about instead of every instance of the type.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime.h"

namespace rt {

class ContactIndex {
 public:
  // From this many instances a type's masks are bucketed; below it a query scans them all.
  static constexpr size_t kGridFrom = 48;
  // A type is read through this many times in a phase before its grid is built.
  static constexpr int kScansBeforeGrid = 16;

  // Masks worked out in an earlier phase are checked against what they were worked out from
  // before they are trusted again; none is once the sprites have changed.
  void begin_phase(std::uint64_t sprite_generation) {
    ++phase_;
    see_sprites(sprite_generation);
  }
  // The instance's mask as this phase knows it (false: none).
  bool mask_of(const Runtime& rt, Instance& inst) {
    if (inst.contact_phase != phase_) {
      if (!still_true(inst)) work_out(rt, inst);
      inst.contact_phase = phase_;
      inst.contact_slot = -1;
    }
    return inst.contact_has_mask;
  }
  // Whether o is a contact for r: its mask (as this phase knows it) overlaps r, and it is live, of
  // the type, older than the phase (id below joins_from) and not skip.
  bool accept(const Runtime& rt, Instance& o, TypeId type, const Rect& r, const Instance* skip,
              std::int64_t joins_from) {
    return mask_of(rt, o) && o.contact_mask.overlaps(r) && &o != skip && o.alive && o.id < joins_from &&
           o.type == type;
  }
  // The contacts for r among the instances of a type with kGridFrom or more, with an id above
  // `after`, in creation order.
  const std::vector<Instance*>& query_grid(const Runtime& rt, TypeId type, const std::vector<Instance*>& members,
                                           const Rect& r, const Instance* skip, std::int64_t after,
                                           std::int64_t joins_from);
  // An instance whose place, look or scale may have changed: its mask is worked out again.
  void refresh(const Runtime& rt, Instance& inst);
  // A type whose members changed other than by creation or destruction: its grid is built afresh.
  void invalidate(TypeId type);
  // Every mask is checked again (and worked out again when the sprites have changed).
  void invalidate_all(std::uint64_t sprite_generation) {
    ++phase_;
    ++changes_;
    see_sprites(sprite_generation);
  }
  // Counts the masks that changed and the types invalidated: an answer given before is still true
  // while this stays the same.
  std::uint64_t changes() const { return changes_; }

 private:
  struct Cells {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive cell range; x1 < x0: in no cell (oversize)
  };
  // Where a grid entry is found: in the cells of its span, in the list of entries too large for the
  // cells, among those moved since the grid was filled, or nowhere (no mask).
  enum Where : std::uint8_t { kInCells, kOversize, kMoved, kNowhere };
  // The grid of a crowded type: entries by cell, flat, with the cell starts; filled again when too
  // many entries have moved out of their cells.
  struct Grid {
    std::uint64_t phase = 0;  // the phase it was built in; 0: never
    std::uint64_t asked_phase = 0;
    int asked = 0;  // queries in asked_phase
    std::vector<Instance*> members;
    double gx = 0, gy = 0, cell_w = 1, cell_h = 1;
    int cols = 0, rows = 0;
    std::vector<int> cell_start, cell_items, oversize, moved;
    std::vector<Cells> spans;
    std::vector<Where> where;
  };

  void see_sprites(std::uint64_t generation) {
    if (generation == sprites_seen_) return;
    sprites_seen_ = generation;
    ++epoch_;
  }
  // Whether the mask worked out before is still the instance's: the same place, mask sprite and
  // scale, with the same sprites.
  static SpriteId mask_sprite(const Instance& inst) { return inst.mask != kNoSprite ? inst.mask : inst.sprite; }
  bool still_true(const Instance& inst) const {
    return inst.contact_epoch == epoch_ && inst.x == inst.contact_x && inst.y == inst.contact_y &&
           mask_sprite(inst) == inst.contact_from && inst.image_xscale == inst.contact_xscale &&
           inst.image_yscale == inst.contact_yscale;
  }
  void work_out(const Runtime& rt, Instance& inst) const {
    const auto r = rt.mask_rect(inst);
    inst.contact_has_mask = r.has_value();
    inst.contact_mask = r.value_or(Rect{});
    inst.contact_x = inst.x;
    inst.contact_y = inst.y;
    inst.contact_from = mask_sprite(inst);
    inst.contact_xscale = inst.image_xscale;
    inst.contact_yscale = inst.image_yscale;
    inst.contact_epoch = epoch_;
  }
  Grid& grid_of(const Runtime& rt, TypeId type, const std::vector<Instance*>& members);
  void fill(Grid& g);
  Cells cells_of(const Grid& g, const Rect& r) const;

  std::uint64_t phase_ = 1;
  std::uint64_t changes_ = 0;
  std::uint64_t epoch_ = 1, sprites_seen_ = static_cast<std::uint64_t>(-1);
  std::vector<Grid> grids_;
  std::vector<Instance*> found_;
  std::vector<int> picked_, cursor_;
  std::vector<std::uint32_t> seen_;
  std::uint32_t stamp_ = 0;
};

}  // namespace rt
