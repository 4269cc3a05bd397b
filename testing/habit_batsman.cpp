/*
 * Plays matches with a simulated batsman who keeps to one habit, and tallies what the deliveries
 * bring. measure_habit starts seeded games until it has enough deliveries; in each, play_match
 * loops over on_field, which makes one press or lets a step pass, and then watches the ball, the
 * hit and the catch. start_delivery saves the counters before a ball and close_delivery takes the
 * differences once the ball is gone, so the two must come in pairs. balance_table and
 * balance_misses turn the four habits' tallies into a report and a list of failed expectations.
 */
#include "testing/habit_batsman.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "testing/scripted_batsman.h"

namespace game::testing {

namespace {

// The zones the tap sectors arm, in the order of kSectorMiddles.
constexpr const char* kSectorZones[] = {"khu1", "sqr1", "cov1", "str1", "ond1", "leg1", "swp1"};

// The best moment to tap: the tap point turns into the shot a frame later, and the swing's power
// climbs for five frames after that, so a ball that first reaches the bat in the seventh frame from
// the tap's own meets the top of the swing.
constexpr int kBestTapLead = 7;
constexpr int kLoftAfterFrames = 5;  // the Loft button pressed this many frames into the run-up
constexpr int kRunReactionLow = 4, kRunReactionHigh = 10;  // frames from seeing the hit to the Run press
// Frames that frames_to_reach simulates before giving up; a ball further away than this is not
// tapped yet.
constexpr int kLookAhead = 40;
constexpr int kMatchOvers = 20;
constexpr int kMatchFrameLimit = 600000;

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool boxes_overlap(double ax, double ay, const rt::MaskBox& a, double bx, double by, const rt::MaskBox& b) {
  return ax + a.left < bx + b.right && bx + b.left < ax + a.right && ay + a.top < by + b.bottom &&
         by + b.top < ay + a.bottom;
}

}  // namespace

const char* habit_name(Habit h) {
  switch (h) {
    case Habit::Leave: return "leave every ball";
    case Habit::GroundNoRun: return "ground shots, no running";
    case Habit::GroundRunOnce: return "ground shots, run once";
    case Habit::Loft: return "loft every ball";
  }
  return "";
}

void HabitTally::add(const HabitTally& o) {
  deliveries += o.deliveries;
  wides += o.wides;
  bat_runs += o.bat_runs;
  wickets += o.wickets;
  catches += o.catches;
  run_outs += o.run_outs;
  bowled += o.bowled;
  fours += o.fours;
  sixes += o.sixes;
  hits += o.hits;
  matches += o.matches;
  // A flag rather than a count: one stuck match marks the whole sum.
  stuck = stuck || o.stuck;
}

HabitBatsman::HabitBatsman(GameUnderTest& g, Habit habit, std::uint64_t seed, double timing_spread)
    : g_(g),
      habit_(habit),
      rng_(seed),
      timing_(0, timing_spread),
      h_(handles(g.rt())) {
  const rt::Instance* batsmans_end = g.first("stump1");
  const rt::Instance* bowlers_end = g.first("stump2");
  // Without both stumps the member keeps its initial value. The halfway line is what
  // close_delivery uses to tell a run out from bowled.
  if (batsmans_end != nullptr && bowlers_end != nullptr) between_the_stumps_ = (batsmans_end->y + bowlers_end->y) / 2;
}

// Returns true when the match reached its end button, which is left unpressed. False covers the
// other exits: enough deliveries, the frame limit or a stuck delivery, the last of which also sets
// tally_.stuck.
bool HabitBatsman::play_match(int deliveries_wanted, int frame_limit) {
  rt::Runtime& rt = g_.rt();
  const std::int64_t start = rt.frame_number();
  while (rt.frame_number() - start < frame_limit && tally_.deliveries < deliveries_wanted) {
    rt::Instance* b = match_action_button(g_);
    if (b != nullptr && b->type == h_.menu_endplay) return true;
    const std::int64_t before = rt.frame_number();
    if (rt.camera("field_view").visible) {
      on_field();
    } else {
      carry_on_off_the_field(g_);
    }
    if (!open_) continue;
    // Counted from the runtime's frame number, so the total is right however many frames the
    // action above took.
    frames_ += static_cast<int>(rt.frame_number() - before);
    if (rt.count(h_.ball) > 0) ball_seen_ = true;
    // The hit is read from the wide object showing the blank sprite. It is latched, as is the
    // catch pose below, because close_delivery runs later, when the picture may have changed.
    if (!hit_ && rt.any_shows(h_.wide, h_.blank)) hit_ = true;
    if (hit_) frames_since_hit_ += static_cast<int>(rt.frame_number() - before);
    if (!caught_ && rt.any_shows(h_.fielder, h_.pose_sprite(FigurePose::FielderCatch))) caught_ = true;
    // ball_seen_ is needed because no ball may exist yet just after the press; an empty count
    // alone would close the delivery before it was bowled.
    if (ball_seen_ && rt.count(h_.ball) == 0) close_delivery();
    // Where the ball was last seen tells the stumps it ended at: a wicket at the bowler's end is a
    // run out, one at the batsman's (the ball left alone or played on) bowled.
    if (const rt::Instance* ball = rt.first(h_.ball)) last_ball_y_ = ball->y;
    if (frames_ > kLongestPossibleDelivery) {
      tally_.stuck = true;
      return false;
    }
  }
  return false;
}

// Counters are saved and the sound log cleared before the button is pressed, so that
// close_delivery sees this ball's changes only. The sector, timing error and run delay are drawn
// for every habit, even those that ignore them, which keeps the number of draws per delivery the
// same.
void HabitBatsman::start_delivery() {
  const Counters& c = g_.c();
  score_before_ = c.score_health;
  user_before_ = c.usc_score;
  wickets_before_ = c.wicket_health;
  g_.rt().sound().clear_calls();
  open_ = true;
  ball_seen_ = tapped_ = lofted_ = ran_ = hit_ = caught_ = false;
  frames_ = frames_since_hit_ = 0;
  sector_ = std::uniform_int_distribution<int>(0, 6)(rng_);
  error_ = static_cast<int>(std::lround(timing_(rng_)));
  run_delay_ = std::uniform_int_distribution<int>(kRunReactionLow, kRunReactionHigh)(rng_);
  press_next_delivery(g_);
}

// Each branch that acts returns at once, so a pass makes one press at most; the plain step at the
// end runs when there is nothing to press. The order sets the priority: new ball, Loft, tap, Run.
void HabitBatsman::on_field() {
  rt::Runtime& rt = g_.rt();
  rt::Instance* ball = rt.first(h_.ball);
  if (!open_ && ball == nullptr && rt.count(h_.next_ball_button) > 0) {
    start_delivery();
    return;
  }
  if (open_ && habit_ == Habit::Loft && !lofted_ && frames_ >= kLoftAfterFrames && rt.count(h_.butt_loft) > 0) {
    g_.click(kStripButton.x, kStripButton.y);
    lofted_ = true;
    return;
  }
  rt::Instance* batsman = rt.first(h_.batsman);
  if (open_ && ball != nullptr && batsman != nullptr && wants_to_tap(*ball)) {
    tap_toward(g_, *batsman, kSectorMiddles[sector_]);
    tapped_ = true;
    return;
  }
  // Loft and Run are pressed at the same place, kStripButton, so the check that butt_run exists
  // decides what the click means. A Run button that comes up late is still pressed, as ran_ stays
  // false until then.
  if (open_ && habit_ == Habit::GroundRunOnce && hit_ && !ran_ && frames_since_hit_ >= run_delay_ &&
      rt.count(h_.butt_run) > 0) {
    g_.click(kStripButton.x, kStripButton.y);
    ran_ = true;
    return;
  }
  g_.step();
}

bool HabitBatsman::wants_to_tap(const rt::Instance& ball) {
  if (habit_ == Habit::Leave || tapped_ || g_.rt().count(h_.all_and_dir) == 0) return false;
  const int frames = frames_to_reach(ball);
  // A positive error taps early and a negative one late: with error_ 2 the tap comes once the ball
  // is 9 frames away, with -2 at 5. An error of -7 or less leaves no frame that qualifies, so the
  // ball goes by untouched.
  return frames > 0 && frames <= kBestTapLead + error_;
}

// Simulates the ball frame by frame on local copies and returns the first frame in which it is
// level with the chosen sector's zone. The result is -1 when the zone or marker is missing or the
// ball does not get there within kLookAhead.
int HabitBatsman::frames_to_reach(const rt::Instance& ball) {
  rt::Runtime& rt = g_.rt();
  const rt::Instance* zone = rt.first(g_.type(kSectorZones[sector_]));
  const rt::Instance* marker = rt.first(h_.ball_marker);
  if (zone == nullptr || marker == nullptr) return -1;
  const rt::SpriteBank& sprites = rt.sprites();
  // Uses the armed shape and not the zone's present sprite, because the zone is to be armed by the
  // very tap being timed.
  const rt::MaskBox& reach = sprites.mask_box(h_.zone_armed);
  const rt::MaskBox& b = sprites.mask_box(ball.sprite);
  const rt::MaskBox& aim = sprites.mask_box(marker->sprite);
  const Counters& c = g_.c();
  double x = ball.x, y = ball.y, vx = ball.hspeed, vy = ball.vspeed;
  // A blank marker is taken to mean that the ball has already pitched, so its present speed holds
  // for the rest of the way.
  bool pitched = marker->sprite == h_.blank;
  for (int m = 1; m <= kLookAhead; ++m) {
    x += vx;
    y += vy;
    if (!pitched) {
      if (!aim.none && boxes_overlap(x, y, b, marker->x, marker->y, aim)) {
        // The pitch: a new ball leaves the aim point up the pitch, turned by the slider.
        pitched = true;
        x = marker->x;
        y = marker->y;
        // The divisor sets how far the slider turns the ball. A spin_score of 350 sends it
        // straight up the screen at 90 degrees; 400 gives 80 degrees at a good length (50 / 5), 85
        // with the divisor 10 and about 86.7 when short. The minus in vy is there because y grows
        // downwards. A bspeed_score of 120 moves the ball 10 pixels a frame.
        const double divisor = marker->sprite == h_.aim_good_length ? 5 : marker->sprite == h_.aim_short ? 15 : 10;
        const double dir = (90 - (c.spin_score - 350) / divisor) * std::numbers::pi / 180;
        vx = c.bspeed_score / 12 * std::cos(dir);
        vy = -c.bspeed_score / 12 * std::sin(dir);
      }
      // In the frame of the pitch the ball stands on the marker; the zone test starts with the
      // next frame.
      continue;
    }
    // Compares heights only, so a ball that passes beside the zone still counts as reaching it.
    if (y + b.bottom > zone->y + reach.top && y + b.top < zone->y + reach.bottom) return m;
  }
  return -1;
}

void HabitBatsman::close_delivery() {
  const Counters& c = g_.c();
  const int runs = static_cast<int>(c.score_health - score_before_);
  const int off_bat = static_cast<int>(c.usc_score - user_before_);
  const int wickets = static_cast<int>(c.wicket_health - wickets_before_);
  ++tally_.deliveries;
  if (hit_) ++tally_.hits;
  // A wide is inferred: exactly one run for the side, none of it credited to the bat, with no hit
  // and no wicket.
  if (!hit_ && wickets == 0 && runs == 1 && off_bat == 0) ++tally_.wides;
  tally_.bat_runs += off_bat;
  if (wickets > 0) {
    tally_.wickets += wickets;
    // The catch is tested first, since the ball's last position says nothing about how a caught
    // batsman got out.
    if (caught_) {
      ++tally_.catches;
    } else if (last_ball_y_ > between_the_stumps_) {
      ++tally_.run_outs;
    } else {
      ++tally_.bowled;
    }
  }
  bool boundary = false;
  // The boundary is recognised by its sound, so four runs made by running do not count as a four.
  for (const auto& call : g_.rt().sound().calls())
    if (call.op == "play" && call.name == "sound2") boundary = true;
  if (boundary && off_bat == 6) ++tally_.sixes;
  if (boundary && off_bat == 4) ++tally_.fours;
  open_ = false;
}

HabitTally measure_habit(Habit habit, int deliveries, std::uint64_t seed) {
  HabitTally total;
  for (std::uint64_t k = 0; total.deliveries < deliveries && !total.stuck; ++k) {
    // Every match gets its own seed: with seed 3 they are 3000, 3001 and so on, which keeps runs
    // with different base seeds apart for up to 1000 matches each.
    const std::uint64_t s = seed * 1000 + k;
    GameUnderTest g(s);
    if (!start_team_match(g, kMatchOvers, s)) {
      total.stuck = true;
      break;
    }
    HabitBatsman batsman(g, habit, s);
    // Asks only for the deliveries still missing, so a total of 300 with 180 already tallied wants
    // 120 more. The return value is not needed, as the tally carries the stuck flag.
    batsman.play_match(deliveries - total.deliveries, kMatchFrameLimit);
    HabitTally t = batsman.tally();
    t.matches = 1;
    total.add(t);
  }
  return total;
}

std::string balance_table(const std::array<HabitTally, 4>& tallies) {
  std::string out =
      "| habit | deliveries | runs an over | wickets an over | fours | sixes | catches | run outs | bowled | wides |\n"
      "|---|---|---|---|---|---|---|---|---|---|\n";
  for (std::size_t i = 0; i < tallies.size(); ++i) {
    const HabitTally& t = tallies[i];
    // snprintf cuts a row that would not fit instead of writing past the buffer; the newline would
    // be lost with it.
    char row[256];
    std::snprintf(row, sizeof row, "| %s | %d | %.1f | %.2f | %d | %d | %d | %d | %d | %d |\n",
                  habit_name(kHabits[i]), t.deliveries, t.runs_per_over(), t.wickets_per_over(), t.fours,
                  t.sixes, t.catches, t.run_outs, t.bowled, t.wides);
    out += row;
  }
  return out;
}

// An empty result means that every expectation held. The tallies must be in the order of kHabits,
// with leaving at index 0 and lofting at index 3, because both are picked out by position.
std::vector<std::string> balance_misses(const std::array<HabitTally, 4>& tallies) {
  constexpr double kMostRunsAnOver = 15;
  // The 1.0 forces floating-point division; 1 / 3 would be 0 and the loft check could not fail.
  constexpr double kFewestLoftWicketsAnOver = 1.0 / 3;
  std::vector<std::string> misses;
  HabitTally all;
  for (std::size_t i = 0; i < tallies.size(); ++i) {
    const HabitTally& t = tallies[i];
    all.add(t);
    if (t.stuck) misses.push_back(std::string(habit_name(kHabits[i])) + ": a delivery never ended");
    if (t.runs_per_over() > kMostRunsAnOver)
      misses.push_back(std::string(habit_name(kHabits[i])) + ": more than 15 runs an over");
  }
  const HabitTally& leave = tallies[0];
  const HabitTally& loft = tallies[3];
  if (leave.bat_runs != 0) misses.push_back("leaving every ball scored off the bat");
  if (loft.wickets_per_over() < kFewestLoftWicketsAnOver)
    misses.push_back("lofting every ball lost fewer than a wicket every three overs");
  // Pointers to members let one loop test five counts. They are read from the sum over all habits,
  // so it is enough that a single habit produced the event once.
  const std::pair<int HabitTally::*, const char*> seen[] = {
      {&HabitTally::catches, "catches"}, {&HabitTally::run_outs, "run outs"},
      {&HabitTally::bowled, "bowled"},   {&HabitTally::fours, "fours"},
      {&HabitTally::sixes, "sixes"}};
  for (const auto& [count, name] : seen)
    if (all.*count == 0) misses.push_back(std::string("no ") + name + " under any habit");
  return misses;
}

}  // namespace game::testing
