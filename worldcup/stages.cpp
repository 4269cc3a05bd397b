// The world-cup screen's play button: before every world-cup match it judges the stage reached from
// the match number and the points, shows the stage's message, moves the stage sign and the draw
// list on, and puts the user's team and the next opponent on the slots. A knock-out starts the
// game again.
#include <array>
#include <optional>
#include <string_view>

#include "core/counters.h"
#include "core/handles.h"
#include "core/match_set_up.h"
#include "core/screens.h"
#include "core/slots.h"
#include "core/team_list.h"
#include "worldcup/layout.h"
#include "worldcup/parts.h"
#include "worldcup/tables.h"

namespace game {

void put_team_on_slot(rt::Runtime& rt, Point slot, int team) {
  if (team < 0 || team >= static_cast<int>(kTeams.size())) return;
  rt.destroy_at(slot.x, slot.y);
  rt.create(handles(rt).logo[static_cast<std::size_t>(team)], slot.x, slot.y);
}

namespace worldcup {
namespace {

namespace L = worldcup_layout;

constexpr const char* kChampion = "You are World Champion!!!";
constexpr const char* kQualifiedFinal = "You are qualified for Final";
constexpr const char* kQualifiedSemi = "You are qualified for Semi Final";
constexpr const char* kQualifiedQuarter = "You are qualified for Quarter Final";
constexpr const char* kKnockedOut = "You are knocked out of the world cup";

// The match numbers at which the press sets up a knock-out stage or decides the title.
constexpr double kQuarterFinalSetUp = 7;
constexpr double kSemiFinalSetUp = 8;
constexpr double kFinalSetUp = 9;
constexpr double kTitleDecided = 10;

// The message, then a fresh game; nothing else of the press outlives the restart.
void knock_out(rt::Runtime& rt) {
  rt.message(kKnockedOut);
  restart_with_highscores(rt);
}

// The draw list's cursor stops where it stands: the row under it is the next opponent.
void stop_cursor(rt::Runtime& rt, const Handles& id) { rt.change_all(id.pos_red, id.pos_teamsel); }

void create_opponent_marker(rt::Runtime& rt, const Handles& id) {
  rt.create(id.pos_opp, L::kMarkers.x, L::kMarkers.y);
}

// The stage tests on the match number, each threshold between two even point counts. Returns
// false when the user is knocked out (the game is restarting).
bool judge_stage(rt::Runtime& rt, const Handles& id) {
  Counters& c = counters(rt);
  const double match = c.matchno_score;
  const double points = c.banpo_score;
  if (match == kTitleDecided) {
    if (points > 5) {
      rt.message(kChampion);
      show_menu_screen(rt, L::kChampionScreen);
      rt.change_all(id.spark2, id.spark1, /*run_handlers=*/true);  // the show comes to the front
    }
    if (points < 5) {
      knock_out(rt);
      return false;
    }
  }
  if (match == kFinalSetUp) {
    if (points < 3) {
      knock_out(rt);
      return false;
    }
    if (points > 3) rt.message(kQualifiedFinal);
    stop_cursor(rt, id);
    rt.change_all(id.semi_sign, id.final_sign);
  }
  if (match == kSemiFinalSetUp) {
    if (points > 1) rt.message(kQualifiedSemi);
    stop_cursor(rt, id);
    create_opponent_marker(rt, id);
    rt.change_all(id.quarter_sign, id.semi_sign);
    if (points < 1) {
      knock_out(rt);
      return false;
    }
  }
  if (match == kQuarterFinalSetUp) {
    if (points < 7) {
      knock_out(rt);
      return false;
    }
    if (points > 7) rt.message(kQualifiedQuarter);
    create_opponent_marker(rt, id);
    rt.change_all(id.group_sign, id.quarter_sign);
    c.banpo_score = 0;  // from here on the points count knock-out wins
  }
  return true;
}

std::optional<int> group_opponent(int team, double match) {
  const Fixtures* f = fixtures_of(team);
  const int k = static_cast<int>(match) - 1;
  if (f == nullptr || k < 0 || k >= kGroupMatches || match != k + 1) return std::nullopt;
  return team_index(f->opponents[static_cast<std::size_t>(k)]);
}

std::optional<int> quarter_final_opponent(int team, double draw_index) {
  const auto& candidates =
      kTeams[static_cast<std::size_t>(team)].group == 'A' ? kQuarterFinalForGroupA : kQuarterFinalForGroupB;
  const int k = static_cast<int>(draw_index);
  if (k < 0 || k >= kQuarterFinalCandidates || draw_index != k) return std::nullopt;
  return team_index(candidates[static_cast<std::size_t>(k)]);
}

// The user's team onto his slot and the opponent of the coming match onto the computer's. From the
// semi final on the draw list puts the opponent there.
void place_sides(rt::Runtime& rt) {
  const Counters& c = counters(rt);
  for (int team : teams_on_slot(rt, kWcSlot)) {
    put_team_on_slot(rt, kUsSlot, team);
    std::optional<int> opponent;
    if (c.matchno_score == kQuarterFinalSetUp)
      opponent = quarter_final_opponent(team, c.random_score);
    else
      opponent = group_opponent(team, c.matchno_score);
    if (opponent) put_team_on_slot(rt, kComSlot, *opponent);
  }
}

void stage_press(rt::Runtime& rt, const Handles& id) {
  show_menu_screen(rt, L::kTeamChoiceScreen);
  // From the first press on neither the teams nor the overs can change.
  for (rt::TypeId control : {id.us_ser, id.us_sel, id.com_ser, id.com_sel, id.ovrsel_r, id.ovrsel_l,
                             id.wc_ser, id.wc_sel})
    rt.destroy_all(control);
  if (!judge_stage(rt, id)) return;
  open_next_match_set_up(rt);
  place_sides(rt);
}

}  // namespace

void attach_stage_handlers(rt::Runtime& rt, const Handles* id) {
  rt.on_pressed(id->menu_wcplay, [id](rt::Runtime& r, rt::Instance&) { stage_press(r, *id); });
}

}  // namespace worldcup
}  // namespace game
