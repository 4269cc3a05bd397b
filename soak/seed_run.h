// One seed of the soak: random play and whole matches by the scripted batsman with stray input
// between, save and load round trips on the way, every invariant checked after every frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::soak {

struct Finding {
  std::string kind, what;
  std::int64_t frame = 0;   // the first frame (of the seed's run, from 1) in which it held
  std::int64_t frames = 0;  // in how many frames it held
};

struct SeedReport {
  std::uint64_t seed = 0;
  std::int64_t frames = 0;
  int matches_started = 0, matches_finished = 0, games = 0;
  int round_trips = 0;  // saves taken and loaded back
  int longest_ball = 0;
  std::size_t most_instances = 0;
  std::vector<Finding> findings;

  std::string to_text() const;
  static SeedReport from_text(const std::string& text);
};

// Runs the seed for the given number of frames. The run depends on the seed alone, so a shorter
// run of the same seed is the first part of a longer one: a finding at frame F shows again in a
// run of F frames.
SeedReport soak_seed(std::uint64_t seed, std::int64_t frames);

}  // namespace game::soak
