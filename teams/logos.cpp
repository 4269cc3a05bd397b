// Team logos on the slots, the labels under them and the pickers that step them along the ring.
#include <algorithm>
#include <vector>

#include "core/handles.h"
#include "core/match_set_up.h"
#include "core/slots.h"
#include "core/team_tables.h"
#include "teams/layout.h"
#include "teams/parts.h"

namespace game {
namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The ring neighbour of a team (or of the no-team logo) in the picker's direction.
int ring_neighbour(int team, bool forward) {
  if (team == kNoTeamLogo) return team_index(forward ? kNoTeamNext : kNoTeamPrevious);
  const auto pos = std::find(kTeamCycle.begin(), kTeamCycle.end(), team) - kTeamCycle.begin();
  const auto n = static_cast<std::ptrdiff_t>(kTeamCycle.size());
  return kTeamCycle[at(static_cast<int>((pos + (forward ? 1 : n - 1)) % n))];
}

}  // namespace

namespace teams_parts {

void step_slot_team(rt::Runtime& rt, Point slot, bool forward) {
  const Handles& id = handles(rt);
  // The logos on the slot when the press begins, each to be stepped once.
  std::vector<rt::Instance*> pending;
  auto collect = [&](rt::TypeId logo) {
    rt.for_each(logo, [&](rt::Instance& inst) {
      auto r = rt.mask_rect(inst);
      if (r ? r->contains(slot.x, slot.y) : (inst.x == slot.x && inst.y == slot.y))
        pending.push_back(&inst);
    });
  };
  for (rt::TypeId logo : id.logo) collect(logo);
  collect(id.lg);
  if (pending.empty()) return;

  std::vector<std::int64_t> stepped;
  auto was_stepped = [&](const rt::Instance& inst) {
    return std::find(stepped.begin(), stepped.end(), inst.id) != stepped.end();
  };
  for (int team : forward ? kForwardStepOrder : kBackwardStepOrder) {
    const rt::TypeId from = id.logo_of(team);
    const bool on_slot = std::any_of(pending.begin(), pending.end(), [&](rt::Instance* inst) {
      return inst->alive && inst->type == from && !was_stepped(*inst);
    });
    if (!on_slot) continue;
    // Pass over the neighbour when its logo stands anywhere; the one after it is not tested.
    int target = ring_neighbour(team, forward);
    if (!rt.none(id.logo_of(target))) target = ring_neighbour(target, forward);
    // All logos of one team change together, wherever they stand.
    const rt::TypeId to = id.logo_of(target);
    rt.for_each(from, [&](rt::Instance& logo) {
      rt.change_type(logo, to);
      stepped.push_back(logo.id);
    });
  }
}

void attach_logo_handlers(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  namespace L = teams_layout;
  // Every frame a logo on the user's or the computer's slot names its team under that slot.
  for (std::size_t i = 0; i < id.logo.size(); ++i) {
    const rt::SpriteId name = id.name_image[i];
    const rt::TypeId us_tn = id.us_tn, com_tn = id.com_tn;
    rt.on_step(id.logo[i], [name, us_tn, com_tn](rt::Runtime& r, rt::Instance& self) {
      if (self.x == L::kUsLabelX) label_slot(r, us_tn, name);
      if (self.x == L::kComLabelX) label_slot(r, com_tn, name);
    });
  }
  // The match sides' pickers take no presses while a match is under way: its sides are fixed from
  // its start. The world-cup pickers only choose the team that the stage press puts on the slots.
  struct Picker { rt::TypeId type; Point slot; bool forward; bool match_side; };
  const Picker pickers[] = {
      {id.us_ser, kUsSlot, true, true},   {id.us_sel, kUsSlot, false, true},
      {id.com_ser, kComSlot, true, true}, {id.com_sel, kComSlot, false, true},
      {id.wc_ser, kWcSlot, true, false},  {id.wc_sel, kWcSlot, false, false},
  };
  for (const Picker& p : pickers)
    rt.on_pressed(p.type, [p](rt::Runtime& r, rt::Instance&) {
      if (p.match_side && match_under_way(r)) return;
      step_slot_team(r, p.slot, p.forward);
    });
}

}  // namespace teams_parts
}  // namespace game
