// A scripted player for whole matches in the headless runtime: he presses the action button when it
// waits, bowls each delivery, taps a random sector as the ball comes up the pitch (sometimes lofted,
// sometimes leaving it), and runs at once or later for more. Tests and the benchmark use him.
#pragma once

#include <cstdint>
#include <random>

#include "core/handles.h"
#include "core/places.h"
#include "testing/headless_game.h"

namespace game::testing {

struct MatchReport {
  int deliveries = 0;
  int runs_called = 0;
  int longest_delivery = 0;  // frames from one bowl request to the next
  double wides = 0;          // runs the side gained that no batsman scored
  int frames = 0;
  bool ended = false;        // the action button says the match is over
  bool stuck = false;        // a delivery went on for longer than any can
};

// The middle of each tap sector, as directions from the batsman, in the tap pad's order of shots.
inline constexpr double kSectorMiddles[] = {150, 190, 230, 270, 310, 350, 30};

// The scoreboard action button, whatever its state, or none.
rt::Instance* match_action_button(GameUnderTest& g);
// Off the field in a match: presses the action button when it waits, goes back to the field when
// stray keys left the menus up in the middle of the innings, or else lets a frame pass.
void carry_on_off_the_field(GameUnderTest& g);
// Presses the next-delivery button (it covers the field view).
void press_next_delivery(GameUnderTest& g);
// Taps the field 100 px from the batsman in a direction (degrees, counter-clockwise, y down).
void tap_toward(GameUnderTest& g, const rt::Instance& batsman, double direction);

class ScriptedBatsman {
 public:
  ScriptedBatsman(GameUnderTest& g, std::uint64_t seed);
  // Plays until the match is over or the frame limit passes.
  MatchReport play_match(int frame_limit);

  static constexpr int kLongestPossibleDelivery = 3000;

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  void track_runs();
  void on_field();

  GameUnderTest& g_;
  std::mt19937_64 rng_;
  MatchReport report_;
  const Handles& h_;  // the game's handles
  double last_score_ = 0, last_user_ = 0;
  int since_request_ = 0;
  bool tapped_ = false, leave_ = false, run_now_ = false;
  int ran_ = 0;
  int sector_ = 0;
};

// From the main menu to the scoreboard of a team match of the given overs, through the buttons.
// The toss is pressed at a moment the seed picks; a choice to bat or bowl is taken by the seed too.
// Returns false when a button was not where it should be or a press on it changed nothing.
bool start_team_match(GameUnderTest& g, int overs, std::uint64_t seed);

}  // namespace game::testing
