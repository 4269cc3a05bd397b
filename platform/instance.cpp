// The instance's derived motion views and small helpers.
#include <cmath>

#include "platform/runtime.h"

namespace rt {

namespace {
constexpr double kPi = 3.14159265358979323846;
double radians(double deg) { return deg * kPi / 180.0; }
double wrap_degrees(double deg) {
  double d = std::fmod(deg, 360.0);
  if (d < 0) d += 360.0;
  return d;
}
}  // namespace

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const {
  if (hspeed == 0 && vspeed == 0) return direction_memory;
  // Screen y grows downward, so "up" is negative vspeed.
  return wrap_degrees(std::atan2(-vspeed, hspeed) * 180.0 / kPi);
}

void Instance::set_motion(double s, double deg) {
  direction_memory = wrap_degrees(deg);
  hspeed = s * std::cos(radians(deg));
  vspeed = -s * std::sin(radians(deg));
  // Keep exact zeros for the compass directions so motion stays on the axes.
  if (std::fabs(hspeed) < 1e-12) hspeed = 0;
  if (std::fabs(vspeed) < 1e-12) vspeed = 0;
}

void Instance::set_speed(double s) { set_motion(s, direction()); }

void Instance::set_direction(double deg) { set_motion(speed(), deg); }

void Instance::move_toward(double tx, double ty, double s) {
  double dx = tx - x, dy = ty - y;
  if (dx == 0 && dy == 0) {
    stop();
    return;
  }
  set_motion(s, std::atan2(-dy, dx) * 180.0 / kPi);
}

void Instance::show(SpriteId s, double frame, double spd) {
  sprite = s;
  image_index = frame;
  image_speed = spd;
}

double Instance::image_number() const {
  if (bank == nullptr || sprite == kNoSprite || sprite >= bank->size()) return 1;
  return bank->def(sprite).frames;
}

}  // namespace rt
