// Pictures of the window's modal services and the house advertising, drawn over the game's picture:
// the message box, the high-score table, the name prompt, banners and the interstitial panel.
// Pure drawing, so they are tested without a window.
#pragma once

#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/canvas.h"
#include "platform/runtime.h"

namespace rt::modal {

struct Area {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Splits text into lines no wider than width pixels (breaking at spaces; '\n' always breaks).
std::vector<std::string> wrap(const std::string& text, int width, int size);

// Dims the picture and draws the message with an "OK" button; returns the button's area.
Area message_box(Canvas& c, const std::string& text, bool ok_pressed = false);

// The ten best scores; the new entry (index new_index, -1 for none) in the style's colour.
void highscore_table(Canvas& c, const std::vector<HighscoreEntry>& table, int new_index,
                     const HighscoreStyle& style);

// Asks for the name of a new high score; typed is what the player has typed so far.
void name_prompt(Canvas& c, const std::string& typed, bool cursor_visible);

// The house banners are boards that stand in the scene, their top-left corner at the point where
// the game enabled them, and are seen through whichever visible camera shows that point: so they
// stay where the game's own picture leaves room for them instead of lying over the window's corner.
inline constexpr int kBannerWidth = 108, kBannerHeight = 24;
// Where each shown banner lands in the window, clipped to the port of the camera that shows it
// (a banner two ports show is listed for each).
std::vector<Area> banner_areas(const Ads& ads, const std::vector<Camera>& cameras);
void ad_banners(Canvas& c, const Ads& ads, const std::vector<Camera>& cameras);
// The line of house banner index (any index has one while the game gave any; empty otherwise).
const std::string& banner_text(const HouseAds& house, int index);
// The interstitial panel with the game's words and picture; returns its area (a click anywhere
// dismisses it).
Area interstitial(Canvas& c, const HouseAds& house);
// What the advertising layer lays over a drawn frame: the banners while they are shown, then the
// interstitial while it shows. Front ends call it after the frame, so tests see the same picture.
void overlay_ads(Canvas& c, Runtime& rt);

}  // namespace rt::modal
