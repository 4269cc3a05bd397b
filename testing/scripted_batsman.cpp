#include "testing/scripted_batsman.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::testing {

namespace {
bool press_first(GameUnderTest& g, const char* type) {
  rt::Instance* i = g.first(type);
  if (i == nullptr) return false;
  g.click(i->x, i->y);
  return true;
}

// Presses an overs arrow while the overs are on its side of the wanted number. The overs take
// four values, so a few presses reach any of them; a press that changes nothing reached no button,
// and the set-up gives up instead of pressing for ever.
bool press_overs_arrow(GameUnderTest& g, const char* arrow, bool down, int overs) {
  constexpr int kMostPresses = 8;
  auto wrong_side = [&] { return down ? g.c().ovsel_score > overs : g.c().ovsel_score < overs; };
  for (int presses = 0; wrong_side(); ++presses) {
    const double before = g.c().ovsel_score;
    if (presses == kMostPresses || !press_first(g, arrow)) return false;
    g.step();
    if (g.c().ovsel_score == before) return false;
  }
  return true;
}
}  // namespace

rt::Instance* match_action_button(GameUnderTest& g) {
  for (const char* state : {"menu_autoplay", "menu_play", "menu_teamautoplay", "menu_endplay"})
    if (rt::Instance* b = g.first(state)) return b;
  return nullptr;
}

void carry_on_off_the_field(GameUnderTest& g) {
  rt::Instance* b = match_action_button(g);
  if (b != nullptr && b->visible) {
    g.click(b->x, b->y);
  } else if (b != nullptr && b->type == g.type("menu_play") && g.count("object183") > 0) {
    g.ui().tap_key(rt::Key::D);  // the menus were called up in the middle of the innings: back
    g.step();
  } else {
    g.step();
  }
}

void press_next_delivery(GameUnderTest& g) {
  const rt::Camera& view = g.rt().camera("field_view");
  g.click(view.x + 560, view.y + 340);
}

void tap_toward(GameUnderTest& g, const rt::Instance& batsman, double direction) {
  const double a = direction * std::numbers::pi / 180;
  g.click(batsman.x + 100 * std::cos(a), batsman.y - 100 * std::sin(a));
}

ScriptedBatsman::ScriptedBatsman(GameUnderTest& g, std::uint64_t seed)
    : g_(g),
      rng_(seed),
      h_(handles(g.rt())) {}

MatchReport ScriptedBatsman::play_match(int frame_limit) {
  const int start = static_cast<int>(g_.rt().frame_number());
  while (static_cast<int>(g_.rt().frame_number()) - start < frame_limit) {
    track_runs();
    rt::Instance* b = match_action_button(g_);
    if (b != nullptr && b->type == h_.menu_endplay) {
      report_.ended = true;
      break;
    }
    const std::int64_t before = g_.rt().frame_number();
    if (g_.rt().camera("field_view").visible) {
      on_field();
    } else {
      carry_on_off_the_field(g_);
    }
    since_request_ += static_cast<int>(g_.rt().frame_number() - before);
    report_.longest_delivery = std::max(report_.longest_delivery, since_request_);
    if (since_request_ > kLongestPossibleDelivery) {
      report_.stuck = true;
      break;
    }
  }
  report_.frames = static_cast<int>(g_.rt().frame_number()) - start;
  return report_;
}

void ScriptedBatsman::track_runs() {
  const Counters& c = g_.c();
  const double d_score = c.score_health - last_score_;
  const double d_user = c.usc_score - last_user_;
  // While the user's side bats (its strike marker in the user's column), runs the side gains that
  // the user did not score are wides.
  const rt::Instance* marker = g_.rt().first(h_.strike);
  if (d_score > d_user && marker != nullptr && marker->x == 1300) report_.wides += d_score - d_user;
  last_score_ = c.score_health;
  last_user_ = c.usc_score;
}

void ScriptedBatsman::on_field() {
  rt::Runtime& rt = g_.rt();
  rt::Instance* ball = rt.first(h_.ball);
  if (rt.count(h_.next_ball_button) > 0 && ball == nullptr) {
    press_next_delivery(g_);
    ++report_.deliveries;
    since_request_ = 0;
    tapped_ = false;
    ran_ = 0;
    leave_ = chance(0.1);
    sector_ = std::uniform_int_distribution<int>(0, 6)(rng_);
    run_now_ = chance(0.5);
    if (chance(0.3) && rt.count(h_.butt_loft) > 0) g_.click(kStripButton.x, kStripButton.y);  // lofted
    return;
  }
  rt::Instance* batsman = rt.first(h_.batsman);
  // Tap when the ball coming up the pitch is about five frames from the bat.
  if (ball != nullptr && batsman != nullptr && !tapped_ && !leave_ && ball->vspeed < 0 &&
      ball->y - (batsman->y + 40) <= -ball->vspeed * 5 && rt.count(h_.all_and_dir) > 0) {
    tap_toward(g_, *batsman, kSectorMiddles[sector_]);
    tapped_ = true;
    return;
  }
  const bool hit = rt.any_shows(h_.wide, h_.blank);
  const bool can_run = hit && rt.count(h_.butt_run) > 0;
  // Half the time he runs at once; now and then he tries for more once the first is in.
  if (can_run && ((ran_ == 0 && run_now_) || (ran_ < 3 && chance(0.01)))) {
    g_.click(kStripButton.x, kStripButton.y);
    ++ran_;
    ++report_.runs_called;
    return;
  }
  g_.step();
}

bool start_team_match(GameUnderTest& g, int overs, std::uint64_t seed) {
  g.step(2);
  if (!press_first(g, "menu_team")) return false;
  g.step();
  if (!press_overs_arrow(g, "ovrsel_l", true, overs)) return false;
  if (!press_overs_arrow(g, "ovrsel_r", false, overs)) return false;
  if (!press_first(g, "lets_play2")) return false;
  g.step(static_cast<int>(seed % 8));  // the toss value turns every 2 frames
  if (!press_first(g, "but_toss")) return false;
  g.step();
  if (g.count("ubat") > 0) {
    if (!press_first(g, seed % 2 == 0 ? "ubat" : "ubowl")) return false;
    g.step();
  }
  g.step(6);
  if (!press_first(g, "but_done")) return false;
  g.step();
  return true;
}

}  // namespace game::testing
