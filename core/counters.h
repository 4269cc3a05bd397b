// The game's global counters. Every number the game keeps lives here, under its own name, so that
// the whole state can be saved and a restart can start from the same values.
#pragma once

#include <array>

#include "platform/runtime.h"

namespace game {

struct CounterRange;

struct Counters final : rt::GlobalState {
  // field_counters: the innings being played on the field
  double score_health = 0, wicket_health = 0, over_health = 0;
  double ball_score = 0, del_health = 0, run_score = 0;
  // team_innings_totals: the user's side on the scorecard
  double bansc_score = 0, banwk_score = 0, banov_score = 0, bandel_score = 0;
  // opponent_innings_totals: the computer's side
  double opsc_score = 0, opwk_score = 0, opov_score = 0, opdel_score = 0;
  // batting_card_runs / batting_card_balls: row k (1..11) is element k-1
  std::array<double, 11> batting_card_runs{};
  std::array<double, 11> batting_card_balls{};
  // user_batting_figures
  double usc_score = 0, udel_score = 0;
  // match_settings
  double ovsel_score = 10, pos_score = 2, toss_score = 1;
  // tournament_state
  double matchno_score = 1, banpo_score = 0, random_score = 0;
  // striker_profile
  double plrbat_score = 0, plrstl_score = 0;
  // shot_controls
  double bat_health = 20, angle_score = 0, dirshot_score = 0;
  // delivery_controls
  double bspeed_score = 0, spin_score = 350;
  // debug read-out
  double uyt_score = 0;

  void to_json(nlohmann::json& out) const override;
  // A counter that is missing, not a number or outside the range a game can give it does not fit.
  std::string misfit(const nlohmann::json& in) const override;
  bool from_json(const nlohmann::json& in) override;
  void reset() override { *this = Counters{}; }

  // Calls f(name, value&) for every counter, the card rows as pl1_score .. and plb1_score ...
  // (counters_visit.h), and with the counter's range as well.
  template <class F> void visit(F&& f);
  template <class F> void visit_ranged(F&& f);
};

// The counters of a runtime that runs this game.
Counters& counters(rt::Runtime& rt);

}  // namespace game
