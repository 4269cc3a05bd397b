// The all-or-nothing write never goes through a link or into a file that stands at a temporary
// name, and leaves nothing behind but the file it wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/file_io.h"
#include "platform/test_world.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A data folder with a file in it and, outside it, a file that a link could lead a write to.
struct Folders {
  fs::path data = testing::fresh_data_dir();
  fs::path outside = testing::fresh_data_dir();
  std::string target = (data / "savegame").string();
  fs::path victim = outside / "precious";
  Folders() {
    fs::create_directories(data);
    fs::create_directories(outside);
    std::ofstream(victim) << "not to be touched";
    std::ofstream(target) << "the old save";
  }
  ~Folders() {
    fs::remove_all(data);
    fs::remove_all(outside);
  }
  void link_at(const std::string& name) { fs::create_symlink(victim, name); }
};

TEST(WriteAtomically, ALinkAtATemporaryNameIsNeverFollowedNorRemoved) {
  Folders f;
  const std::string first = temporary_name(f.target, 0);
  f.link_at(first);
  f.link_at(f.target + ".tmp");  // the fixed name earlier versions wrote through
  EXPECT_EQ(write_file_atomically(f.target, "the new save"), "");
  EXPECT_EQ(read_file(f.target), "the new save");
  EXPECT_FALSE(fs::is_symlink(f.target));
  EXPECT_EQ(read_file(f.victim), "not to be touched");
  EXPECT_TRUE(fs::is_symlink(first));
  EXPECT_TRUE(fs::is_symlink(f.target + ".tmp"));
  // Nothing is left but the save and the two links.
  EXPECT_EQ(std::distance(fs::directory_iterator(f.data), {}), 3);
}

TEST(WriteAtomically, WhenEveryTemporaryNameIsTakenTheWriteFailsAndChangesNothing) {
  Folders f;
  for (int attempt = 0; attempt < 100; ++attempt) f.link_at(temporary_name(f.target, attempt));
  const std::string message = write_file_atomically(f.target, "the new save");
  EXPECT_NE(message.find("temporary file"), std::string::npos) << message;
  EXPECT_EQ(read_file(f.target), "the old save");
  EXPECT_EQ(read_file(f.victim), "not to be touched");
}

TEST(WriteAtomically, ALinkAtTheFileItselfIsReplacedNotWrittenThrough) {
  Folders f;
  fs::remove(f.target);
  f.link_at(f.target);
  EXPECT_EQ(write_file_atomically(f.target, "the new save"), "");
  EXPECT_FALSE(fs::is_symlink(f.target));
  EXPECT_EQ(read_file(f.target), "the new save");
  EXPECT_EQ(read_file(f.victim), "not to be touched");
}

TEST(ReadWholeFile, TellsMissingFilesFoldersAndLargeFilesApartAndReadsOnlyWholeOnes) {
  Folders f;
  std::string text = "unchanged";
  EXPECT_EQ(read_whole_file((f.data / "none").string(), 100, text), ReadResult::Missing);
  EXPECT_EQ(read_whole_file(f.data.string(), 100, text), ReadResult::NotAFile);
  EXPECT_EQ(read_whole_file(f.target, 5, text), ReadResult::TooLarge);
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(read_whole_file(f.target, 12, text), ReadResult::Ok);
  EXPECT_EQ(text, "the old save");
}

}  // namespace
}  // namespace rt
