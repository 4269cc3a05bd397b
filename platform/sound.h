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
  // Mono samples in -1..1. Called on a worker thread: it must depend on nothing but its argument.
  std::function<std::vector<float>(int sample_rate)> synth;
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

class SoundSynthesis;

class SoundSystem {
 public:
  SoundSystem();
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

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

  // Attaches a device (null detaches). The sounds are synthesized on a worker thread, those already
  // playing first, so attaching costs the caller nothing; deliver() hands them to the device.
  void attach(AudioDevice* device);
  // Hands the sounds synthesized so far to the device. A sound that is playing as far as the calls
  // tell (started before the device opened, or while it was being made) starts as it arrives, at
  // the volume last asked for. Call every frame; it never waits.
  void deliver();
  // Waits for every sound to be synthesized, then delivers them all.
  void deliver_all();
  bool all_delivered() const;

  const std::vector<SoundCall>& calls() const { return calls_; }
  void clear_calls() { calls_.clear(); }
  std::vector<float> samples(const std::string& name) const;

 private:
  enum class Playing { No, Once, Looped };
  struct State {
    Playing playing = Playing::No;
    double volume = 1;         // last asked for
    bool on_device = false;    // the device has its samples
  };
  void start(const std::string& name, Playing how);
  void hand_over(const std::string& name, const std::vector<float>& samples, int rate);

  std::unordered_map<std::string, SoundDef> defs_;
  std::unordered_map<std::string, State> state_;
  std::vector<SoundCall> calls_;
  AudioDevice* device_ = nullptr;
  std::unique_ptr<SoundSynthesis> synthesis_;
};

}  // namespace rt
