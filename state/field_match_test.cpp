// Whole five-over team matches played through the buttons and on the field by a scripted batsman
// who taps sectors, sometimes lofts, sometimes leaves the ball and sometimes runs. Every delivery
// must end, the innings must close at its overs, wickets or the chase, the match must end with a
// result, and the user's runs must add up: the card rows hold every run but the wides.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

#include "state/match_test_support.h"

namespace game::testing {
namespace {

struct MatchReport {
  int deliveries = 0;
  int hits = 0;
  int longest_delivery = 0;  // frames from a bowl request to the next one
  double wides = 0;
  bool ended = false;
};

class ScriptedBatsman {
 public:
  ScriptedBatsman(GameUnderTest& g, std::uint64_t seed) : g_(g), rng_(seed) {}

  // Plays until the match is over (the action button finished) or the frame limit passes.
  MatchReport play_match(int frame_limit) {
    for (int frame = 0; frame < frame_limit; ++frame) {
      track_runs();
      if (button_state(g_) == "menu_endplay") {
        report_.ended = true;
        break;
      }
      if (g_.rt().camera("field_view").visible) {
        on_field();
      } else {
        on_scoreboard();
      }
      ++since_request_;
      report_.longest_delivery = std::max(report_.longest_delivery, since_request_);
      if (since_request_ > 3000) {
        ADD_FAILURE() << "a delivery never ended";
        break;
      }
    }
    return report_;
  }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  void track_runs() {
    const Counters& c = g_.c();
    const double d_score = c.score_health - last_score_;
    const double d_user = c.usc_score - last_user_;
    if (d_score > d_user && g_.first("strike") != nullptr && g_.first("strike")->x == 1300)
      report_.wides += d_score - d_user;
    last_score_ = c.score_health;
    last_user_ = c.usc_score;
  }

  void on_scoreboard() {
    rt::Instance* b = action_button(g_);
    if (b != nullptr && b->visible) {
      g_.click(b->x, b->y);
    } else {
      g_.step();
    }
  }

  void on_field() {
    rt::Instance* ball = g_.first("ball");
    const bool waiting = g_.count("object183") > 0 && ball == nullptr;
    if (waiting) {
      const rt::Camera& view = g_.rt().camera("field_view");
      g_.click(view.x + 560, view.y + 340);  // the next-delivery button covers the field
      ++report_.deliveries;
      since_request_ = 0;
      tapped_ = false;
      ran_ = 0;
      leave_ = chance(0.1);
      sector_ = std::uniform_int_distribution<int>(0, 6)(rng_);
      run_now_ = chance(0.5);
      if (chance(0.3) && g_.count("butt_loft") > 0) g_.click(1196, 22);  // loft this one
      return;
    }
    rt::Instance* batsman = g_.first("batsman");
    if (ball != nullptr && batsman != nullptr && !tapped_ && !leave_ && ball->vspeed < 0 &&
        ball->y - (batsman->y + 40) <= -ball->vspeed * 5 && g_.count("all_and_dir") > 0) {
      static constexpr double kBases[] = {130, 170, 210, 250, 290, 330, 10};
      const double a = (kBases[sector_] + 20) * std::numbers::pi / 180;
      g_.click(batsman->x + 100 * std::cos(a), batsman->y - 100 * std::sin(a));
      tapped_ = true;
      return;
    }
    const bool hit = g_.rt().any_shows(g_.type("wide"), g_.rt().sprite("sprite20"));
    // Half the time he runs at once; sometimes he tries for more once the first is in.
    if (hit && ran_ == 0 && run_now_ && g_.count("butt_run") > 0) {
      g_.click(1196, 22);
      ++ran_;
      ++report_.hits;
      return;
    }
    if (hit && ran_ < 3 && g_.count("butt_run") > 0 && chance(0.01)) {
      g_.click(1196, 22);  // the Run button
      ++ran_;
      ++report_.hits;
      return;
    }
    g_.step();
  }

  GameUnderTest& g_;
  std::mt19937_64 rng_;
  MatchReport report_;
  double last_score_ = 0, last_user_ = 0;
  int since_request_ = 0;
  bool tapped_ = false, leave_ = false, run_now_ = false;
  int ran_ = 0;
  int sector_ = 0;
};

class FiveOverMatch : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FiveOverMatch, EveryDeliveryEndsAndTheMatchAddsUp) {
  const std::uint64_t seed = GetParam();
  GameUnderTest g(seed);
  enter(g, "menu_team");
  press(g, "ovrsel_l");  // 10 overs down to 5
  g.step();
  ASSERT_EQ(g.c().ovsel_score, 5);
  press(g, "lets_play2");
  g.step();
  toss(g, static_cast<int>(1 + seed % 4), seed % 2 == 0);
  done(g);

  ScriptedBatsman batsman(g, seed);
  const MatchReport r = batsman.play_match(60000);
  ASSERT_TRUE(r.ended) << "the match never finished; state " << button_state(g);

  const Counters& c = g.c();
  const double card_runs =
      std::accumulate(c.batting_card_runs.begin(), c.batting_card_runs.end(), 0.0);
  EXPECT_EQ(c.usc_score, card_runs) << "every run the user scored stands on a card row";
  EXPECT_EQ(c.bansc_score, card_runs + r.wides) << "the side's total is its rows plus the wides";
  EXPECT_GT(r.deliveries, 6);
  // The user's innings closed at its overs, its ten wickets or a won chase.
  EXPECT_TRUE(c.banov_score == 5 || c.banwk_score == 10 || c.bansc_score > c.opsc_score)
      << c.banov_score << " overs, " << c.banwk_score << " wickets";
  // So did the computer's.
  EXPECT_TRUE(c.opov_score == 5 || c.opwk_score == 10 || c.opsc_score > c.bansc_score);
  rt::Instance* b = action_button(g);
  ASSERT_NE(b, nullptr);
  g.step();
  g.click(b->x, b->y);  // the match end: interstitial, then the restart 5 frames later
  g.step(6);
  EXPECT_EQ(g.c().matchno_score, 1) << "outside the world cup the game starts again";
  EXPECT_EQ(g.c().score_health, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FiveOverMatch, ::testing::Values(11u, 22u, 33u, 44u));

}  // namespace
}  // namespace game::testing
