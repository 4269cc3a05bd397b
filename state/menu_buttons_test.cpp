// The main menu and its side buttons, pressed through the headless front end.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "core/counters.h"
#include "core/places.h"
#include "state/routines.h"
#include "testing/headless_game.h"

namespace {

using game::kComSlot;
using game::kUsSlot;
using game::kWcSlot;
using game::testing::GameUnderTest;

// Where the scene places the buttons.
constexpr double kTeamX = 320, kTeamY = 215;
constexpr double kPlayerY = 270, kMultiY = 325, kWorldCupY = 380;
constexpr double kOptX = 180, kRowY = 445, kSaveX = 320, kExitX = 460;
constexpr double kFollowUsX = 70, kMoreGamesX = 200, kLinkY = 555;
constexpr double kCloseX = 530, kCloseY = 540;  // the how-to-play panel's close button

double anchor_x(GameUnderTest& g) { return g.first("object37")->x; }
double anchor_y(GameUnderTest& g) { return g.first("object37")->y; }

// Shows screen k in the menu camera (the buttons move the anchor; the camera follows next frame).
void go_to_screen(GameUnderTest& g, int k) {
  game::show_menu_screen(g.rt(), k);
  g.step(1);
}

void open_second_menu(GameUnderTest& g) {
  g.click(kOptX, kRowY);
  g.step(5);
}

TEST(MenuEntries, TeamMatchHeldMakesEachMarkerOnceAndShowsTeamChoice) {
  GameUnderTest g;
  g.ui().press_at(kTeamX, kTeamY);
  g.step(4);  // held on: the camera move takes the button from under the pointer
  g.ui().release();
  g.step(1);
  EXPECT_EQ(g.count("ban_lg"), 1);
  EXPECT_EQ(g.count("eng_lg"), 1);
  EXPECT_NE(g.rt().instance_at(g.type("ban_lg"), kUsSlot.x, kUsSlot.y), nullptr);
  EXPECT_NE(g.rt().instance_at(g.type("eng_lg"), kComSlot.x, kComSlot.y), nullptr);
  EXPECT_EQ(g.count("object46"), 1);
  EXPECT_EQ(g.count("object82"), 1);
  EXPECT_EQ(anchor_x(g), 960);
  EXPECT_EQ(g.rt().camera("menu_view").x, 640);
}

TEST(MenuEntries, SingleBatsmanRemovesTheCoversAndMarksOnlyTheBowler) {
  GameUnderTest g;
  ASSERT_EQ(g.count("cover1"), 1);
  g.click(kTeamX, kPlayerY);
  EXPECT_EQ(g.count("cover1"), 0);
  EXPECT_EQ(g.count("cover2"), 0);
  EXPECT_EQ(g.count("object46"), 1);
  EXPECT_EQ(g.count("object82"), 0);
  EXPECT_EQ(anchor_x(g), 960);
  EXPECT_EQ(g.first("ball_speed")->hspeed, 10);
}

TEST(MenuEntries, TwoPlayersMakesNoModeMarker) {
  GameUnderTest g;
  g.click(kTeamX, kMultiY);
  EXPECT_EQ(g.count("object46"), 0);
  EXPECT_EQ(g.count("object82"), 0);
  EXPECT_EQ(g.first("ball_marker")->hspeed, 6);
  EXPECT_EQ(anchor_x(g), 960);
}

// A match needs a side on each slot: the scene places the default pair, which the single-batsman
// and two-player entries find there and create none of their own.
TEST(MenuEntries, EveryMatchEntryFindsTheDefaultSidesOnTheSlots) {
  for (const double entry_y : {kTeamY, kPlayerY, kMultiY}) {
    GameUnderTest g;
    rt::Instance* ban = g.rt().instance_at(g.type("ban_lg"), kUsSlot.x, kUsSlot.y);
    rt::Instance* eng = g.rt().instance_at(g.type("eng_lg"), kComSlot.x, kComSlot.y);
    ASSERT_NE(ban, nullptr) << "at start-up";
    ASSERT_NE(eng, nullptr);
    const std::int64_t ban_id = ban->id, eng_id = eng->id;
    g.click(kTeamX, entry_y);
    EXPECT_EQ(anchor_x(g), 960);
    EXPECT_EQ(g.count("ban_lg"), 1);
    EXPECT_EQ(g.count("eng_lg"), 1);
    ASSERT_NE(g.rt().instance_at(g.type("ban_lg"), kUsSlot.x, kUsSlot.y), nullptr);
    ASSERT_NE(g.rt().instance_at(g.type("eng_lg"), kComSlot.x, kComSlot.y), nullptr);
    if (entry_y != kTeamY) {
      EXPECT_EQ(g.rt().instance_at(g.type("ban_lg"), kUsSlot.x, kUsSlot.y)->id, ban_id) << "no logo created";
      EXPECT_EQ(g.rt().instance_at(g.type("eng_lg"), kComSlot.x, kComSlot.y)->id, eng_id);
    }
  }
}

TEST(MenuEntries, WorldCupMarksTeamPlayAndShowsTheWorldCupScreen) {
  GameUnderTest g;
  g.click(kTeamX, kWorldCupY);
  EXPECT_EQ(g.count("wc_sign"), 1);
  EXPECT_EQ(g.count("object46"), 1);
  EXPECT_EQ(g.count("object82"), 1);
  EXPECT_NE(g.rt().instance_at(g.type("ban_lg"), kWcSlot.x, kWcSlot.y), nullptr);
  EXPECT_EQ(anchor_x(g), 3520);
  // The world-cup choice is the only logo, so that its pickers visit every team; the stage press
  // puts each match's sides on the match slots.
  EXPECT_EQ(g.count("ban_lg"), 1);
  EXPECT_EQ(g.count("eng_lg"), 0);
  g.click(3425, 310);  // the next team: eng, held by no slot now
  EXPECT_NE(g.rt().instance_at(g.type("eng_lg"), kWcSlot.x, kWcSlot.y), nullptr);
}

TEST(MenuFaces, HoverFacesFollowThePointer) {
  GameUnderTest g;
  rt::Instance* multi = g.first("menu_multiplayer");
  g.ui().move_to(kTeamX, kMultiY);
  g.step(1);
  EXPECT_EQ(multi->sprite, g.rt().sprite("sprite42"));
  g.ui().move_to(kTeamX, 560);
  g.step(1);
  EXPECT_EQ(multi->sprite, g.rt().sprite("sprite40"));
}

TEST(Options, SecondMenuTakesThePlacesAfterFiveFrames) {
  GameUnderTest g;
  g.click(kOptX, kRowY);
  EXPECT_EQ(g.first("menu_opt")->sprite, g.rt().sprite("sprite7"));
  g.step(4);
  EXPECT_EQ(g.count("menu_exit"), 1);  // four frames after the press
  g.step(1);
  EXPECT_EQ(g.count("menu_exit"), 0);
  EXPECT_EQ(g.count("menu_team"), 0);
  EXPECT_EQ(g.count("menu_wc"), 0);
  EXPECT_EQ(g.count("menu_opt"), 0);
  ASSERT_EQ(g.count("menu_load"), 1);
  ASSERT_EQ(g.count("menu_how"), 1);
  // The options button became the restart in its place (the champion's screen has one of its own).
  rt::Instance* restart = g.rt().instance_at(g.type("object178"), kOptX, kRowY);
  ASSERT_NE(restart, nullptr);
  EXPECT_EQ(g.count("object178"), 2);
  EXPECT_EQ(g.first("menu_load")->x, kTeamX);
  EXPECT_EQ(g.first("menu_load")->y, kTeamY);
  EXPECT_EQ(g.first("menu_how")->y, kWorldCupY);
  EXPECT_EQ(restart->x, kOptX);
  EXPECT_EQ(restart->sprite, g.rt().sprite("sprite716"));
  EXPECT_EQ(restart->timers[0], 0);
}

TEST(Options, ExitWithinTheFiveFramesStillEndsTheGame) {
  GameUnderTest g;
  g.click(kOptX, kRowY);
  g.step(2);
  g.click(kExitX, kRowY);
  EXPECT_TRUE(g.rt().ended());
}

TEST(Exit, AsksForAndShowsTheInterstitialThenEnds) {
  GameUnderTest g;
  g.click(kExitX, kRowY);
  EXPECT_TRUE(g.rt().ended());
  bool asked = false, shown = false;
  for (const rt::AdCall& a : g.rt().ads().calls()) {
    asked = asked || a.op == "ready?";
    shown = shown || (a.op == "show" && asked);
  }
  EXPECT_TRUE(shown);
}

TEST(Restart, QuitButtonShowsHighScoresOnlyOutsideTeamPlay) {
  for (bool team_play : {false, true}) {
    GameUnderTest g;
    if (team_play) g.rt().create("object82", 0, 0);
    g.c().ovsel_score = 20;
    go_to_screen(g, 2);
    g.click(1525, 540);
    EXPECT_EQ(g.ui().highscore_shows(), team_play ? 0 : 1);
    EXPECT_EQ(g.c().ovsel_score, 10) << "restarted";
    EXPECT_EQ(g.count("object82"), 0);
  }
}

TEST(Restart, RestartButtonStopsTheMusicAndRestarts) {
  GameUnderTest g;
  open_second_menu(g);
  g.c().matchno_score = 3;
  g.rt().sound().clear_calls();
  g.click(kOptX, kRowY);
  bool stopped = false;
  for (const rt::SoundCall& s : g.rt().sound().calls())
    stopped = stopped || (s.op == "stop" && s.name == "sound6");
  EXPECT_TRUE(stopped);
  EXPECT_EQ(g.c().matchno_score, 1);
  EXPECT_EQ(g.count("menu_exit"), 1) << "the first menu is back";
}

TEST(Restart, TheChampionsScreenLeadsBackToANewGame) {
  GameUnderTest g;
  g.c().matchno_score = 9;
  go_to_screen(g, 3);
  g.click(2240, 575);
  EXPECT_EQ(g.c().matchno_score, 1);
  EXPECT_EQ(g.first("object37")->x, 320) << "the main menu";
}

TEST(MenuCamera, ArrowsPanOffTheGridAndTheNextButtonRestoresOnlyX) {
  GameUnderTest g;
  g.ui().key_down(rt::Key::Right);
  g.step(5);
  g.ui().key_up(rt::Key::Right);
  g.step(1);
  EXPECT_EQ(anchor_x(g), 335);
  g.ui().key_down(rt::Key::Down);
  g.step(4);
  g.ui().key_up(rt::Key::Down);
  g.step(2);
  EXPECT_EQ(anchor_y(g), 312);
  EXPECT_EQ(anchor_x(g), 335);
  g.click(kTeamX, kTeamY);
  EXPECT_EQ(anchor_x(g), 960);
  EXPECT_EQ(anchor_y(g), 312);
}

TEST(HowToPlay, PanelOpensAndItsCloseButtonRemovesIt) {
  GameUnderTest g;
  open_second_menu(g);
  g.click(kTeamX, kWorldCupY);
  EXPECT_EQ(g.count("info"), 1);
  EXPECT_EQ(g.count("object201"), 1);
  EXPECT_EQ(g.first("info")->x, 0);
  EXPECT_EQ(g.first("info")->y, 150);
  g.click(kCloseX, kCloseY);
  EXPECT_EQ(g.count("info"), 0);
  EXPECT_EQ(g.count("object201"), 0);
}

// Close held for one frame or for longer: the panel goes and the player stays on the main menu
// (no button lies under Close to act once the panel is gone).
class HowToPlayClose : public ::testing::TestWithParam<int> {};

TEST_P(HowToPlayClose, LeavesTheMenusShownAndTheFieldHidden) {
  GameUnderTest g;
  open_second_menu(g);
  g.ui().press_at(kTeamX, kWorldCupY);
  g.step(GetParam());  // How to Play held as long as Close will be
  g.ui().release();
  g.step();
  g.ui().press_at(kCloseX, kCloseY);
  g.step(GetParam());
  g.ui().release();
  g.step(2);
  EXPECT_EQ(g.count("info") + g.count("object201"), 0);
  EXPECT_TRUE(g.rt().camera("menu_view").visible);
  EXPECT_FALSE(g.rt().camera("field_view").visible);
  EXPECT_EQ(anchor_x(g), 320);
  EXPECT_TRUE(g.rt().browser().opened().empty());
}

INSTANTIATE_TEST_SUITE_P(HeldFrames, HowToPlayClose, ::testing::Values(1, 2, 5));

// While the panel is open it covers the main menu: a click on its text, wherever a button lies
// under it, leaves the panel up and does nothing else.
TEST(HowToPlay, TheOpenPanelCoversTheMenuButtons) {
  const struct { double x, y; const char* under; } clicks[] = {
      {kTeamX, kTeamY, "Load"},        {kTeamX, kPlayerY, "Single Batsman"},
      {kTeamX, kMultiY, "Two Players"}, {kTeamX, kWorldCupY, "How to Play"},
      {kOptX, kRowY, "Restart"},       {kSaveX, kRowY, "Save"},
      {kFollowUsX, kLinkY, "Follow Us"}, {kMoreGamesX, kLinkY, "More Games"}};
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.under);
    GameUnderTest g;
    std::filesystem::remove(g.rt().paths().savegame());
    open_second_menu(g);
    g.click(kTeamX, kWorldCupY);
    const std::int64_t panel = g.first("info")->id;
    g.step();
    g.click(click.x, click.y);
    g.step(2);
    ASSERT_EQ(g.count("info"), 1);
    EXPECT_EQ(g.first("info")->id, panel) << "the same panel, no restart";
    EXPECT_EQ(g.count("object201"), 1);
    EXPECT_EQ(anchor_x(g), 320);
    EXPECT_TRUE(g.rt().camera("menu_view").visible);
    EXPECT_EQ(g.count("object46") + g.count("object82"), 0);
    EXPECT_TRUE(g.ui().messages().empty());
    EXPECT_TRUE(g.rt().browser().opened().empty());
    EXPECT_FALSE(g.rt().ended());
  }
  // The first menu under the panel: its exit button does not end the game either.
  GameUnderTest g;
  g.rt().create("info", 0, 150);
  g.click(kExitX, kRowY);
  EXPECT_FALSE(g.rt().ended());
}

