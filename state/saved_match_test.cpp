// A real save taken in the middle of a match: it loads and the match plays on from it; changed in
// any sampled byte it is refused whole and the running game stays exactly as it was; with the
// digest right but a counter outside what a match reaches it is refused too.
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/save_file.h"
#include "testing/headless_game.h"
#include "testing/scripted_batsman.h"

namespace game::testing {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

// A five-over match played for a while, saved, and played on past the save.
struct MidMatch {
  GameUnderTest g{11};
  std::string file;
  MidMatch() {
    EXPECT_TRUE(start_team_match(g, 5, 11));
    ScriptedBatsman batsman(g, 11);
    batsman.play_match(1500);
    EXPECT_EQ(g.rt().save_game(), "");
    file = read_file(g.rt().paths().savegame());
    g.step(40);
  }
};

TEST(SavedMatch, ASampledChangeOfAnyByteIsRefusedAndTheGameStaysAsItWas) {
  MidMatch m;
  ASSERT_GT(m.file.size(), 50000u);
  const std::string before = m.g.rt().snapshot().dump();
  std::mt19937_64 rng(2024);
  std::uniform_int_distribution<size_t> position(0, m.file.size() - 1);
  std::uniform_int_distribution<int> delta(1, 255);
  for (int sample = 0; sample < 400; ++sample) {
    std::string changed = m.file;
    const size_t at = sample < 100 ? static_cast<size_t>(sample) : position(rng);  // the header, then anywhere
    changed[at] = static_cast<char>((static_cast<unsigned char>(changed[at]) + delta(rng)) & 0xff);
    write_file(m.g.rt().paths().savegame(), changed);
    ASSERT_EQ(m.g.rt().load_game(), "The saved game is damaged and was not loaded.") << "byte " << at;
    ASSERT_EQ(m.g.rt().snapshot().dump(), before) << "byte " << at;
  }
}

TEST(SavedMatch, TheWholeSaveLoadsAndTheMatchGoesOnFromIt) {
  MidMatch m;
  const double overs_then = m.g.c().over_health;
  write_file(m.g.rt().paths().savegame(), m.file);
  ASSERT_EQ(m.g.rt().load_game(), "");
  ScriptedBatsman batsman(m.g, 12);
  const MatchReport r = batsman.play_match(60000);
  EXPECT_TRUE(r.ended);
  EXPECT_FALSE(r.stuck);
  EXPECT_GE(m.g.c().over_health + m.g.c().opov_score, overs_then);
}

TEST(SavedMatch, ACounterNoMatchReachesIsRefusedWithItsName) {
  MidMatch m;
  std::string state;
  ASSERT_EQ(rt::unseal_saved_game(m.file, state), rt::Unsealed::Whole);
  const std::pair<const char*, double> bad[] = {
      {"ball_score", 9}, {"wicket_health", 11}, {"run_score", 1e300}, {"ovsel_score", 7}};
  for (const auto& [name, value] : bad) {
    nlohmann::json j = nlohmann::json::parse(state);
    j["globals"][name] = value;
    write_file(m.g.rt().paths().savegame(), rt::seal_saved_game(j.dump()));
    const std::string before = m.g.rt().snapshot().dump();
    EXPECT_EQ(m.g.rt().load_game(),
              "The saved game could not be loaded: the counter " + std::string(name) + " is out of range.");
    EXPECT_EQ(m.g.rt().snapshot().dump(), before) << name;
  }
}

}  // namespace
}  // namespace game::testing
