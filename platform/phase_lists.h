// The instances each phase visits, kept in creation order as instances come, go and change type, so
// that a phase reads through the few it concerns instead of every instance of the scene: those of
// the types with an every-frame, pointer or draw handler, and those with a running timer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/runtime.h"

namespace rt {

// Instances in creation order, each at most once (its bit in Instance::listed says it is on). An
// entry may outlive its reason to be there (destroyed, or of a type the phase no longer concerns):
// the phase checks each one it visits, and sweep() drops the stale ones outside any visit.
class PhaseList {
 public:
  explicit PhaseList(std::uint8_t bit) : bit_(bit) {}

  bool has(const Instance& inst) const { return (inst.listed & bit_) != 0; }
  // Puts an instance at its place in creation order. One added during a visit is visited in its
  // turn when it comes after the one being visited (as a phase reading every instance would).
  void add(Instance& inst) {
    if (has(inst)) return;
    inst.listed = static_cast<std::uint8_t>(inst.listed | bit_);
    if (items_.empty() || items_.back()->id < inst.id) {
      items_.push_back(&inst);
      return;
    }
    auto at = std::lower_bound(items_.begin(), items_.end(), inst.id,
                               [](const Instance* a, std::int64_t id) { return a->id < id; });
    const auto pos = static_cast<size_t>(at - items_.begin());
    items_.insert(at, &inst);
    if (visiting_ && pos < cursor_) ++cursor_;
  }
  // Keeps the live entries for which keep(inst) holds, in order.
  template <class Keep>
  void sweep(Keep keep) {
    size_t out = 0;
    for (Instance* i : items_) {
      if (i->alive && keep(*i)) {
        items_[out++] = i;
      } else {
        i->listed = static_cast<std::uint8_t>(i->listed & ~bit_);
      }
    }
    items_.resize(out);
  }
  // Forgets every entry (the instances' bits too, when they are still to be read).
  void clear(bool unmark) {
    if (unmark)
      for (Instance* i : items_) i->listed = static_cast<std::uint8_t>(i->listed & ~bit_);
    items_.clear();
  }
  size_t size() const { return items_.size(); }
  const std::vector<Instance*>& items() const { return items_; }

  // A visit in order; entries added meanwhile come in their turn. One visit at a time.
  class Visit {
   public:
    explicit Visit(PhaseList& l) : l_(l) {
      l_.visiting_ = true;
      l_.cursor_ = 0;
    }
    ~Visit() { l_.visiting_ = false; }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    Instance* next() { return l_.cursor_ < l_.items_.size() ? l_.items_[l_.cursor_++] : nullptr; }

   private:
    PhaseList& l_;
  };
  bool visiting() const { return visiting_; }

 private:
  std::vector<Instance*> items_;
  size_t cursor_ = 0;
  bool visiting_ = false;
  std::uint8_t bit_;
};

// The lists of one runtime.
struct PhaseLists {
  static constexpr std::uint8_t kStep = 1, kPointer = 2, kDraw = 4;
  PhaseList step{kStep}, pointer{kPointer}, draw{kDraw};
  // The instances with a running timer, in creation order, and those told of a start since the
  // timer phase last took them in (Timers::tell; any order, each once).
  std::vector<Instance*> timed, timer_starts, merged;
  bool visiting() const { return step.visiting() || pointer.visiting() || draw.visiting(); }
};

}  // namespace rt
