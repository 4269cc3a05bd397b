// A whole game in the headless runtime, for tests: fresh data folder, fixed seed, started.
#pragma once

#include <memory>
#include <string>

#include "core/counters.h"
#include "platform/headless.h"
#include "platform/runtime.h"

namespace game::testing {

struct GameUnderTest {
  explicit GameUnderTest(std::uint64_t seed = 1);
  ~GameUnderTest();
  rt::Runtime& rt() { return *runtime; }
  rt::Headless& ui() { return *headless; }
  Counters& c() { return counters(*runtime); }
  // Shortcuts on the runtime.
  int count(const std::string& type) { return runtime->count(runtime->type_id(type)); }
  rt::Instance* first(const std::string& type) { return runtime->first(runtime->type_id(type)); }
  rt::TypeId type(const std::string& name) { return runtime->type_id(name); }
  void step(int n = 1) { headless->step(n); }
  void click(double x, double y) { headless->click_at(x, y); }
  // The action button in menu_play and hidden: the user's side bats on the field, as after the
  // play press, so that a next-delivery button takes presses.
  void bat_on_field();
  // The logos on the user's and the computer's slots in place of the scene's default sides; an
  // empty name leaves that slot empty.
  void put_sides(const std::string& us_logo, const std::string& com_logo);
  // The current picture as the window shows it: the frame with the house banners and the
  // interstitial laid over it.
  rt::Canvas seen();
  // Writes a PNG of the current picture (as seen) to the test output folder and returns its path.
  std::string snapshot(const std::string& name);
  // Writes a picture to the test output folder and returns its path.
  static std::string save_picture(const rt::Canvas& picture, const std::string& name);

  std::string data_dir;  // a temporary folder, removed with the object
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<rt::Headless> headless;
};

}  // namespace game::testing
