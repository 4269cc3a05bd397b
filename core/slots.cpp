// The team slots: which team's logo stands on a slot, the labels that name it, and the logos put on
// and taken off.
#include "core/slots.h"

#include "core/handles.h"
#include "core/team_tables.h"

namespace game {
namespace {

// Team indices are cast without a check; those from kKitOrder are valid, as its codes all occur in
// kTeams, so -1 never gets here.
constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }
constexpr auto kKitOrder = team_indices(kKitTestOrder);

bool team_on_slot(rt::Runtime& rt, const Handles& id, int team, Point slot) {
  return rt.instance_at(id.logo[at(team)], slot.x, slot.y) != nullptr;
}

}  // namespace

void label_slot(rt::Runtime& rt, rt::TypeId label, rt::SpriteId image) {
  rt.for_each(label, [image](rt::Instance& l) { l.show(image, 0, 1); });
}

std::vector<int> teams_on_slot(rt::Runtime& rt, Point slot) {
  const Handles& id = handles(rt);
  std::vector<int> found;
  for (int team : kKitOrder)
    if (team_on_slot(rt, id, team, slot)) found.push_back(team);
  return found;
}

// There is no early exit, so a later match overwrites an earlier one: with ban and eng both on the
// slot the result is eng, which comes after ban in kKitOrder.
std::optional<int> find_slot_team(rt::Runtime& rt, Point slot) {
  const Handles& id = handles(rt);
  std::optional<int> last;
  for (int team : kKitOrder)
    if (team_on_slot(rt, id, team, slot)) last = team;
  return last;
}

void clear_slot(rt::Runtime& rt, Point slot) {
  const Handles& id = handles(rt);
  // One lookup yields a single instance, so the search repeats until none is left; duplicates of a
  // logo go too.
  auto clear = [&](rt::TypeId logo) {
    while (rt::Instance* on_slot = rt.instance_at(logo, slot.x, slot.y)) rt.destroy(*on_slot);
  };
  for (rt::TypeId logo : id.logo) clear(logo);
  clear(id.lg);
}

// Both slots are emptied before the new logos are created, because create only adds: an eng logo
// left on the user's slot would win over ban in find_slot_team.
void put_default_sides(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  clear_slot(rt, kUsSlot);
  clear_slot(rt, kComSlot);
  rt.create(id.logo_of(team_index(kDefaultUserSide)), kUsSlot.x, kUsSlot.y);
  rt.create(id.logo_of(team_index(kDefaultComputerSide)), kComSlot.x, kComSlot.y);
}

void show_team_name(rt::Runtime& rt, Point slot, rt::TypeId label, TeamImage column) {
  const std::optional<int> team = find_slot_team(rt, slot);
  if (!team) return;
  const Handles& id = handles(rt);
  label_slot(rt, label, column == TeamImage::Name ? id.name_image[at(*team)] : id.short_image[at(*team)]);
}

}  // namespace game
