// The single-batsman takeover through real frames: the user's batsman coming in, the partner's
// dice balls and who faces after them, the check two frames after a crossing, the match decided
// during the partner's balls, the user's wicket, and whole matches played through the buttons.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <string>

#include "core/places.h"
#include "core/team_list.h"
#include "delivery/routines.h"
#include "state/dice.h"
#include "testing/match_steps.h"

namespace game::testing {
namespace {

bool field_shown(GameUnderTest& g) {
  return g.rt().camera("field_view").visible && !g.rt().camera("menu_view").visible;
}
bool scoreboard_shown(GameUnderTest& g) {
  return g.rt().camera("menu_view").visible && !g.rt().camera("field_view").visible;
}
bool user_on_strike(GameUnderTest& g) {
  return g.count("object54") == 1 && g.count("object55") == 1 && g.count("objerver_nonstrike") == 0;
}
bool partner_on_strike(GameUnderTest& g) {
  return g.count("object54") == 1 && g.count("object55") == 0 && g.count("objerver_nonstrike") == 1;
}
bool chain_ended(GameUnderTest& g) {
  return g.count("object54") + g.count("object55") + g.count("objerver_nonstrike") == 0;
}

// Presses an instance in the middle of its mask.
void press_middle(GameUnderTest& g, const rt::Instance& i) {
  const std::optional<rt::Rect> r = g.rt().mask_rect(i);
  ASSERT_TRUE(r.has_value());
  g.click((r->left + r->right) / 2, (r->top + r->bottom) / 2);
}

void press_action_button(GameUnderTest& g) {
  rt::Instance* b = action_button(g);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->visible) << button_state(g) << " is hidden";
  g.click(b->x, b->y);
}

// Seeds the game's one generator so that the next chain of dice on a row ends in the outcome.
void force_next_ball(GameUnderTest& g, const DiceRow& row, BallOutcome want) {
  for (std::uint64_t seed = 1; seed < 100000; ++seed) {
    g.rt().rng().seed(seed);
    if (throw_dice(g.rt(), row) == want) {
      g.rt().rng().seed(seed);
      return;
    }
  }
  FAIL() << "no seed gives the outcome";
}

// Runs frames up to the partner's next ball, forces its outcome and bowls it.
void partner_bowls(GameUnderTest& g, BallOutcome want) {
  rt::Instance* partner = g.first("objerver_nonstrike");
  ASSERT_NE(partner, nullptr);
  const bool early = partner->timers[0] > 0;
  const int left = early ? partner->timers[0] : partner->timers[1];
  ASSERT_GT(left, 0) << "the partner's dice are stopped";
  g.step(left - 1);
  const DiceInnings& partner_odds = dice_innings(DiceSide::Partner);
  force_next_ball(g, early ? partner_odds.early : partner_odds.late, want);
  g.step();
}

// A single-batsman match at the takeover pause after the computer's innings: the side's dice have
// stopped at pos_score wickets with the given figures, and the button waits on the scoreboard.
struct AtTakeover : GameUnderTest {
  AtTakeover(double pos, double runs, double overs, double balls, double target = 250)
      : GameUnderTest(23) {
    rt().create("object46", 0, 0);
    choose_batting_side(rt(), false);
    rt::Instance* b = action_button(*this);
    rt().change_type(*b, type("menu_teamautoplay"));
    b->visible = false;
    c().opsc_score = target;
    c().pos_score = pos;
    c().banwk_score = pos;
    c().bansc_score = runs;
    c().banov_score = overs;
    c().bandel_score = balls;
    show_menu_view(rt());
    show_menu_screen(rt(), 2);
    step();
  }

  // The press that brings the user's batsman in.
  void take_over() {
    press_action_button(*this);
    step();
  }

