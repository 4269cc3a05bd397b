// The innings between the field and the scorecard, and who bats on the field.
#include "core/innings.h"

#include "core/counters.h"
#include "core/handles.h"

namespace game {

bool user_bats_on_field(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  return !rt.none(id.menu_play) || (!rt.none(id.menu_teamautoplay) && !rt.none(id.user_on_strike));
}

void save_team_innings(rt::Runtime& rt) {
  Counters& c = counters(rt);
  c.banov_score = c.over_health;
  c.bansc_score = c.score_health;
  c.bandel_score = c.del_health;
  c.banwk_score = c.wicket_health;
}

void stop_single_batsman(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  rt.destroy_all(id.partner_on_strike);
  rt.destroy_all(id.user_on_strike);
  rt.destroy_all(id.user_batsman_in);
}

}  // namespace game
