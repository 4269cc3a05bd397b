// The squad's name plates: the name refresh after a match start, the pick markers and the swap of
// two plates, and the sweepers that take the eleven onto the batting card and back.
#include <optional>

#include "core/handles.h"
#include "core/squad.h"
#include "core/team_tables.h"
#include "teams/layout.h"
#include "teams/parts.h"

namespace game {
namespace {

namespace L = teams_layout;
constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The team whose name image a header shows, if any.
std::optional<int> team_named_by(const Handles& id, const rt::Instance* header) {
  if (!header) return std::nullopt;
  for (int team = 0; team < kTeamCount; ++team)
    if (header->sprite == id.name_image[at(team)]) return team;
  return std::nullopt;
}

// A plate leaves its row for the row of the other pick: it locks itself first, so that it does
// not touch the marker of its new row, and the picks are cleared a moment later.
void swap_into_row_of(rt::Instance& plate, const rt::Instance& other_pick, rt::SpriteId locked) {
  plate.mask = locked;
  plate.jump_to(other_pick.x - L::kPickOffset, other_pick.y);
  plate.timers[0] = L::kSwapFrames;
}

}  // namespace

namespace teams_parts {

void show_player_names(rt::Runtime& rt, rt::Instance& plate) {
  const Handles& id = handles(rt);
  if (!rt.one(id.name_refresh)) return;
  int n = 0;
  while (id.plate[at(n)] != plate.type) ++n;
  const int slot = n + 1;
  const double user_column = slot <= kElevenSize ? kElevenColumn : kReserveColumn;
  if (plate.x == user_column) {
    if (auto team = team_named_by(id, rt.first(id.teambat)))
      plate.show(id.plate_image[at(*team)][at(n)], 0, 1);
  } else if (slot <= kElevenSize && plate.x == kComputerColumn) {
    if (auto team = team_named_by(id, rt.first(id.teambowl)))
      plate.show(id.plate_image[at(*team)][at(n)], 0, 1);
  }
}



void attach_squad_handlers(rt::Runtime& rt) {
  const Handles& id = handles(rt);

  // A tap on an idle marker: the first pick, or the second one, which starts the swap. While a
  // swap is under way (both picks stand) a tap does nothing.
  rt.on_pressed(id.sel_plr, [&id](rt::Runtime& r, rt::Instance& self) {
    if (r.one(id.sel_plryel) && r.none(id.sel_plrred)) r.change_type(self, id.sel_plrred, true);
    if (r.none(id.sel_plrred)) r.change_type(self, id.sel_plryel);
  });
  rt.on_create(id.sel_plrred, [](rt::Runtime& r, rt::Instance&) { unlock_squad_plates(r); });

  for (rt::TypeId plate : id.plate) {
    rt.on_step(plate, [](rt::Runtime& r, rt::Instance& self) { show_player_names(r, self); });
    // After a swap: all plates lock again and the picks become idle markers.
    rt.on_timer(plate, 0, [&id](rt::Runtime& r, rt::Instance&) {
      lock_squad_plates(r);
      r.change_all(id.sel_plrred, id.sel_plr);
      r.change_all(id.sel_plryel, id.sel_plr);
    });
    // A plate under one pick takes the row of the other. A pick standing alone (the plates were
    // made touchable while a first pick waited) gives no row to go to: the plate stays.
    rt.on_contact(plate, id.sel_plryel, [&id](rt::Runtime& r, rt::Instance& self, rt::Instance&) {
      if (rt::Instance* second = r.first(id.sel_plrred)) swap_into_row_of(self, *second, id.plate_locked);
    });
    rt.on_contact(plate, id.sel_plrred, [&id](rt::Runtime& r, rt::Instance& self, rt::Instance&) {
      if (rt::Instance* first = r.first(id.sel_plryel)) swap_into_row_of(self, *first, id.plate_locked);
    });
    // The eleven go onto the batting card, row for row, and come back at the end of the match.
    rt.on_contact(plate, id.eleven, [](rt::Runtime&, rt::Instance& self, rt::Instance&) {
      self.jump_to(self.x - L::kSweepDx, self.y - L::kSweepDy);
    });
    rt.on_contact(plate, id.elevenback, [](rt::Runtime&, rt::Instance& self, rt::Instance&) {
      self.jump_to(self.x + L::kSweepDx, self.y + L::kSweepDy);
    });
  }

  // The names refresh for a few frames from each match start.
  rt.on_create(id.name_refresh, [](rt::Runtime&, rt::Instance& self) { self.timers[0] = L::kNameRefreshFrames; });
  rt.on_timer(id.name_refresh, 0, [](rt::Runtime& r, rt::Instance& self) { r.destroy(self); });
}

}  // namespace teams_parts
}  // namespace game
