// The counters' table: every counter by its own name, with the range of values a game can give it,
// in one place, so that saving, loading, the soak and the tests walk the same list.
#pragma once

#include <span>
#include <string>

#include "core/counters.h"
#include "platform/save_limits.h"

namespace game {

// The values a counter can hold: from lo to hi, whole numbers only unless told otherwise, and when
// `only` is not empty, one of those values.
struct CounterRange {
  double lo = 0, hi = 0;
  bool whole = true;
  std::span<const double> only{};

  bool holds(double v) const;
};

namespace counter_ranges {

inline constexpr double kMaxOvers = 50;      // the longest innings a match is set to
inline constexpr double kWickets = 10;
inline constexpr double kBallsOfOver = 6;
// Legal balls of the longest innings, and the one in play: a ball is counted to the striker as it
// pitches and taken back when it turns out a wide.
inline constexpr double kMaxBallsFaced = kMaxOvers * kBallsOfOver + 1;
// Runs of an innings: 300 legal balls at a six each are 1,800; wides add a run without a ball.
inline constexpr double kMaxRuns = 10'000;
// Runs run on one ball: a run takes the runner 40 frames, and no delivery lasts 4,000.
inline constexpr double kMaxRunsRun = 100;
// Matches in one game: the world cup plays ten; a match takes minutes, so this is weeks of play.
inline constexpr double kMaxMatches = 10'000;
inline constexpr double kOverChoices[] = {5, 10, 20, 50};

inline constexpr CounterRange kRuns{0, kMaxRuns};
inline constexpr CounterRange kWicketsRange{0, kWickets};
inline constexpr CounterRange kOvers{0, kMaxOvers};
inline constexpr CounterRange kBalls{0, kBallsOfOver};
inline constexpr CounterRange kBallsFaced{0, kMaxBallsFaced};

}  // namespace counter_ranges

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

// One line of the table: a single counter, or a family of card rows (pl1_score .. pl11_score).
struct CounterEntry {
  const char* name = nullptr;  // empty for a card family
  double Counters::*value = nullptr;
  std::array<double, 11> Counters::*rows = nullptr;
  bool balls = false;  // the family's names: plb.. when true, pl.. otherwise
  CounterRange range;
};

namespace R = counter_ranges;
inline constexpr CounterEntry kCounterTable[] = {
    {"score_health", &Counters::score_health, nullptr, false, R::kRuns},
    {"wicket_health", &Counters::wicket_health, nullptr, false, R::kWicketsRange},
    {"over_health", &Counters::over_health, nullptr, false, R::kOvers},
    {"ball_score", &Counters::ball_score, nullptr, false, R::kBalls},
    {"del_health", &Counters::del_health, nullptr, false, R::kBalls},
    {"run_score", &Counters::run_score, nullptr, false, {0, R::kMaxRunsRun}},
    {"bansc_score", &Counters::bansc_score, nullptr, false, R::kRuns},
    {"banwk_score", &Counters::banwk_score, nullptr, false, R::kWicketsRange},
    {"banov_score", &Counters::banov_score, nullptr, false, R::kOvers},
    {"bandel_score", &Counters::bandel_score, nullptr, false, R::kBalls},
    {"opsc_score", &Counters::opsc_score, nullptr, false, R::kRuns},
    {"opwk_score", &Counters::opwk_score, nullptr, false, R::kWicketsRange},
    {"opov_score", &Counters::opov_score, nullptr, false, R::kOvers},
    {"opdel_score", &Counters::opdel_score, nullptr, false, R::kBalls},
    {nullptr, nullptr, &Counters::batting_card_runs, false, R::kRuns},
    {nullptr, nullptr, &Counters::batting_card_balls, true, R::kBallsFaced},
    {"usc_score", &Counters::usc_score, nullptr, false, R::kRuns},
    {"udel_score", &Counters::udel_score, nullptr, false, R::kBallsFaced},
    {"ovsel_score", &Counters::ovsel_score, nullptr, false, {5, 50, true, R::kOverChoices}},
    {"pos_score", &Counters::pos_score, nullptr, false, {0, 6}},
    {"toss_score", &Counters::toss_score, nullptr, false, {1, 4}},
    {"matchno_score", &Counters::matchno_score, nullptr, false, {1, R::kMaxMatches}},
    {"banpo_score", &Counters::banpo_score, nullptr, false, {0, 2 * R::kMaxMatches}},
    {"random_score", &Counters::random_score, nullptr, false, {0, 5}},
    // 0 until a striker's card row sets them: rating 1 to 10, hand 1 right or 2 left.
    {"plrbat_score", &Counters::plrbat_score, nullptr, false, {0, 10}},
    {"plrstl_score", &Counters::plrstl_score, nullptr, false, {0, 2}},
    // The swing climbs from 20 to 120 and back; the spread counts 0 to 40.
    {"bat_health", &Counters::bat_health, nullptr, false, {20, 120}},
    {"angle_score", &Counters::angle_score, nullptr, false, {0, 40}},
    {"dirshot_score", &Counters::dirshot_score, nullptr, false, {0, 360, false}},
    // The pace is the needle's place on its track, 35 to 155 (0 before the first ball).
    {"bspeed_score", &Counters::bspeed_score, nullptr, false, {0, 160, false}},
    // The spin slider moves between its posts, 100 pixels either side of 350.
    {"spin_score", &Counters::spin_score, nullptr, false, {250, 450}},
    // The y of the falling figure of the draw list.
    {"uyt_score", &Counters::uyt_score, nullptr, false,
     {-rt::save_limits::kSceneReach, rt::save_limits::kSceneReach, false}},
};
}  // namespace detail

inline bool CounterRange::holds(double v) const {
  if (!(v >= lo && v <= hi)) return false;  // NaN fails too
  if (whole && v != static_cast<double>(static_cast<long long>(v))) return false;
  if (only.empty()) return true;
  for (double o : only)
    if (v == o) return true;
  return false;
}

// Calls f(name, value&, range) for every counter, the card rows as pl1_score .. and plb1_score ...
template <class F> void Counters::visit_ranged(F&& f) {
  for (const detail::CounterEntry& e : detail::kCounterTable) {
    if (e.value != nullptr) {
      f(std::string(e.name), this->*e.value, e.range);
      continue;
    }
    auto& rows = this->*e.rows;
    for (std::size_t k = 0; k < rows.size(); ++k) f(detail::card_row_name(e.balls, k), rows[k], e.range);
  }
}

template <class F> void Counters::visit(F&& f) {
  visit_ranged([&f](const std::string& name, double& value, const CounterRange&) { f(name, value); });
}

}  // namespace game
