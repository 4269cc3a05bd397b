// The balance measure: plays team matches with each of the four batting habits under fixed seeds,
// prints what each came to as the Markdown table the README keeps, and fails when a target of a
// balanced game is missed.
//   cricket_balance [deliveries per habit, default 1000] [seed, default 1]
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "testing/habit_batsman.h"

int main(int argc, char** argv) {
  using namespace game::testing;
  const int deliveries = argc > 1 ? std::atoi(argv[1]) : 1000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  if (deliveries <= 0) {
    std::fprintf(stderr, "usage: %s [deliveries per habit] [seed]\n", argv[0]);
    return 2;
  }
  std::array<HabitTally, 4> tallies;
  for (std::size_t i = 0; i < kHabits.size(); ++i) tallies[i] = measure_habit(kHabits[i], deliveries, seed);
  std::printf("%s", balance_table(tallies).c_str());
  const auto misses = balance_misses(tallies);
  for (const std::string& m : misses) std::fprintf(stderr, "out of balance: %s\n", m.c_str());
  return misses.empty() ? 0 : 1;
}
