// Drawing: every visible camera paints its scene rectangle into its port; draw handlers and sprite
// drawing work in scene coordinates and land in the port of the camera being drawn.
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/effect_art.h"
#include "platform/phase_lists.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace rt {

void Runtime::draw(Canvas* canvas) {
  // A modal service inside a contact handler draws: draw handlers may change any instance.
  if (tracking_touches_) touched_all_ = true;
  bool any_visible = false;
  if (canvas != nullptr)
    for (const Camera& c : cameras_) any_visible = any_visible || c.visible;
  // Without a picture only the draw handlers have anything to do.
  const bool handlers_only = canvas == nullptr || !any_visible;

  // Larger depth first, then creation order.
  know_handlers();
  draw_buf_.clear();
  if (handlers_only && phase_lists_on_) {
    for (Instance* i : lists_->draw.items())
      if (i->alive && i->visible && draw_types_[static_cast<size_t>(i->type)]) draw_buf_.push_back(i);
  } else {
    for (auto& owned : instances_)
      if (owned->alive && owned->visible && (!handlers_only || draw_types_[static_cast<size_t>(owned->type)]))
        draw_buf_.push_back(owned.get());
  }
  std::sort(draw_buf_.begin(), draw_buf_.end(), [](const Instance* a, const Instance* b) {
    return a->depth != b->depth ? a->depth > b->depth : a->id < b->id;
  });

  // Instances from `shown` on are painted; those before it are wholly hidden (their draw handlers
  // still run, with nothing to paint into, so what they set is set).
  auto draw_instances = [this](size_t shown) {
    Canvas* const painting = canvas_;
    for (size_t i = 0; i < draw_buf_.size(); ++i) {
      Instance& inst = *draw_buf_[i];
      if (!inst.alive) continue;
      canvas_ = i < shown ? nullptr : painting;
      const Handler& h = types_[static_cast<size_t>(inst.type)].on_draw;
      if (h) {
        h(*this, inst);
      } else if (canvas_ != nullptr) {
        draw_self(inst);
      }
    }
    canvas_ = painting;
  };

  Canvas* const saved = canvas_;
  if (handlers_only) {
    // Nothing to paint: the draw handlers still run once, so what they set (the score) is set.
    canvas_ = nullptr;
    draw_instances(0);
    canvas_ = saved;
    return;
  }

  sprites_.next_use();
  // Ports in draw order; among equals, in declaration order.
  std::array<int, 16> order_small{};
  std::vector<int> order_big;
  int* order = order_small.data();
  const size_t n = cameras_.size();
  if (n > order_small.size()) {
    order_big.resize(n);
    order = order_big.data();
  }
  for (size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
  // A plain sort with the declaration index as tie-break: the order of a stable sort without its
  // temporary buffer.
  std::sort(order, order + n, [this](int a, int b) {
    const int da = cameras_[static_cast<size_t>(a)].draw_order;
    const int db = cameras_[static_cast<size_t>(b)].draw_order;
    return da != db ? da < db : a < b;
  });

  canvas_ = canvas;
  for (size_t k = 0; k < n; ++k) {
    const Camera& cam = cameras_[static_cast<size_t>(order[k])];
    if (!cam.visible) continue;
    const PortTransform pt = PortTransform::of(cam);
    cam_x_ = cam.x;
    cam_y_ = cam.y;
    cam_w_ = cam.w;
    cam_h_ = cam.h;
    draw_scale_ = pt.scale;
    draw_offx_ = pt.offx;
    draw_offy_ = pt.offy;
    canvas->set_clip(cam.port.x, cam.port.y, cam.port.w, cam.port.h);
    // An opaque sprite over the whole port hides the port's black, the effects below and every
    // instance drawn before it.
    const size_t cover = draw_occlusion_ ? port_cover(cam.port) : draw_buf_.size();
    const bool covered = cover < draw_buf_.size();
    // A port hides whatever lies under it.
    if (!covered) canvas->fill_rect(cam.port.x, cam.port.y, cam.port.w, cam.port.h, Rgba{0, 0, 0, 255});
    for (const Effect& e : effects_)
      if (!e.above && !covered)
        paint_effect(*canvas, e, draw_offx_ + (e.x - cam_x_) * draw_scale_,
                     draw_offy_ + (e.y - cam_y_) * draw_scale_, draw_scale_);
    draw_instances(covered ? cover : 0);
    for (const Effect& e : effects_)
      if (e.above)
        paint_effect(*canvas, e, draw_offx_ + (e.x - cam_x_) * draw_scale_,
                     draw_offy_ + (e.y - cam_y_) * draw_scale_, draw_scale_);
    canvas->clear_clip();
  }
  canvas_ = saved;
}

size_t Runtime::port_cover(const PortRect& port) {
  // The last instance in drawing order that paints an opaque, unturned frame of its sprite over all
  // of the port (scaled uniformly from the camera's scene, as every sprite of the port is).
  for (size_t i = draw_buf_.size(); i-- > 0;) {
    const Instance& inst = *draw_buf_[i];
    if (!inst.alive || draw_types_[static_cast<size_t>(inst.type)]) continue;
    const SpriteId s = inst.sprite;
    if (s == kNoSprite || s < 0 || s >= sprites_.size()) continue;
    const SpriteDef& d = sprites_.def(s);
    if (d.blank || !d.paint || std::fmod(inst.image_angle, 360.0) != 0) continue;
    if (std::lround(std::clamp(inst.alpha, 0.0, 1.0) * 255) != 255) continue;
    const double sx = inst.image_xscale * draw_scale_, sy = inst.image_yscale * draw_scale_;
    const double wx = draw_offx_ + (inst.x - cam_x_) * draw_scale_, wy = draw_offy_ + (inst.y - cam_y_) * draw_scale_;
    const double x0 = wx - d.xorigin * sx, x1 = wx + (d.width - d.xorigin) * sx;
    const double y0 = wy - d.yorigin * sy, y1 = wy + (d.height - d.yorigin) * sy;
    if (std::min(x0, x1) > port.x || std::max(x0, x1) < port.x + port.w || std::min(y0, y1) > port.y ||
        std::max(y0, y1) < port.y + port.h)
      continue;
    // Painting the frame is no waste: it is about to be drawn.
    if (sprites_.frame(s, static_cast<int>(std::floor(inst.image_index))).fully_opaque()) return i;
  }
  return draw_buf_.size();
}

void Runtime::draw_sprite(SpriteId s, double frame, double x, double y, double xscale,
                          double yscale, double angle, Bgr tint, double alpha) {
  if (canvas_ == nullptr || s == kNoSprite || s >= sprites_.size()) return;
  const SpriteDef& d = sprites_.def(s);
  if (d.blank || !d.paint) return;
  // Nothing of a sprite wholly outside the camera is seen: skip it (and the painting of its frame).
  // Turned sprites are judged by the circle that holds them whatever the angle.
  const double ax = std::abs(xscale), ay = std::abs(yscale);
  double left, right, top, bottom;
  if (std::fmod(angle, 360.0) == 0) {
    const double x0 = x - d.xorigin * xscale, x1 = x + (d.width - d.xorigin) * xscale;
    const double y0 = y - d.yorigin * yscale, y1 = y + (d.height - d.yorigin) * yscale;
    left = std::min(x0, x1), right = std::max(x0, x1), top = std::min(y0, y1), bottom = std::max(y0, y1);
  } else {
    const double r = std::hypot(std::max(d.xorigin, d.width - d.xorigin) * ax,
                                std::max(d.yorigin, d.height - d.yorigin) * ay);
    left = x - r, right = x + r, top = y - r, bottom = y + r;
  }
  // Both are half-open: a sprite that only meets the camera's edge shows no pixel.
  if (right <= cam_x_ || left >= cam_x_ + cam_w_ || bottom <= cam_y_ || top >= cam_y_ + cam_h_) return;
  const Canvas& img = sprites_.frame(s, static_cast<int>(std::floor(frame)));
  canvas_->blit(img, d.xorigin, d.yorigin, draw_offx_ + (x - cam_x_) * draw_scale_,
                draw_offy_ + (y - cam_y_) * draw_scale_, xscale * draw_scale_,
                yscale * draw_scale_, angle, Rgba::from_bgr(tint), alpha);
}

void Runtime::draw_self(const Instance& inst) {
  draw_sprite(inst.sprite, inst.image_index, inst.x, inst.y, inst.image_xscale, inst.image_yscale,
              inst.image_angle, inst.tint, inst.alpha);
}

void Runtime::draw_text(double x, double y, const std::string& s) {
  if (canvas_ == nullptr) return;
  // Text runs right and down from its corner; a line well outside the camera is not drawn.
  if (x > cam_x_ + cam_w_ || y > cam_y_ + cam_h_ || y < cam_y_ - 200 || x < cam_x_ - 2000) return;
  const int base = font_size_ > 0 ? font_size_ : text::kDefaultSize;
  const int size = std::max(1, static_cast<int>(std::lround(base * draw_scale_)));
  canvas_->text(draw_offx_ + (x - cam_x_) * draw_scale_, draw_offy_ + (y - cam_y_) * draw_scale_,
                s, Rgba::from_bgr(draw_colour_), font_name_, size, font_bold_);
}

void Runtime::draw_score(double x, double y, const std::string& caption, double value) {
  score_ = value;
  // Without a picture only the score matters; skip the text work.
  if (canvas_ == nullptr) return;
  draw_text(x, y, caption + format_number(value));
}

}  // namespace rt
