// Sprites are drawn in code: each has a size, an origin, a frame count and a painter that draws
// one frame. Frames are painted once, when first needed, and kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

class Canvas;
using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

struct SpriteDef {
  std::string name;
  int width = 1, height = 1;
  double xorigin = 0, yorigin = 0;
  int frames = 1;
  bool blank = false;  // drawn as nothing and has no mask
  // Mask box relative to the sprite's top-left corner; when absent the whole sprite box.
  std::optional<std::array<double, 4>> bbox;  // left, top, right, bottom
  std::function<void(Canvas&, int frame)> paint;  // may be empty: nothing drawn
};

// A sprite's mask box relative to its origin (derived from the definition when it is added).
struct MaskBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool none = false;  // a blank sprite has no mask
};

class SpriteBank {
 public:
  SpriteBank();
  ~SpriteBank();
  SpriteId add(SpriteDef def);            // replaces a sprite of the same name
  SpriteId id(const std::string& name) const;  // throws std::out_of_range if unknown
  std::optional<SpriteId> find(const std::string& name) const;
  bool has(const std::string& name) const { return find(name).has_value(); }
  const SpriteDef& def(SpriteId id) const { return defs_.at(static_cast<size_t>(id)); }
  // The mask box of a valid id (unchecked: the runtime's hot path).
  const MaskBox& mask_box(SpriteId id) const { return masks_[static_cast<size_t>(id)]; }
  int size() const { return static_cast<int>(defs_.size()); }
  // The frame count of a valid id (unchecked: the runtime's hot path).
  int frame_count(SpriteId id) const { return frames_[static_cast<size_t>(id)]; }
  // Counts the definitions added: masks taken before a change are stale.
  std::uint64_t generation() const { return generation_; }
  // The painted frame (frame index wraps at the frame count). The picture stays valid until the
  // next call of next_use().
  const Canvas& frame(SpriteId id, int frame) const;

  // Painted frames are kept while they fit in a budget of bytes; past it, the frames used least
  // recently are dropped (and painted again if they are wanted again). Frames used in the last
  // kRecentUses pictures (next_use() begins one) are never dropped, so the frames of what is on
  // screen stay however large they are, and a screen left for a moment is not painted again.
  void set_budget(std::size_t bytes) { budget_ = bytes; }
  std::size_t budget() const { return budget_; }
  std::size_t painted_bytes() const { return painted_bytes_; }
  // A new picture begins (the runtime calls it once a drawing).
  void next_use() { ++use_; }
  static constexpr std::size_t kDefaultBudget = 6u << 20;
  static constexpr std::uint64_t kRecentUses = 30;

 private:
  std::uint64_t generation_ = 0;
  std::vector<SpriteDef> defs_;
  std::vector<MaskBox> masks_;
  std::vector<int> frames_;
  std::unordered_map<std::string, SpriteId> by_name_;
  struct Painted {
    std::unique_ptr<Canvas> canvas;
    std::uint64_t used = 0;  // the use it was last asked for in
  };
  void make_room() const;

  mutable std::vector<std::vector<Painted>> cache_;
  mutable std::size_t painted_bytes_ = 0;
  std::size_t budget_ = kDefaultBudget;
  std::uint64_t use_ = 1;
};

}  // namespace rt
