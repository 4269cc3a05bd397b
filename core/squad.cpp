// The squad plates and the user's batting card: the plates' two contact shapes and the striker's
// rating and hand, read from the plate in his card row.
#include "core/squad.h"

#include "core/counters.h"
#include "core/handles.h"
#include "core/places.h"
#include "core/team_tables.h"

namespace game {
namespace {

// Only the contact mask changes; the plate's picture stays as it is.
void set_plate_shape(rt::Runtime& rt, rt::SpriteId shape) {
  for (rt::TypeId plate : handles(rt).plate) rt.for_each(plate, [shape](rt::Instance& p) { p.mask = shape; });
}

}  // namespace

// The range check comes first because player_rating indexes its table with squad_slot - 1
// unchecked. With no team on the slot both counters keep their values; with several, the last in
// kStrikerProfileOrder overwrites the others.
void set_striker_profile(rt::Runtime& rt, int squad_slot) {
  if (squad_slot < 1 || squad_slot > kSquadSize) return;
  const Handles& id = handles(rt);
  Counters& c = counters(rt);
  for (int team : kStrikerProfileOrder) {
    if (!rt.instance_at(id.logo[static_cast<std::size_t>(team)], kUsSlot.x, kUsSlot.y)) continue;
    const PlayerRating p = player_rating(team, squad_slot);
    c.plrbat_score = p.rating;
    c.plrstl_score = p.hand;
  }
}

void set_striker_profile_from_card_row(rt::Runtime& rt, int row) {
  if (row < 1 || row > kCardRows) return;
  const Handles& id = handles(rt);
  // Row 1 lies at 195 and row 3 at 195 + 25 * 2 = 245.
  const double y = kCardTop + kRowStep * (row - 1);
  for (int n = 1; n <= kSquadSize; ++n) {
    for (rt::Instance* p : rt.all(id.plate[static_cast<std::size_t>(n - 1)])) {
      // The comparison is exact, so a plate must stand precisely on the card's column and row; one
      // moved by a fraction is not found.
      if (p->alive && p->x == kCardPlateColumn && p->y == y) {
        set_striker_profile(rt, n);
        return;
      }
    }
  }
}

// Rows are probed from the top, so the uppermost marker wins if there are several; row 2 is looked
// up at (1300, 220).
std::optional<int> find_striker_row(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  for (int k = 1; k <= kCardRows; ++k) {
    if (rt.instance_at(id.strike, kStrikeColumn, kCardTop + kRowStep * (k - 1)) != nullptr) return k;
  }
  return std::nullopt;
}

void lock_squad_plates(rt::Runtime& rt) { set_plate_shape(rt, handles(rt).plate_locked); }
void unlock_squad_plates(rt::Runtime& rt) { set_plate_shape(rt, handles(rt).plate_unlocked); }

}  // namespace game
