/*
 * Plays one seed through as many games as its frame budget needs, choosing at random between
 * spells of stray input and scripted team matches, and returns the outcome as a report. Each
 * stepped frame comes back through a hook that counts it, runs the invariants and reads new
 * messages; the playing loops watch that count to know when to stop. One random generator drives
 * the choices, so the order of its draws fixes the run. The report also turns into text and back,
 * which lets it cross a process boundary.
 */
#include "soak/seed_run.h"

#include <memory>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/headless.h"
#include "soak/invariants.h"
#include "testing/random_input.h"
#include "testing/scripted_batsman.h"
#include "testing/headless_game.h"

namespace game::soak {

namespace {

using testing::GameUnderTest;

// A match stray input has led somewhere the batsman cannot play on from is left after this long.
constexpr std::int64_t kLongestMatch = 60000;
// 5 stands twice, so half the matches are short ones, and 10 and 20 overs get a quarter each.
constexpr int kOverChoices[] = {5, 5, 10, 20};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

class SeedRun {
 public:
  SeedRun(std::uint64_t seed, std::int64_t frames) : seed_(seed), budget_(frames), rng_(seed * 0x9e3779b97f4a7c15ULL + 1) {
    report_.seed = seed;
  }

  SeedReport run() {
    new_game();
    while (!done()) {
      if (chance(0.3)) {
        random_spell();
      } else {
        match();
      }
    }
    // new_game folds the peaks in as it replaces a game; the last game is not replaced, so its
    // peaks are added here.
    report_.longest_ball = std::max(report_.longest_ball, invariants_->longest_ball());
    report_.most_instances = std::max(report_.most_instances, invariants_->most_instances());
    report_.frames = frames_;
    return report_;
  }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool done() const { return frames_ >= budget_; }
  GameUnderTest& g() { return *game_; }

  void new_game() {
    if (invariants_) {
      report_.longest_ball = std::max(report_.longest_ball, invariants_->longest_ball());
      report_.most_instances = std::max(report_.most_instances, invariants_->most_instances());
    }
    invariants_.reset();
    game_.reset();
    // Each game gets its own seed: the second game of seed 17 runs on 17002.
    game_ = std::make_unique<GameUnderTest>(seed_ * 1000 + static_cast<std::uint64_t>(++report_.games));
    invariants_ = std::make_unique<Invariants>(*game_);
    messages_seen_ = 0;
    game_->ui().after_frame = [this] { after_frame(); };
  }

  void after_frame() {
    // Counted before the checks, so findings number frames from 1 and a run of F frames includes
    // frame F.
    ++frames_;
    broken_.clear();
    invariants_->check(broken_);
    for (const Broken& b : broken_) record(b.kind, b.what);
    // Saves and loads that stray presses ask for must work as well as the round trips.
    const auto& messages = g().ui().messages();
    for (; messages_seen_ < messages.size(); ++messages_seen_) {
      const std::string& m = messages[messages_seen_];
      if (m == "Game Loaded") invariants_->forget();  // back to an earlier moment
      if (contains(m, "could not be saved") || contains(m, "could not be loaded") || contains(m, "damaged") ||
          contains(m, "could not be read"))
        record("message", "the game said: " + m);
    }
  }

  // Merges by kind: the first text and frame stay and later frames add to the count, so a breach
  // lasting 30 frames is one finding.
  void record(const std::string& kind, const std::string& what) {
    for (Finding& f : report_.findings) {
      if (f.kind == kind) {
        ++f.frames;
        return;
      }
    }
    report_.findings.push_back({kind, what, frames_, 1});
  }

  // Saves, loads the save back at once and checks that the game is as it was.
  void maybe_round_trip() {
    if (frames_ < next_round_trip_) return;
    // The wait runs over frames of the whole seed, not of one game, and a refused save waits just
    // as long before the next try.
    next_round_trip_ = frames_ + between(300, 1500);
    rt::Runtime& rt = g().rt();
    const std::string before = rt.snapshot().dump();
    std::string message = rt.save_game();
    if (!message.empty()) return record("save", "a save was refused: " + message);
    message = rt.load_game();
    if (!message.empty()) return record("load", "a save did not load: " + message);
    // Compares whole snapshots as text, so a single value changed by the trip shows.
    if (rt.snapshot().dump() != before) return record("round trip", "a loaded save differs from the game saved");
    ++report_.round_trips;
  }