  // The user on the field hands the strike over as an ending does, with the innings as it stands.
  void hand_to_partner(double score, double wickets, double overs, double balls) {
    c().score_health = score;
    c().wicket_health = wickets;
    c().over_health = overs;
    c().ball_score = balls;
    step();  // the scorecard's ball of the over follows the field
    change_strike(rt());
    step();
  }
};

TEST(Takeover, WithPosScoreZeroTheFirstPressAfterTheComputersInningsBringsTheUserInAtNought) {
  GameUnderTest g(31);
  enter(g, "menu_player");
  press(g, "pos_down");
  press(g, "pos_down");
  ASSERT_EQ(g.c().pos_score, 0);
  press(g, "lets_play2");
  g.step();
  toss(g, 1);
  done(g);
  press_action_button(g);
  run_while_state(g, "menu_autoplay", 600);
  ASSERT_EQ(button_state(g), "menu_teamautoplay");
  g.step();
  // The takeover pause comes at once: the button waits without a simulated ball.
  EXPECT_TRUE(action_button(g)->visible);
  EXPECT_EQ(g.c().bandel_score + g.c().banov_score, 0);
  g.rt().sound().clear_calls();

  ASSERT_EQ(g.c().plrstl_score, 0) << "the computer batted: no row of the user's card was marked";
  press_action_button(g);
  EXPECT_TRUE(user_on_strike(g));
  EXPECT_TRUE(field_shown(g));
  EXPECT_FALSE(action_button(g)->visible);
  // He bats with the rating and hand of his own plate, the opener's on row 1, so he can hit.
  EXPECT_GE(g.c().plrbat_score, 1);
  EXPECT_TRUE(g.c().plrstl_score == 1 || g.c().plrstl_score == 2);
  for (double v : {g.c().score_health, g.c().wicket_health, g.c().over_health, g.c().ball_score,
                   g.c().bansc_score, g.c().banwk_score, g.c().banov_score, g.c().bandel_score})
    EXPECT_EQ(v, 0);
  // The menu music is cut, and the first ball is offered on the field.
  bool muted = false, stopped = false;
  for (const rt::SoundCall& s : g.rt().sound().calls()) {
    muted = muted || (s.op == "volume" && s.name == "sound6" && s.value == 0 && s.fade_ms == 0);
    stopped = stopped || (s.op == "stop" && s.name == "sound6" && muted);
  }
  EXPECT_TRUE(stopped);
  ASSERT_EQ(g.count("object183"), 1);
  EXPECT_EQ(g.first("object183")->x, kFieldCorner.x);
  EXPECT_EQ(g.first("object183")->y, kFieldCorner.y);
  // The field he walks onto is in the sides' kit, as after the play press of a team match: the
  // keeper and the non-striker are dressed by nothing else before the ball.
  const rt::Bgr batting = kTeams[static_cast<std::size_t>(team_index("ban"))].tint;
  const rt::Bgr fielding = kTeams[static_cast<std::size_t>(team_index("eng"))].tint;
  for (const char* figure : {"batsman", "non_striker"}) EXPECT_EQ(g.first(figure)->tint, batting) << figure;
  for (const char* figure : {"keeper", "bowler", "fielder"})
    for (rt::Instance* i : g.rt().all(g.type(figure))) EXPECT_EQ(i->tint, fielding) << figure;
  EXPECT_TRUE(g.rt().shows(*g.first("keeper"), g.rt().sprite("ban_wk_st")));
  EXPECT_TRUE(g.rt().shows(*g.first("sur_ban"), g.rt().sprite("sn_ban")));
  g.snapshot("takeover_first_ball_offered");
}

TEST(Takeover, TheUserContinuesTheSidesInningsWithItsBallsOfTheOver) {
  AtTakeover g(3, 57, 8, 4);
  g.take_over();
  ASSERT_TRUE(user_on_strike(g));
  EXPECT_EQ(g.c().score_health, 57);
  EXPECT_EQ(g.c().wicket_health, 3);
  EXPECT_EQ(g.c().over_health, 8);
  EXPECT_EQ(g.c().ball_score, 4);
  EXPECT_EQ(g.count("object183"), 1);
}

TEST(Takeover, ASixBallOverStandingAtTheTakeoverIsRolledFirst) {
  AtTakeover g(2, 40, 6, 6);
  g.take_over();
  EXPECT_EQ(g.c().over_health, 7);
  EXPECT_EQ(g.c().ball_score, 0);
  EXPECT_EQ(g.c().banov_score, 7);
  EXPECT_EQ(g.c().bandel_score, 0);
}

TEST(Takeover, TheChangeOfStrikeOnTheFieldSavesTheInningsAndBowlsThePartnerEveryFiftyFrames) {
  AtTakeover g(2, 30, 4, 0);
  g.take_over();
  g.hand_to_partner(41, 2, 5, 0);
  ASSERT_TRUE(partner_on_strike(g));
  EXPECT_TRUE(scoreboard_shown(g));
  EXPECT_EQ(g.c().bansc_score, 41);
  EXPECT_EQ(g.c().banov_score, 5);
  EXPECT_EQ(g.c().bandel_score, 0);
  const rt::Instance* partner = g.first("objerver_nonstrike");
  EXPECT_EQ(partner->timers[0], 49);
  g.step(48);
  EXPECT_EQ(g.c().bandel_score, 0);
  g.step();
  EXPECT_EQ(g.c().bandel_score + 6 * (g.c().banov_score - 5), 1);
}

// The partner's ball with the innings at some ball of the over, and who faces after it.
struct PartnerCase {
  const char* name;
  BallOutcome outcome;
  double balls_before;  // balls of the over before this one
  bool user_faces_next;
};
void PrintTo(const PartnerCase& c, std::ostream* os) { *os << c.name; }

class PartnerBall : public ::testing::TestWithParam<PartnerCase> {};

TEST_P(PartnerBall, ChangesOnlyTheSidesTotalsAndPassesTheStrikeByTheRunsAndTheOver) {
  const PartnerCase& pc = GetParam();
  AtTakeover g(2, 30, 4, 0);
  g.take_over();
  g.c().usc_score = 12;
  g.c().udel_score = 9;
  g.hand_to_partner(30, 2, 4, pc.balls_before);
  ASSERT_TRUE(partner_on_strike(g));
  const double runs = g.c().bansc_score, wickets = g.c().banwk_score;
  const double balls = 6 * g.c().banov_score + g.c().bandel_score;

  partner_bowls(g, pc.outcome);
  const bool crossed = pc.outcome == BallOutcome::One || pc.outcome == BallOutcome::Three;
  const bool last_ball = pc.balls_before == 5;
  if (crossed || last_ball) {
    EXPECT_TRUE(user_on_strike(g));  // for a crossing on the last ball: the field for 2 frames
    EXPECT_TRUE(field_shown(g));
  }
  g.step(2);  // the check after a crossing
  EXPECT_EQ(g.count("objerver2"), 0);

  EXPECT_EQ(g.c().bansc_score, runs + runs_of(pc.outcome));
  EXPECT_EQ(g.c().banwk_score, wickets + (pc.outcome == BallOutcome::Wicket ? 1 : 0));
  EXPECT_EQ(6 * g.c().banov_score + g.c().bandel_score, balls + 1);
  EXPECT_LT(g.c().bandel_score, 6);
  EXPECT_EQ(g.c().usc_score, 12);
  EXPECT_EQ(g.c().udel_score, 9);
  if (pc.user_faces_next) {
    ASSERT_TRUE(user_on_strike(g));
    EXPECT_TRUE(field_shown(g));
    // The innings is on the field again, from where the partner left it.
    EXPECT_EQ(g.c().score_health, g.c().bansc_score);
    EXPECT_EQ(g.c().over_health, g.c().banov_score);
    EXPECT_EQ(g.c().ball_score, g.c().bandel_score);
    EXPECT_EQ(g.c().wicket_health, g.c().banwk_score);
  } else {
    ASSERT_TRUE(partner_on_strike(g));
    EXPECT_TRUE(scoreboard_shown(g));
    const rt::Instance* partner = g.first("objerver_nonstrike");
    EXPECT_GT(partner->timers[0] + partner->timers[1], 0);  // his next ball is coming
  }
}

INSTANTIATE_TEST_SUITE_P(
    ByOutcomeAndBall, PartnerBall,
    ::testing::Values(PartnerCase{"dot_in_the_over", BallOutcome::Dot, 2, false},
                      PartnerCase{"two_in_the_over", BallOutcome::Two, 0, false},
                      PartnerCase{"four_in_the_over", BallOutcome::Four, 3, false},
                      PartnerCase{"six_in_the_over", BallOutcome::Six, 4, false},
                      PartnerCase{"wicket_in_the_over", BallOutcome::Wicket, 1, false},
                      PartnerCase{"dot_on_the_last_ball", BallOutcome::Dot, 5, true},
                      PartnerCase{"two_on_the_last_ball", BallOutcome::Two, 5, true},
                      PartnerCase{"four_on_the_last_ball", BallOutcome::Four, 5, true},
                      PartnerCase{"six_on_the_last_ball", BallOutcome::Six, 5, true},
                      PartnerCase{"one_in_the_over", BallOutcome::One, 2, true},
                      PartnerCase{"three_in_the_over", BallOutcome::Three, 4, true},
                      PartnerCase{"one_on_the_last_ball", BallOutcome::One, 5, false},
                      PartnerCase{"three_on_the_last_ball", BallOutcome::Three, 5, false}),
    [](const ::testing::TestParamInfo<PartnerCase>& p) { return std::string(p.param.name); });

TEST(PartnerBall, ANewPartnerKeepsTheChainGoingAndTheTailEndOddsFollowTheSixthWicket) {
  AtTakeover g(5, 90, 10, 0);
  g.take_over();
  g.hand_to_partner(90, 5, 10, 1);
  partner_bowls(g, BallOutcome::Wicket);
  ASSERT_TRUE(partner_on_strike(g));
  EXPECT_EQ(g.c().banwk_score, 6);
  const rt::Instance* partner = g.first("objerver_nonstrike");
  EXPECT_EQ(partner->timers[0], 0);
  EXPECT_EQ(partner->timers[1], 50);  // armed in this frame's timers, counted from the next
  partner_bowls(g, BallOutcome::Wicket);
  EXPECT_TRUE(partner_on_strike(g));
  EXPECT_EQ(g.c().banwk_score, 7);
  EXPECT_EQ(g.first("objerver_nonstrike")->timers[1], 50);
}

TEST(PartnerBall, TheTenthWicketStopsHisDiceAndEndsTheMatch) {
  AtTakeover g(6, 90, 10, 0);
  g.take_over();
  g.hand_to_partner(90, 9, 10, 1);
  partner_bowls(g, BallOutcome::Wicket);
  EXPECT_EQ(g.c().banwk_score, 10);
  EXPECT_EQ(button_state(g), "menu_endplay");
  EXPECT_TRUE(scoreboard_shown(g));
  const double balls = g.c().bandel_score;
  g.step(120);
  EXPECT_EQ(g.c().bandel_score, balls);
}

// The side passes the computer's total on the partner's ball.
struct WinningCase {
  const char* name;
  BallOutcome outcome;
  double balls_before;
};
void PrintTo(const WinningCase& c, std::ostream* os) { *os << c.name; }

class PartnerWins : public ::testing::TestWithParam<WinningCase> {};

TEST_P(PartnerWins, TheMatchEndsAtOnceAndHisDiceStop) {
  const WinningCase& wc = GetParam();
  AtTakeover g(2, 60, 9, 0, /*target=*/100);
  g.take_over();
  g.hand_to_partner(98, 3, 9, wc.balls_before);
  partner_bowls(g, wc.outcome);
  EXPECT_GT(g.c().bansc_score, 100);
  EXPECT_EQ(button_state(g), "menu_endplay");
  EXPECT_TRUE(chain_ended(g));
  EXPECT_TRUE(scoreboard_shown(g));
  const double runs = g.c().bansc_score, wickets = g.c().banwk_score;
  const double balls = 6 * g.c().banov_score + g.c().bandel_score;
  g.step(200);
  // Nobody comes back to bat once the match is decided, not even after a crossing on the last ball.
  EXPECT_TRUE(chain_ended(g));
  EXPECT_EQ(g.c().bansc_score, runs);
  EXPECT_EQ(g.c().banwk_score, wickets);
  EXPECT_EQ(6 * g.c().banov_score + g.c().bandel_score, balls);
  EXPECT_TRUE(scoreboard_shown(g));
}

INSTANTIATE_TEST_SUITE_P(
    ByBall, PartnerWins,
    ::testing::Values(WinningCase{"four_in_the_over", BallOutcome::Four, 2},
                      WinningCase{"three_in_the_over", BallOutcome::Three, 1},
                      WinningCase{"three_on_the_last_ball", BallOutcome::Three, 5}),
    [](const ::testing::TestParamInfo<WinningCase>& p) { return std::string(p.param.name); });

TEST(Takeover, TheUsersWicketOnTheFieldEndsTheChainAndTheNextPressResumesTheDice) {
  AtTakeover g(2, 30, 4, 0);
  g.take_over();
  ASSERT_TRUE(user_on_strike(g));
  // A ball on the ground runs into the batsman's stumps: bowled.
  rt::Instance& ball = g.rt().create("ball", 3072, 2386);
  ball.show(g.rt().sprite("sprite5"), 0, 1);
  ball.set_motion(5, 90);
  for (int i = 0; i < 10 && g.count("ball") > 0; ++i) g.step();
  ASSERT_EQ(g.count("ball"), 0);
  EXPECT_TRUE(chain_ended(g));
  EXPECT_EQ(g.c().banwk_score, 3);
  EXPECT_TRUE(scoreboard_shown(g));
  g.step();
  press_action_button(g);
  EXPECT_EQ(g.count("object54"), 0);  // past the takeover wicket: the user does not come in again
  g.step(6);
  EXPECT_GT(6 * g.c().banov_score + g.c().bandel_score, 24);
  run_while_state(g, "menu_teamautoplay", 2000);
  EXPECT_EQ(button_state(g), "menu_endplay");
  EXPECT_TRUE(g.c().banov_score == 20 || g.c().banwk_score == 10 || g.c().bansc_score > 250);
}

// ---- whole single-batsman and two-player matches through the buttons ----

struct MatchPlay {
  int frames = 0;
  int deliveries = 0;
  int partner_spells = 0;  // times the partner took strike
  bool user_came_in = false;
  bool ended = false;
};

// A user who plays every ball offered: taps a shot direction as the ball comes to him (one of the
// sectors in turn), starts a run once the ball is hit, goes back to the field with lets_play1 when
// an over ends with him still on strike, and presses the action button whenever it waits. Stops at
// the finished match or the frame limit.
class SingleBatsmanPlayer {
 public:
  explicit SingleBatsmanPlayer(GameUnderTest& g) : g_(g) {}

