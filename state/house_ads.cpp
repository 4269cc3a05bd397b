// What the game's house advertising says: the banners' lines and the interstitial's words, with a
// ball and stumps painted under them.
#include "platform/art.h"
#include "platform/canvas.h"
#include "state/parts.h"

namespace game::state_parts {

namespace {

// Three stumps with their bails and a ball beside them, centred on x from y down.
void paint_ball_and_stumps(rt::Canvas& c, double x, double y) {
  const rt::Rgba wood{190, 140, 70, 255};
  for (int k = -1; k <= 1; ++k) {
    c.fill_rect(x + k * 9 - 3, y + 4, 6, 34, art::shade(wood, 0.6));
    c.fill_rect(x + k * 9 - 2, y + 5, 4, 32, wood);
  }
  c.fill_rect(x - 13, y, 26, 4, art::shade(wood, 0.6));
  c.fill_circle(x + 34, y + 26, 7, {170, 20, 20, 255});
}

}  // namespace

rt::HouseAds house_ads() {
  rt::HouseAds house;
  house.banner_lines = {"Cricket - play the World Cup!", "Cricket - pick your eleven!",
                        "Cricket - hit a six!", "Cricket - beat the champions!"};
  house.title = "Cricket";
  house.headline = "Play the World Cup!";
  house.tagline = "Fourteen teams. One trophy.";
  house.picture = paint_ball_and_stumps;
  return house;
}

}  // namespace game::state_parts
