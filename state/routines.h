// Routines of the match and menus that several of this folder's files call. The routines other
// folders call too live in the core (core/screens.h, core/innings.h, core/kit.h).
#pragma once

#include "core/innings.h"
#include "core/kit.h"
#include "core/screens.h"
#include "platform/runtime.h"

namespace game {

// The entries of a kind of game: click, needle moving, object46, object82 for team play, screen.
void enter_play_mode(rt::Runtime& rt, bool team_play, int screen);
void stop_music(rt::Runtime& rt);
// Every figure on the field in its side's kit and ready pose, and the strip's name of the user's
// side: the play press, and the single-batsman takeover, which reaches the field without it.
void dress_field_for_play(rt::Runtime& rt);

// Match set-up.
void choose_batting_side(rt::Runtime& rt, bool user_bats_first);
void clear_match_totals(rt::Runtime& rt);

// The action button and the dice innings.
enum class Side { User, Computer };
void load_team_innings(rt::Runtime& rt);
void carry_over(rt::Runtime& rt, Side side);
void stop_simulation(rt::Runtime& rt, rt::Instance& inst);
void unmark_batting_rows(rt::Runtime& rt);
void clear_batting_cards(rt::Runtime& rt);
void clear_field_counters(rt::Runtime& rt);

}  // namespace game
