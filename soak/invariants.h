// What must hold after every frame of any game, however it is played: the counts of an innings
// within cricket's, the counters within their ranges, no ball in play for longer than any delivery
// lasts, and the scene not filling up with instances.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testing/headless_game.h"

namespace game::soak {

struct Broken {
  std::string kind;  // the same kind is one finding however many frames it holds
  std::string what;
};

class Invariants {
 public:
  // No delivery lasts this long: the longest, a lofted hit chased down and thrown back, takes
  // a few hundred frames.
  static constexpr int kLongestBall = 3000;
  static constexpr std::size_t kMostInstances = 1000;

  explicit Invariants(testing::GameUnderTest& g);
  // Checks the game as it stands after a frame and adds what is broken.
  void check(std::vector<Broken>& out);
  // The game jumped (a load of an earlier save): what is followed from frame to frame starts again.
  void forget();

  int longest_ball() const { return longest_ball_; }
  std::size_t most_instances() const { return most_instances_; }

 private:
  void check_counts(std::vector<Broken>& out);
  void check_ball(std::vector<Broken>& out);

  testing::GameUnderTest& g_;
  rt::TypeId ball_, object82_, all_variables_, match_on_;
  std::int64_t ball_id_ = 0;
  int ball_age_ = 0, longest_ball_ = 0;
  std::size_t most_instances_ = 0;
  // The innings' overs: the setting as the match under way began (it may not change until the match
  // is over); between matches the largest setting seen, as the last match's figures still stand.
  // 20 at least in the single-batsman game.
  double match_overs_ = 0;
  bool match_under_way_ = false;
  std::int64_t scene_id_ = -1;  // the start-up object's id: a new one means the game started again
};

}  // namespace game::soak
