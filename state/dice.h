// The dice innings: each ball is a chain of dice thrown in a fixed order (one, two, three, four,
// six, wicket); the first that hits decides the ball, and if none hits it is a dot.
#pragma once

#include <array>

#include "platform/runtime.h"

namespace game {

// Each number n is a die of 1 in n.
struct DiceRow { int one, two, three, four, six, wicket; };

struct DiceInnings {
  DiceRow early;   // 0 to 5 wickets down (timer 0)
  DiceRow late;    // 6 to 9 wickets down (timer 1)
  int interval;    // frames between balls
};

enum class DiceSide { Computer, UserSide, Partner };

inline constexpr std::array<DiceInnings, 3> kDiceInnings{{
    {{3, 4, 20, 13, 22, 22}, {3, 4, 20, 18, 30, 12}, 2},   // the computer's side
    {{3, 4, 20, 15, 25, 18}, {3, 4, 20, 20, 40, 10}, 2},   // the user's side
    {{3, 4, 20, 15, 25, 18}, {3, 4, 20, 20, 40, 10}, 50},  // the user's partner
}};

constexpr const DiceInnings& dice_innings(DiceSide side) {
  return kDiceInnings[static_cast<std::size_t>(side)];
}

enum class BallOutcome { Dot, One, Two, Three, Four, Six, Wicket };

// Throws the chain of one ball.
BallOutcome throw_dice(rt::Runtime& rt, const DiceRow& row);
// Runs the ball's outcome; 0 for a dot or a wicket.
int runs_of(BallOutcome outcome);

// One tick of a dice timer (0: early odds, 1: late odds) of the simulating instance: counts the
// ball, re-arms the timer, throws the dice and switches or stops the timers by the wickets.
void simulate_ball(rt::Runtime& rt, rt::Instance& self, DiceSide side, int timer);

}  // namespace game
