// Cameras: declaration, following with borders, and the window point to camera mapping.
#include <algorithm>
#include <stdexcept>

#include "platform/runtime.h"

namespace rt {

int Runtime::add_camera(const Camera& c) {
  cameras_.push_back(c);
  camera_defaults_.push_back(c);
  return static_cast<int>(cameras_.size() - 1);
}

Camera& Runtime::camera(const std::string& name) {
  for (Camera& c : cameras_)
    if (c.name == name) return c;
  throw std::out_of_range("unknown camera: " + name);
}

PortTransform PortTransform::of(const Camera& c) {
  PortTransform t;
  if (c.w <= 0 || c.h <= 0 || c.port.w <= 0 || c.port.h <= 0) return t;
  // One scale for both axes, so the picture never stretches; any spare room is split evenly.
  t.scale = std::min(c.port.w / c.w, c.port.h / c.h);
  t.offx = c.port.x + (c.port.w - c.w * t.scale) / 2;
  t.offy = c.port.y + (c.port.h - c.h * t.scale) / 2;
  return t;
}

const Camera* Runtime::camera_at(double wx, double wy) const {
  const Camera* best = nullptr;
  for (const Camera& c : cameras_) {
    if (!c.visible) continue;
    const bool inside = wx >= c.port.x && wx < c.port.x + c.port.w && wy >= c.port.y &&
                        wy < c.port.y + c.port.h;
    // Later in draw order is on top; among equals the later declared.
    if (inside && (best == nullptr || c.draw_order >= best->draw_order)) best = &c;
  }
  return best;
}

bool Runtime::window_to_scene(double wx, double wy, double& sx, double& sy) const {
  const Camera* cam = camera_at(wx, wy);
  if (cam == nullptr) return false;
  const PortTransform pt = PortTransform::of(*cam);
  sx = pt.to_scene_x(*cam, wx);
  sy = pt.to_scene_y(*cam, wy);
  return true;
}

namespace {
// Keeps the target at least border from both edges of a span of the given size; a border of half
// the size or more centres it.
double follow_axis(double corner, double size, double border, double target) {
  if (border * 2 >= size) return target - size / 2;
  if (target - corner < border) return target - border;
  if (corner + size - target < border) return target + border - size;
  return corner;
}
}  // namespace

void Runtime::update_cameras() {
  for (Camera& c : cameras_) {
    const Instance* target = nullptr;
    if (c.follow_id != 0) {
      target = find(c.follow_id);
    } else if (c.follow_type != kNoType) {
      target = first(c.follow_type);
    }
    if (target == nullptr) continue;
    c.x = follow_axis(c.x, c.w, c.hborder, target->x);
    c.y = follow_axis(c.y, c.h, c.vborder, target->y);
  }
  for (Camera& c : cameras_) {
    if (c.attached_to < 0 || c.attached_to >= static_cast<int>(cameras_.size())) continue;
    const Camera& base = cameras_[static_cast<size_t>(c.attached_to)];
    c.x = base.x + c.attach_dx;
    c.y = base.y + c.attach_dy;
  }
}

}  // namespace rt