  MatchPlay play(int frame_limit) {
    bool partner_was_on = false;
    for (; m_.frames < frame_limit; ++m_.frames) {
      const bool partner_on = g_.count("objerver_nonstrike") > 0;
      if (partner_on && !partner_was_on) ++m_.partner_spells;
      partner_was_on = partner_on;
      m_.user_came_in = m_.user_came_in || g_.count("object54") > 0;
      // One state of the chain at a time, its markers only while the user's batsman is in.
      EXPECT_LE(g_.count("object55") + g_.count("objerver_nonstrike"), 1) << "frame " << m_.frames;
      if (g_.count("object54") == 0) {
        EXPECT_EQ(g_.count("object55") + g_.count("objerver_nonstrike"), 0) << "frame " << m_.frames;
      }
      rt::Instance* button = action_button(g_);
      if (button_state(g_) == "menu_endplay" && button->visible) {
        m_.ended = true;
        break;
      }
      if (field_shown(g_)) {
        on_field();
      } else if (button->visible) {
        press_action_button(g_);
      } else if (g_.count("object55") == 1 && g_.count("objerver2") == 0) {
        show_menu_screen(g_.rt(), 2);
        g_.step();
        press(g_, "lets_play1");
      } else {
        g_.step();
      }
    }
    return m_;
  }

