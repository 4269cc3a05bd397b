/*
 * Plays a dice innings one ball per timer tick, with the score in the shared counters and the pace
 * in the instance's two timers. simulate_ball picks the side's counters and odds, throw_dice
 * decides the ball and runs_of turns it into runs.
 */
#include "state/dice.h"

#include "core/counters.h"

namespace game {

BallOutcome throw_dice(rt::Runtime& rt, const DiceRow& row) {
  // A later die is thrown only when the earlier ones miss, so with dice of 3 and 4 a two comes up
  // in 2/3 * 1/4 = 1/6 of balls.
  if (rt.dice(row.one)) return BallOutcome::One;
  if (rt.dice(row.two)) return BallOutcome::Two;
  if (rt.dice(row.three)) return BallOutcome::Three;
  if (rt.dice(row.four)) return BallOutcome::Four;
  if (rt.dice(row.six)) return BallOutcome::Six;
  if (rt.dice(row.wicket)) return BallOutcome::Wicket;
  return BallOutcome::Dot;
}

int runs_of(BallOutcome outcome) {
  switch (outcome) {
    case BallOutcome::One: return 1;
    case BallOutcome::Two: return 2;
    case BallOutcome::Three: return 3;
    case BallOutcome::Four: return 4;
    case BallOutcome::Six: return 6;
    case BallOutcome::Dot:
    case BallOutcome::Wicket: return 0;
  }
  return 0;
}

void simulate_ball(rt::Runtime& rt, rt::Instance& self, DiceSide side, int timer) {
  Counters& c = counters(rt);
  // The partner's balls go to the user's side's counters.
  const bool computer = side == DiceSide::Computer;
  double& runs = computer ? c.opsc_score : c.bansc_score;
  double& wickets = computer ? c.opwk_score : c.banwk_score;
  double& balls = computer ? c.opdel_score : c.bandel_score;
  const DiceInnings& innings = dice_innings(side);
  const std::size_t k = timer == 0 ? 0 : 1;

  balls += 1;
  if ((k == 0 && wickets < 6) || (k == 1 && wickets < 10)) self.timers[k] = innings.interval;
  const BallOutcome outcome = throw_dice(rt, k == 0 ? innings.early : innings.late);
  if (outcome == BallOutcome::Wicket)
    wickets += 1;
  else
    runs += runs_of(outcome);
  if (k == 0 && wickets > 5) {
    // From the next ball on the odds of a tail-end batting side apply.
    self.timers[1] = innings.interval;
    // The sixth wicket falls after timer 0 was re-armed above at five down; left set, it would
    // tick alongside timer 1.
    self.timers[0] = 0;
  } else if (k == 1 && wickets == 10) {
    self.timers[1] = 0;
    self.timers[0] = 0;
  }
}

}  // namespace game