TEST(SaveLoad, RoundTripThroughTheButtons) {
  GameUnderTest g;
  g.c().ovsel_score = 20;
  g.c().banpo_score = 4;
  g.click(kSaveX, kRowY);
  ASSERT_FALSE(g.ui().messages().empty());
  EXPECT_EQ(g.ui().messages().back(), "Game Saved");

  // Play on: other counters, a mode marker, the second menu.
  g.c().ovsel_score = 50;
  g.c().banpo_score = 0;
  g.rt().create("object82", 0, 0);
  open_second_menu(g);
  g.click(kTeamX, kTeamY);  // the load button in the team match's place
  EXPECT_EQ(g.ui().messages().back(), "Game Loaded");
  EXPECT_EQ(g.c().ovsel_score, 20);
  EXPECT_EQ(g.c().banpo_score, 4);
  EXPECT_EQ(g.count("object82"), 0);
  EXPECT_EQ(g.count("menu_exit"), 1);
  EXPECT_EQ(g.count("menu_load"), 0);
  g.step(3);  // the loaded game runs on
  EXPECT_EQ(g.c().ovsel_score, 20);
}

TEST(SaveLoad, DamagedOrMissingSaveIsRefusedWithAMessageAndChangesNothing) {
  for (const char* content : {"", "{\"not\": \"a save\"", "garbage \x01\x02"}) {
    GameUnderTest g;
    std::ofstream(g.rt().paths().savegame(), std::ios::binary) << content;
    open_second_menu(g);
    g.c().ovsel_score = 50;
    const auto instances_before = g.rt().instances().size();
    const std::int64_t load_id = g.first("menu_load")->id;
    g.click(kTeamX, kTeamY);
    ASSERT_FALSE(g.ui().messages().empty());
    EXPECT_NE(g.ui().messages().back(), "Game Loaded");
    EXPECT_FALSE(g.ui().messages().back().empty());
    EXPECT_EQ(g.c().ovsel_score, 50);
    EXPECT_EQ(g.first("menu_load")->id, load_id);
    EXPECT_EQ(g.rt().instances().size(), instances_before);
  }
  GameUnderTest fresh;  // no file at all
  open_second_menu(fresh);
  fresh.click(kTeamX, kTeamY);
  ASSERT_FALSE(fresh.ui().messages().empty());
  EXPECT_NE(fresh.ui().messages().back(), "Game Loaded");
}

