/*
 * Judges a running game frame by frame from its counters and live instances, appending an entry to
 * the caller's list for each limit exceeded. check first notices a restarted scene, then tests the
 * counts, the ball and the number of instances. The overs setting, the ball's id and its age carry
 * over between calls, so check has to run after each frame to keep them true; forget drops them
 * when the game jumps. The peaks behind longest_ball and most_instances outlive a forget.
 */
#include "soak/invariants.h"

#include <algorithm>

#include "core/counters_visit.h"

namespace game::soak {

namespace {

std::string number(double v) { return rt::format_number(v); }

// Names of the counters that the explicit checks below cover; the range check skips them.
bool covered(const std::string& name) {
  // check_counts holds these ten to limits of its own; without this list a value beyond both
  // limits would be reported twice.
  static const char* const kCovered[] = {"wicket_health", "banwk_score", "opwk_score",  "ball_score",
                                         "del_health",    "bandel_score", "opdel_score", "over_health",
                                         "banov_score",   "opov_score"};
  return std::find(std::begin(kCovered), std::end(kCovered), name) != std::end(kCovered);
}

}  // namespace

Invariants::Invariants(testing::GameUnderTest& g)
    : g_(g), ball_(g.type("ball")), object82_(g.type("object82")), all_variables_(g.type("all_variables")),
      match_on_(g.type("match_on")) {}

void Invariants::forget() {
  ball_id_ = 0;
  ball_age_ = 0;
  match_overs_ = 0;
  match_under_way_ = false;
  scene_id_ = -1;
}

void Invariants::check(std::vector<Broken>& out) {
  rt::Runtime& rt = g_.rt();
  const rt::Instance* start_up = rt.first(all_variables_);
  // Without a start-up object the scene counts as 0, which still differs from the -1 that
  // scene_id_ starts with.
  const std::int64_t scene = start_up != nullptr ? start_up->id : 0;
  if (scene != scene_id_) forget();
  scene_id_ = scene;
  check_counts(out);
  check_ball(out);
  std::size_t live = 0;
  for (const auto& i : rt.instances()) live += i->alive ? 1 : 0;
  most_instances_ = std::max(most_instances_, live);
  if (live > kMostInstances)
    out.push_back({"instances", std::to_string(live) + " instances (at most " + std::to_string(kMostInstances) + ")"});
}

void Invariants::check_counts(std::vector<Broken>& out) {
  Counters& c = g_.c();
  const bool team_play = g_.rt().count(object82_) == 1;
  const bool under_way = g_.rt().count(match_on_) == 1;
  // After a 20-over match a setting lowered to 5 leaves 20 in force, since the old figures still
  // stand; the next match's first frame then takes 5 exactly.
  if (under_way && !match_under_way_)
    match_overs_ = c.ovsel_score;  // a match begins at the setting of its start
  else if (!under_way)
    match_overs_ = std::max(match_overs_, c.ovsel_score);
  else if (c.ovsel_score != match_overs_)
    out.push_back({"overs setting", "ovsel_score is " + number(c.ovsel_score) + " in a match begun at " +
                                        number(match_overs_) + " overs"});
  match_under_way_ = under_way;
  const double overs = team_play ? match_overs_ : std::max(match_overs_, 20.0);

  const std::pair<const char*, double> wickets[] = {
      {"wicket_health", c.wicket_health}, {"banwk_score", c.banwk_score}, {"opwk_score", c.opwk_score}};
  // The negated range also reports NaN, which fails both comparisons. The kind carries the
  // counter's name but not its value, so 11 and then 12 wickets stay one finding.
  for (const auto& [name, v] : wickets)
    if (!(v >= 0 && v <= 10))
      out.push_back({std::string("wickets ") + name, std::string(name) + " is " + number(v) + " (wickets 0 to 10)"});
  const std::pair<const char*, double> balls[] = {{"ball_score", c.ball_score}, {"del_health", c.del_health},
                                                  {"bandel_score", c.bandel_score}, {"opdel_score", c.opdel_score}};
  for (const auto& [name, v] : balls)
    if (!(v >= 0 && v <= 6))
      out.push_back({std::string("balls ") + name, std::string(name) + " is " + number(v) + " (balls of an over 0 to 6)"});
  const std::pair<const char*, double> overs_counted[] = {
      {"over_health", c.over_health}, {"banov_score", c.banov_score}, {"opov_score", c.opov_score}};
  for (const auto& [name, v] : overs_counted)
    if (!(v >= 0 && v <= overs))
      out.push_back({std::string("overs ") + name,
                     std::string(name) + " is " + number(v) + " (the match's overs: " + number(overs) + ")"});

  c.visit_ranged([&out](const std::string& name, double& v, const CounterRange& range) {
    if (!covered(name) && !range.holds(v))
      out.push_back({"range " + name, name + " is " + number(v) + ", outside the range a save accepts"});
  });
}

void Invariants::check_ball(std::vector<Broken>& out) {
  const rt::Instance* ball = g_.rt().first(ball_);
  if (ball == nullptr) {
    ball_id_ = 0;
    ball_age_ = 0;
    return;
  }
  // A new id is a new delivery. The age includes the present frame, so a ball's first check gives
  // 1 and its 3001st is the first one reported.
  if (ball->id != ball_id_) {
    ball_id_ = ball->id;
    ball_age_ = 0;
  }
  ++ball_age_;
  longest_ball_ = std::max(longest_ball_, ball_age_);
  if (ball_age_ > kLongestBall)
    out.push_back({"delivery", "a ball has been in play for " + std::to_string(ball_age_) + " frames (at most " +
                                   std::to_string(kLongestBall) + ")"});
}

}  // namespace game::soak
