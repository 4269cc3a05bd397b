// A batsman with one habit, for measuring the game's balance: he leaves every ball, or plays along
// the ground without running, or along the ground and runs once, or lofts every ball. When he plays
// he taps a random sector, aiming to meet the ball at the top of his swing, and misses that moment
// as a person does: by a number of frames drawn from a normal spread around it.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/handles.h"
#include "testing/headless_game.h"

namespace game::testing {

enum class Habit { Leave, GroundNoRun, GroundRunOnce, Loft };
inline constexpr std::array<Habit, 4> kHabits{Habit::Leave, Habit::GroundNoRun, Habit::GroundRunOnce,
                                              Habit::Loft};
const char* habit_name(Habit h);

// What the deliveries of one habit came to.
struct HabitTally {
  int deliveries = 0;
  int wides = 0;
  int bat_runs = 0;  // runs off the bat
  int wickets = 0, catches = 0, run_outs = 0, bowled = 0;
  int fours = 0, sixes = 0;
  int hits = 0;
  int matches = 0;
  bool stuck = false;  // a delivery never ended

  int legal_balls() const { return deliveries - wides; }
  double overs() const { return legal_balls() / 6.0; }
  double runs_per_over() const { return overs() > 0 ? (bat_runs + wides) / overs() : 0; }
  double wickets_per_over() const { return overs() > 0 ? wickets / overs() : 0; }
  void add(const HabitTally& o);
};

// How a person misses the best moment of the tap: the error in frames is a normal draw with this
// spread (about 50 ms at 30 frames a second), rounded to whole frames; positive is early.
inline constexpr double kTimingSpread = 1.5;

class HabitBatsman {
 public:
  HabitBatsman(GameUnderTest& g, Habit habit, std::uint64_t seed, double timing_spread = kTimingSpread);
  // Plays on until the match is over, the tally holds the given deliveries or the frame limit
  // passes; returns true when the match ended.
  bool play_match(int deliveries_wanted, int frame_limit);
  const HabitTally& tally() const { return tally_; }

  static constexpr int kLongestPossibleDelivery = 3000;

 private:
  void start_delivery();
  void on_field();
  void close_delivery();
  bool wants_to_tap(const rt::Instance& ball);
  // Frames (counting the one a tap would be made in) until the ball first reaches the tapped
  // zone's reach, or -1 when it will not within a second.
  int frames_to_reach(const rt::Instance& ball);

  GameUnderTest& g_;
  Habit habit_;
  std::mt19937_64 rng_;
  std::normal_distribution<double> timing_;
  HabitTally tally_;
  const Handles& h_;  // the game's handles

  // The delivery under way.
  bool open_ = false, ball_seen_ = false, tapped_ = false, lofted_ = false, ran_ = false;
  bool hit_ = false, caught_ = false;
  int sector_ = 0, error_ = 0, run_delay_ = 0, frames_ = 0, frames_since_hit_ = 0;
  double last_ball_y_ = 0, between_the_stumps_ = 0;
  double score_before_ = 0, user_before_ = 0, wickets_before_ = 0;
};

// Plays 20-over team matches with one habit under a fixed seed until at least the given number of
// deliveries is in.
HabitTally measure_habit(Habit habit, int deliveries, std::uint64_t seed);

// The tallies as a Markdown table, one row per habit.
std::string balance_table(const std::array<HabitTally, 4>& tallies);

// What a balanced game asks of the habits, in kHabits' order: no habit above 15 runs an over,
// nothing off the bat for leaving every ball, a wicket at least every three overs for lofting every
// ball, and catches, run outs, bowled, fours and sixes each seen under some habit. Returns the
// targets missed, in words (none when the game is in balance).
std::vector<std::string> balance_misses(const std::array<HabitTally, 4>& tallies);

}  // namespace game::testing
