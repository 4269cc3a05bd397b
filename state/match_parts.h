// The pieces of the match that its files share: each file attaches its own handlers, and the action
// button's state changes go through one helper.
#pragma once

#include "platform/runtime.h"

namespace game {

void attach_setup_handlers(rt::Runtime& rt);
void attach_action_button_handlers(rt::Runtime& rt);
void attach_play_press(rt::Runtime& rt);
void add_figure_sprites(rt::Runtime& rt);
void add_match_faces(rt::Runtime& rt);

// The action button changes state: new type without handlers, its face, and shown again.
void become(rt::Runtime& rt, rt::Instance& button, rt::TypeId state);
// Every instance of one button state moves to another (each shown again).
void become_all(rt::Runtime& rt, rt::TypeId from, rt::TypeId to);

// One step of the overs arrows and of the takeover-wicket arrows; the ends hold.
double overs_step_up(double overs);
double overs_step_down(double overs);
double pos_step_up(double pos);
double pos_step_down(double pos);

// A single-batsman match in which the user's side took the first innings: the bat icon stands on
// the user's card.
bool user_side_batted_first(rt::Runtime& rt);

}  // namespace game
