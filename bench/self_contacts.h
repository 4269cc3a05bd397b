// A bare runtime with n instances of one type that touches its own type, spread at a fixed density
// and drifting: what the contact phase costs as n grows. The benchmark and the perf probe share it.
#pragma once

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "platform/headless.h"
#include "platform/runtime.h"

namespace bench {

class SelfContacts {
 public:
  explicit SelfContacts(int n)
      : dir_((std::filesystem::temp_directory_path() / ("cricket-contacts-" + std::to_string(n))).string()),
        rt_(rt::Paths{dir_}, 1),
        ui_(rt_) {
    rt_.sprites().add({"dot", 8, 8, 4, 4, 1, false, std::nullopt, {}});
    const rt::TypeId dot = rt_.register_type("dot", "dot");
    rt_.on_contact(dot, dot, [this](rt::Runtime&, rt::Instance&, rt::Instance&) { ++pairs_; });
    // Drifting instances wrap round the square, so the crowd keeps its density however long it runs.
    const double side = 20.0 * std::sqrt(static_cast<double>(n));
    rt_.on_step(dot, [side](rt::Runtime&, rt::Instance& d) {
      if (d.x < 0) d.x += side;
      if (d.x >= side) d.x -= side;
      if (d.y < 0) d.y += side;
      if (d.y >= side) d.y -= side;
    });
    rt_.add_camera(rt::Camera::showing("main", true, 0, 0, 640, 600, {0, 0, 640, 600}));
    rt_.set_scene_builder([n, dot, side](rt::Runtime& r) {
      // About one instance in every 20 x 20 pixels: each touches a few others.
      std::mt19937_64 rng(static_cast<std::uint64_t>(n));
      std::uniform_real_distribution<double> place(0, side), drift(-1, 1);
      for (int i = 0; i < n; ++i) {
        rt::Instance& d = r.create(dot, place(rng), place(rng));
        d.hspeed = drift(rng);
        d.vspeed = drift(rng);
      }
    });
    rt_.start();
  }
  ~SelfContacts() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SelfContacts(const SelfContacts&) = delete;
  SelfContacts& operator=(const SelfContacts&) = delete;

  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      pairs_ = 0;
      ui_.step(1);
    }
  }
  long long pairs_last_frame() const { return pairs_; }

 private:
  std::string dir_;
  rt::Runtime rt_;
  rt::Headless ui_;
  long long pairs_ = 0;
};

}  // namespace bench
