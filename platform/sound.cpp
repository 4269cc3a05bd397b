// The sound system: records every call and forwards it to the audio device when one is attached.
// The device gets each sound's samples from a worker thread (see SoundSynthesis); until a sound has
// arrived, what is asked of it is kept and applied when it does.
#include "platform/sound.h"

#include <algorithm>

#include "platform/sound_synthesis.h"

namespace rt {

SoundSystem::SoundSystem() = default;
SoundSystem::~SoundSystem() = default;

void SoundSystem::add(SoundDef def) {
  const std::string name = def.name;
  auto& slot = defs_[name] = std::move(def);
  state_[name].on_device = false;
  // Sounds added while a device is attached are rare (the game adds its own before it starts):
  // they are made at once.
  if (device_ && slot.synth) hand_over(name, slot.synth(slot.sample_rate), slot.sample_rate);
}

bool SoundSystem::has(const std::string& name) const { return defs_.count(name) != 0; }

void SoundSystem::start(const std::string& name, Playing how) {
  calls_.push_back({how == Playing::Looped ? "loop" : "play", name, 0, 0});
  State& s = state_[name];
  s.playing = how;
  if (device_ && s.on_device) device_->play(name, how == Playing::Looped);
}

void SoundSystem::play(const std::string& name) { start(name, Playing::Once); }

void SoundSystem::loop(const std::string& name) { start(name, Playing::Looped); }

void SoundSystem::stop(const std::string& name) {
  calls_.push_back({"stop", name, 0, 0});
  State& s = state_[name];
  s.playing = Playing::No;
  if (device_ && s.on_device) device_->stop(name);
}

void SoundSystem::set_volume(const std::string& name, double volume, int fade_ms) {
  calls_.push_back({"volume", name, volume, fade_ms});
  State& s = state_[name];
  s.volume = std::clamp(volume, 0.0, 1.0);
  if (device_ && s.on_device) device_->set_volume(name, volume, fade_ms);
}

void SoundSystem::stop_all() {
  calls_.push_back({"stop_all", "", 0, 0});
  for (auto& [name, s] : state_) s.playing = Playing::No;
  if (device_) device_->stop_all();
}

void SoundSystem::restore_volumes() {
  calls_.push_back({"restore_volumes", "", 1, 0});
  for (auto& [name, s] : state_) {
    s.volume = 1;
    if (device_ && s.on_device) device_->set_volume(name, 1, 0);
  }
}

bool SoundSystem::is_playing(const std::string& name) const {
  auto it = state_.find(name);
  return it != state_.end() && it->second.playing != Playing::No;
}

void SoundSystem::attach(AudioDevice* device) {
  synthesis_.reset();  // a detached device gets nothing more
  for (auto& [name, s] : state_) s.on_device = false;
  device_ = device;
  if (!device_) return;
  std::vector<SoundDef> jobs;
  for (const auto& [name, def] : defs_)
    if (def.synth) jobs.push_back(def);
  // What is already playing (the menu music at start) is wanted first; then by name, so the
  // order does not depend on the map.
  std::sort(jobs.begin(), jobs.end(), [this](const SoundDef& a, const SoundDef& b) {
    const bool pa = is_playing(a.name), pb = is_playing(b.name);
    return pa != pb ? pa : a.name < b.name;
  });
  synthesis_ = std::make_unique<SoundSynthesis>(std::move(jobs));
}

void SoundSystem::hand_over(const std::string& name, const std::vector<float>& samples, int rate) {
  State& s = state_[name];
  device_->load(name, samples, rate);
  s.on_device = true;
  if (s.volume != 1) device_->set_volume(name, s.volume, 0);
  if (s.playing != Playing::No) device_->play(name, s.playing == Playing::Looped);
}

void SoundSystem::deliver() {
  if (!synthesis_) return;
  for (const SynthesizedSound& made : synthesis_->take()) hand_over(made.name, made.samples, made.sample_rate);
}

void SoundSystem::deliver_all() {
  if (!synthesis_) return;
  for (const SynthesizedSound& made : synthesis_->take_all()) hand_over(made.name, made.samples, made.sample_rate);
}

bool SoundSystem::all_delivered() const { return !synthesis_ || synthesis_->finished(); }

std::vector<float> SoundSystem::samples(const std::string& name) const {
  auto it = defs_.find(name);
  if (it == defs_.end() || !it->second.synth) return {};
  return it->second.synth(it->second.sample_rate);
}

}  // namespace rt
