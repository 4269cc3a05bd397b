// The world cup's pictures: the team-choice heading of a world-cup match, the four stage signs, the
// play button, and the draw list's blank row, cursor, floor, top mark and contact boxes, and the
// falling test ball.
#include <functional>
#include <string>
#include <utility>

#include "platform/art.h"
#include "worldcup/layout.h"
#include "worldcup/parts.h"

namespace game::worldcup {
namespace {

namespace L = worldcup_layout;

constexpr rt::Rgba kGold{250, 204, 70, 255};
constexpr rt::Rgba kCream{250, 244, 225, 255};
constexpr rt::Rgba kInk{20, 16, 10, 255};

constexpr rt::Bgr bgr(int r, int g, int b) {
  return static_cast<rt::Bgr>(b) << 16 | static_cast<rt::Bgr>(g) << 8 | static_cast<rt::Bgr>(r);
}

rt::SpriteDef picture(const std::string& name, int w, int h, double ox, double oy,
                      std::function<void(rt::Canvas&)> paint) {
  rt::SpriteDef d;
  d.name = name;
  d.width = w;
  d.height = h;
  d.xorigin = ox;
  d.yorigin = oy;
  d.paint = [paint = std::move(paint)](rt::Canvas& c, int) { paint(c); };
  return d;
}

// The team-choice heading in a world cup: same place and size as the usual one (it stands at the
// screen's left edge and reaches up from its point), with a gold rule and a ball on either side.
rt::SpriteDef world_cup_heading() {
  constexpr int kW = 660, kH = 50;
  return picture(kWorldCupHeading, kW, kH, 0, kH, [](rt::Canvas& c) {
    art::text_centred(c, 330, 22, "WORLD CUP MATCH", kGold, 26, true, true);
    c.fill_rect(200, 42, 260, 2, art::with_alpha(kGold, 200));
    for (double x : {180.0, 480.0}) {
      c.fill_circle(x, 43, 4.5, {120, 20, 24, 255});
      c.fill_circle(x, 43, 3.5, {196, 30, 36, 255});
      c.line(x - 2.5, 40.5, x + 2.5, 45.5, {250, 235, 220, 255}, 1);
    }
  });
}

// A ribbon with folded tails, the stage's name on it.
struct Stage {
  const char* sprite;
  const char* text;
  rt::Rgba colour;
};
constexpr Stage kStages[] = {
    {kGroupSignFace, "GROUP STAGE", {30, 120, 60, 255}},
    {kQuarterSignFace, "QUARTER FINAL", {40, 80, 170, 255}},
    {kSemiSignFace, "SEMI FINAL", {120, 40, 150, 255}},
    {kFinalSignFace, "FINAL", {190, 140, 20, 255}},
};

rt::SpriteDef stage_sign(const Stage& s) {
  constexpr int kW = 240, kH = 34;
  return picture(s.sprite, kW, kH, kW / 2.0, kH / 2.0, [s](rt::Canvas& c) {
    const rt::Rgba dark = art::shade(s.colour, 0.55);
    // Tails behind the band, notched at their ends.
    c.fill_polygon({{2, 9}, {30, 9}, {30, 31}, {2, 31}, {12, 20}}, dark);
    c.fill_polygon({{kW - 2.0, 9}, {kW - 30.0, 9}, {kW - 30.0, 31}, {kW - 2.0, 31}, {kW - 12.0, 20}}, dark);
    art::rounded_gradient(c, 20, 2, kW - 40, 26, 4, art::shade(s.colour, 1.25), s.colour);
    art::rounded_frame(c, 20, 2, kW - 40, 26, 4, kGold, 1.5);
    art::text_centred(c, kW / 2.0, 15, s.text, art::readable_on(s.colour), 15, true, true);
  });
}

// The draw list's blank row: what a row shows when it stands for no team.
rt::SpriteDef blank_row() {
  return picture(kRowBlank, L::kRowW, 12, L::kRowOx, L::kRowOy, [](rt::Canvas& c) {
    art::fill_rounded(c, 0, 0, L::kRowW, 12, 3, {60, 60, 66, 255});
    art::fill_rounded(c, 1, 1, L::kRowW - 2, 10, 3, {120, 120, 128, 255});
    c.fill_rect(12, 5, 20, 2, {200, 200, 205, 255});
  });
}

// The cursor frames the row it stands over: a bracket on each side and an arrow pointing in. Its
// contact window is narrower and shorter than a row, so that it touches one resting row at a time.
rt::SpriteDef cursor(const char* name, rt::Rgba colour) {
  rt::SpriteDef d = picture(name, L::kCursorW, L::kCursorH, L::kCursorOx, L::kCursorOy, [colour](rt::Canvas& c) {
    const rt::Rgba edge = art::shade(colour, 0.5);
    for (const bool left : {true, false}) {
      const double x0 = left ? 1 : L::kCursorW - 5;
      c.fill_rect(x0, 0, 4, L::kCursorH, edge);
      c.fill_rect(x0 + 0.5, 0.5, 3, L::kCursorH - 1, colour);
      const double tip = left ? 5 : L::kCursorW - 5;
      const double dir = left ? 1 : -1;
      c.fill_polygon({{tip, 3}, {tip + 4 * dir, 7}, {tip, 11}}, colour);
    }
    c.fill_rect(1, 0, L::kCursorW - 2, 1.5, colour);
    c.fill_rect(1, L::kCursorH - 1.5, L::kCursorW - 2, 1.5, colour);
  });
  d.bbox = std::array<double, 4>{L::kCursorOx - L::kCursorHalfWidth, L::kCursorOy - L::kCursorWindowTop,
                                 L::kCursorOx + L::kCursorHalfWidth, L::kCursorOy - L::kCursorWindowBottom};
  return d;
}

// The board behind the list with its title, and the wooden shelf under the bottom row; only the
// shelf takes contacts.
rt::SpriteDef floor_board() {
  constexpr double kShelfTop = L::kBoardH - L::kFloorH;
  rt::SpriteDef d = picture(kFloorFace, L::kFloorW, L::kBoardH, 0, kShelfTop, [](rt::Canvas& c) {
    art::fill_rounded(c, 0, 0, L::kFloorW, kShelfTop + 2, 8, {14, 30, 22, 235});
    art::rounded_frame(c, 0, 0, L::kFloorW, kShelfTop + 2, 8, art::with_alpha(kGold, 160), 1.5);
    art::text_centred(c, L::kFloorW / 2.0, 12, "KNOCK-OUT DRAW", kGold, 11, true, true);
    c.fill_rect(0, kShelfTop, L::kFloorW, L::kFloorH, {96, 62, 28, 255});
    c.fill_rect(0, kShelfTop, L::kFloorW, 2, {160, 112, 56, 255});
    for (int x = 24; x < L::kFloorW; x += 40) c.fill_rect(x, kShelfTop + 2, 1, L::kFloorH - 2, {70, 44, 18, 255});
  });
  d.bbox = std::array<double, 4>{0, kShelfTop, L::kFloorW, L::kBoardH};
  return d;
}

// The top mark over the list: a gold bar where the cursor turns back to the bottom.
rt::SpriteDef top_mark() {
  return picture(kTopFace, L::kTopMarkW, L::kTopMarkH, L::kTopMarkW / 2.0, 0, [](rt::Canvas& c) {
    art::fill_rounded(c, 0, 0, L::kTopMarkW, L::kTopMarkH, 3, art::shade(kGold, 0.5));
    art::fill_rounded(c, 1, 1, L::kTopMarkW - 2, L::kTopMarkH - 2, 3, kGold);
    art::text_centred(c, L::kTopMarkW / 2.0, L::kTopMarkH / 2.0, "DRAW", kInk, 8, true, false);
  });
}

rt::SpriteDef falling_ball() {
  return picture(kFallingBall, 10, 10, 5, 5, [](rt::Canvas& c) {
    c.fill_circle(5, 5, 4.8, {90, 14, 18, 255});
    c.fill_circle(5, 5, 4, {196, 30, 36, 255});
    c.line(2, 2, 8, 8, kCream, 1);
  });
}

}  // namespace

void add_art(rt::Runtime& rt) {
  auto& bank = rt.sprites();
  bank.add(world_cup_heading());
  for (const Stage& s : kStages) bank.add(stage_sign(s));
  bank.add(art::button(kPlayButtonFace, "Play Next Match", 220, 50, bgr(190, 140, 30)));
  bank.add(blank_row());
  bank.add(art::box(kRowMask, L::kRowW, L::kRowH, 0, L::kRowOx, L::kRowOy, 1, 0));
  bank.add(cursor(kCursorClimbing, {220, 40, 40, 255}));
  bank.add(cursor(kCursorStopped, {60, 200, 90, 255}));
  bank.add(floor_board());
  bank.add(top_mark());
  bank.add(art::box(kMarkerBox, L::kMarkerW, L::kMarkerH, 0, 0, 0, 1, 0));
  bank.add(falling_ball());
}

}  // namespace game::worldcup
