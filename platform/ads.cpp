// The house advertising layer: banners where the game enables them and a short interstitial.
#include "platform/ads.h"

namespace rt {

namespace {
constexpr int kInterstitialFrames = 150;  // five seconds at 30 frames a second
}

void Ads::enable_banner(int x, int y, int index) {
  calls_.push_back({"enable", x, y, index});
  for (AdBanner& b : banners_)
    if (b.index == index) {
      b.x = x;
      b.y = y;
      return;
    }
  banners_.push_back({x, y, index});
}

bool Ads::interstitial_ready() {
  calls_.push_back({"ready?", 0, 0, 0});
  return true;  // the house panel needs nothing fetched
}

void Ads::show_interstitial() {
  calls_.push_back({"show", 0, 0, 0});
  interstitial_frames_ = kInterstitialFrames;
}

void Ads::tick() {
  if (interstitial_frames_ > 0) --interstitial_frames_;
}

}  // namespace rt
