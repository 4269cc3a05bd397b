// Counters::visit: every counter by its own name, in one place, so that saving, loading and tests
// walk the same list.
#pragma once

#include <string>

#include "state/counters.h"

namespace game {

namespace detail {
// "pl" + k + "_score" and "plb" + k + "_score" for the card rows k = 1..11.
inline const std::string& card_row_name(bool balls, std::size_t row) {
  static const auto names = [] {
    std::array<std::array<std::string, 11>, 2> n;
    for (std::size_t k = 0; k < 11; ++k) {
      n[0][k] = "pl" + std::to_string(k + 1) + "_score";
      n[1][k] = "plb" + std::to_string(k + 1) + "_score";
    }
    return n;
  }();
  return names[balls ? 1 : 0][row];
}
}  // namespace detail

template <class F> void Counters::visit(F&& f) {
  f("score_health", score_health);
  f("wicket_health", wicket_health);
  f("over_health", over_health);
  f("ball_score", ball_score);
  f("del_health", del_health);
  f("run_score", run_score);
  f("bansc_score", bansc_score);
  f("banwk_score", banwk_score);
  f("banov_score", banov_score);
  f("bandel_score", bandel_score);
  f("opsc_score", opsc_score);
  f("opwk_score", opwk_score);
  f("opov_score", opov_score);
  f("opdel_score", opdel_score);
  for (std::size_t k = 0; k < batting_card_runs.size(); ++k)
    f(detail::card_row_name(false, k), batting_card_runs[k]);
  for (std::size_t k = 0; k < batting_card_balls.size(); ++k)
    f(detail::card_row_name(true, k), batting_card_balls[k]);
  f("usc_score", usc_score);
  f("udel_score", udel_score);
  f("ovsel_score", ovsel_score);
  f("pos_score", pos_score);
  f("toss_score", toss_score);
  f("matchno_score", matchno_score);
  f("banpo_score", banpo_score);
  f("random_score", random_score);
  f("plrbat_score", plrbat_score);
  f("plrstl_score", plrstl_score);
  f("bat_health", bat_health);
  f("angle_score", angle_score);
  f("dirshot_score", dirshot_score);
  f("bspeed_score", bspeed_score);
  f("spin_score", spin_score);
  f("uyt_score", uyt_score);
}

}  // namespace game
