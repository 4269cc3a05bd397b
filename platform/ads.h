// The game's own advertising layer: house banners for the game where the calls put them and an
// interstitial panel that a click or a few seconds dismiss. It never blocks the game, and it keeps
// a log of the calls for tests.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class Canvas;

// What the house advertising says and shows, given by the game: the banners' lines, each "<name> -
// <pitch>" (banner index k shows line k, cycling), and the interstitial's title, headline, tagline
// and a picture painted under them, centred on x from y down (about 40 pixels high).
struct HouseAds {
  std::vector<std::string> banner_lines;
  std::string title, headline, tagline;
  std::function<void(Canvas& c, double x, double y)> picture;
};

struct AdBanner { int x = 0, y = 0, index = 0; };

struct AdCall {
  std::string op;  // "enable", "ready?", "show"
  int x = 0, y = 0, index = 0;
};

class Ads {
 public:
  void enable_banner(int x, int y, int index);
  bool interstitial_ready();
  void show_interstitial();
  const std::vector<AdBanner>& banners() const { return banners_; }
  // The game may keep the banners off the screen while it is being played; they stay enabled.
  void show_banners(bool on) { banners_shown_ = on; }
  bool banners_shown() const { return banners_shown_; }
  bool interstitial_showing() const { return interstitial_frames_ > 0; }
  void dismiss_interstitial() { interstitial_frames_ = 0; }
  void tick();  // one frame passes: the interstitial fades after a few seconds
  const std::vector<AdCall>& calls() const { return calls_; }
  // The game's words and picture for the house advertising (kept across restarts).
  void set_house(HouseAds house) { house_ = std::move(house); }
  const HouseAds& house() const { return house_; }
  void reset_banners() {
    banners_.clear();
    banners_shown_ = true;
    interstitial_frames_ = 0;
  }

 private:
  std::vector<AdBanner> banners_;
  std::vector<AdCall> calls_;
  int interstitial_frames_ = 0;
  bool banners_shown_ = true;
  HouseAds house_;
};

}  // namespace rt
