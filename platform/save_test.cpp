// Saving and loading: the round trip replays identically; every kind of bad file (damaged, of an
// older version, with values no game reaches, not a file at all) is refused with a message and
// changes nothing; a save that could not be loaded is not written; a load inside a handler replaces
// the world and ends the frame.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/save_file.h"
#include "platform/test_world.h"

namespace rt {
namespace {

using nlohmann::json;
using testing::World;

// A little world with motion, timers, randomness, a camera that follows and counters.
struct Busy : World {
  TypeId mover, spawner;
  // The handlers capture this, so a Busy has to stay where it was built: handlers carried along in
  // a copy would still refer to the first object.
  Busy() {
    mover = rt.register_type("mover", "box");
    spawner = rt.register_type("spawner", "big", 5);
    rt.on_step(mover, [this](Runtime& r, Instance& self) {
      if (r.dice(5)) self.set_motion(2, r.random_direction8());
      globals->a += self.x > 100 ? 1 : 0;
    });
    // The timer sets itself again each time it fires, so movers keep coming, each with a random
    // place and a random delay of its own.
    rt.on_timer(spawner, 0, [this](Runtime& r, Instance& self) {
      Instance& m = r.create(mover, self.x + r.random_int(50), self.y);
      m.timers[3] = 4 + r.random_int(3);
      self.timers[0] = 3;
    });
    // A mover either goes or sets its timer again, so instances both appear and vanish in the
    // frames that a replay has to match.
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
      // Starts the chain of spawns; from then on the timer's handler keeps it going.
      s.timers[0] = 1;
      s.hspeed = 0.25;
      s.image_speed = 0.5;
    });
  }
  // Everything that the next frames depend on, as text.
  std::string fingerprint() {
    json j = rt.snapshot();
    // The frame number is left out, so a difference between two fingerprints lies in the world
    // itself and not in the count of frames.
    j.erase("frame");
    return j.dump();
  }
};

TEST(Save, RoundTripRestoresEverythingAndTheFollowingFramesReplayIdentically) {
  Busy w;
  w.ui.step(40);
  // An empty answer from save_game or load_game means success; otherwise it is the message for the
  // player.
  ASSERT_EQ(w.rt.save_game(), "");
  const std::string at_save = w.fingerprint();
  // These steps go unrecorded, and the same number is run again after the load, so first_run[0]
  // and the first frame compared both lie 26 steps after the save.
  w.ui.step(25);
  std::vector<std::string> first_run;
  for (int k = 0; k < 30; ++k) {
    w.ui.step();
    first_run.push_back(w.fingerprint());
  }
  ASSERT_EQ(w.rt.load_game(), "");
  // Checked before any step, so a state restored wrongly is told apart from one that only drifts
  // later.
  EXPECT_EQ(w.fingerprint(), at_save);
  w.ui.step(25);
  for (int k = 0; k < 30; ++k) {
    w.ui.step();
    // Stops at the first frame that differs, since the frames after it grow out of that one.
    ASSERT_EQ(w.fingerprint(), first_run[static_cast<size_t>(k)]) << "frame " << k;
  }
  // A world where nothing happened would replay identically too; these two checks show that movers
  // and counters were really at work.
  EXPECT_GT(w.rt.count(w.mover), 0);
  EXPECT_GT(w.globals->a + w.globals->b, 0);
}

TEST(Save, LoadInsideAHandlerReplacesTheWorldAndSkipsTheRestOfTheFrame) {
  World w;
  const TypeId loader = w.rt.register_type("loader", "box");
  const TypeId later = w.rt.register_type("later");
  std::string answer = "unset";
  // Runs while the pointer is held on the loader, so the load happens in the middle of a frame,
  // before the step and draw handlers noted below.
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
  // Both changes come after the save, so the load has to undo them: the counter goes back from 12
  // to 11 and the second later instance disappears.
  w.globals->a = 12;
  w.rt.create(later, 50, 50);
  w.log.clear();
  w.ui.press_at(5, 5);
  w.ui.step();
  EXPECT_EQ(answer, "");
  // Neither the step nor the draw of the later type ran in the frame of the load, not even for the
  // restored instance.
  EXPECT_TRUE(w.log.empty());
  EXPECT_EQ(w.globals->a, 11);
  EXPECT_EQ(w.rt.count(later), 1);
  // The 999 went to the instance the handler was called with, not to the restored one that first()
  // finds now.
  EXPECT_DOUBLE_EQ(w.rt.first(loader)->x, 0);
  EXPECT_EQ(w.ui.messages(), (std::vector<std::string>{"Game Loaded"}));
  // Without the release the held handler would load again in the next frame and cut that one short
  // as well.
  w.ui.release();
  w.ui.step();
  EXPECT_EQ(w.log, (std::vector<std::string>{"later step", "later draw"}));
}

