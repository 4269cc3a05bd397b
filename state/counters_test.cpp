// The counters' saved form: every counter under its own name, and refusal of data that does not fit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "state/counters.h"
#include "state/counters_visit.h"

namespace {

TEST(Counters, EveryCounterHasItsOwnNameAndRoundTrips) {
  game::Counters c;
  std::set<std::string> names;
  // Each counter gets its own value in visiting order, so two names swapped between saving and
  // loading would show: score_health gets 1, and pl3_score, after 14 single counters and two rows,
  // gets 17.
  double v = 1;
  c.visit([&](const std::string& name, double& value) {
    EXPECT_TRUE(names.insert(name).second) << name;
    value = v++;
  });
  for (const char* n : {"pl1_score", "pl11_score", "plb1_score", "plb11_score", "score_health",
                        "spin_score", "uyt_score", "bspeed_score", "banpo_score"})
    EXPECT_EQ(names.count(n), 1u) << n;
  // 30 single counters, plus 11 card rows with runs and balls each.
  EXPECT_EQ(names.size(), 30u + 22u);

  nlohmann::json j;
  c.to_json(j);
  EXPECT_EQ(j.at("pl3_score"), c.batting_card_runs[2]);
  EXPECT_EQ(j.at("plb11_score"), c.batting_card_balls[10]);
  game::Counters back;
  ASSERT_TRUE(back.from_json(j));
  nlohmann::json again;
  back.to_json(again);
  EXPECT_EQ(again, j);
}

TEST(Counters, DataThatDoesNotFitIsRefusedAndChangesNothing) {
  game::Counters good;
  good.ovsel_score = 20;
  nlohmann::json base;
  good.to_json(base);

  nlohmann::json missing = base;
  missing.erase("plb7_score");
  nlohmann::json text = base;
  text["score_health"] = "12";
  nlohmann::json null_value = base;
  null_value["toss_score"] = nullptr;
  // In the toss_score case ovsel_score is visited first and already read as 20 when the null
  // refuses the set. That c still holds its default 10 shows that the partly filled copy is
  // dropped.
  for (const nlohmann::json& bad : {missing, text, null_value, nlohmann::json::array(),
                                     nlohmann::json(5)}) {
    game::Counters c;
    c.matchno_score = 7;
    EXPECT_FALSE(c.from_json(bad)) << bad.dump().substr(0, 40);
    EXPECT_EQ(c.matchno_score, 7);
    EXPECT_EQ(c.ovsel_score, 10);
  }
}

}  // namespace
