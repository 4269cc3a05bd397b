// The high-score file as the game finds it: entries no game writes are left out (and the player
// told once), a longer table keeps its ten best, and a file that is not a table's is not read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/test_world.h"

namespace rt {
namespace {

using testing::World;

// The temporary stream closes at the end of its statement, so the text is in the file before the
// next read; whatever table stood there is replaced.
void write_table(World& w, const std::string& text) {
  std::filesystem::create_directories(w.dir);
  std::ofstream(w.rt.paths().highscores(), std::ios::trunc) << text;
}

std::vector<long long> scores(const std::vector<HighscoreEntry>& table) {
  std::vector<long long> s;
  for (const auto& e : table) s.push_back(e.score);
  return s;
}

TEST(HighscoreFile, EntriesNoGameWritesAreLeftOutAndThePlayerIsToldOnce) {
  World w;
  w.start();
  // The huge score is the largest unsigned 64-bit value: it is compared as unsigned, since a cast
  // to signed would turn it into -1 and let it pass. 1e300 and 2.5 parse as floating point, which
  // is refused whatever the size.
  write_table(w, R"([{"name":"a","score":30},
                     {"name":"huge","score":18446744073709551615},
                     {"name":"none","score":null},
                     {"name":"far","score":1e300},
                     {"name":"half","score":2.5},
                     {"name":7,"score":40},
                     {"score":50},
                     {"name":"b","score":-5},
                     {"name":"c","score":90}])");
  EXPECT_EQ(scores(w.rt.highscore_table()), (std::vector<long long>{90, 30, -5}));
  w.rt.set_score(60);
  w.rt.show_highscores({});
  // The first show already rewrote the file without the bad entries, and the runtime also
  // remembers its notice, so this one adds a second 60 but no message.
  w.rt.show_highscores({});
  const std::string notice = "Some entries of the high-score table were damaged and were left out.";
  EXPECT_EQ(w.ui.messages(), (std::vector<std::string>{notice}));
  EXPECT_EQ(scores(w.rt.highscore_table()), (std::vector<long long>{90, 60, 60, 30, -5}));
}

TEST(HighscoreFile, ALongerTableKeepsItsTenBest) {
  World w;
  w.start();
  std::string text = "[";
  // Scores are written lowest first, so cutting to ten before sorting would keep 10 to 100 instead
  // of 60 to 150.
  for (int s = 1; s <= 15; ++s) text += (s > 1 ? "," : "") + std::string(R"({"name":"p","score":)") + std::to_string(s * 10) + "}";
  write_table(w, text + "]");
  EXPECT_EQ(scores(w.rt.highscore_table()),
            (std::vector<long long>{150, 140, 130, 120, 110, 100, 90, 80, 70, 60}));
  // 65 beats the lowest entry, 60, which then drops off as the eleventh; a score of exactly 60
  // would not enter.
  w.rt.set_score(65);
  w.rt.show_highscores({});
  EXPECT_TRUE(w.ui.messages().empty());
  EXPECT_EQ(scores(w.rt.highscore_table()),
            (std::vector<long long>{150, 140, 130, 120, 110, 100, 90, 80, 70, 65}));
}

TEST(HighscoreFile, AHugeFileOrAPipeIsNotReadAndANewTableIsStarted) {
  World w;
  w.start();
  const std::string path = w.rt.paths().highscores();
  write_table(w, "[");
  std::filesystem::resize_file(path, 200u << 20);  // 200 MB, sparse: quick to make
  EXPECT_TRUE(w.rt.highscore_table().empty());
  std::filesystem::remove(path);
  // Opening a pipe that has no writer would normally block, so the read must refuse it by its
  // type.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_TRUE(w.rt.highscore_table().empty());
  w.rt.set_score(42);
  w.rt.show_highscores({});
  EXPECT_EQ(w.ui.messages(), (std::vector<std::string>{"The high-score table could not be read; a new one was started."}));
  // The write renames a regular file over the pipe, so the table can be read back.
  EXPECT_EQ(scores(w.rt.highscore_table()), (std::vector<long long>{42}));
}

TEST(HighscoreFile, AScoreThatIsNoNumberEntersAsNought) {
  World w;
  w.start();
  w.rt.set_score(std::nan(""));
  w.rt.show_highscores({});
  // Clamped to the score limit before the cast to an integer, which is undefined for a double this
  // large.
  w.rt.set_score(1e300);
  w.rt.show_highscores({});
  EXPECT_EQ(scores(w.rt.highscore_table()), (std::vector<long long>{1000000000, 0}));
}

}  // namespace
}  // namespace rt