// Reads the bytes as they are, white space included. A file that cannot be opened gives an empty
// string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const std::string& contents) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The stream is a temporary, so the file is flushed and closed by the end of this statement and
  // the caller can load it at once.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

// A busy world with a save on disk, gone on from it, so that a load would change the world.
struct Saved : Busy {
  std::string file;  // the save as written
  json state;        // its state
  Saved() {
    ui.step(20);
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_EQ(rt.save_game(), "");
    file = read_file(rt.paths().savegame());
    std::string text;
    EXPECT_EQ(unseal_saved_game(file, text), Unsealed::Whole);
    state = json::parse(text);
    ui.step(7);
  }
  // The save with a change to its state, sealed as a save of this version would be.
  template <class Change> std::string sealed(Change change) const {
    // Works on a copy, so each change is made to the good state alone and the cases do not add up.
    json j = state;
    change(j);
    // The digest is taken after the change, so the seal holds and it is the values that must be
    // refused.
    return seal_saved_game(j.dump());
  }
  // Loads whatever is at the save's place: the message must say why and the world stay as it was.
  void expect_refused(const std::string& message_part, const std::string& why) {
    // The whole snapshot counts here, the frame number too, unlike in fingerprint(): no frame runs
    // between the two.
    const std::string before = rt.snapshot().dump();
    const double a = globals->a;
    const std::string message = rt.load_game();
    EXPECT_NE(message.find(message_part), std::string::npos) << why << ": " << message;
    EXPECT_EQ(rt.snapshot().dump(), before) << why;
    EXPECT_EQ(globals->a, a) << why;
  }
  // Replaces the save on disk. As a refusal leaves the world alone, many files can be tried one
  // after another on the same world.
  void expect_refused_file(const std::string& contents, const std::string& message_part, const std::string& why) {
    write_file(rt.paths().savegame(), contents);
    expect_refused(message_part, why);
  }
};

TEST(Save, AMissingSaveIsRefusedAndChangesNothing) {
  Saved w;
  std::filesystem::remove(w.rt.paths().savegame());
  w.expect_refused("There is no saved game to load.", "missing");
}

TEST(Save, DamagedOrForeignFilesAreRefusedWhole) {
  Saved w;
  const std::string& good = w.file;
  const size_t body = good.find('\n') + 1;
  std::string digit_changed = good;
  // The quoted name and its colon are 10 characters, so this is the number's first digit. Flipping
  // the lowest bit gives another digit, 4 becoming 5 or 9 becoming 8, and the state is still valid
  // JSON.
  digit_changed[good.find("\"next_id\":") + 10] ^= 1;
  std::string digest_changed = good;
  // The newline is at body - 1, so this is the digest's last digit, swapped for one that is sure
  // to differ.
  digest_changed[body - 2] = digest_changed[body - 2] == '0' ? '1' : '0';
  std::string space_added = good;
  // A space before the last character changes nothing in the JSON's meaning; only the digest can
  // tell.
  space_added.insert(good.size() - 1, " ");
  const std::pair<std::string, std::string> bad[] = {
      {"", "empty"},
      {good.substr(0, good.size() / 2), "cut short"},
      {good.substr(0, body), "the header alone"},
      {good.substr(body), "the state without its header"},
      {"\x01\x02garbage\xff", "garbage"},
      {"[1, 2, 3]", "JSON of another shape"},
      {R"({"format":"something else","version":1})", "another game's file"},
      {digit_changed, "a digit of the state changed"},
      {digest_changed, "a digit of the digest changed"},
      {space_added, "a space added"},
      {"cricket-savegame 3" + good.substr(std::string("cricket-savegame 2").size()), "the version changed"},
  };
  for (const auto& [contents, why] : bad)
    w.expect_refused_file(contents, "The saved game is damaged and was not loaded.", why);
}