  // Presses and keys at random, as a child would play.
  void random_spell() {
    const int length = between(200, 3000);
    for (int k = 0; k < length && !done(); ++k) {
      testing::random_input(g(), rng_);
      g().step();
      if (g().rt().ended()) new_game();  // the exit button: start a new game, as a player would
      maybe_round_trip();
    }
  }

  // A team match from the main menu to its end, played by the scripted batsman with stray presses
  // and keys between.
  void match() {
    testing::release_everything(g());
    g().step();
    g().ui().tap_key(rt::Key::Ctrl);  // from wherever the game is: a fresh start
    g().step();
    if (g().rt().ended()) return new_game();
    const int overs = kOverChoices[between(0, 3)];
    ++report_.matches_started;
    if (!testing::start_team_match(g(), overs, rng_())) return;
    // The batsman is built on the present game, so the loop below has to leave once new_game has
    // replaced it.
    testing::ScriptedBatsman batsman(g(), rng_());
    const std::int64_t start = frames_;
    while (!done() && frames_ - start < kLongestMatch) {
      if (chance(0.04)) {
        testing::random_input(g(), rng_);
        g().step();
      } else {
        testing::release_everything(g());
        // A limit of 1 at a time gives stray input, round trips and the budget their turn between;
        // the release before it drops what a stray press still holds.
        const testing::MatchReport r = batsman.play_match(1);
        if (r.ended) {
          ++report_.matches_finished;
          return;
        }
        if (r.stuck) return;  // the ball's age tells
      }
      if (g().rt().ended()) return new_game();
      const rt::Instance* anchor = g().first("object37");
      if (anchor != nullptr && anchor->x == 320 && g().rt().camera("menu_view").visible) return;  // started again
      maybe_round_trip();
    }
  }

  std::uint64_t seed_;
  std::int64_t budget_;
  std::mt19937_64 rng_;
  // Declared before invariants_, which refer to it, so it is destroyed after them.
  std::unique_ptr<GameUnderTest> game_;
  std::unique_ptr<Invariants> invariants_;
  std::vector<Broken> broken_;
  std::size_t messages_seen_ = 0;
  std::int64_t frames_ = 0, next_round_trip_ = 0;
  SeedReport report_;
};

}  // namespace

SeedReport soak_seed(std::uint64_t seed, std::int64_t frames) { return SeedRun(seed, frames).run(); }

std::string SeedReport::to_text() const {
  std::ostringstream out;
  out << "seed " << seed << "\nframes " << frames << "\nmatches " << matches_started << " " << matches_finished
      << "\ngames " << games << "\nround_trips " << round_trips << "\nlongest_ball " << longest_ball
      << "\nmost_instances " << most_instances << "\n";
  // A finding first seen in frame 5 and held once reads "finding 5 1 message", a tab, then its
  // text. Kinds contain spaces, hence the tab.
  for (const Finding& f : findings) out << "finding " << f.frame << " " << f.frames << " " << f.kind << "\t" << f.what << "\n";
  return out.str();
}

SeedReport SeedReport::from_text(const std::string& text) {
  SeedReport r;
  std::istringstream in(text);
  std::string key;
  // Empty text skips the loop and leaves the defaults, as for a child that died before reporting.
  // The keys have to match those to_text writes.
  while (in >> key) {
    if (key == "seed") in >> r.seed;
    else if (key == "frames") in >> r.frames;
    else if (key == "matches") in >> r.matches_started >> r.matches_finished;
    else if (key == "games") in >> r.games;
    else if (key == "round_trips") in >> r.round_trips;
    else if (key == "longest_ball") in >> r.longest_ball;
    else if (key == "most_instances") in >> r.most_instances;
    else if (key == "finding") {
      Finding f;
      in >> f.frame >> f.frames >> std::ws;
      std::getline(in, f.kind, '\t');
      std::getline(in, f.what);
      r.findings.push_back(std::move(f));
    }
  }
  return r;
}

}  // namespace game::soak
