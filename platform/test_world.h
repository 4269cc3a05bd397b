// A small hand-made world for the runtime's own tests: a temporary data folder, a few sprites,
// a runtime with a headless front end and one camera showing the scene's corner 1:1.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/canvas.h"
#include "platform/headless.h"
#include "platform/runtime.h"

namespace rt::testing {

// Counters for tests: a few named numbers.
class TestGlobals : public GlobalState {
 public:
  double a = 0, b = 0;
  int resets = 0;
  void to_json(nlohmann::json& out) const override { out = {{"a", a}, {"b", b}}; }
  std::string misfit(const nlohmann::json& in) const override {
    if (!in.is_object() || !in.contains("a") || !in.contains("b") || !in["a"].is_number() ||
        !in["b"].is_number())
      return "the counters a and b are not numbers";
    return "";
  }
  bool from_json(const nlohmann::json& in) override {
    if (!misfit(in).empty()) return false;
    a = in["a"].get<double>();
    b = in["b"].get<double>();
    return true;
  }
  void reset() override {
    a = b = 0;
    ++resets;
  }
};

inline std::string fresh_data_dir() {
  static int n = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("cricket-rt-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(dir);
  return dir.string();
}

struct World {
  std::string dir = fresh_data_dir();
  Runtime rt{Paths{dir}, 7};
  Headless ui{rt};
  TestGlobals* globals = nullptr;
  SpriteId box = kNoSprite;    // 10 x 10, origin at its top-left, red
  SpriteId big = kNoSprite;    // 40 x 20, origin at its centre, 4 frames, mask box 5..35 x 2..18
  SpriteId blank = kNoSprite;  // blank: no mask
  std::vector<std::string> log;  // what handlers did, in order

  World() {
    box = rt.sprites().add({"box", 10, 10, 0, 0, 1, false, std::nullopt,
                            [](Canvas& c, int) { c.clear(Rgba{255, 0, 0, 255}); }});
    big = rt.sprites().add({"big", 40, 20, 20, 10, 4, false, std::array<double, 4>{5, 2, 35, 18},
                            [](Canvas& c, int) { c.clear(Rgba{0, 0, 255, 255}); }});
    blank = rt.sprites().add({"blank", 10, 10, 0, 0, 1, true, std::nullopt, {}});
    auto g = std::make_unique<TestGlobals>();
    globals = g.get();
    rt.set_globals(std::move(g));
    rt.add_camera(Camera::showing("main", true, 0, 0, 640, 600, {0, 0, 640, 600}));
  }
  ~World() { std::filesystem::remove_all(dir); }

  // Starts with a scene builder (default: none).
  void start(Runtime::SceneBuilder b = {}) {
    rt.set_scene_builder(std::move(b));
    rt.start();
  }
  // A handler that appends a tag to the log.
  Handler note(std::string tag) {
    return [this, tag](Runtime&, Instance&) { log.push_back(tag); };
  }
  Handler note_id(std::string tag) {
    return [this, tag](Runtime&, Instance& self) { log.push_back(tag + std::to_string(self.id)); };
  }
  // A second camera drawn on top: scene (1000, 0)-(1800, 75) in port (0, 0, 640, 60), scale 0.8.
  static Camera strip_camera() { return Camera::showing("strip", true, 1000, 0, 800, 75, {0, 0, 640, 60}, 1); }
};

}  // namespace rt::testing