TEST(Save, ASaveOfTheFirstVersionIsRefusedAsOlder) {
  Saved w;
  json old = w.state;
  // Dumped without a header, this starts with a brace and carries the format's name and version 1,
  // which is what marks a first-version save.
  old["version"] = 1;
  w.expect_refused_file(old.dump(), "The saved game is from an older version of the game and was not loaded.",
                        "first version");
}

// Saves whose digest is right but whose values no game of this version reaches.
TEST(Save, SealedSavesWithValuesNoGameReachesAreRefused) {
  Saved w;
  using Change = std::function<void(json&)>;
  // The null cases matter because the JSON library writes NaN and infinity as null. Others go just
  // past a limit or far beyond it: the timer of 2,000,000 is twice kMaxTimer.
  const std::pair<Change, std::string> bad[] = {
      {[](json& j) { j["version"] = 99; }, "another version"},
      {[](json& j) { j["instances"][0]["type"] = "no_such_type"; }, "unknown type"},
      {[](json& j) { j["instances"][0]["sprite"] = "no_such_sprite"; }, "unknown sprite"},
      {[](json& j) { j["instances"][0].erase("timers"); }, "missing field"},
      {[](json& j) { j["instances"][0]["x"] = "left"; }, "wrong kind of field"},
      {[](json& j) { j["instances"][0]["timers"][2] = -4; }, "negative timer"},
      {[](json& j) { j["instances"][0]["timers"][2] = 2000000; }, "timer beyond any delay"},
      {[](json& j) { j["rng"] = "not a generator"; }, "damaged random state"},
      {[](json& j) { j["rng"] = j["rng"].get<std::string>() + " "; }, "random state with a space added"},
      {[](json& j) {
         std::string t = j["rng"];
         // Swaps only what follows the last space, so a text ending in "7 12" would end in "7 999"
         // with its words intact.
         j["rng"] = t.substr(0, t.rfind(' ')) + " 999";
       }, "random state's place beyond its words"},
      {[](json& j) { j["cameras"] = json::array(); }, "cameras of another game"},
      {[](json& j) { j["globals"] = {{"a", "x"}}; }, "counters that do not fit"},
      {[](json& j) { j["instances"].push_back(j["instances"][0]); }, "duplicate ids"},
      {[](json& j) { j["instances"].back()["type"] = "no_such_type"; }, "last instance bad"},
      {[](json& j) { j["frame"] = std::numeric_limits<std::int64_t>::max(); }, "frame about to overflow"},
      {[](json& j) { j["next_id"] = std::numeric_limits<std::int64_t>::max(); }, "next id about to overflow"},
      {[](json& j) { j["next_id"] = std::numeric_limits<std::uint64_t>::max(); }, "next id beyond a signed number"},
      {[](json& j) { j["score"] = nullptr; }, "score null"},
      {[](json& j) { j["score"] = 1e300; }, "score 1e300"},
      {[](json& j) { j["instances"][0]["x"] = nullptr; }, "x null"},
      {[](json& j) { j["instances"][0]["x"] = 1e300; }, "x 1e300"},
      {[](json& j) { j["instances"][0]["hspeed"] = -1e300; }, "speed -1e300"},
      {[](json& j) { j["instances"][0]["image_angle"] = nullptr; }, "angle null"},
      {[](json& j) { j["instances"][0]["image_index"] = -1; }, "frame of the sprite below 0"},
      {[](json& j) { j["instances"][0]["alpha"] = 2; }, "alpha above 1"},
      {[](json& j) { j["instances"][0]["tint"] = std::numeric_limits<std::uint64_t>::max(); }, "tint 2^64 - 1"},
      {[](json& j) { j["draw"]["size"] = 1000000; }, "font size"},
      {[](json& j) { j["cameras"][0]["follow_id"] = j["next_id"]; }, "camera following an id not yet made"},
      {[](json& j) { j["cameras"][0]["w"] = 0; }, "camera of no width"},
      {[](json& j) { j["cameras"][0]["y"] = nullptr; }, "camera y null"},
  };
  // This message differs from the one for damaged files, so a match shows that the seal was
  // accepted and the contents were turned down.
  for (const auto& [change, why] : bad)
    w.expect_refused_file(w.sealed(change), "The saved game could not be loaded: ", why);
}

