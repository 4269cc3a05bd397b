// Synthesizes a list of sounds on a worker thread, in the order given, so that the game's start
// does not wait for them. Finished sounds are collected by the owner's thread; dropping the object
// stops the work after the sound being made.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound.h"

namespace rt {

struct SynthesizedSound {
  std::string name;
  int sample_rate = 0;
  std::vector<float> samples;
};

class SoundSynthesis {
 public:
  explicit SoundSynthesis(std::vector<SoundDef> jobs);
  ~SoundSynthesis();  // stops after the sound in hand and waits for the worker
  SoundSynthesis(const SoundSynthesis&) = delete;
  SoundSynthesis& operator=(const SoundSynthesis&) = delete;

  // The sounds finished since the last call, in the order they were made.
  std::vector<SynthesizedSound> take();
  // Waits until every sound is made, then takes them.
  std::vector<SynthesizedSound> take_all();
  bool finished() const;

 private:
  void work(std::stop_token stop);

  std::vector<SoundDef> jobs_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  std::vector<SynthesizedSound> ready_;
  bool finished_ = false;
  std::jthread worker_;  // last: it starts once everything above exists
};

}  // namespace rt
