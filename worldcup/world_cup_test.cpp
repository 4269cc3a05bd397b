// Whole world cups through the buttons: the six group matches against the fixtures, the points and
// the stage messages, the quarter final by the draw index, the semi final and final drawn from the
// list, the champion's screen with its fireworks; and world cups that end in a knock-out.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "worldcup/test_fixture.h"

namespace game::testing {
namespace {

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

bool on_list(const std::string& team) {
  for (const worldcup::DrawRow& row : worldcup::kDrawList)
    if (row.team == team) return true;
  return false;
}

int fireworks_above(GameUnderTest& g) {
  int n = 0;
  for (const rt::Effect& e : g.rt().effects()) n += e.kind == rt::EffectKind::Firework && e.above ? 1 : 0;
  return n;
}

// Six group matches of aus: four wins, a tie and a loss give 8 points and the quarter final.
void play_group_stage(GameUnderTest& g) {
  const Result results[worldcup::kGroupMatches] = {Result::Win, Result::Loss, Result::Win,
                                                   Result::Tie, Result::Win,  Result::Win};
  const double points_after[worldcup::kGroupMatches] = {2, 2, 4, 4, 6, 8};
  const worldcup::Fixtures* fixtures = worldcup::fixtures_of(team_of("aus"));
  ASSERT_NE(fixtures, nullptr);
  for (int k = 0; k < worldcup::kGroupMatches; ++k) {
    press_stage(g);
    g.step();
    EXPECT_EQ(g.c().matchno_score, k + 1);
    EXPECT_EQ(slot_code(g, kUsSlot), "aus");
    EXPECT_EQ(slot_code(g, kComSlot), fixtures->opponents[static_cast<std::size_t>(k)]) << "match " << k + 1;
    EXPECT_EQ(teams_on_slot(g.rt(), kComSlot).size(), 1u) << "the last opponent's logo is gone";
    EXPECT_EQ(stage_sign(g), "group_sign");
    play_world_cup_match(g, results[k]);
    EXPECT_EQ(g.c().banpo_score, points_after[k]) << "after match " << k + 1;
  }
}

TEST(WorldCup, PlayedThroughToTheChampionsFireworks) {
  GameUnderTest g(11);
  enter_world_cup(g);
  EXPECT_EQ(g.first("object37")->x, 3520);
  pick_world_cup_team(g, "aus");
  g.step();
  g.snapshot("worldcup_screen");
  const std::vector<std::string> full_list = list_teams(g);
  ASSERT_EQ(full_list.size(), 9u);

  play_group_stage(g);
  EXPECT_TRUE(g.ui().messages().empty());
  // Nobody but the user's own team has left the list in the group stage.
  std::vector<std::string> after_groups = full_list;
  after_groups.erase(std::find(after_groups.begin(), after_groups.end(), "aus"));
  EXPECT_EQ(list_teams(g), after_groups);

  // The quarter final: the opponent is the candidate of the draw index.
  hold_draw_index(g, 4);
  press_stage(g);
  g.step();
  ASSERT_EQ(g.ui().messages().size(), 1u);
  EXPECT_EQ(g.ui().messages().back(), "You are qualified for Quarter Final");
  EXPECT_EQ(g.c().banpo_score, 0);
  EXPECT_EQ(stage_sign(g), "quarter_sign");
  EXPECT_EQ(slot_code(g, kComSlot), "ind");
  EXPECT_FALSE(contains(list_teams(g), "ind")) << "the quarter-final opponent leaves the list";
  g.snapshot("worldcup_quarter_final_choice");
  play_world_cup_match(g, Result::Win);
  EXPECT_EQ(g.c().banpo_score, 2);

  // The semi final: the cursor stops and the row under it is the opponent.
  wait_for_cursor_over_a_row(g);
  press_stage(g);
  g.step();
  EXPECT_EQ(g.ui().messages().back(), "You are qualified for Semi Final");
  EXPECT_EQ(stage_sign(g), "semi_sign");
  const std::string semi = slot_code(g, kComSlot);
  EXPECT_TRUE(on_list(semi)) << semi;
  EXPECT_NE(semi, "aus");
  EXPECT_NE(semi, "ind");
  EXPECT_FALSE(contains(list_teams(g), semi));
  EXPECT_EQ(g.count("pos_red"), 1) << "the cursor climbs again after the draw";
  play_world_cup_match(g, Result::Win);
  EXPECT_EQ(g.c().banpo_score, 4);

  // The final: another draw, never the semi final's opponent again.
  g.step(37);  // the cursor has moved on
  wait_for_cursor_over_a_row(g);
  press_stage(g);
  g.step();
  EXPECT_EQ(g.ui().messages().back(), "You are qualified for Final");
  EXPECT_EQ(stage_sign(g), "final_sign");
  const std::string final_opponent = slot_code(g, kComSlot);
  EXPECT_TRUE(on_list(final_opponent)) << final_opponent;
  EXPECT_NE(final_opponent, semi);
  EXPECT_NE(final_opponent, "aus");
  play_world_cup_match(g, Result::Win);
  EXPECT_EQ(g.c().banpo_score, 6);
  EXPECT_EQ(g.c().matchno_score, 10);

  // The title: the champion's screen, and the launchers' show comes to the front.
  const int spark2 = g.count("spark2");
  ASSERT_GT(spark2, 0);
  press_stage(g);
  EXPECT_EQ(g.ui().messages().back(), "You are World Champion!!!");
  EXPECT_EQ(g.ui().messages().size(), 4u);
  EXPECT_EQ(g.first("object37")->x, 2240);
  EXPECT_EQ(g.count("spark2"), 0);
  EXPECT_EQ(g.count("spark1"), spark2);
  int frames = 0;
  while (fireworks_above(g) < 3 && frames < 600) {
    g.step();
    ++frames;
  }
  EXPECT_GE(fireworks_above(g), 3);
  EXPECT_LE(frames, 400);
  g.step(6);
  g.snapshot("worldcup_champion");
}

TEST(WorldCup, ThreeGroupWinsKnockTheUserOutAndStartTheGameAgain) {
  GameUnderTest g(12);
  enter_world_cup(g);
  pick_world_cup_team(g, "pak");
  for (Result r : {Result::Win, Result::Loss, Result::Win, Result::Loss, Result::Win, Result::Tie}) {
    press_stage(g);
    g.step();
    play_world_cup_match(g, r);
  }
  EXPECT_EQ(g.c().banpo_score, 6);
  press_stage(g);
  ASSERT_EQ(g.ui().messages().size(), 1u);
  EXPECT_EQ(g.ui().messages().back(), "You are knocked out of the world cup");
  // A fresh game: no world cup, the first match, the main menu; no high-score table in team play.
  EXPECT_EQ(g.count("wc_sign"), 0);
  EXPECT_EQ(g.c().matchno_score, 1);
  EXPECT_EQ(g.c().banpo_score, 0);
  EXPECT_EQ(g.first("object37")->x, 320);
  EXPECT_EQ(g.ui().highscore_shows(), 0);
  EXPECT_EQ(list_teams(g).size(), 9u);
}

// Knock-out matches must be won: a tie in the quarter final and a lost final both end the cup.
TEST(WorldCup, ATiedQuarterFinalOrALostFinalKnocksTheUserOut) {
  for (const bool lose_final : {false, true}) {
    GameUnderTest g(13);
    enter_world_cup(g);
    press_stage(g);
    g.step();
    g.c().matchno_score = 7;  // straight to the quarter-final set-up with four group wins
    g.c().banpo_score = 8;
    press_stage(g);
    g.step();
    play_world_cup_match(g, lose_final ? Result::Win : Result::Tie);
    if (lose_final) {
      press_stage(g);
      g.step();
      play_world_cup_match(g, Result::Win);
      press_stage(g);
      g.step();
      play_world_cup_match(g, Result::Loss);
      EXPECT_EQ(g.c().banpo_score, 4);
    }
    press_stage(g);
    EXPECT_EQ(g.ui().messages().back(), "You are knocked out of the world cup") << lose_final;
    EXPECT_EQ(g.count("spark1"), 0) << "no fireworks for a lost final";
    EXPECT_EQ(g.count("wc_sign"), 0);
    EXPECT_EQ(g.c().matchno_score, 1);
  }
}

}  // namespace
}  // namespace game::testing
