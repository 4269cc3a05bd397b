// Building and rebuilding the scene, and the services that act on the whole game: restart, end,
// message box, pause, the score and the window caption.
#include <cmath>
#include <cstdio>

#include "platform/runtime.h"

namespace rt {

void Runtime::rebuild_scene() {
  // Nothing carries over: the instances go without their destruction handlers (kept in memory
  // until the frame ends, as a running handler may still hold one), and the cameras, counters,
  // score, caption, drawing settings, effects, sounds and banners start again. Instance ids keep
  // increasing across restarts, so an id held from before can never name a new instance.
  let_go_of_world();
  for (auto& owned : instances_) {
    owned->alive = false;
    graveyard_.push_back(std::move(owned));
  }
  instances_.clear();
  for (auto& list : by_type_) list.clear();
  has_dead_ = false;
  cameras_ = camera_defaults_;
  if (globals_) globals_->reset();
  effects_.clear();
  score_ = 0;
  caption_score_ = true;
  caption_lives_ = caption_health_ = false;
  caption_known_ = false;
  draw_colour_ = kWhite;
  font_name_.clear();
  font_size_ = 0;
  font_bold_ = false;
  sound_.stop_all();
  sound_.restore_volumes();
  ads_.reset_banners();
  restart_pending_ = false;
  if (scene_builder_) scene_builder_(*this);
  update_cameras();
}

void Runtime::restart() { restart_pending_ = true; }

void Runtime::end_game() {
  end_pending_ = true;
  ended_ = true;
}

void Runtime::message(const std::string& text) {
  if (front_) front_->message(*this, text);
}

void Runtime::pause(int milliseconds) {
  // The front end draws the current picture and holds the game for that long.
  if (front_ && milliseconds > 0) front_->pause(*this, milliseconds);
}

void Runtime::set_caption_shows_score(bool show_score, bool show_lives, bool show_health) {
  caption_score_ = show_score;
  caption_lives_ = show_lives;
  caption_health_ = show_health;
  caption_known_ = false;
}

std::string Runtime::caption() const {
  // The game keeps no lives or health of the runtime's own, so only the score can be shown.
  if (!caption_score_) return "";
  return "score: " + format_number(score_);
}

void Runtime::send_caption() {
  if (front_ == nullptr) return;
  // Build the text only when the score has changed.
  if (caption_known_ && score_ == caption_score_sent_) return;
  caption_known_ = true;
  caption_score_sent_ = score_;
  std::string c = caption();
  if (c == caption_sent_) return;
  caption_sent_ = c;
  front_->set_caption(caption_sent_);
}

void Runtime::set_font(const std::string& name, int size, bool bold) {
  font_name_ = name;
  font_size_ = size;
  font_bold_ = bold;
}

std::string format_number(double v) {
  char buf[64];
  if (std::isfinite(v) && std::fabs(v) < 1e15 && v == std::floor(v)) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

}  // namespace rt
