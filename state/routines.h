// Routines of the game state that handlers all over the game call by name.
#pragma once

#include <string>

#include "platform/runtime.h"

namespace game {

// Screens and cameras.
void show_menu_view(rt::Runtime& rt);   // menu camera shown, field camera hidden
void show_field_view(rt::Runtime& rt);  // field camera shown, menu camera hidden
void show_menu_screen(rt::Runtime& rt, int k);  // object37 jumps to x = 320 + 640 k
// The entries of a kind of game: click, needle moving, object46, object82 for team play, screen.
void enter_play_mode(rt::Runtime& rt, bool team_play, int screen);
void stop_music(rt::Runtime& rt);
void restart_with_highscores(rt::Runtime& rt);

// Match set-up.
void choose_batting_side(rt::Runtime& rt, bool user_bats_first);
void clear_match_totals(rt::Runtime& rt);
// A match is under way from its start (the match-start button) until the game restarts or, in the
// world cup, until the stage press sets up the next match. Meanwhile the set-up controls left on the
// team-choice screen (overs, takeover wicket, the sides' pickers, the match start) take no presses:
// a match's sides and overs stay what they were when it started.
bool match_under_way(rt::Runtime& rt);
// The next match may be set up (the world cup's stage press, before each of its matches).
void open_next_match_set_up(rt::Runtime& rt);

// The action button and the dice innings.
enum class Side { User, Computer };
void save_team_innings(rt::Runtime& rt);
void load_team_innings(rt::Runtime& rt);
void carry_over(rt::Runtime& rt, Side side);
void stop_simulation(rt::Runtime& rt, rt::Instance& inst);
void stop_single_batsman(rt::Runtime& rt);
void unmark_batting_rows(rt::Runtime& rt);
void clear_batting_cards(rt::Runtime& rt);
void clear_field_counters(rt::Runtime& rt);
// Whether the user's side is batting on the field: the action button in menu_play, or in
// menu_teamautoplay with the user's own batsman on strike. Only then may a ball be bowled; an
// innings once decided gets no more deliveries.
bool user_bats_on_field(rt::Runtime& rt);

// Kit: dresses every instance of the figure's type in a pose, tinted with its side's colour.
void apply_team_kit(rt::Runtime& rt, rt::TypeId figure, const std::string& pose, double frame,
                    double speed);
// The fielder's own variant: one fielder, tint and pose only, no hand guard, no scale or mirror.
void apply_fielder_kit(rt::Runtime& rt, rt::Instance& fielder, const std::string& pose,
                       double frame, double speed);

}  // namespace game
