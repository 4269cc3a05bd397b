// The runtime's world: types, instances, the frame in its fixed phase order, and queries.
#include "platform/runtime.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/canvas.h"
#include "platform/contact_index.h"
#include "platform/phase_lists.h"

namespace rt {

Runtime::Runtime(Paths paths, std::uint64_t seed)
    : paths_(std::move(paths)),
      rng_(seed),
      seed_(seed),
      lists_(std::make_unique<PhaseLists>()),
      contact_index_(std::make_unique<ContactIndex>()) {
#ifdef __GLIBC__
  // Painted pictures are large and come and go with the sprite cache's budget. Left to itself, the
  // allocator raises its threshold for mapping large blocks each time one is freed, and then keeps
  // them in a heap that never shrinks; a fixed threshold keeps them mapped and returned when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

Runtime::~Runtime() = default;

// ---------------------------------------------------------------- types

TypeId Runtime::register_type(const std::string& name, const std::string& sprite, int depth,
                              bool visible) {
  if (find_type(name)) throw std::invalid_argument("object type registered twice: " + name);
  TypeDef def;
  def.name = name;
  def.sprite = sprite.empty() ? kNoSprite : sprites_.id(sprite);
  def.depth = depth;
  def.visible = visible;
  types_.push_back(std::move(def));
  by_type_.emplace_back();
  return static_cast<TypeId>(types_.size() - 1);
}

std::optional<TypeId> Runtime::find_type(const std::string& name) const {
  for (size_t i = 0; i < types_.size(); ++i)
    if (types_[i].name == name) return static_cast<TypeId>(i);
  return std::nullopt;
}

TypeId Runtime::type_id(const std::string& name) const {
  if (auto t = find_type(name)) return *t;
  throw std::out_of_range("unknown object type: " + name);
}

// ---------------------------------------------------------------- instances

void Runtime::link(Instance& inst) {
  auto& list = by_type_.at(static_cast<size_t>(inst.type));
  // Lists stay in creation (id) order; a new instance almost always goes at the end.
  if (list.empty() || list.back()->id < inst.id) {
    list.push_back(&inst);
    return;
  }
  auto at = std::lower_bound(list.begin(), list.end(), inst.id,
                             [](const Instance* a, std::int64_t id) { return a->id < id; });
  list.insert(at, &inst);
}

void Runtime::unlink(Instance& inst) {
  auto& list = by_type_.at(static_cast<size_t>(inst.type));
  auto at = std::lower_bound(list.begin(), list.end(), inst.id,
                             [](const Instance* a, std::int64_t id) { return a->id < id; });
  if (at != list.end() && *at == &inst) list.erase(at);
}

Instance& Runtime::create(TypeId t, double x, double y) {
  const TypeDef& def = types_.at(static_cast<size_t>(t));
  auto owned = std::make_unique<Instance>();
  Instance& inst = *owned;
  inst.id = next_id_++;
  inst.type = t;
  inst.x = inst.xstart = inst.xprevious = x;
  inst.y = inst.ystart = inst.yprevious = y;
  inst.sprite = def.sprite;
  inst.depth = def.depth;
  inst.visible = def.visible;
  inst.bank = &sprites_;
  instances_.push_back(std::move(owned));
  link(inst);
  adopt(inst);
  // The creation handler runs at once, before the creating handler goes on.
  run_handler(def.on_create, inst);
  return inst;
}

void Runtime::destroy(Instance& inst, bool run_handler_too) {
  if (!inst.alive) return;
  // Gone from every query at once; the destruction handler still sees its fields.
  inst.alive = false;
  unlink(inst);
  has_dead_ = true;
  if (run_handler_too) run_handler(types_.at(static_cast<size_t>(inst.type)).on_destroy, inst);
}

void Runtime::destroy_all(TypeId t) {
  ScratchList list(*this, t);
  for (Instance* i : list.items()) destroy(*i);
}

void Runtime::destroy_at(double x, double y) {
  // Every instance covering the point, in creation order; ones made by destruction handlers are
  // not swept.
  const std::int64_t limit = next_id_;
  for (size_t i = 0; i < instances_.size(); ++i) {
    Instance& inst = *instances_[i];
    if (!inst.alive || inst.id >= limit) continue;
    auto r = mask_rect(inst);
    if (r && r->contains(x, y)) destroy(inst);
  }
}

void Runtime::change_type(Instance& inst, TypeId to, bool run_handlers, bool keep_sprite) {
  if (!inst.alive) return;
  const TypeDef& to_def = types_.at(static_cast<size_t>(to));
  if (run_handlers) {
    run_handler(types_.at(static_cast<size_t>(inst.type)).on_destroy, inst);
    if (!inst.alive) return;
  }
  contact_type_change(inst.type, to);
  unlink(inst);
  inst.type = to;
  link(inst);
  list_by_type(inst);
  lists_stale_ = true;
  if (!keep_sprite) inst.sprite = to_def.sprite;
  if (run_handlers) run_handler(to_def.on_create, inst);
}

void Runtime::change_all(TypeId from, TypeId to, bool run_handlers) {
  if (from == to) return;
  ScratchList list(*this, from);
  for (Instance* i : list.items())
    if (i->alive && i->type == from) change_type(*i, to, run_handlers);
}

Instance* Runtime::find(std::int64_t id) {
  auto at = std::lower_bound(instances_.begin(), instances_.end(), id,
                             [](const std::unique_ptr<Instance>& a, std::int64_t v) { return a->id < v; });
  if (at == instances_.end() || (*at)->id != id || !(*at)->alive) return nullptr;
  touched(at->get());
  return at->get();
}

std::vector<Instance*> Runtime::all(TypeId t) {
  const auto& list = by_type_.at(static_cast<size_t>(t));
  for (Instance* i : list) touched(i);
  return list;
}

Instance* Runtime::first(TypeId t) {
  auto& list = by_type_.at(static_cast<size_t>(t));
  if (list.empty()) return nullptr;
  touched(list.front());
  return list.front();
}

int Runtime::count(TypeId t) const {
  return static_cast<int>(by_type_.at(static_cast<size_t>(t)).size());
}

Instance* Runtime::instance_at(TypeId t, double x, double y) {
  for (Instance* i : by_type_.at(static_cast<size_t>(t))) {
    auto r = mask_rect(*i);
    if (r ? r->contains(x, y) : (i->x == x && i->y == y)) {
      touched(i);
      return i;
    }
  }
  return nullptr;
}

bool Runtime::any_shows(TypeId t, SpriteId s) {
  for (Instance* i : by_type_.at(static_cast<size_t>(t)))
    if (i->sprite == s) return true;
  return false;
}

Runtime::ScratchList::ScratchList(Runtime& rt, TypeId t) : rt_(rt) {
  if (rt.scratch_depth_ == rt.scratch_.size())
    rt.scratch_.push_back(std::make_unique<std::vector<Instance*>>());
  list_ = rt.scratch_[rt.scratch_depth_++].get();
  const auto& src = rt.by_type_.at(static_cast<size_t>(t));
  list_->assign(src.begin(), src.end());
}

Runtime::ScratchList::~ScratchList() {
  list_->clear();
  --rt_.scratch_depth_;
}

// ---------------------------------------------------------------- randomness

int Runtime::random_int(int n) {
  if (n <= 1) return 0;
  // The top 32 bits scaled onto 0..n-1: the same on every platform, unlike the std distributions.
  const std::uint64_t hi = rng_() >> 32;
  return static_cast<int>((hi * static_cast<std::uint64_t>(n)) >> 32);
}

double Runtime::random_direction8() { return 45.0 * random_int(8); }

// ---------------------------------------------------------------- the frame

void Runtime::run_handler(const Handler& h, Instance& inst) {
  if (h) h(*this, inst);
}

void Runtime::begin_phase() { phase_new_id_ = next_id_; }

void Runtime::know_handlers() {
  if (handlers_known_ == handlers_version_ && handlers_known_types_ == types_.size()) return;
  // The lists are made afresh with the facts, never under a phase reading one of them.
  if (lists_->visiting()) return;
  handlers_known_ = handlers_version_;
  handlers_known_types_ = types_.size();
  contact_types_.clear();
  pointer_types_.assign(types_.size(), 0);
  step_types_.assign(types_.size(), 0);
  draw_types_.assign(types_.size(), 0);
  for (size_t t = 0; t < types_.size(); ++t) {
    const TypeDef& d = types_[t];
    if (!d.on_contact.empty()) contact_types_.push_back(static_cast<TypeId>(t));
    pointer_types_[t] = (d.on_pressed || d.on_held || d.on_enter || d.on_leave) ? 1 : 0;
    step_types_[t] = d.on_step ? 1 : 0;
    draw_types_[t] = d.on_draw ? 1 : 0;
  }
  relist_all();
}

void Runtime::start() {
  // Whatever the cameras were set to before the first start is their declared default.
  if (!started_) camera_defaults_ = cameras_;
  started_ = true;
  rebuild_scene();
}

void Runtime::frame(Canvas* canvas) {
  if (ended_) return;
  if (!started_) start();
  // A restart asked for between frames takes effect before this one.
  if (restart_pending_) rebuild_scene();
  world_replaced_ = false;
  ++frame_number_;
  phase_timers();
  if (!frame_cut()) phase_keys();
  if (!frame_cut()) phase_pointer();
  if (!frame_cut()) phase_steps();
  if (!frame_cut()) phase_motion();
  if (!frame_cut()) phase_contacts();
  if (!frame_cut()) {
    update_cameras();
    draw(canvas);
  }
  if (!frame_cut()) {
    age_effects();
    send_caption();
  }
  end_frame();
}

void Runtime::end_frame() {
  // Edges count in one frame only.
  input_.left_pressed = false;
  input_.pressed.fill(false);
  input_.released.fill(false);
  ads_.tick();
  if (restart_pending_ && !ended_) rebuild_scene();
  restart_pending_ = false;
  if (lists_stale_ && !has_dead_) tidy_lists();
  compact();
  graveyard_.clear();
}

void Runtime::compact() {
  if (!has_dead_) return;
  tidy_lists();
  instances_.erase(std::remove_if(instances_.begin(), instances_.end(),
                                  [](const std::unique_ptr<Instance>& i) { return !i->alive; }),
                   instances_.end());
  has_dead_ = false;
}

// Each phase walks instances_ by index: it only grows during a frame (destroyed instances are
// dropped at the frame's end), and instances born during the phase are left for the next one.

namespace {
// Counts an instance's running timers down; the bits of the ones that ran out.
std::uint16_t count_down(std::array<int, kTimerCount>& timers) {
  std::uint16_t fired = 0;
  for (size_t k = 0; k < kTimerCount; ++k) {
    int& t = timers[k];
    if (t > 0 && --t == 0) fired = static_cast<std::uint16_t>(fired | (1u << k));
  }
  return fired;
}
}  // namespace

void Runtime::phase_timers() {
  // Every running timer counts down first, then the ones that ran out fire, instance by instance
  // in creation order and timer by timer. A timer set by any handler of this phase has therefore
  // not been counted yet: set to n in frame F, it fires at the start of frame F + n.
  begin_phase();
  timers_fired_.clear();
  if (phase_lists_on_) {
    // Only the instances with a timer set, in creation order; those whose timers are all at 0
    // leave the list and join it again when one is set.
    take_timer_starts();
    auto& timed = lists_->timed;
    size_t kept = 0;
    for (Instance* p : timed) {
      Timers& t = p->timers;
      if (!p->alive) {
        t.listed_ = false;
        continue;
      }
      const std::uint16_t fired = count_down(t.v_);
      if (t.any()) {
        timed[kept++] = p;
      } else {
        t.listed_ = false;
      }
      if (fired != 0) timers_fired_.push_back({p, fired});
    }
    timed.resize(kept);
  } else {
    for (auto& owned : instances_) {
      Instance& inst = *owned;
      if (!inst.alive || !inst.timers.any()) continue;
      const std::uint16_t fired = count_down(inst.timers.v_);
      if (fired != 0) timers_fired_.push_back({&inst, fired});
    }
  }
  for (const auto& [p, fired] : timers_fired_) {
    Instance& inst = *p;
    for (size_t k = 0; k < kTimerCount && inst.alive; ++k) {
      // A timer that an earlier handler armed again waits for its new count.
      if ((fired & (1u << k)) == 0 || inst.timers[k] != 0) continue;
      run_handler(types_[static_cast<size_t>(inst.type)].on_timer[k], inst);
      if (frame_cut()) return;
    }
  }
}

namespace {
bool any_of(const std::array<bool, kKeyCount>& keys) {
  for (bool b : keys)
    if (b) return true;
  return false;
}
}  // namespace

void Runtime::phase_keys() {
  using KeyList = std::vector<std::pair<Key, Handler>> TypeDef::*;
  const std::array<std::pair<KeyList, const std::array<bool, kKeyCount>*>, 3> passes{{
      {&TypeDef::on_key_held, &input_.down},
      {&TypeDef::on_key_pressed, &input_.pressed},
      {&TypeDef::on_key_released, &input_.released},
  }};
  for (const auto& [member, keys] : passes) {
    if (!any_of(*keys)) continue;
    begin_phase();
    for (size_t i = 0; i < instances_.size(); ++i) {
      Instance& inst = *instances_[i];
      if (joins_later(inst)) break;
      if (!inst.alive) continue;
      const TypeId type = inst.type;
      const auto& list = types_[static_cast<size_t>(type)].*member;
      for (size_t h = 0; h < list.size(); ++h) {
        if (!(*keys)[static_cast<size_t>(list[h].first)]) continue;
        run_handler(list[h].second, inst);
        if (frame_cut()) return;
        if (!inst.alive || inst.type != type) break;
      }
    }
  }
}

void Runtime::phase_pointer() {
  double sx = 0, sy = 0;
  const bool on_scene = window_to_scene(input_.window_x, input_.window_y, sx, sy);
  begin_phase();
  know_handlers();
  if (!phase_lists_on_) {
    for (size_t i = 0; i < instances_.size(); ++i) {
      Instance& inst = *instances_[i];
      if (joins_later(inst)) break;
      if (!pointer_visit(inst, on_scene, sx, sy)) return;
    }
    return;
  }
  // The instances of the types with pointer handlers, and any other still marked as under the
  // pointer. With the pointer over no port, only those under it before have anything to do.
  PhaseList::Visit visit(lists_->pointer);
  while (Instance* p = visit.next()) {
    if (joins_later(*p)) break;
    if (!on_scene && !p->pointer_inside) continue;
    if (!pointer_visit(*p, on_scene, sx, sy)) return;
  }
}

bool Runtime::pointer_visit(Instance& inst, bool on_scene, double sx, double sy) {
  if (!inst.alive) return true;
  if (!pointer_types_[static_cast<size_t>(inst.type)]) {
    inst.pointer_inside = false;
    return true;
  }
  const TypeDef* def = &types_[static_cast<size_t>(inst.type)];
  if (!inst.visible) {
    // A hidden instance takes no pointer input; it is entered afresh once shown again.
    inst.pointer_inside = false;
    return true;
  }
  bool inside = false;
  if (on_scene) {
    auto r = mask_rect(inst);
    inside = r && r->contains(sx, sy);
  }
  if (inside) {
    if (input_.left_pressed) {
      run_handler(def->on_pressed, inst);
      if (frame_cut()) return false;
      if (!inst.alive) return true;
      def = &types_[static_cast<size_t>(inst.type)];
    }
    if (input_.left_down) {
      run_handler(def->on_held, inst);
      if (frame_cut()) return false;
      if (!inst.alive) return true;
      def = &types_[static_cast<size_t>(inst.type)];
    }
    if (!inst.pointer_inside) {
      inst.pointer_inside = true;
      run_handler(def->on_enter, inst);
      if (frame_cut()) return false;
    }
  } else if (inst.pointer_inside) {
    inst.pointer_inside = false;
    run_handler(def->on_leave, inst);
    if (frame_cut()) return false;
  }
  return true;
}

void Runtime::phase_steps() {
  begin_phase();
  know_handlers();
  auto visit_one = [this](Instance& inst) {
    if (!inst.alive || !step_types_[static_cast<size_t>(inst.type)]) return true;
    types_[static_cast<size_t>(inst.type)].on_step(*this, inst);
    return !frame_cut();
  };
  if (!phase_lists_on_) {
    for (size_t i = 0; i < instances_.size(); ++i) {
      Instance& inst = *instances_[i];
      if (joins_later(inst)) break;
      if (!visit_one(inst)) return;
    }
    return;
  }
  PhaseList::Visit visit(lists_->step);
  while (Instance* p = visit.next()) {
    if (joins_later(*p)) break;
    if (!visit_one(*p)) return;
  }
}

void Runtime::phase_motion() {
  constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
  for (auto& owned : instances_) {
    Instance& inst = *owned;
    if (!inst.alive) continue;
    inst.xprevious = inst.x;
    inst.yprevious = inst.y;
    if (inst.gravity != 0) {
      inst.hspeed += inst.gravity * std::cos(inst.gravity_direction * kDegToRad);
      inst.vspeed -= inst.gravity * std::sin(inst.gravity_direction * kDegToRad);
    }
    inst.x += inst.hspeed;
    inst.y += inst.vspeed;
    if (inst.image_speed != 0) {
      const SpriteId sprite = inst.sprite;
      const int frames = sprite >= 0 && sprite < sprites_.size() ? sprites_.frame_count(sprite) : 1;
      // A one-frame sprite at frame 0 stepped by whole frames stays at frame 0: nothing to do.
      if (frames == 1 && std::bit_cast<std::uint64_t>(inst.image_index) == 0 &&  // +0.0 exactly
          (inst.image_speed == 1 || (inst.image_speed > 1 && inst.image_speed < 1e15 &&
                                     std::floor(inst.image_speed) == inst.image_speed)))
        continue;
      const double n = frames;
      inst.image_index += inst.image_speed;
      if (inst.image_index >= n || inst.image_index < 0) {
        inst.image_index = std::fmod(inst.image_index, n);
        if (inst.image_index < 0) inst.image_index += n;
      }
    }
  }
}

}  // namespace rt
