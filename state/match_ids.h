// Type and sprite ids that the match handlers use, looked up once when the handlers are attached
// (every folder's types exist by then), so no handler looks a name up per frame.
#pragma once

#include "platform/runtime.h"

namespace game {

struct MatchIds {
  // Set-up controls and labels.
  rt::TypeId lets_play2, ovrsel_r, ovrsel_l, pos_up, pos_down, ind_name;
  rt::TypeId match_on;  // present while a match is under way (see match_under_way)
  rt::TypeId but_toss, but_done, ubat, ubowl, oppbat, oppbowl, uchoose, cric_bat, cric_ball;
  // The four states of the scoreboard action button.
  rt::TypeId menu_autoplay, menu_play, menu_teamautoplay, menu_endplay;
  // Markers and labels of the game state.
  rt::TypeId object46, object82, wc_sign, ings_1, ings_2, pos_user, pos_opp, sur_ban;
  rt::TypeId object54, object55, objerver_nonstrike;
  // Cards, squad and headers.
  rt::TypeId object152, teambat, teambowl, strike, non_strike, sel_str, sel_strno, scrplr;
  rt::TypeId eleven, elevenback;
  // Figures on the field and the next-delivery button.
  rt::TypeId batsman, non_striker, bowler, keeper, fielder, object183, object193;
  // Faces.
  rt::SpriteId sprite7, sprite706, ban_run1;
};

// Looks every id up and keeps it for this runtime.
void bind_match_ids(rt::Runtime& rt);
// The ids of this runtime (bound by attach_match_handlers).
const MatchIds& match_ids(const rt::Runtime& rt);

}  // namespace game