 private:
  void on_field() {
    rt::Instance* ball = g_.first("ball");
    if (ball == nullptr) {
      if (rt::Instance* next = g_.first("object183")) {
        press_middle(g_, *next);
        ++m_.deliveries;
        tapped_ = ran_ = false;
        return;
      }
    }
    rt::Instance* batsman = g_.first("batsman");
    if (ball != nullptr && batsman != nullptr && !tapped_ && ball->vspeed < 0 &&
        g_.count("all_and_dir") > 0 && ball->y - (batsman->y + 40) <= -ball->vspeed * 5) {
      // Sectors of the pad, counter-clockwise from the off side; a tap in the middle of each.
      static constexpr double kSectorMiddles[] = {150, 190, 230, 270, 310, 350, 30};
      const double a = kSectorMiddles[m_.deliveries % 7] * std::numbers::pi / 180;
      g_.click(batsman->x + 100 * std::cos(a), batsman->y - 100 * std::sin(a));
      tapped_ = true;
      return;
    }
    const bool hit = g_.rt().any_shows(g_.type("wide"), g_.rt().sprite("sprite20"));
    if (hit && !ran_) {
      g_.ui().tap_key(rt::Key::NumPlus);
      ran_ = true;
      return;
    }
    g_.step();
  }

  GameUnderTest& g_;
  MatchPlay m_;
  bool tapped_ = false, ran_ = false;
};

struct WholeMatchCase {
  const char* name;
  int toss_value;
  std::uint64_t seed;
  const char* entry = "menu_player";
};
void PrintTo(const WholeMatchCase& c, std::ostream* os) { *os << c.name; }

class SingleBatsmanGame : public ::testing::TestWithParam<WholeMatchCase> {};

TEST_P(SingleBatsmanGame, PlaysThroughTheTakeoverToTheEndOfTheMatch) {
  const WholeMatchCase& wc = GetParam();
  GameUnderTest g(wc.seed);
  enter(g, wc.entry);
  // The user's batsman opens the side's innings, so that he comes in whatever the dice do.
  press(g, "pos_down");
  press(g, "pos_down");
  press(g, "lets_play2");
  g.step();
  toss(g, wc.toss_value);
  done(g);
  const MatchPlay m = SingleBatsmanPlayer(g).play(200000);
  ASSERT_TRUE(m.ended) << "stuck after " << m.frames << " frames in " << button_state(g)
                       << " with " << m.deliveries << " deliveries";
  EXPECT_TRUE(m.user_came_in);
  EXPECT_GE(m.deliveries, 1);  // the ball offered at the takeover
  const Counters& c = g.c();
  const bool side_out = c.banov_score == 20 || c.banwk_score == 10;
  const bool computer_out = c.opov_score == 20 || c.opwk_score == 10;
  if (wc.toss_value == 1) {
    EXPECT_TRUE(computer_out);
    EXPECT_TRUE(c.bansc_score > c.opsc_score || side_out);
  } else {
    EXPECT_TRUE(side_out);
    EXPECT_TRUE(c.opsc_score > c.bansc_score || computer_out);
  }
  EXPECT_LE(c.banov_score, 20);
  EXPECT_LE(c.opov_score, 20);
  g.snapshot(std::string("single_match_") + wc.name + "_finished");
  // The finished button restarts the game.
  press_action_button(g);
  g.step(7);
  EXPECT_EQ(g.c().matchno_score, 1);
  EXPECT_TRUE(chain_ended(g));
}

INSTANTIATE_TEST_SUITE_P(
    EachSideFirst, SingleBatsmanGame,
    ::testing::Values(WholeMatchCase{"computer_bats_first", 1, 60},
                      WholeMatchCase{"side_bats_first", 2, 60},
                      WholeMatchCase{"two_players_computer_bats_first", 1, 61, "menu_multiplayer"},
                      WholeMatchCase{"two_players_side_bats_first", 2, 61, "menu_multiplayer"}),
    [](const ::testing::TestParamInfo<WholeMatchCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace game::testing
