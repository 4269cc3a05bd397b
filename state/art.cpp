/*
 * Paints the menu pictures from plain shapes, each function drawing straight onto the given canvas
 * and keeping no state between calls. Later shapes cover earlier ones, so the order of calls
 * within a picture is its depth. The batsman, wicket and trophy are anchored at the foot and built
 * upwards from scaled offsets. The crowd's scatter comes from a seeded sequence, so the same seed
 * and size give the same picture.
 */
#include "state/art.h"

#include <algorithm>
#include <cmath>

#include "platform/art.h"

namespace game::state_art {

namespace {
// A small deterministic sequence for crowds and sparkle, the same picture every time.
struct Lcg {
  unsigned s;
  // The comma moves the state on first, then returns its bits 16 to 30, a number from 0 to 32767;
  // unsigned overflow simply wraps, as the sequence needs.
  unsigned next() { return s = s * 1103515245u + 12345u, (s >> 16) & 0x7fff; }
  double unit() { return next() / 32767.0; }
};
}  // namespace

void sky(rt::Canvas& c, double y0, double y1) {
  art::vertical_gradient(c, 0, y0, c.width(), y1 - y0, rgba(22, 40, 92), rgba(236, 150, 96));
}

void stands(rt::Canvas& c, double y0, double y1, unsigned seed) {
  const double w = c.width();
  // The tiers, darker at the back.
  art::vertical_gradient(c, 0, y0, w, y1 - y0, rgba(42, 44, 60), rgba(80, 78, 92));
  Lcg r{seed};
  const rt::Rgba shirts[] = {rgba(230, 60, 60), rgba(250, 220, 80), rgba(70, 140, 230),
                             rgba(240, 240, 240), rgba(60, 190, 100), rgba(240, 140, 40)};
  // Rows stand 7 apart, from 6 below y0 to 8 short of y1: with y0 at 100 and y1 at 150 they lie at
  // 106 to 141, six in all.
  for (double y = y0 + 6; y < y1 - 8; y += 7)
    for (double x = 2 + r.unit() * 4; x < w; x += 5 + r.unit() * 3) {
      const rt::Rgba s = shirts[r.next() % 6];
      c.fill_circle(x, y + 3, 1.8, rgba(s.r, s.g, s.b, 200));
      c.fill_circle(x, y, 1.3, rgba(224, 180, 140, 220));
    }
  // The roof line and the boundary boards.
  c.fill_rect(0, y0, w, 4, rgba(30, 30, 40));
  art::vertical_gradient(c, 0, y1 - 10, w, 10, rgba(20, 60, 150), rgba(10, 30, 90));
  for (double x = 12; x < w; x += 90) c.fill_rect(x, y1 - 7, 50, 4, rgba(255, 255, 255, 160));
  // Floodlight towers with their lamps.
  for (double fx : {w * 0.08, w * 0.92}) {
    // The towers reach above y0, their glow up to y0 - 59, so a sky behind them has to be painted
    // before the stands.
    c.line(fx, y0 - 30, fx, y1 - 10, rgba(70, 70, 80), 3);
    c.fill_rect(fx - 14, y0 - 44, 28, 14, rgba(60, 60, 70));
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 2; ++j)
        c.fill_circle(fx - 10 + i * 7, y0 - 40 + j * 7, 2.5, rgba(255, 250, 210));
    c.fill_circle(fx, y0 - 37, 22, rgba(255, 250, 210, 40));
  }
}

void grass(rt::Canvas& c, double y0, double y1) {
  const double w = c.width();
  art::vertical_gradient(c, 0, y0, w, y1 - y0, rgba(60, 150, 60), rgba(34, 110, 40));
  // Stepping by two leaves a plain stripe between light ones: a width of 200 gets light stripes at
  // 0, 80 and 160.
  for (int i = 0; i * 40.0 < w; i += 2) c.fill_rect(i * 40.0, y0, 40, y1 - y0, rgba(255, 255, 255, 14));
}

