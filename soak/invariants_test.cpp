// The soak's checks flag what they are meant to and nothing in a game played as it should be;
// a seed's report survives the trip from the child process.
#include <gtest/gtest.h>

#include "soak/invariants.h"
#include "soak/seed_run.h"
#include "testing/scripted_batsman.h"

namespace game::soak {
namespace {

// Makes one check and keeps the kinds in the order they were reported, so tests can compare them
// without the wording.
std::vector<std::string> kinds_after(Invariants& inv) {
  std::vector<Broken> out;
  inv.check(out);
  std::vector<std::string> kinds;
  for (const Broken& b : out) kinds.push_back(b.kind);
  return kinds;
}

TEST(SoakInvariants, AMatchPlayedAsItShouldBreaksNone) {
  testing::GameUnderTest g(3);
  Invariants inv(g);
  std::vector<Broken> out;
  // Hooked in before the match starts, so the frames stepped by the helpers are checked too.
  g.ui().after_frame = [&] { inv.check(out); };
  ASSERT_TRUE(testing::start_team_match(g, 5, 3));
  testing::ScriptedBatsman batsman(g, 3);
  EXPECT_TRUE(batsman.play_match(40000).ended);
  for (const Broken& b : out) ADD_FAILURE() << b.what;
  EXPECT_GT(inv.longest_ball(), 0);
}

TEST(SoakInvariants, CountsBeyondCricketsAreFlagged) {
  testing::GameUnderTest g(3);
  Invariants inv(g);
  g.step(2);
  EXPECT_TRUE(kinds_after(inv).empty());
  Counters& c = g.c();
  c.wicket_health = 11;
  c.opdel_score = 7;
  c.banov_score = 21;  // outside team play an innings may run to 20 overs whatever the setting
  c.spin_score = 1000;
  // The order is that of check_counts: wickets, balls, overs, then the ranges. 11 wickets give one
  // entry, not two, because the range check skips covered names.
  EXPECT_EQ(kinds_after(inv),
            (std::vector<std::string>{"wickets wicket_health", "balls opdel_score", "overs banov_score", "range spin_score"}));
}

TEST(SoakInvariants, TheOversSettingChangedDuringAMatchIsFlagged) {
  testing::GameUnderTest g(3);
  Invariants inv(g);
  // The hook has to see the match begin at 10 overs; without it the check at the end would be the
  // first, and would take 5 as the starting setting.
  g.ui().after_frame = [&] {
    std::vector<Broken> out;
    inv.check(out);
    for (const Broken& b : out) ADD_FAILURE() << b.what;
  };
  ASSERT_TRUE(testing::start_team_match(g, 10, 3));
  g.ui().after_frame = nullptr;
  g.c().ovsel_score = 5;
  EXPECT_EQ(kinds_after(inv), (std::vector<std::string>{"overs setting"}));
}

TEST(SoakInvariants, ASceneFillingUpIsFlagged) {
  testing::GameUnderTest g(3);
  Invariants inv(g);
  g.step(2);
  while (g.rt().instances().size() <= Invariants::kMostInstances) g.rt().create(g.type("vss"), 0, 0);
  // The loop stops at 1001 entries, since a scene of exactly 1000 still passes.
  EXPECT_EQ(kinds_after(inv), (std::vector<std::string>{"instances"}));
}

TEST(SoakReport, ComesBackFromItsTextAsItWas) {
  SeedReport r;
  r.seed = 17;
  r.frames = 100000;
  r.matches_started = 9;
  r.matches_finished = 7;
  r.games = 2;
  r.round_trips = 80;
  r.longest_ball = 412;
  r.most_instances = 240;
  // The spaces and the colon in these texts try the reading of a finding, whose kind ends at a tab
  // and whose text ends with the line.
  r.findings = {{"wickets wicket_health", "wicket_health is 11 (wickets 0 to 10)", 48213, 30},
                {"message", "the game said: The saved game is damaged and was not loaded.", 5, 1}};
  const SeedReport back = SeedReport::from_text(r.to_text());
  EXPECT_EQ(back.to_text(), r.to_text());
  ASSERT_EQ(back.findings.size(), 2u);
  EXPECT_EQ(back.findings[1].what, r.findings[1].what);
}

}  // namespace
}  // namespace game::soak
