// The sprite bank: definitions by name, frames painted on first use and kept within a budget.
#include "platform/sprites.h"

#include <algorithm>
#include <stdexcept>

#include "platform/canvas.h"

namespace rt {

SpriteBank::SpriteBank() = default;
SpriteBank::~SpriteBank() = default;

namespace {
std::size_t bytes_of(const Canvas& c) {
  return static_cast<std::size_t>(c.width()) * static_cast<std::size_t>(c.height()) * sizeof(std::uint32_t);
}

MaskBox mask_of(const SpriteDef& d) {
  MaskBox m;
  m.none = d.blank;
  double l = 0, t = 0, r = d.width, b = d.height;
  if (d.bbox) {
    l = (*d.bbox)[0];
    t = (*d.bbox)[1];
    r = (*d.bbox)[2];
    b = (*d.bbox)[3];
  }
  m.left = l - d.xorigin;
  m.top = t - d.yorigin;
  m.right = r - d.xorigin;
  m.bottom = b - d.yorigin;
  return m;
}
}  // namespace

SpriteId SpriteBank::add(SpriteDef def) {
  if (def.frames < 1) def.frames = 1;
  if (def.width < 1) def.width = 1;
  if (def.height < 1) def.height = 1;
  ++generation_;
  if (auto existing = find(def.name)) {
    // Same name: the later definition wins and keeps the id.
    const auto i = static_cast<size_t>(*existing);
    masks_[i] = mask_of(def);
    frames_[i] = def.frames;
    defs_[i] = std::move(def);
    for (const Painted& p : cache_[i])
      if (p.canvas) painted_bytes_ -= bytes_of(*p.canvas);
    cache_[i].clear();
    return *existing;
  }
  const auto id = static_cast<SpriteId>(defs_.size());
  by_name_.emplace(def.name, id);
  masks_.push_back(mask_of(def));
  frames_.push_back(def.frames);
  defs_.push_back(std::move(def));
  cache_.emplace_back();
  return id;
}

std::optional<SpriteId> SpriteBank::find(const std::string& name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) return std::nullopt;
  return it->second;
}

SpriteId SpriteBank::id(const std::string& name) const {
  if (auto s = find(name)) return *s;
  throw std::out_of_range("unknown sprite: " + name);
}

const Canvas& SpriteBank::frame(SpriteId id, int frame) const {
  const SpriteDef& d = def(id);
  int f = frame % d.frames;
  if (f < 0) f += d.frames;
  auto& frames = cache_[static_cast<size_t>(id)];
  if (frames.empty()) frames.resize(static_cast<size_t>(d.frames));
  Painted& slot = frames[static_cast<size_t>(f)];
  slot.used = use_;
  if (!slot.canvas) {
    slot.canvas = std::make_unique<Canvas>(d.width, d.height);
    if (d.paint && !d.blank) d.paint(*slot.canvas, f);
    slot.canvas->seal();
    painted_bytes_ += bytes_of(*slot.canvas);
    if (painted_bytes_ > budget_) make_room();
  }
  return *slot.canvas;
}

void SpriteBank::make_room() const {
  // The least recently used frames first, never one of the recent pictures'.
  std::vector<std::pair<std::uint64_t, Painted*>> old;
  const std::uint64_t recent = use_ > kRecentUses ? use_ - kRecentUses : 0;
  for (auto& frames : cache_)
    for (Painted& p : frames)
      if (p.canvas && p.used < recent) old.emplace_back(p.used, &p);
  std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [used, p] : old) {
    if (painted_bytes_ <= budget_) break;
    painted_bytes_ -= bytes_of(*p->canvas);
    p->canvas.reset();
  }
}

}  // namespace rt
