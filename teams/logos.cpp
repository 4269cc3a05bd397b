// Team logos on the slots, the labels under them and the pickers that step them along the ring.
#include <algorithm>
#include <vector>

#include "state/routines.h"
#include "teams/layout.h"
#include "teams/parts.h"
#include "teams/tables.h"
#include "teams/teams_ids.h"

namespace game {
namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }
constexpr auto kKitOrder = team_indices(kKitTestOrder);

bool team_on_slot(rt::Runtime& rt, const TeamsIds& id, int team, SlotPoint slot) {
  return rt.instance_at(id.logo[at(team)], slot.x, slot.y) != nullptr;
}

// The ring neighbour of a team (or of the no-team logo) in the picker's direction.
int ring_neighbour(int team, bool forward) {
  if (team == kNoTeamLogo) return team_index(forward ? kNoTeamNext : kNoTeamPrevious);
  const auto pos = std::find(kTeamCycle.begin(), kTeamCycle.end(), team) - kTeamCycle.begin();
  const auto n = static_cast<std::ptrdiff_t>(kTeamCycle.size());
  return kTeamCycle[at(static_cast<int>((pos + (forward ? 1 : n - 1)) % n))];
}

void label_slot(rt::Runtime& rt, rt::TypeId label, rt::SpriteId image) {
  rt.for_each(label, [image](rt::Instance& l) { l.show(image, 0, 1); });
}

}  // namespace

std::vector<int> teams_on_slot(rt::Runtime& rt, SlotPoint slot) {
  const TeamsIds& id = teams_ids(rt);
  std::vector<int> found;
  for (int team : kKitOrder)
    if (team_on_slot(rt, id, team, slot)) found.push_back(team);
  return found;
}

std::optional<int> find_slot_team(rt::Runtime& rt, SlotPoint slot) {
  const TeamsIds& id = teams_ids(rt);
  std::optional<int> last;
  for (int team : kKitOrder)
    if (team_on_slot(rt, id, team, slot)) last = team;
  return last;
}

void clear_slot(rt::Runtime& rt, SlotPoint slot) {
  const TeamsIds& id = teams_ids(rt);
  auto clear = [&](rt::TypeId logo) {
    while (rt::Instance* on_slot = rt.instance_at(logo, slot.x, slot.y)) rt.destroy(*on_slot);
  };
  for (rt::TypeId logo : id.logo) clear(logo);
  clear(id.lg);
}

void put_default_sides(rt::Runtime& rt) {
  const TeamsIds& id = teams_ids(rt);
  clear_slot(rt, kUsSlot);
  clear_slot(rt, kComSlot);
  rt.create(id.logo_of(team_index(kDefaultUserSide)), kUsSlot.x, kUsSlot.y);
  rt.create(id.logo_of(team_index(kDefaultComputerSide)), kComSlot.x, kComSlot.y);
}

void show_team_name(rt::Runtime& rt, SlotPoint slot, rt::TypeId label, TeamImage column) {
  const std::optional<int> team = find_slot_team(rt, slot);
  if (!team) return;
  const TeamsIds& id = teams_ids(rt);
  label_slot(rt, label, column == TeamImage::Name ? id.name_image[at(*team)] : id.short_image[at(*team)]);
}

namespace teams_parts {

void step_slot_team(rt::Runtime& rt, SlotPoint slot, bool forward) {
  const TeamsIds& id = teams_ids(rt);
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
  const TeamsIds& id = teams_ids(rt);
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
  struct Picker { rt::TypeId type; SlotPoint slot; bool forward; bool match_side; };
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
