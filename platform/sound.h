// Sounds are synthesized in code. The mixer plays them on an audio device when one exists and
// records every call either way, so tests can read what was played.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

struct SoundDef {
  std::string name;
  int sample_rate = 22050;
  std::function<std::vector<float>(int sample_rate)> synth;  // mono samples in -1..1
};

struct SoundCall {
  std::string op;    // "play", "loop", "stop", "volume", "stop_all"
  std::string name;
  double value = 0;  // volume for "volume"
  int fade_ms = 0;
};

// The audio device behind the sound system; the window front end supplies an SDL_mixer one.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void load(const std::string& name, const std::vector<float>& samples, int rate) = 0;
  virtual void play(const std::string& name, bool loop) = 0;
  virtual void stop(const std::string& name) = 0;
  virtual void set_volume(const std::string& name, double volume, int fade_ms) = 0;
  virtual void stop_all() = 0;
};

class SoundSystem {
 public:
  void add(SoundDef def);
  bool has(const std::string& name) const;
  void play(const std::string& name);    // once
  void loop(const std::string& name);
  void stop(const std::string& name);
  void set_volume(const std::string& name, double volume, int fade_ms);
  void stop_all();
  // Every sound back at full volume (a restart starts the game's sound afresh).
  void restore_volumes();
  bool is_playing(const std::string& name) const;  // as far as the calls tell: started and not stopped
  // Attaches a device: every sound is synthesized and handed to it once.
  void attach(AudioDevice* device);
  const std::vector<SoundCall>& calls() const { return calls_; }
  void clear_calls() { calls_.clear(); }
  std::vector<float> samples(const std::string& name) const;

 private:
  std::unordered_map<std::string, SoundDef> defs_;
  std::unordered_map<std::string, bool> playing_;
  std::vector<SoundCall> calls_;
  AudioDevice* device_ = nullptr;
};

}  // namespace rt
