// The balance measure, short: 100 deliveries of each batting habit, played in whole team matches
// under a fixed seed, keep every target of a balanced game (the full measure, 1,000 deliveries a
// habit, is `make balance`).
#include <array>
#include <gtest/gtest.h>
#include <string>

#include "testing/habit_batsman.h"

namespace game::testing {
namespace {

TEST(Balance, NoBattingHabitWins) {
  std::array<HabitTally, 4> tallies;
  for (std::size_t i = 0; i < kHabits.size(); ++i) {
    tallies[i] = measure_habit(kHabits[i], 100, 1);
    EXPECT_GE(tallies[i].deliveries, 100) << habit_name(kHabits[i]);
  }
  for (const std::string& miss : balance_misses(tallies)) ADD_FAILURE() << miss;
  // Playing shots scores more than leaving the ball, and lofting more than keeping it down, at a
  // price in wickets.
  const HabitTally &leave = tallies[0], &ground = tallies[1], &loft = tallies[3];
  EXPECT_GT(ground.runs_per_over(), leave.runs_per_over());
  EXPECT_GT(loft.runs_per_over(), ground.runs_per_over());
  EXPECT_GT(loft.wickets_per_over(), ground.wickets_per_over());
}

}  // namespace
}  // namespace game::testing
