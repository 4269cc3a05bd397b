// Routines of the delivery that several of its files call by name (the ones other folders call are
// in the core: core/next_ball.h, core/squad.h).
#pragma once

#include <optional>

#include "platform/runtime.h"

namespace game {

void start_delivery(rt::Runtime& rt);
void count_striker_ball(rt::Runtime& rt, int n);
void hit_ball(rt::Runtime& rt, rt::Instance& ball, double base);
void end_ball_flight(rt::Runtime& rt);
void return_bowler(rt::Runtime& rt);
void hold_bowler(rt::Runtime& rt);
void credit_striker_runs(rt::Runtime& rt, int n);
void change_strike(rt::Runtime& rt);
void count_over(rt::Runtime& rt);
void take_wicket(rt::Runtime& rt);
void call_next_batsman(rt::Runtime& rt);
// The fullest form runs every step; the endings that differ say which of step 3 they take:
// the runner back at rest and the ball's runs dropped, only the runs cleared, or neither.
enum class RunnerReset { BackAndZero, ScoreOnly, None };
void reset_field(rt::Runtime& rt, rt::Instance* ending_ball, RunnerReset runner);
void pause_500ms(rt::Runtime& rt);

}  // namespace game
