/*
 * Plays named sounds through SDL_mixer, giving each name its own channel. The constructor opens
 * the mixer and keeps the format it really got; load() converts samples to that format and stores
 * the chunk in voices_, where the other calls look it up by name. Nothing enters voices_ unless
 * the mixer opened, so those lookups need no test of open_. A timed fade moves on only when tick()
 * runs.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/quiet_alsa.h"

namespace rt {

SdlAudio::SdlAudio() {
  // Without a sound card the game is silent, and says nothing about it.
  const QuietAlsa quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystem_ = true;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The mixer may settle on another format than the one asked for, and load() must convert to the
  // real one. A result of 0 means failure.
  if (Mix_QuerySpec(&freq, &format, &channels) == 0) {
    Mix_CloseAudio();
    return;
  }
  freq_ = freq;
  channels_ = channels;
  format_ = format;
  open_ = true;
}

SdlAudio::~SdlAudio() {
  // Playback ends before the chunks it reads are freed, and both happen while the mixer is still
  // open.
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [name, v] : voices_) Mix_FreeChunk(v.chunk);
    voices_.clear();
    Mix_CloseAudio();
  }
  // Tracked apart from open_, as the subsystem may have started though the mixer did not open.
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::load(const std::string& name, const std::vector<float>& samples, int rate) {
  if (!open_ || samples.empty() || rate <= 0) return;
  // Mono float samples converted to the device's own format, rate and channel count.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, rate, format_, static_cast<Uint8>(channels_), freq_) < 0)
    return;
  const auto in_bytes = static_cast<int>(samples.size() * sizeof(float));
  cvt.len = in_bytes;
  // The conversion works in place, so the buffer needs room to grow: 100 mono floats at 22050 Hz
  // take 400 bytes but become about 800 as 16-bit stereo at 44100 Hz.
  auto* buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(in_bytes) * static_cast<size_t>(std::max(1, cvt.len_mult))));
  if (!buf) return;
  // Clamp into -1..1 so a loud synth never wraps around.
  auto* f = reinterpret_cast<float*>(buf);
  for (size_t i = 0; i < samples.size(); ++i) f[i] = std::clamp(samples[i], -1.0f, 1.0f);
  cvt.buf = buf;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    SDL_free(buf);
    return;
  }
  const Uint32 len = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : in_bytes);
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!chunk) {
    SDL_free(buf);
    return;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the buffer with SDL_free
  chunk->abuf = buf;
  chunk->alen = len;
  chunk->volume = MIX_MAX_VOLUME;

  // Loading a known name keeps its channel, volume and fade; the old chunk is halted before it is
  // freed.
  auto it = voices_.find(name);
  if (it != voices_.end()) {
    Mix_HaltChannel(it->second.channel);
    Mix_FreeChunk(it->second.chunk);
    it->second.chunk = chunk;
    return;
  }
  Voice v;
  v.chunk = chunk;
  // Voices are never removed singly, so the count is an unused channel number: 0, then 1. The
  // channel must be allocated before its volume is set.
  v.channel = static_cast<int>(voices_.size());
  Mix_AllocateChannels(v.channel + 1);
  apply_volume(v);
  voices_.emplace(name, v);
}

void SdlAudio::play(const std::string& name, bool loop) {
  auto it = voices_.find(name);
  if (it == voices_.end()) return;
  apply_volume(it->second);
  Mix_PlayChannel(it->second.channel, it->second.chunk, loop ? -1 : 0);
}

void SdlAudio::stop(const std::string& name) {
  auto it = voices_.find(name);
  if (it != voices_.end()) Mix_HaltChannel(it->second.channel);
}

void SdlAudio::set_volume(const std::string& name, double volume, int fade_ms) {
  auto it = voices_.find(name);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  volume = std::clamp(volume, 0.0, 1.0);
  if (fade_ms <= 0) {
    v.volume = v.fade_to = volume;
    v.fade_ms = 0;
    apply_volume(v);
    return;
  }
  // Starting from the current volume lets a new fade take over a running one without a jump.
  v.fade_from = v.volume;
  v.fade_to = volume;
  v.fade_start = SDL_GetTicks();
  v.fade_ms = static_cast<unsigned>(fade_ms);
}

void SdlAudio::stop_all() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::tick() {
  const Uint32 now = SDL_GetTicks();
  for (auto& [name, v] : voices_) {
    if (v.fade_ms == 0) continue;
    // Fading from 1 to 0 over 1000 ms gives t = 0.25 and volume 0.75 after 250 ms. The cap stops a
    // late tick from overshooting.
    const double t = std::min(1.0, static_cast<double>(now - v.fade_start) / v.fade_ms);
    v.volume = v.fade_from + (v.fade_to - v.fade_from) * t;
    if (t >= 1) v.fade_ms = 0;
    apply_volume(v);
  }
}

bool SdlAudio::channel_playing(const std::string& name) const {
  auto it = voices_.find(name);
  return it != voices_.end() && Mix_Playing(it->second.channel) != 0;
}

double SdlAudio::volume(const std::string& name) const {
  auto it = voices_.find(name);
  return it == voices_.end() ? 0.0 : it->second.volume;
}

void SdlAudio::apply_volume(const Voice& v) const {
  Mix_Volume(v.channel, static_cast<int>(std::lround(v.volume * MIX_MAX_VOLUME)));
}

}  // namespace rt
