// Saving and loading: the round trip replays identically; every kind of bad file is refused and
// changes nothing; a load inside a handler replaces the world and ends the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/test_world.h"

namespace rt {
namespace {

using nlohmann::json;
using testing::World;

// A little world with motion, timers, randomness, a camera that follows and counters.
struct Busy : World {
  TypeId mover, spawner;
  Busy() {
    mover = rt.register_type("mover", "box");
    spawner = rt.register_type("spawner", "big", 5);
    rt.on_step(mover, [this](Runtime& r, Instance& self) {
      if (r.dice(5)) self.set_motion(2, r.random_direction8());
      globals->a += self.x > 100 ? 1 : 0;
    });
    rt.on_timer(spawner, 0, [this](Runtime& r, Instance& self) {
      Instance& m = r.create(mover, self.x + r.random_int(50), self.y);
      m.timers[3] = 4 + r.random_int(3);
      self.timers[0] = 3;
    });
    rt.on_timer(mover, 3, [](Runtime& r, Instance& self) {
      if (r.dice(2)) r.destroy(self);
      else self.timers[3] = 5;
    });
    rt.on_contact(mover, spawner, [this](Runtime&, Instance&, Instance&) { globals->b += 1; });
    rt.camera(0).follow_type = spawner;
    rt.camera(0).hborder = 320;
    rt.camera(0).vborder = 300;
    start([this](Runtime& r) {
      Instance& s = r.create(spawner, 120, 120);
      s.timers[0] = 1;
      s.hspeed = 0.25;
      s.image_speed = 0.5;
    });
  }
  // Everything that the next frames depend on, as text.
  std::string fingerprint() {
    json j = rt.snapshot();
    j.erase("frame");
    return j.dump();
  }
};

TEST(Save, RoundTripRestoresEverythingAndTheFollowingFramesReplayIdentically) {
  Busy w;
  w.ui.step(40);
  ASSERT_EQ(w.rt.save_game(), "");
  const std::string at_save = w.fingerprint();
  w.ui.step(25);
  std::vector<std::string> first_run;
  for (int k = 0; k < 30; ++k) {
    w.ui.step();
    first_run.push_back(w.fingerprint());
  }
  ASSERT_EQ(w.rt.load_game(), "");
  EXPECT_EQ(w.fingerprint(), at_save);
  w.ui.step(25);
  for (int k = 0; k < 30; ++k) {
    w.ui.step();
    ASSERT_EQ(w.fingerprint(), first_run[static_cast<size_t>(k)]) << "frame " << k;
  }
  EXPECT_GT(w.rt.count(w.mover), 0);
  EXPECT_GT(w.globals->a + w.globals->b, 0);
}

TEST(Save, LoadInsideAHandlerReplacesTheWorldAndSkipsTheRestOfTheFrame) {
  World w;
  const TypeId loader = w.rt.register_type("loader", "box");
  const TypeId later = w.rt.register_type("later");
  std::string answer = "unset";
  w.rt.on_held(loader, [&](Runtime& rt, Instance& self) {
    answer = rt.load_game();
    self.x = 999;  // the old instance is still safe to touch
    rt.message("Game Loaded");
  });
  w.rt.on_step(later, w.note("later step"));
  w.rt.on_draw(later, w.note("later draw"));
  w.start([&](Runtime& rt) {
    rt.create(loader, 0, 0);
    rt.create(later, 0, 0);
  });
  w.globals->a = 11;
  ASSERT_EQ(w.rt.save_game(), "");
  w.globals->a = 12;
  w.rt.create(later, 50, 50);
  w.log.clear();
  w.ui.press_at(5, 5);
  w.ui.step();
  EXPECT_EQ(answer, "");
  EXPECT_TRUE(w.log.empty());
  EXPECT_EQ(w.globals->a, 11);
  EXPECT_EQ(w.rt.count(later), 1);
  EXPECT_DOUBLE_EQ(w.rt.first(loader)->x, 0);
  EXPECT_EQ(w.ui.messages(), (std::vector<std::string>{"Game Loaded"}));
  w.ui.release();
  w.ui.step();
  EXPECT_EQ(w.log, (std::vector<std::string>{"later step", "later draw"}));
}

// Writes the file, tries to load it, and checks that the game is exactly as it was.
void expect_refused(Busy& w, const std::string& contents, const std::string& why) {
  {
    std::filesystem::create_directories(w.dir);
    std::ofstream out(w.rt.paths().savegame(), std::ios::binary | std::ios::trunc);
    out << contents;
  }
  const std::string before = w.rt.snapshot().dump();
  const double a = w.globals->a;
  const std::string message = w.rt.load_game();
  EXPECT_FALSE(message.empty()) << why;
  EXPECT_NE(message.find("saved game"), std::string::npos) << message;
  EXPECT_EQ(w.rt.snapshot().dump(), before) << why;
  EXPECT_EQ(w.globals->a, a) << why;
}

TEST(Save, EveryKindOfBadFileIsRefusedWithAMessageAndChangesNothing) {
  Busy w;
  w.ui.step(20);
  ASSERT_EQ(w.rt.save_game(), "");
  std::string good;
  {
    std::ifstream in(w.rt.paths().savegame(), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  w.ui.step(7);  // the running game differs from the file

  std::filesystem::remove(w.rt.paths().savegame());
  const std::string before = w.rt.snapshot().dump();
  const std::string missing = w.rt.load_game();
  EXPECT_FALSE(missing.empty());
  EXPECT_EQ(w.rt.snapshot().dump(), before);

  auto edited = [&](auto change) {
    json j = json::parse(good);
    change(j);
    return j.dump();
  };
  const std::pair<std::string, std::string> bad[] = {
      {"", "empty"},
      {good.substr(0, good.size() / 2), "truncated"},
      {"\x01\x02garbage\xff", "garbage"},
      {"[1, 2, 3]", "json of another shape"},
      {R"({"format":"something else","version":1})", "foreign format"},
      {edited([](json& j) { j["version"] = 99; }), "other version"},
      {edited([](json& j) { j["instances"][0]["type"] = "no_such_type"; }), "unknown type"},
      {edited([](json& j) { j["instances"][0]["sprite"] = "no_such_sprite"; }), "unknown sprite"},
      {edited([](json& j) { j["instances"][0].erase("timers"); }), "missing field"},
      {edited([](json& j) { j["instances"][0]["x"] = "left"; }), "wrong kind of field"},
      {edited([](json& j) { j["instances"][0]["timers"][2] = -4; }), "negative timer"},
      {edited([](json& j) { j["rng"] = "not a generator"; }), "damaged random state"},
      {edited([](json& j) { j["cameras"] = json::array(); }), "cameras of another game"},
      {edited([](json& j) { j["globals"] = {{"a", "x"}}; }), "counters that do not fit"},
      {edited([](json& j) { j["instances"].push_back(j["instances"][0]); }), "duplicate ids"},
      {edited([](json& j) { j["instances"].back()["type"] = "no_such_type"; }), "last instance bad"},
  };
  for (const auto& [contents, why] : bad) expect_refused(w, contents, why);
}

TEST(Save, AStateWithANonFiniteNumberStillLoads) {
  Busy w;
  w.ui.step(5);
  w.rt.first(w.spawner)->image_angle = std::nan("");
  ASSERT_EQ(w.rt.save_game(), "");
  w.rt.first(w.spawner)->image_angle = 0;
  ASSERT_EQ(w.rt.load_game(), "");
  EXPECT_TRUE(std::isnan(w.rt.first(w.spawner)->image_angle));
}

TEST(Save, AFailedWriteLeavesThePreviousSaveWhole) {
  Busy w;
  ASSERT_EQ(w.rt.save_game(), "");
  std::string first;
  {
    std::ifstream in(w.rt.paths().savegame(), std::ios::binary);
    first.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A folder where the temporary file must go makes the write fail.
  std::filesystem::create_directory(w.rt.paths().savegame() + ".tmp");
  w.ui.step(10);
  EXPECT_NE(w.rt.save_game(), "");
  std::string after;
  {
    std::ifstream in(w.rt.paths().savegame(), std::ios::binary);
    after.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(after, first);
  EXPECT_EQ(w.rt.load_game(), "");
}

TEST(Save, SavesIntoAFolderThatDoesNotExistYet) {
  World w;
  w.start();
  ASSERT_FALSE(std::filesystem::exists(w.dir));
  EXPECT_EQ(w.rt.save_game(), "");
  EXPECT_TRUE(std::filesystem::exists(w.rt.paths().savegame()));
  EXPECT_FALSE(std::filesystem::exists(w.rt.paths().savegame() + ".tmp"));
}

}  // namespace
}  // namespace rt