void batsman(rt::Canvas& c, double x, double y, double s, bool bat_raised) {
  const rt::Rgba white = rgba(246, 246, 240), shadow = rgba(200, 200, 196), skin = rgba(196, 140, 100);
  const rt::Rgba cap = rgba(20, 40, 110), wood = rgba(222, 190, 130), glove = rgba(250, 250, 250);
  // X and Y map an offset from the feet to the canvas, negative dy going up: with x 100 and s 2,
  // an offset of -9 lands at 82. Sizes do not pass through them and are multiplied by s in each
  // call.
  auto X = [&](double dx) { return x + dx * s; };
  auto Y = [&](double dy) { return y + dy * s; };
  c.fill_ellipse(X(0), Y(0), 22 * s, 5 * s, rgba(0, 0, 0, 60));  // shadow on the grass
  // Legs with pads.
  for (double lx : {-9.0, 3.0}) {
    c.fill_rect(X(lx), Y(-40), 7 * s, 40 * s, white);
    c.fill_rect(X(lx - 1), Y(-30), 9 * s, 27 * s, shadow);
    for (int k = 0; k < 3; ++k) c.fill_rect(X(lx + 1 + 2.5 * k), Y(-30), 1 * s, 27 * s, white);
    c.fill_rect(X(lx - 1), Y(-3), 10 * s, 4 * s, rgba(40, 40, 40));  // boots
  }
  // Body, arms and gloves.
  c.fill_polygon({{X(-11), Y(-42)}, {X(11), Y(-42)}, {X(9), Y(-72)}, {X(-9), Y(-72)}}, white);
  c.line(X(-6), Y(-70), X(-2), Y(-44), shadow, 1.5 * s);
  // Each pose brings both arms close to one glove point, (14, -84) raised or (5, -46) lowered, and
  // the handle starts there; moving one means moving the others.
  if (bat_raised) {
    c.line(X(8), Y(-68), X(16), Y(-80), white, 6 * s);
    c.line(X(-8), Y(-68), X(10), Y(-82), white, 6 * s);
    c.fill_circle(X(14), Y(-84), 4 * s, glove);
    // The bat held high behind the head.
    c.line(X(14), Y(-84), X(20), Y(-96), rgba(50, 40, 30), 3 * s);
    c.fill_polygon({{X(18), Y(-96)}, {X(24), Y(-98)}, {X(40), Y(-134)}, {X(32), Y(-138)}}, wood);
    c.line(X(20), Y(-98), X(34), Y(-135), rgba(250, 230, 190), 1.2 * s);
  } else {
    c.line(X(8), Y(-68), X(6), Y(-46), white, 6 * s);
    c.line(X(-8), Y(-68), X(4), Y(-48), white, 6 * s);
    c.fill_circle(X(5), Y(-46), 4 * s, glove);
    c.line(X(5), Y(-46), X(8), Y(-34), rgba(50, 40, 30), 3 * s);
    c.fill_polygon({{X(6), Y(-34)}, {X(12), Y(-34)}, {X(14), Y(-2)}, {X(7), Y(-2)}}, wood);
  }
  // Head with helmet-style cap and peak.
  c.fill_rect(X(-3), Y(-76), 6 * s, 5 * s, skin);
  c.fill_circle(X(0), Y(-82), 7 * s, skin);
  c.fill_ellipse(X(0), Y(-86), 8 * s, 5.5 * s, cap);
  c.fill_polygon({{X(0), Y(-86)}, {X(12), Y(-84)}, {X(12), Y(-82)}, {X(0), Y(-83)}}, cap);
  c.line(X(3), Y(-83), X(8), Y(-78), rgba(180, 180, 190), 1 * s);  // grille
}

void wicket(rt::Canvas& c, double x, double y, double s) {
  for (int k = -1; k <= 1; ++k) {
    // k runs -1, 0, 1 for stumps 7 apart, each 3 wide; subtracting 1.5 centres a stump on its
    // line.
    c.fill_rect(x + k * 7 * s - 1.5 * s, y - 44 * s, 3 * s, 44 * s, rgba(236, 214, 160));
    c.fill_rect(x + k * 7 * s - 1.5 * s, y - 44 * s, 1 * s, 44 * s, rgba(255, 240, 200));
  }
  c.fill_rect(x - 9 * s, y - 46 * s, 8 * s, 2 * s, rgba(236, 214, 160));
  c.fill_rect(x + 1 * s, y - 46 * s, 8 * s, 2 * s, rgba(236, 214, 160));
}

