#include "platform/sound_synthesis.h"

#include <utility>

namespace rt {

SoundSynthesis::SoundSynthesis(std::vector<SoundDef> jobs)
    : jobs_(std::move(jobs)), worker_([this](std::stop_token stop) { work(stop); }) {}

SoundSynthesis::~SoundSynthesis() {
  worker_.request_stop();
  worker_.join();
}

void SoundSynthesis::work(std::stop_token stop) {
  for (const SoundDef& job : jobs_) {
    if (stop.stop_requested()) break;
    SynthesizedSound made{job.name, job.sample_rate, job.synth(job.sample_rate)};
    const std::lock_guard lock(mutex_);
    ready_.push_back(std::move(made));
  }
  const std::lock_guard lock(mutex_);
  finished_ = true;
  done_.notify_all();
}

std::vector<SynthesizedSound> SoundSynthesis::take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(ready_, {});
}

std::vector<SynthesizedSound> SoundSynthesis::take_all() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return finished_; });
  return std::exchange(ready_, {});
}

bool SoundSynthesis::finished() const {
  const std::lock_guard lock(mutex_);
  return finished_ && ready_.empty();
}

}  // namespace rt
