// The sound system: records every call and forwards it to the audio device when one is attached.
#include "platform/sound.h"

namespace rt {

void SoundSystem::add(SoundDef def) {
  const std::string name = def.name;
  auto& slot = defs_[name] = std::move(def);
  if (device_ && slot.synth) device_->load(name, slot.synth(slot.sample_rate), slot.sample_rate);
}

bool SoundSystem::has(const std::string& name) const { return defs_.count(name) != 0; }

void SoundSystem::play(const std::string& name) {
  calls_.push_back({"play", name, 0, 0});
  playing_[name] = true;
  if (device_ && has(name)) device_->play(name, false);
}

void SoundSystem::loop(const std::string& name) {
  calls_.push_back({"loop", name, 0, 0});
  playing_[name] = true;
  if (device_ && has(name)) device_->play(name, true);
}

void SoundSystem::stop(const std::string& name) {
  calls_.push_back({"stop", name, 0, 0});
  playing_[name] = false;
  if (device_ && has(name)) device_->stop(name);
}

void SoundSystem::set_volume(const std::string& name, double volume, int fade_ms) {
  calls_.push_back({"volume", name, volume, fade_ms});
  if (device_ && has(name)) device_->set_volume(name, volume, fade_ms);
}

void SoundSystem::stop_all() {
  calls_.push_back({"stop_all", "", 0, 0});
  for (auto& [name, on] : playing_) on = false;
  if (device_) device_->stop_all();
}

void SoundSystem::restore_volumes() {
  calls_.push_back({"restore_volumes", "", 1, 0});
  if (device_)
    for (const auto& [name, def] : defs_) device_->set_volume(name, 1, 0);
}

bool SoundSystem::is_playing(const std::string& name) const {
  auto it = playing_.find(name);
  return it != playing_.end() && it->second;
}

void SoundSystem::attach(AudioDevice* device) {
  device_ = device;
  if (!device_) return;
  for (const auto& [name, def] : defs_)
    if (def.synth) device_->load(name, def.synth(def.sample_rate), def.sample_rate);
}

std::vector<float> SoundSystem::samples(const std::string& name) const {
  auto it = defs_.find(name);
  if (it == defs_.end() || !it->second.synth) return {};
  return it->second.synth(it->second.sample_rate);
}

}  // namespace rt