void ball(rt::Canvas& c, double x, double y, double r) {
  c.fill_circle(x, y, r, rgba(120, 10, 15));
  c.fill_circle(x - 0.5, y - 0.5, r * 0.88, rgba(200, 24, 30));
  c.fill_circle(x - r * 0.35, y - r * 0.35, r * 0.25, rgba(250, 140, 140));
  // The seam is a sixth of the radius thick but at least 1, so a ball of radius 4 gets 1 and one
  // of radius 12 gets 2.
  c.line(x - r * 0.6, y - r * 0.7, x + r * 0.6, y + r * 0.7, rgba(250, 240, 220), std::max(1.0, r / 6));
}

void trophy(rt::Canvas& c, double x, double y, double s) {
  const rt::Rgba gold = rgba(240, 190, 50), light = rgba(255, 236, 140), dark = rgba(170, 120, 20);
  // Stacked upwards from the foot: plinth to 14 and 24, gold base to 34, stem to 56, cup to 110,
  // each part starting where the last one ended.
  c.fill_rect(x - 26 * s, y - 14 * s, 52 * s, 14 * s, rgba(70, 40, 20));  // plinth
  c.fill_rect(x - 20 * s, y - 24 * s, 40 * s, 10 * s, rgba(100, 60, 30));
  c.fill_rect(x - 10 * s, y - 34 * s, 20 * s, 10 * s, gold);
  c.fill_rect(x - 3 * s, y - 56 * s, 6 * s, 22 * s, gold);
  c.fill_polygon({{x - 30 * s, y - 110 * s}, {x + 30 * s, y - 110 * s}, {x + 20 * s, y - 70 * s},
                  {x + 6 * s, y - 56 * s}, {x - 6 * s, y - 56 * s}, {x - 20 * s, y - 70 * s}},
                 gold);
  c.circle(x - 32 * s, y - 94 * s, 10 * s, dark, 4 * s);  // handles
  c.circle(x + 32 * s, y - 94 * s, 10 * s, dark, 4 * s);
  c.fill_polygon({{x - 22 * s, y - 106 * s}, {x - 12 * s, y - 106 * s}, {x - 6 * s, y - 66 * s},
                  {x - 12 * s, y - 70 * s}},
                 light);
  c.fill_ellipse(x, y - 110 * s, 30 * s, 5 * s, light);
}

void strip_band(rt::Canvas& c, double height) {
  // The same shading on every screen down to the strip's edge, so the strip camera shows no seam.
  constexpr double kStripEdge = 76;
  const rt::Rgba bottom = rgba(28, 44, 88);
  art::vertical_gradient(c, 0, 0, c.width(), kStripEdge, rgba(14, 24, 52), bottom);
  c.fill_rect(0, kStripEdge - 2, c.width(), 2, kGold);
  // The gradient above spans 76 whatever the height. A height of 120 adds 44 in the gradient's
  // last colour and a second gold line at 118.
  if (height > kStripEdge) {
    c.fill_rect(0, kStripEdge, c.width(), height - kStripEdge, bottom);
    c.fill_rect(0, height - 2, c.width(), 2, kGold);
  }
}

void shade_panel(rt::Canvas& c, double x, double y, double w, double h, int alpha) {
  art::fill_rounded(c, x, y, w, h, 8, rgba(0, 0, 0, alpha));
  art::rounded_frame(c, x, y, w, h, 8, rgba(255, 255, 255, 60), 1);
}

void heading(rt::Canvas& c, double cx, double cy, const char* text, int size) {
  art::text_centred(c, cx + 2, cy + 2, text, rgba(0, 0, 0, 140), size, true, false);
  art::text_centred(c, cx, cy, text, kGold, size, true, false);
  // The rule's width follows the size, not the text: size 40 gives a rule 240 wide, centred on cx,
  // 30 below cy.
  c.fill_rect(cx - size * 3, cy + size * 0.75, size * 6, 2, rgba(250, 204, 70, 200));
}

}  // namespace game::state_art
