// The batting folder's sprites, drawn in code: the armed shot zone, the tap pad with its seven
// sectors, the tap point, the shot overlays' reach, the Loft and Run buttons, the runner's mark and
// the umpire.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "batting/layout.h"
#include "batting/parts.h"
#include "batting/shot_table.h"
#include "platform/art.h"
#include "platform/canvas.h"

namespace game {
namespace {

namespace L = batting_layout;
using rt::Canvas;
using rt::Rgba;

double rad(double deg) { return deg * std::numbers::pi / 180.0; }

// The armed zone: the reach of the bat, a faint band across the batsman's front. Its box is the
// reach: 80 wide (scaled by the rating) and 24 deep, standing more in front of the zone's point
// (toward the bowler) than behind it, so a ball coming up the pitch at full pace meets it.
rt::SpriteDef armed_zone() {
  return art::drawn("sprite22", 80, 24, 40, 8, [](Canvas& c, int) {
    c.fill_ellipse(40, 12, 39, 11, Rgba{255, 255, 255, 22});
    c.line(4, 12, 76, 12, Rgba{255, 255, 210, 40}, 2);
  });
}

// The tap pad covers the whole field view. It shows the seven shot sectors faintly around the
// batsman's place, so the player sees where a tap sends the ball; the 80 degrees behind him, which
// give no shot, stay clear.
rt::SpriteDef tap_pad() {
  const int w = static_cast<int>(kFieldWidth), h = static_cast<int>(kFieldHeight);
  return art::drawn("tap_pad", w, h, 0, 0, [](Canvas& c, int) {
    const double cx = kBatsmanRest.x - kFieldCorner.x;
    const double cy = kBatsmanRest.y - kFieldCorner.y;
    const double reach = 900;
    auto at = [&](double deg) { return std::pair{cx + reach * std::cos(rad(deg)), cy - reach * std::sin(rad(deg))}; };
    bool light = true;
    // The sectors in turn from 130 round through the front of the batsman to 50; the leg sector
    // runs on through 360.
    const double bounds[] = {130, 170, 210, 250, 290, 330, 370, 410};
    for (int i = 0; i + 1 < 8; ++i) {
      std::vector<std::pair<double, double>> wedge{{cx, cy}};
      for (double a = bounds[i]; a <= bounds[i + 1] + 1e-9; a += 5) wedge.push_back(at(a));
      c.fill_polygon(wedge, light ? Rgba{255, 255, 255, 20} : Rgba{255, 255, 200, 34});
      light = !light;
    }
    for (double b : bounds) {
      auto [x, y] = at(b);
      c.line(cx, cy, x, y, Rgba{255, 255, 255, 60}, 1.5);
    }
    c.circle(cx, cy, 40, Rgba{255, 255, 255, 60}, 1.5);
  });
}

// Where the tap landed, for the one frame the tap point lives.
rt::SpriteDef tap_point() {
  return art::drawn("tap_point", 14, 14, 7, 7,
                    [](Canvas& c, int) { c.circle(7, 7, 5.5, Rgba{255, 230, 60, 230}, 2); });
}

// The umpire, in the figures' size and origin: white coat, black trousers, a white wide-brimmed hat.
rt::SpriteDef umpire() {
  return art::drawn("umpire_figure", 44, 48, 22, 26, [](Canvas& c, int) {
    const Rgba coat{248, 248, 244, 255}, coat_shade{205, 205, 200, 255};
    const Rgba trousers{28, 28, 32, 255}, shoe{20, 20, 20, 255};
    const Rgba skin{196, 168, 148, 255}, hat{240, 238, 228, 255};
    c.fill_ellipse(22, 45, 12, 3, Rgba{0, 0, 0, 70});
    // legs and shoes
    c.line(19, 32, 18, 43, trousers, 4);
    c.line(25, 32, 26, 43, trousers, 4);
    c.fill_ellipse(18, 44, 2.5, 1.5, shoe);
    c.fill_ellipse(26, 44, 2.5, 1.5, shoe);
    // the coat, down over the hips
    c.fill_polygon({{14, 18}, {30, 18}, {32, 34}, {12, 34}}, coat);
    c.line(22, 19, 22, 34, coat_shade, 1);
    // arms folded in front
    c.line(14, 20, 13, 28, coat, 4);
    c.line(30, 20, 31, 28, coat, 4);
    c.line(13, 28, 31, 28, coat_shade, 3);
    c.fill_circle(22, 28, 2, skin);
    // head and hat
    c.fill_circle(22, 13, 4.5, skin);
    c.fill_ellipse(22, 10, 8, 2.5, hat);
    c.fill_ellipse(22, 8, 4.5, 3, hat);
    c.line(18, 10, 26, 10, Rgba{30, 30, 30, 255}, 1);
  });
}

}  // namespace

void add_batting_sprites(rt::Runtime& rt) {
  rt::SpriteBank& bank = rt.sprites();
  bank.add(armed_zone());
  bank.add(tap_pad());
  bank.add(tap_point());
  // The overlays' reach: the whole field view from its corner, so an overlay meets the batsman
  // wherever his keys or a run take him. Nothing of it is drawn.
  bank.add(art::box("shot_overlay", static_cast<int>(kFieldWidth), static_cast<int>(kFieldHeight), 0,
                    0, 0, 1, 0));
  // The strip buttons, centred on their place.
  bank.add(art::button("loft_button", "LOFT", 84, 34, (200 << 16) | (120 << 8) | 30));
  bank.add(art::button("sprite485", "RUN", 84, 34, (40 << 16) | (150 << 8) | 40));
  bank.add(art::button("rundub", "RUN", 84, 34, (20 << 16) | (150 << 8) | 235));
  // The runner is a hidden driver with a small box of its own.
  bank.add(art::box("runner_mark", 12, 12, 16777215, 6, 6));
  bank.add(umpire());
}

}  // namespace game
