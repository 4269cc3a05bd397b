// A whole game in the headless runtime for tests.
#include "testing/headless_game.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/slots.h"
#include "game/install.h"
#include "platform/modal_art.h"

namespace game::testing {

namespace {

std::string make_temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "cricket-test-XXXXXX").string();
  // mkdtemp writes the unique ending over the six X's in place, so it needs a writable,
  // null-terminated buffer rather than the string itself.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr) throw std::runtime_error("cannot make a temporary data folder");
  return std::string(buf.data());
}

// Pictures go to test-output/ in the folder the tests run in (the build folder under CTest), or to
// the temporary folder where that one cannot be written.
std::filesystem::path output_dir() {
  std::filesystem::path dir = std::filesystem::current_path() / "test-output";
  std::error_code ec;
  // A folder that already exists is no error here, so later pictures reuse it; only a real failure
  // sets ec and moves the output to the temporary folder.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    dir = std::filesystem::temp_directory_path() / "cricket-test-output";
    // A failure here is not reported at once; it shows when save_picture cannot write its file.
    std::filesystem::create_directories(dir, ec);
  }
  return dir;
}

}  // namespace

GameUnderTest::GameUnderTest(std::uint64_t seed) : data_dir(make_temp_dir()) {
  rt::Paths paths;
  paths.data_dir = data_dir;
  runtime = std::make_unique<rt::Runtime>(paths, seed);
  install(*runtime);
  headless = std::make_unique<rt::Headless>(*runtime);
  // The runtime gets a raw pointer, while this object keeps ownership of the front end.
  runtime->set_front_end(headless.get());
  runtime->start();
}

GameUnderTest::~GameUnderTest() {
  // Teardown reverses construction: the front end was built on the runtime, so it goes first, and
  // the folder goes once neither is left to use it.
  headless.reset();
  runtime.reset();
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(data_dir, ec);
}

void GameUnderTest::bat_on_field() {
  // The first state found wins; a button already in menu_play is just hidden, and with no button
  // nothing changes.
  for (const char* state : {"menu_endplay", "menu_autoplay", "menu_teamautoplay", "menu_play"}) {
    if (rt::Instance* button = first(state)) {
      runtime->change_type(*button, type("menu_play"));
      button->visible = false;
      return;
    }
  }
}

void GameUnderTest::put_sides(const std::string& us_logo, const std::string& com_logo) {
  clear_slot(*runtime, kUsSlot);
  clear_slot(*runtime, kComSlot);
  if (!us_logo.empty()) runtime->create(us_logo, kUsSlot.x, kUsSlot.y);
  if (!com_logo.empty()) runtime->create(com_logo, kComSlot.x, kComSlot.y);
}

rt::Canvas GameUnderTest::seen() {
  rt::Canvas picture = headless->render();
  rt::modal::overlay_ads(picture, *runtime);
  return picture;
}

std::string GameUnderTest::snapshot(const std::string& name) { return save_picture(seen(), name); }

std::string GameUnderTest::save_picture(const rt::Canvas& picture, const std::string& name) {
  const std::string path = (output_dir() / (name + ".png")).string();
  // Throwing here keeps a caller from getting the path of a picture that was not written.
  if (!picture.save_png(path)) throw std::runtime_error("cannot write " + path);
  return path;
}

}  // namespace game::testing