TEST(SaveLoad, ASaveThatCannotBeWrittenIsNotReportedAsSaved) {
  GameUnderTest g;
  // A folder where the save file should be: the runtime cannot put the file in its place.
  std::filesystem::create_directories(g.rt().paths().savegame() + "/blocked");
  g.click(kSaveX, kRowY);
  ASSERT_FALSE(g.ui().messages().empty());
  EXPECT_NE(g.ui().messages().back(), "Game Saved");
  EXPECT_FALSE(g.ui().messages().back().empty());
}

TEST(Links, EachOpensItsPageOncePerPress) {
  GameUnderTest g;
  g.ui().press_at(kFollowUsX, kLinkY);
  g.step(4);
  g.ui().release();
  g.step(1);
  ASSERT_EQ(g.rt().browser().opened().size(), 1u);
  EXPECT_EQ(g.rt().browser().opened()[0], g.rt().profile_url());
  EXPECT_FALSE(g.rt().profile_url().empty());

  g.click(kMoreGamesX, kLinkY);
  ASSERT_EQ(g.rt().browser().opened().size(), 2u);
  EXPECT_EQ(g.rt().browser().opened()[1], "0");
  EXPECT_TRUE(g.rt().camera("field_view").visible);
  EXPECT_FALSE(g.rt().camera("menu_view").visible);
}

TEST(BackToField, ScoreboardButtonShowsTheField) {
  GameUnderTest g;
  go_to_screen(g, 2);
  g.click(1370, 540);
  EXPECT_TRUE(g.rt().camera("field_view").visible);
  EXPECT_FALSE(g.rt().camera("menu_view").visible);
}

}  // namespace
