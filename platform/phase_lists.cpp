// Keeping the phase lists: instances join them when made or retyped, all of them are listed afresh
// when handlers change or a saved world comes in, and stale entries go at the frame's end.
#include "platform/phase_lists.h"

#include <algorithm>
#include <iterator>

namespace rt {

namespace {
bool flagged(const std::vector<char>& flags, TypeId t) {
  return t >= 0 && static_cast<size_t>(t) < flags.size() && flags[static_cast<size_t>(t)] != 0;
}
bool by_id(const Instance* a, const Instance* b) { return a->id < b->id; }
}  // namespace

void Runtime::set_phase_lists(bool on) {
  if (on && !phase_lists_on_) relist_all();
  phase_lists_on_ = on;
}

void Runtime::adopt(Instance& inst) {
  inst.timers.owner_ = &inst;
  inst.timers.starts_ = &lists_->timer_starts;
  list_by_type(inst);
}

void Runtime::list_by_type(Instance& inst) {
  if (flagged(step_types_, inst.type)) lists_->step.add(inst);
  if (flagged(pointer_types_, inst.type)) lists_->pointer.add(inst);
  if (flagged(draw_types_, inst.type)) lists_->draw.add(inst);
}

void Runtime::relist_all() {
  PhaseLists& l = *lists_;
  l.step.clear(true);
  l.pointer.clear(true);
  l.draw.clear(true);
  l.timed.clear();
  l.timer_starts.clear();
  for (auto& owned : instances_) {
    Instance& inst = *owned;
    inst.timers.listed_ = false;
    if (!inst.alive) continue;
    inst.timers.owner_ = &inst;
    inst.timers.starts_ = &l.timer_starts;
    list_by_type(inst);
    // Restored from a save, an instance may stand under the pointer whatever its type.
    if (inst.pointer_inside) l.pointer.add(inst);
    if (inst.timers.any()) {
      inst.timers.listed_ = true;
      l.timed.push_back(&inst);
    }
  }
  lists_stale_ = false;
}

void Runtime::tidy_lists() {
  // Before destroyed instances are freed; after type changes, those that left a phase's types.
  PhaseLists& l = *lists_;
  l.step.sweep([this](const Instance& i) { return flagged(step_types_, i.type); });
  l.pointer.sweep([this](const Instance& i) { return i.pointer_inside || flagged(pointer_types_, i.type); });
  l.draw.sweep([this](const Instance& i) { return flagged(draw_types_, i.type); });
  auto gone = [](const Instance* i) { return !i->alive; };
  l.timed.erase(std::remove_if(l.timed.begin(), l.timed.end(), gone), l.timed.end());
  l.timer_starts.erase(std::remove_if(l.timer_starts.begin(), l.timer_starts.end(), gone), l.timer_starts.end());
  lists_stale_ = false;
}

void Runtime::let_go_of_world() {
  // The old instances stay in memory until the frame ends, on no list: a handler still running on
  // one of them may set its timers, and nothing hears of it.
  for (auto& owned : instances_) owned->timers.starts_ = nullptr;
  PhaseLists& l = *lists_;
  l.step.clear(false);
  l.pointer.clear(false);
  l.draw.clear(false);
  l.timed.clear();
  l.timer_starts.clear();
  lists_stale_ = false;
}

void Runtime::take_timer_starts() {
  // The instances told of a start since the last timer phase join the running ones in creation
  // order.
  PhaseLists& l = *lists_;
  if (l.timer_starts.empty()) return;
  std::sort(l.timer_starts.begin(), l.timer_starts.end(), by_id);
  l.merged.clear();
  std::merge(l.timed.begin(), l.timed.end(), l.timer_starts.begin(), l.timer_starts.end(),
             std::back_inserter(l.merged), by_id);
  l.timed.swap(l.merged);
  l.timer_starts.clear();
}

}  // namespace rt