TEST(Save, AnythingButARegularFileOfASavesSizeIsRefusedWithoutReadingIt) {
  Saved w;
  const std::string path = w.rt.paths().savegame();
  // Each case first clears the path, since a pipe, link or folder cannot be made where something
  // already stands. Removing the link below leaves the device alone.
  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);  // a pipe nobody writes to: a read would never end
  w.expect_refused("The saved game could not be read", "a named pipe");
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/zero", path);  // endless zeros
  w.expect_refused("The saved game could not be read", "a link to a device");
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  w.expect_refused("The saved game could not be read", "a folder");
  std::filesystem::remove(path);
  std::ofstream(path, std::ios::binary) << w.file;
  // Growing the file pads it with zeros, so a good save ends up one byte over the limit, at
  // 1,048,577 bytes.
  std::filesystem::resize_file(path, kMaxSaveBytes + 1);
  w.expect_refused("larger than any saved game", "too large");
}

TEST(Save, AStateThatCouldNotBeLoadedIsNotWrittenAndThePreviousSaveStays) {
  Saved w;
  // A reference to the live instance, so that spoiling it changes the very world save_game is
  // asked to write.
  Instance& s = *w.rt.first(w.spawner);
  const std::pair<std::function<void()>, std::string> bad[] = {
      {[&] { s.image_angle = std::nan(""); }, "an angle that is no number"},
      {[&] { s.x = 1e300; }, "a place far off the scene"},
  };
  for (const auto& [spoil, why] : bad) {
    const Instance kept = s;
    spoil();
    const std::string message = w.rt.save_game();
    EXPECT_NE(message.find("The game could not be saved"), std::string::npos) << why << ": " << message;
    EXPECT_EQ(read_file(w.rt.paths().savegame()), w.file) << why;
    // Puts back both fields a case may have spoiled, so the next case fails for its own reason
    // alone.
    s.x = kept.x;
    s.image_angle = kept.image_angle;
  }
  EXPECT_EQ(w.rt.load_game(), "");
}

// The process may write no file larger than n bytes while this lives.
struct FileSizeLimit {
  rlimit old{};
  void (*old_handler)(int) = nullptr;
  explicit FileSizeLimit(rlim_t n) {
    // Ignored before the limit is lowered, and put back only after the limit is restored, so at no
    // point can a write past the limit kill the process.
    old_handler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // Only the soft limit is lowered: an ordinary process may raise that again up to the hard
    // limit, but could not raise a lowered hard limit.
    limit.rlim_cur = n;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
  }
};

TEST(Save, AFailedWriteLeavesThePreviousSaveWholeAndNoTemporaryFile) {
  Saved w;
  std::string message;
  {
    // The header alone takes 91 bytes, so 100 cut a save off early in its state. The block ends
    // before the checks, so the limit does not touch what the test writes later.
    FileSizeLimit limit(100);
    message = w.rt.save_game();
  }
  EXPECT_NE(message.find("The game could not be saved"), std::string::npos) << message;
  EXPECT_EQ(read_file(w.rt.paths().savegame()), w.file);
  // The save itself is the one entry; a temporary file left behind would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(w.dir), {}), 1);
  EXPECT_EQ(w.rt.load_game(), "");
}

TEST(Save, SavesIntoAFolderThatDoesNotExistYet) {
  World w;
  w.start();
  // Makes sure that starting a world does not create the folder, so the save below has to.
  ASSERT_FALSE(std::filesystem::exists(w.dir));
  EXPECT_EQ(w.rt.save_game(), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(w.rt.paths().savegame()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(w.dir), {}), 1);
  EXPECT_EQ(w.rt.load_game(), "");
}

}  // namespace
}  // namespace rt
