// The counters' saved form: every counter under its own name with its range, and refusal of data
// that does not fit: missing, not a number, or outside what a game can give the counter.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/counters.h"
#include "core/counters_visit.h"

namespace {

TEST(Counters, EveryCounterHasItsOwnNameAndARangeThatHoldsItsStartValue) {
  game::Counters c;
  std::set<std::string> names;
  c.visit_ranged([&](const std::string& name, double& value, const game::CounterRange& range) {
    // insert reports false for a name already present, so two counters sharing one JSON key fail
    // here.
    EXPECT_TRUE(names.insert(name).second) << name;
    // Otherwise a fresh game's own save would be refused; ovsel_score starts at 10, one of its
    // four allowed values.
    EXPECT_TRUE(range.holds(value)) << name << " starts at " << value;
  });
  for (const char* n : {"pl1_score", "pl11_score", "plb1_score", "plb11_score", "score_health",
                        "spin_score", "uyt_score", "bspeed_score", "banpo_score"})
    EXPECT_EQ(names.count(n), 1u) << n;
  // 30 single counters plus two card families of 11 rows; a counter added to the table raises
  // this.
  EXPECT_EQ(names.size(), 30u + 22u);
}

TEST(Counters, RoundTripAtTheEndsOfEveryRange) {
  for (bool top : {false, true}) {
    game::Counters c;
    c.visit_ranged([&](const std::string&, double& value, const game::CounterRange& range) {
      // A list of allowed values wins over lo and hi. value refers into c, so ovsel_score becomes
      // 5 on the first pass and 50 on the second, spin_score 250 and then 450.
      value = range.only.empty() ? (top ? range.hi : range.lo) : (top ? range.only.back() : range.only.front());
    });
    nlohmann::json j;
    c.to_json(j);
    // Row 3 is element 2. On the top pass runs rows hold 10,000 and balls rows 301, so swapped
    // families would show.
    EXPECT_EQ(j.at("pl3_score"), c.batting_card_runs[2]);
    EXPECT_EQ(j.at("plb11_score"), c.batting_card_balls[10]);
    game::Counters back;
    ASSERT_EQ(back.misfit(j), "");
    ASSERT_TRUE(back.from_json(j));
    // Counters declares no equality operator, so the reloaded state is saved again and the JSON
    // compared.
    nlohmann::json again;
    back.to_json(again);
    EXPECT_EQ(again, j);
  }
}

TEST(Counters, DataThatDoesNotFitIsRefusedAndChangesNothing) {
  game::Counters good;
  // Differs from the starting 10, so a refused load that had already copied this counter shows in
  // the loop's last check.
  good.ovsel_score = 20;
  nlohmann::json base;
  good.to_json(base);
  // Copies base on each call, so a row built here has a single defect and its message can name
  // only that counter.
  auto with = [&](const char* name, const nlohmann::json& v) {
    nlohmann::json j = base;
    j[name] = v;
    return j;
  };
  nlohmann::json missing = base;
  missing.erase("plb7_score");
  const std::pair<nlohmann::json, std::string> bad[] = {
      {missing, "the counter plb7_score is missing"},
      {with("score_health", "12"), "the counter score_health is not a number"},
      {with("toss_score", nullptr), "the counter toss_score is not a number"},
      {with("ball_score", 9), "the counter ball_score is out of range"},        // the over would never end
      {with("ball_score", -1), "the counter ball_score is out of range"},
      {with("wicket_health", 11), "the counter wicket_health is out of range"},
      {with("banwk_score", 2.5), "the counter banwk_score is out of range"},    // wickets are whole
      {with("run_score", 1e300), "the counter run_score is out of range"},
      {with("opsc_score", 1e300), "the counter opsc_score is out of range"},
      {with("over_health", 51), "the counter over_health is out of range"},
      {with("ovsel_score", 7), "the counter ovsel_score is out of range"},      // overs are 5, 10, 20 or 50
      {with("toss_score", 0), "the counter toss_score is out of range"},
      {with("plb3_score", 302), "the counter plb3_score is out of range"},
      {with("spin_score", 1000), "the counter spin_score is out of range"},
      {with("uyt_score", -1e300), "the counter uyt_score is out of range"},
      {nlohmann::json::array(), "its counters are damaged"},
      {nlohmann::json(5), "its counters are damaged"},
  };
  for (const auto& [data, why] : bad) {
    game::Counters c;
    // Both base and a fresh Counters hold 1 here, so 7 survives only if nothing is loaded or
    // reset.
    c.matchno_score = 7;
    EXPECT_EQ(c.misfit(data), why);
    EXPECT_FALSE(c.from_json(data)) << why;
    EXPECT_EQ(c.matchno_score, 7);
    EXPECT_EQ(c.ovsel_score, 10);
  }
}

}  // namespace
