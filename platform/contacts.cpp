// The contact phase: for each type in registration order, each of its instances in creation order,
// each of its contact handlers in declaration order, each live instance of the other type whose mask
// overlaps, in creation order. Masks come from the contact index, which is kept current for every
// instance a handler could have reached; the pairs and their order are those of checking every
// instance against every other.
#include <algorithm>

#include "platform/contact_index.h"
#include "platform/runtime.h"

namespace rt {


void Runtime::after_contact_handler(Instance& self, Instance& other) {
  if (touched_all_ || sprites_.generation() != contact_sprites_) {
    contact_index_->invalidate_all(sprites_.generation());
    touched_all_ = false;
    contact_sprites_ = sprites_.generation();
  } else {
    contact_index_->refresh(*this, self);
    contact_index_->refresh(*this, other);
    for (Instance* i : touched_) contact_index_->refresh(*this, *i);
  }
  touched_.clear();
}

bool Runtime::run_contact(const ContactHandler& h, Instance& self, Instance& other) {
  h(*this, self, other);
  if (frame_cut()) return false;
  after_contact_handler(self, other);
  return true;
}

[[gnu::always_inline]] inline const std::vector<Instance*>& Runtime::contacts_of(const Instance& self, TypeId other_type,
                                                   const std::vector<Instance*>& members, const Rect& me,
                                                   std::int64_t after) {
  if (members.size() >= ContactIndex::kGridFrom)
    return contact_index_->query_grid(*this, other_type, members, me, &self, after, phase_new_id_);
  // A short list (most types here have one or two instances), read through in creation order.
  contact_found_.clear();
  for (Instance* o : members)
    if (o->id > after && contact_index_->accept(*this, *o, other_type, me, &self, phase_new_id_))
      contact_found_.push_back(o);
  return contact_found_;
}

void Runtime::phase_contacts() {
  // The instances of every type with contact handlers, by type registration order, then creation
  // order, as they stand when the phase begins.
  begin_phase();
  know_handlers();
  contact_buf_.clear();
  contact_runs_.clear();
  for (const TypeId t : contact_types_) {
    const auto& list = by_type_[static_cast<size_t>(t)];
    if (list.empty()) continue;
    contact_runs_.push_back({t, contact_buf_.size(), contact_buf_.size() + list.size()});
    contact_buf_.insert(contact_buf_.end(), list.begin(), list.end());
  }
  if (contact_buf_.empty()) return;
  const std::uint64_t type_changes_before = type_changes_;
  contact_index_->begin_phase(sprites_.generation());
  contact_sprites_ = sprites_.generation();
  tracking_touches_ = true;
  touched_.clear();
  touched_all_ = false;
  struct StopTracking {
    Runtime& rt;
    ~StopTracking() {
      rt.tracking_touches_ = false;
      rt.loop_type_ = kNoType;
      rt.touched_.clear();
    }
  } stop{*this};

  // Whether any handler of a type has another type with instances to look at.
  auto has_partners = [this](TypeId t) {
    for (const auto& [other, handler] : types_[static_cast<size_t>(t)].on_contact)
      if (!by_type_[static_cast<size_t>(other)].empty()) return true;
    return false;
  };
  for (const ContactRun& run : contact_runs_) {
    // While no instance has changed its type, a run is still all of one type: when that type has
    // nothing to touch, the run is passed over whole.
    const bool run_has_partners = has_partners(run.type);
    for (size_t i = run.begin; i < run.end; ++i) {
      Instance& self = *contact_buf_[i];
      if (!self.alive) continue;
      if (type_changes_ == type_changes_before ? !run_has_partners : !has_partners(self.type)) {
        if (type_changes_ == type_changes_before) break;
        continue;
      }
      if (!visit_contacts(self)) return;
    }
  }
}

bool Runtime::visit_contacts(Instance& self) {
  const TypeId type = self.type;
  const auto& handlers = types_[static_cast<size_t>(type)].on_contact;
  for (size_t h = 0; h < handlers.size() && self.alive && self.type == type; ++h) {
    const TypeId other_type = handlers[h].first;
    const auto& members = by_type_[static_cast<size_t>(other_type)];
    if (members.empty()) continue;
    // Its own mask as the phase knows it (the index works it out again after a handler ran).
    if (!contact_index_->mask_of(*this, self)) break;
    // The candidates are the other type's instances as this handler's turn begins. A type change
    // into or out of that type during the turn takes a copy of that list (change_type), and the
    // turn goes on through the copy.
    loop_type_ = other_type;
    loop_snapshot_taken_ = false;
    std::int64_t after = 0;
    if (!contact_broad_phase_) {
      other_buf_.assign(members.begin(), members.end());
      loop_snapshot_taken_ = true;
    }
    while (self.alive && self.type == type) {
      if (loop_snapshot_taken_) {
        if (!contacts_from_snapshot(self, type, other_type, handlers[h].second, after)) return false;
        break;
      }
      // The overlapping instances from here on. While the handlers change no mask (and destroy
      // nothing), the list stays true and is taken in turn; otherwise it is asked for again.
      const auto& found = contacts_of(self, other_type, members, self.contact_mask, after);
      size_t next = 0;
      bool changed = false;
      while (!changed && next < found.size()) {
        Instance& other = *found[next++];
        if (!other.alive) continue;
        after = other.id;
        const std::uint64_t masks_before = contact_index_->changes();
        if (!run_contact(handlers[h].second, self, other)) return false;
        changed = contact_index_->changes() != masks_before || loop_snapshot_taken_ || !self.alive ||
                  self.type != type;
      }
      if (!changed || !contact_index_->mask_of(*this, self)) break;
    }
    loop_type_ = kNoType;
  }
  return true;
}

bool Runtime::contacts_from_snapshot(Instance& self, TypeId type, TypeId other_type, const ContactHandler& h,
                                     std::int64_t after) {
  // The list as the turn began, checked one by one with the masks as they are at each check. Only
  // the first type change of a turn writes the copy, so it stays as it is while this runs.
  auto from = std::upper_bound(other_buf_.begin(), other_buf_.end(), after,
                               [](std::int64_t id, const Instance* a) { return id < a->id; });
  for (auto it = from; it != other_buf_.end(); ++it) {
    Instance* o = *it;
    if (!self.alive || self.type != type) break;
    if (o == &self || !o->alive || joins_later(*o) || o->type != other_type) continue;
    auto me = mask_rect(self);
    auto r = mask_rect(*o);
    if (!me || !r || !r->overlaps(*me)) continue;
    if (!run_contact(h, self, *o)) return false;
  }
  return true;
}

void Runtime::contact_type_change(TypeId from, TypeId to) {
  ++type_changes_;
  if (!tracking_touches_) return;
  contact_index_->invalidate(from);
  contact_index_->invalidate(to);
  if (loop_type_ == kNoType || loop_snapshot_taken_ || (from != loop_type_ && to != loop_type_)) return;
  other_buf_.assign(by_type_[static_cast<size_t>(loop_type_)].begin(),
                    by_type_[static_cast<size_t>(loop_type_)].end());
  loop_snapshot_taken_ = true;
}

}  // namespace rt
