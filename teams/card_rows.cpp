// The rows of the user's batting card: a plain row turns into the striker's or the non-striker's
// row when a strike marker reaches it, and the striker's row gives the striker the rating and hand
// of the player whose plate lies in it.
#include "core/counters.h"
#include "core/handles.h"
#include "core/squad.h"
#include "core/team_tables.h"
#include "teams/layout.h"
#include "teams/parts.h"

namespace game {
namespace {

namespace L = teams_layout;

bool touches_any(rt::Runtime& rt, const rt::Instance& self, rt::TypeId type) {
  bool touching = false;
  rt.for_each(type, [&](rt::Instance& other) { touching = touching || rt.overlaps(self, other); });
  return touching;
}

}  // namespace

namespace teams_parts {

void attach_card_handlers(rt::Runtime& rt) {
  const Handles& id = handles(rt);

  // A plain row reached by the strike marker becomes the striker's row, unless one stands already.
  rt.on_contact(id.scrplr, id.strike, [&id](rt::Runtime& r, rt::Instance& self, rt::Instance&) {
    if (r.none(id.sel_str)) r.change_type(self, id.sel_str, true);
  });
  // The non-striker marker marks the row it reaches once, then goes.
  rt.on_contact(id.scrplr, id.non_strike, [&id](rt::Runtime& r, rt::Instance& self, rt::Instance&) {
    r.change_type(self, id.sel_strno);
    r.destroy_all(id.non_strike);
  });
  // The strike handed to the non-striker: his row becomes the striker's row.
  rt.on_contact(id.sel_strno, id.strike, [&id](rt::Runtime& r, rt::Instance& self, rt::Instance&) {
    r.change_type(self, id.sel_str, true);
  });

  rt.on_create(id.sel_str, [](rt::Runtime&, rt::Instance& self) { self.timers[0] = L::kStrikerRowFrames; });
  // A striker's row that has lost the strike becomes the non-striker's row. The row beside the
  // strike marker keeps the strike even when both rows of a hand-over look in the same frame, so
  // the hand-over always ends with the marker's row as the striker's.
  rt.on_timer(id.sel_str, 0, [&id](rt::Runtime& r, rt::Instance& self) {
    self.timers[0] = L::kStrikerRowFrames;
    if (r.none(id.sel_strno) && !touches_any(r, self, id.strike)) r.change_type(self, id.sel_strno);
  });

  // The striker's rating and hand follow the plate in his row, every frame of the overlap.
  for (int n = 1; n <= kSquadSize; ++n)
    rt.on_contact(id.sel_str, id.plate[static_cast<std::size_t>(n - 1)],
                  [n](rt::Runtime& r, rt::Instance&, rt::Instance&) { set_striker_profile(r, n); });
}

}  // namespace teams_parts
}  // namespace game
