// Game services: the score and caption, effects, pause, message box, high-score table, sound,
// advertising, browser and the data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/test_world.h"

namespace rt {
namespace {

using testing::World;

// Each draw_score replaces the score, so the last one drawn in a frame wins. With both instances
// alive the order is 3, 12, 7.5; once the late one is destroyed, the frame ends on 12.
TEST(Score, DrawingANumberSetsTheScoreAndTheCaptionShowsTheLastOne) {
  World w;
  const TypeId board = w.rt.register_type("board");
  const TypeId late = w.rt.register_type("late", "", -5);  // smaller depth: drawn after
  w.rt.on_draw(board, [](Runtime& rt, Instance&) {
    rt.draw_score(10, 10, "OVERS ", 3);
    rt.draw_score(10, 30, "", 12);
  });
  w.rt.on_draw(late, [](Runtime& rt, Instance&) { rt.draw_score(0, 0, "", 7.5); });
  Instance* l = nullptr;
  w.start([&](Runtime& rt) {
    l = &rt.create(late, 0, 0);
    rt.create(board, 0, 0);
  });
  w.ui.step();
  EXPECT_DOUBLE_EQ(w.rt.score(), 7.5);
  EXPECT_EQ(w.ui.window_caption(), "score: 7.5");
  w.rt.destroy(*l);
  w.ui.step();
  EXPECT_EQ(w.ui.window_caption(), "score: 12");
  EXPECT_EQ(w.rt.caption(), "score: 12");
  w.rt.set_caption_shows_score(false);
  EXPECT_EQ(w.rt.caption(), "");
  // Whole numbers print without a decimal point. Others are rounded to two places and lose
  // trailing zeros: 0.126 becomes 0.13, and 2.50 becomes 2.5.
  EXPECT_EQ(format_number(-3), "-3");
  EXPECT_EQ(format_number(0.126), "0.13");
  EXPECT_EQ(format_number(2.5), "2.5");
}

// The score is set as a side effect of drawing, so an instance registered as invisible leaves it
// at 0.
TEST(Score, HiddenInstancesAreNotDrawnSoTheirScoresDoNotCount) {
  World w;
  const TypeId board = w.rt.register_type("board", "", 0, /*visible=*/false);
  w.rt.on_draw(board, [](Runtime& rt, Instance&) { rt.draw_score(0, 0, "", 99); });
  w.start([&](Runtime& rt) { rt.create(board, 0, 0); });
  w.ui.step();
  EXPECT_DOUBLE_EQ(w.rt.score(), 0);
}

TEST(Effects, AgeAndVanishAfterTheirLifetime) {
  World w;
  w.start();
  w.rt.effect(EffectKind::Ring, EffectSize::Small, 10, 10, 255, false);
  w.rt.effect(EffectKind::Firework, EffectSize::Medium, 10, 10, 65280, true);
  w.ui.step();
  ASSERT_EQ(w.rt.effects().size(), 2u);
  EXPECT_EQ(w.rt.effects()[0].age, 1);
  // One step has already passed, so this brings the ring exactly to its lifetime. The firework
  // must live longer than the ring for the next check to hold.
  w.ui.step(effect_lifetime(EffectKind::Ring) - 1);
  ASSERT_EQ(w.rt.effects().size(), 1u);
  EXPECT_EQ(w.rt.effects()[0].kind, EffectKind::Firework);
  w.ui.step(effect_lifetime(EffectKind::Firework));
  EXPECT_TRUE(w.rt.effects().empty());
}

TEST(Services, PauseAndMessageGoThroughTheFrontEndAndTheFrameGoesOn) {
  World w;
  const TypeId a = w.rt.register_type("a");
  w.rt.on_step(a, [&](Runtime& rt, Instance&) {
    // Limits the calls to one frame, so that a single pause and a single message are expected.
    if (rt.frame_number() != 1) return;
    rt.pause(500);
    rt.message("Game Saved");
    w.log.push_back("after");
  });
  w.rt.on_draw(a, w.note("draw"));
  w.start([&](Runtime& rt) { rt.create(a, 0, 0); });
  w.ui.step();
  EXPECT_EQ(w.ui.pauses(), (std::vector<int>{500}));
  EXPECT_EQ(w.ui.messages(), (std::vector<std::string>{"Game Saved"}));
  // "after" shows that the step handler carried on once both calls returned, and "draw" that the
  // same frame was still drawn.
  EXPECT_EQ(w.log, (std::vector<std::string>{"after", "draw"}));
}

// A front end that records what the pause could see: the picture must be drawable then.
struct PausePeek : Headless {
  using Headless::Headless;
  // Stays at -1 if the pause never reaches this front end.
  double score_seen = -1;
  void pause(Runtime& r, int ms) override {
    // The base class still records the pause, which the test counts through pauses().
    Headless::pause(r, ms);
    // Running the draw handlers sets the score even with no drawing target, which is how the test
    // can tell that they ran.
    r.draw(nullptr);  // as a window would, to put the current picture up
    score_seen = r.score();
  }
};

TEST(Services, APauseMayDrawTheCurrentPicture) {
  World w;
  // The pause must reach this front end instead of w.ui, so the test steps peek.
  PausePeek peek(w.rt);
  const TypeId a = w.rt.register_type("a");
  w.rt.on_step(a, [](Runtime& rt, Instance&) { rt.pause(500); });
  w.rt.on_draw(a, [](Runtime& rt, Instance&) { rt.draw_score(0, 0, "", 4); });
  w.start([&](Runtime& rt) { rt.create(a, 0, 0); });
  peek.step();
  EXPECT_DOUBLE_EQ(peek.score_seen, 4);
  EXPECT_EQ(peek.pauses().size(), 1u);
}

TEST(Highscores, TenEntriesBestFirstNewOneMarkedAndKeptOnDisk) {
  World w;
  w.start();
  w.ui.name_answer = "Ann";
  // Twelve scores compete for ten places. The first ten fill the table from 10 to 100, 5 is too
  // low to enter, and 55 pushes out 10, leaving 20 as the lowest. The table is shown every time,
  // even for the 5.
  for (int s : {50, 10, 70, 30, 90, 20, 60, 40, 80, 100, 5, 55}) {
    w.rt.set_score(s);
    w.rt.show_highscores({});
  }
  const auto table = w.rt.highscore_table();
  ASSERT_EQ(table.size(), 10u);
  EXPECT_EQ(table.front().score, 100);
  EXPECT_EQ(table.back().score, 20);  // 5 and 10 fell off; 55 came in
  EXPECT_EQ(table.front().name, "Ann");
  EXPECT_EQ(w.ui.highscore_shows(), 12);
  EXPECT_TRUE(w.rt.highscore_notice().empty());
}

TEST(Highscores, ADamagedTableStartsEmptyAndSaysSoOnce) {
  World w;
  w.start();
  // The junk is written straight into the table's file, so its folder has to exist first.
  std::filesystem::create_directories(w.dir);
  // Three kinds of damage: text that is not JSON, an entry with a name of the wrong type, and an
  // object where a list belongs.
  for (const char* junk : {"{not json", "[{\"name\": 3}]", "{\"a\": 1}"}) {
    std::ofstream(w.rt.paths().highscores(), std::ios::trunc) << junk;
    EXPECT_TRUE(w.rt.highscore_table().empty()) << junk;
  }
  w.rt.set_score(42);
  w.rt.show_highscores({});
  EXPECT_FALSE(w.rt.highscore_notice().empty());
  const std::string notice = w.rt.highscore_notice();
  ASSERT_EQ(w.rt.highscore_table().size(), 1u);
  EXPECT_EQ(w.rt.highscore_table()[0].score, 42);
  // The table is readable again by now, so a second showing must leave the notice as it was.
  w.rt.show_highscores({});
  EXPECT_EQ(w.rt.highscore_notice(), notice);
}

// Turns each device call into one line of text, so a test can compare calls, order and arguments
// in a single vector. Loads note the number of samples and volumes are whole percentages: 0.5 is
// logged as 50.
struct FakeDevice : AudioDevice {
  std::vector<std::string> log;
  void load(const std::string& n, const std::vector<float>& s, int) override {
    log.push_back("load " + n + " " + std::to_string(s.size()));
  }
  void play(const std::string& n, bool loop) override { log.push_back((loop ? "loop " : "play ") + n); }
  void stop(const std::string& n) override { log.push_back("stop " + n); }
  void set_volume(const std::string& n, double v, int ms) override {
    log.push_back("volume " + n + " " + std::to_string(static_cast<int>(v * 100)) + " " + std::to_string(ms));
  }
  void stop_all() override { log.push_back("stop_all"); }
};

TEST(Sound, RecordsEveryCallAndForwardsKnownSoundsToTheDevice) {
  SoundSystem s;
  s.add({"click", 100, [](int rate) { return std::vector<float>(static_cast<size_t>(rate / 10), 0.5f); }});
  FakeDevice dev;
  s.attach(&dev);
  // Once the samples are on the device, the calls below are forwarded at once instead of being
  // kept for later.
  s.deliver_all();
  s.loop("click");
  EXPECT_TRUE(s.is_playing("click"));
  s.set_volume("click", 0.5, 1000);
  s.stop("click");
  EXPECT_FALSE(s.is_playing("click"));
  s.play("unknown");
  s.stop_all();
  EXPECT_EQ(dev.log, (std::vector<std::string>{"load click 10", "loop click", "volume click 50 1000",
                                               "stop click", "stop_all"}));
  // The call list and the device log both have five entries, but not the same ones: the list
  // includes the play of the unknown sound, which never reaches the device, while the log includes
  // the load.
  ASSERT_EQ(s.calls().size(), 5u);
  EXPECT_EQ(s.calls()[1].op, "volume");
  EXPECT_EQ(s.calls()[1].fade_ms, 1000);
  EXPECT_EQ(s.samples("click").size(), 10u);
  EXPECT_TRUE(s.samples("unknown").empty());
}

// The game's own data stays with its runtime through a restart and a load, and goes with it.
TEST(GameData, KeptAcrossRestartAndLoadAndFreedWithTheRuntime) {
  struct Data : GameData {
    bool* freed;
    explicit Data(bool* f) : freed(f) {}
    ~Data() override { *freed = true; }
  };
  // Declared outside the block so that it outlives the World and can be read after the destructor
  // has set it.
  bool freed = false;
  {
    World w;
    EXPECT_EQ(w.rt.game_data(), nullptr);
    w.rt.set_game_data(std::make_unique<Data>(&freed));
    const GameData* data = w.rt.game_data();
    w.start([](Runtime&) {});
    // An empty string means success. Saving here gives the later load_game() something to read.
    ASSERT_EQ(w.rt.save_game(), "");
    w.rt.restart();
    // restart() only sets a flag; the rebuild happens during the step.
    w.ui.step();
    // Comparing addresses shows that it is the same object, not a copy or a replacement.
    EXPECT_EQ(w.rt.game_data(), data);
    ASSERT_EQ(w.rt.load_game(), "");
    w.ui.step();
    EXPECT_EQ(w.rt.game_data(), data);
    EXPECT_FALSE(freed);
  }
  EXPECT_TRUE(freed);
}

// Nothing carries over a restart: a sound faded out before it is heard at full volume again.
TEST(Sound, ARestartStopsEverySoundAndPutsItsVolumeBack) {
  World w;
  w.rt.sound().add({"music", 100, [](int rate) { return std::vector<float>(static_cast<size_t>(rate / 10), 0.5f); }});
  FakeDevice dev;
  w.rt.sound().attach(&dev);
  w.rt.sound().deliver_all();
  w.start([](Runtime&) {});
  w.rt.sound().set_volume("music", 0, 0);
  w.rt.restart();
  w.ui.step();
  ASSERT_GE(dev.log.size(), 3u);
  // rebuild_scene() stops all sounds and then restores the volumes. The scene builder here is
  // empty, so nothing follows those two calls in the log.
  EXPECT_EQ(dev.log[dev.log.size() - 2], "stop_all");
  EXPECT_EQ(dev.log.back(), "volume music 100 0");
}

// At the rate of 100 used in these tests this gives 10 samples, the number seen in the "load"
// lines. It uses nothing but its argument, as it runs on the worker thread.
std::vector<float> tenth_of_a_second(int rate) { return std::vector<float>(static_cast<size_t>(rate / 10), 0.5f); }

// The game starts its music before the window opens the audio device; the device is handed the
// sounds later, from a worker, and what was asked of them meanwhile still holds when they arrive.
TEST(Sound, WhatWasAskedBeforeASoundArrivedHoldsWhenItDoes) {
  SoundSystem s;
  for (const char* name : {"a_click", "music", "jingle", "thud"}) s.add({name, 100, tenth_of_a_second});
  s.loop("music");
  s.set_volume("music", 0.5, 0);
  s.play("jingle");
  s.play("thud");
  // Stopped before it arrives, so thud is later loaded but not played.
  s.stop("thud");
  FakeDevice dev;
  s.attach(&dev);
  // The delivery order was fixed by attach(), when only jingle and music were playing, so a_click
  // still comes third. Its play is kept until its samples are handed over.
  s.play("a_click");  // asked while the sounds are being made
  s.deliver_all();
  EXPECT_TRUE(s.all_delivered());
  // Playing sounds come first, then the rest by name; each starts as it arrives.
  EXPECT_EQ(dev.log, (std::vector<std::string>{"load jingle 10", "play jingle", "load music 10",
                                               "volume music 50 0", "loop music", "load a_click 10",
                                               "play a_click", "load thud 10"}));
  dev.log.clear();
  s.stop("music");
  s.deliver();  // nothing left to hand over
  EXPECT_EQ(dev.log, std::vector<std::string>{"stop music"});
}

// Detaching (the window closing) does not wait for sounds not yet begun.
TEST(Sound, DetachingStopsTheSynthesisAfterTheSoundInHand) {
  SoundSystem s;
  const auto slow = [](int rate) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    return tenth_of_a_second(rate);
  };
  for (int k = 0; k < 20; ++k) s.add({"slow" + std::to_string(k), 100, slow});
  FakeDevice dev;
  s.attach(&dev);
  const auto t0 = std::chrono::steady_clock::now();
  // Detaching may wait for the one sound being made, about 40 ms, which leaves ample room below
  // the limit of 200.
  s.attach(nullptr);
  const auto took = std::chrono::steady_clock::now() - t0;
  EXPECT_LT(took, std::chrono::milliseconds(200));  // all twenty would take 800
  // With the synthesis gone this returns at once, and the detached device has received nothing.
  s.deliver_all();
  EXPECT_TRUE(dev.log.empty());
}

TEST(Ads, BannersInterstitialAndItsTimeout) {
  Ads ads;
  ads.enable_banner(110, 0, 0);
  ads.enable_banner(0, 0, 1);
  EXPECT_EQ(ads.banners().size(), 2u);
  EXPECT_TRUE(ads.interstitial_ready());
  ads.show_interstitial();
  EXPECT_TRUE(ads.interstitial_showing());
  // More ticks than the timeout needs; the interstitial ends without any call to close it.
  for (int k = 0; k < 1000; ++k) ads.tick();
  EXPECT_FALSE(ads.interstitial_showing());
  ASSERT_EQ(ads.calls().size(), 4u);
  EXPECT_EQ(ads.calls()[0].op, "enable");
  EXPECT_EQ(ads.calls()[0].x, 110);
  EXPECT_EQ(ads.calls()[3].op, "show");
}

// Sets or clears an environment variable for one test and puts it back afterwards.
struct EnvVar {
  std::string name;
  // Stays empty if the variable was not set, so the destructor can tell "unset" from "set to an
  // empty string".
  std::optional<std::string> old;
  EnvVar(const char* n, const char* value) : name(n) {
    // The old value is copied before setenv(), which may invalidate the pointer from getenv().
    if (const char* o = std::getenv(n)) old = o;
    if (value) setenv(n, value, 1);
    else unsetenv(n);
  }
  ~EnvVar() {
    if (old) setenv(name.c_str(), old->c_str(), 1);
    else unsetenv(name.c_str());
  }
};

TEST(Browser, LogsEveryAddressAndOpensNothingWithoutADesktop) {
  Browser b;
  EXPECT_FALSE(b.open("https://example.org/a b; rm -rf ~"));  // disabled: only logged
  b.set_enabled(true);
  {
    // With both display variables cleared there is no desktop to open a page on. They return at
    // the closing brace, before the next case sets its own.
    EnvVar d("DISPLAY", nullptr), wl("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(b.open("0"));
  }
  {
    EnvVar d("DISPLAY", ":99"), path("PATH", "/nonexistent");
    EXPECT_FALSE(b.open("0"));  // no opener on the path
  }
  // All three attempts are logged, although none of them opened anything.
  EXPECT_EQ(b.opened(), (std::vector<std::string>{"https://example.org/a b; rm -rf ~", "0", "0"}));
}

TEST(Browser, PassesTheAddressAsOneArgumentWithoutAShell) {
  // A stand-in opener on the path writes its arguments to a file.
  const std::string dir = testing::fresh_data_dir();
  std::filesystem::create_directories(dir);
  const std::string out = dir + "/args";
  {
    std::ofstream script(dir + "/xdg-open");
    // One line is written per argument, so an address split at its spaces would leave only its
    // first piece on the first line.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> " << out << "; done\n";
  }
  std::filesystem::permissions(dir + "/xdg-open", std::filesystem::perms::owner_all);
  Browser b;
  b.set_enabled(true);
  {
    EnvVar d("DISPLAY", ":99"), path("PATH", dir.c_str());
    ASSERT_TRUE(b.open("http://x/?a=1&b=2 $(/usr/bin/touch " + dir + "/pwned)"));
  }
  std::string got;
  // The opener runs on its own, so its output is polled for up to 200 × 10 ms, about two seconds.
  for (int k = 0; k < 200 && got.empty(); ++k) {
    std::ifstream in(out);
    std::getline(in, got);
    if (got.empty()) usleep(10000);
  }
  EXPECT_EQ(got, "http://x/?a=1&b=2 $(/usr/bin/touch " + dir + "/pwned)");
  // This file would exist if a shell had expanded the $(...) part of the address.
  EXPECT_FALSE(std::filesystem::exists(dir + "/pwned"));
  std::filesystem::remove_all(dir);
}

TEST(Paths, DataFolderFromXdgDataHomeElseHome) {
  {
    // An absolute XDG_DATA_HOME wins over HOME.
    EnvVar x("XDG_DATA_HOME", "/tmp/xdg"), h("HOME", "/home/someone");
    EXPECT_EQ(Paths::from_environment().data_dir, "/tmp/xdg/cricket");
    EXPECT_EQ(Paths::from_environment().savegame(), "/tmp/xdg/cricket/savegame");
  }
  {
    EnvVar x("XDG_DATA_HOME", nullptr), h("HOME", "/home/someone");
    EXPECT_EQ(Paths::from_environment().data_dir, "/home/someone/.local/share/cricket");
  }
  {
    // A relative XDG_DATA_HOME is ignored, as if it were unset.
    EnvVar x("XDG_DATA_HOME", "relative/dir"), h("HOME", "/home/someone");
    EXPECT_EQ(Paths::from_environment().data_dir, "/home/someone/.local/share/cricket");
  }
}

}  // namespace
}  // namespace rt
