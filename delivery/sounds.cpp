// The delivery's sounds, synthesized: the bat's crack, the crowd's cheer at a boundary, the
// stumps' clatter and the thud of the ball in the keeper's gloves.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "delivery/parts.h"

namespace game::delivery_parts {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A small fixed-seed noise source, so every run makes the same samples.
struct Noise {
  std::uint32_t state;
  // The state wraps modulo 2^32. Dropping its low 8 bits leaves 24, which a float holds exactly;
  // divided by 2^23, less one, they give a value from -1 up to just below 1.
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

std::vector<float> samples_for(int rate, double seconds) {
  return std::vector<float>(static_cast<size_t>(rate * seconds), 0.0f);
}

// Two decaying tones make the knock, while the noise fades two to three times as fast, so the hiss
// is heard just at the strike.
std::vector<float> bat_crack(int rate) {
  auto s = samples_for(rate, 0.18);
  Noise n{7};
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double knock = std::sin(kTau * 1150 * t) * std::exp(-t * 45) + 0.6 * std::sin(kTau * 620 * t) * std::exp(-t * 30);
    s[i] = static_cast<float>(0.55 * knock + 0.45 * n.next() * std::exp(-t * 90));
  }
  return s;
}

std::vector<float> crowd_cheer(int rate) {
  auto s = samples_for(rate, 1.6);
  Noise n{11};
  float low = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    low += 0.08f * (n.next() - low);  // a soft roar: noise through a simple low-pass
    // Full after 0.25 s, held to 0.7 s, then fading: at the end, 1.6 s, exp(-0.9 * 2.5) leaves
    // about a tenth.
    const double swell = std::min(1.0, t / 0.25) * std::exp(-std::max(0.0, t - 0.7) * 2.5);
    // The comparison counts as 1 or 0 and gates the whistle to the time between 0.2 and 0.9 s.
    const double whistle = 0.08 * std::sin(kTau * (1800 + 300 * std::sin(kTau * 3 * t)) * t) * (t > 0.2 && t < 0.9);
    s[i] = static_cast<float>(swell * (2.2 * low + whistle));
  }
  return s;
}

std::vector<float> wicket_clatter(int rate) {
  auto s = samples_for(rate, 0.45);
  Noise n{23};
  const double hits[] = {0.0, 0.06, 0.13, 0.22};
  const double pitch[] = {900, 1300, 760, 1100};
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double v = 0;
    for (int k = 0; k < 4; ++k) {
      const double dt = t - hits[k];
      // A strike still to come must be skipped: its negative dt would make the exponential grow,
      // to about 2200 for the last one at t = 0. Later strikes are weaker, the third divided by
      // 1.8.
      if (dt >= 0) v += (0.5 * std::sin(kTau * pitch[k] * dt) + 0.3 * n.next()) * std::exp(-dt * 35) / (1 + k * 0.4);
    }
    s[i] = static_cast<float>(0.6 * v);
  }
  return s;
}

std::vector<float> keeper_thud(int rate) {
  auto s = samples_for(rate, 0.2);
  Noise n{31};
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The phase is 95t - 40t², so the pitch sinks from 95 Hz to about 79 Hz at 0.2 s.
    const double body = std::sin(kTau * (95 - 40 * t) * t) * std::exp(-t * 22);
    s[i] = static_cast<float>(0.8 * body + 0.15 * n.next() * std::exp(-t * 120));
  }
  return s;
}

}  // namespace

void add_delivery_sounds(rt::Runtime& rt) {
  // The delivery tests look for "sound1" to count bat hits, so the name matters beyond this table.
  rt.sound().add({"sound1", 22050, bat_crack});
  rt.sound().add({"sound2", 22050, crowd_cheer});
  rt.sound().add({"sound3", 22050, wicket_clatter});
  rt.sound().add({"sound4", 22050, keeper_thud});
}

}  // namespace game::delivery_parts
