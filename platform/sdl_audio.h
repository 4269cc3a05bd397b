// The SDL_mixer audio device: each synthesized sound becomes a chunk with a channel of its own, so
// playing, looping, stopping and fading one never disturbs another. When no audio device opens the
// object stays silent and every call does nothing.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound.h"

struct Mix_Chunk;

namespace rt {

class SdlAudio : public AudioDevice {
 public:
  SdlAudio();   // opens the default audio device if it can
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return open_; }

  void load(const std::string& name, const std::vector<float>& samples, int rate) override;
  void play(const std::string& name, bool loop) override;
  void stop(const std::string& name) override;
  void set_volume(const std::string& name, double volume, int fade_ms) override;
  void stop_all() override;

  // Moves volume fades along; call every frame (and while modal loops wait).
  void tick();

  // For tests: whether the sound's channel is playing, and its current volume (0..1).
  bool channel_playing(const std::string& name) const;
  double volume(const std::string& name) const;

 private:
  struct Voice {
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
    double volume = 1;  // current
    double fade_from = 1, fade_to = 1;
    unsigned fade_start = 0, fade_ms = 0;  // fade_ms 0: no fade running
  };
  void apply_volume(const Voice& v) const;

  bool open_ = false;
  bool subsystem_ = false;
  int freq_ = 0, channels_ = 0;
  unsigned short format_ = 0;
  std::unordered_map<std::string, Voice> voices_;
};

}  // namespace rt
