// Pictures of the team choice: the fourteen logos (a shield or a roundel in the team's colour with
// its code), the no-team logo, the teams' name and short-name images, the pickers' arrows and the
// "VS" between the two slots.
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/team_tables.h"
#include "platform/art.h"
#include "teams/layout.h"
#include "teams/parts.h"

namespace game::teams_parts {
namespace {

namespace L = teams_layout;
using Points = std::vector<std::pair<double, double>>;

// The logo canvas is the 100 x 104 design grid times 0.86, which is 86 x 89.44, with the height
// rounded up to 90. A change of kLogoScale needs these two changed with it, or the drawing is cut
// off or sits off centre.
constexpr int kLogoW = 86, kLogoH = 90;
constexpr int kNameW = 260, kNameH = 30;
constexpr int kShortW = 44, kShortH = 12;
constexpr int kArrowW = 34, kArrowH = 46;

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char can hold.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

// A small red cricket ball with its seam.
void cricket_ball(rt::Canvas& c, double cx, double cy, double r) {
  // The dark disc goes down first and one pixel wider, so what stays visible of it is a thin rim.
  // The seam ends at 0.7 r on both axes, about 0.99 r from the centre, and so stops just inside
  // the edge.
  c.fill_circle(cx, cy, r + 1, {60, 10, 10, 255});
  c.fill_circle(cx, cy, r, {196, 30, 36, 255});
  c.line(cx - r * 0.7, cy - r * 0.7, cx + r * 0.7, cy + r * 0.7, {250, 235, 220, 255}, 1);
  c.fill_circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, {240, 120, 120, 200});
}

// Logos are designed on a 100 x 104 grid and drawn at kLogoScale.
constexpr double kLogoScale = 0.86;
// Turns grid units into pixels. Positions on the logos are multiplied by it, while text sizes,
// line widths and the cricket ball's radius are given in pixels and do not follow the scale.
constexpr double k = kLogoScale;

// Shrinks the points towards (cx, cy) by factor, then scales them to pixels. With factor 0.84 the
// corner (8, 6) moves to (14.72, 13.36) on the grid and lands at about (12.66, 11.49) on the
// canvas. The default centre is the middle of the grid, so nested outlines keep an even border.
Points design(const Points& pts, double factor = 1, double cx = 50, double cy = 52) {
  Points out;
  for (auto [x, y] : pts) out.emplace_back((cx + (x - cx) * factor) * k, (cy + (y - cy) * factor) * k);
  return out;
}

void paint_shield(rt::Canvas& c, const TeamInfo& team) {
  const rt::Rgba tint = art::rgb(team.tint);
  // The red channel of the readable text colour serves as a test for light or dark: light text
  // gives an almost white sash, dark text a sash in a darkened tint.
  const rt::Rgba band = art::readable_on(tint).r > 128 ? rt::Rgba{250, 250, 245, 255} : art::shade(tint, 0.45);
  const Points outline{{8, 6}, {92, 6}, {92, 52}, {82, 74}, {50, 100}, {18, 74}, {8, 52}};
  // One outline filled three times, largest first: dark rim, cream border, team colour. In any
  // other order the bigger shapes would cover the smaller ones.
  c.fill_polygon(design(outline), {25, 25, 35, 255});
  c.fill_polygon(design(outline, 0.93), {245, 240, 225, 255});
  c.fill_polygon(design(outline, 0.84), tint);
  // A sash across the lower half in the second colour, a lighter band along the top.
  c.fill_polygon(design({{16, 62}, {84, 62}, {80, 71}, {20, 71}}), band);
  c.fill_polygon(design({{16, 13}, {84, 13}, {84, 20}, {16, 20}}), art::shade(tint, 1.25));
  art::text_centred(c, 50 * k, 40 * k, upper(team.code), art::readable_on(tint), 23, true, true);
  cricket_ball(c, 50 * k, 83 * k, 4.5);
}

void paint_roundel(rt::Canvas& c, const TeamInfo& team) {
  const rt::Rgba tint = art::rgb(team.tint);
  const double cx = 50 * k, cy = 52 * k;
  // Nested discs again, from the outside in. The widest, 48 units about (50, 52), spans 2 to 98
  // across and 4 to 100 down, so it stays inside the grid.
  c.fill_circle(cx, cy, 48 * k, {25, 25, 35, 255});
  c.fill_circle(cx, cy, 45 * k, {245, 240, 225, 255});
  c.fill_circle(cx, cy, 40 * k, art::shade(tint, 0.75));
  c.fill_circle(cx, cy, 37 * k, tint);
  // Three stumps and the bails behind the letters.
  const rt::Rgba wood = art::with_alpha(art::shade(tint, 1.5), 150);
  // Three stumps 4 units wide from x 41 to 59, centred on 50 like the bails, which overhang them
  // by one unit at either end. The code is painted after them so that the letters stay on top.
  for (double x : {41.0, 48.0, 55.0}) c.fill_rect(x * k, 62 * k, 4 * k, 22 * k, wood);
  c.fill_rect(40 * k, 59 * k, 20 * k, 2, wood);
  art::text_centred(c, cx, 44 * k, upper(team.code), art::readable_on(tint), 23, true, true);
  cricket_ball(c, 76 * k, 24 * k, 4.5);
}

void paint_no_team(rt::Canvas& c) {
  const double cx = 50 * k, cy = 52 * k, r = 46 * k;
  c.fill_circle(cx, cy, r, {70, 70, 80, 200});
  // The circle is cut into 24 steps of 15 degrees and every second one is drawn, giving a ring of
  // 12 dashes: 0 to 15 degrees, a gap, 30 to 45 and so on.
  for (int i = 0; i < 24; i += 2) {
    const double a0 = i * 3.14159265 / 12, a1 = (i + 1) * 3.14159265 / 12;
    c.line(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1),
           {230, 230, 230, 255}, 3);
  }
  art::text_centred(c, cx, cy, "?", {240, 240, 240, 255}, 36, true, true);
}

void paint_name(rt::Canvas& c, const TeamInfo& team) {
  const std::string name(team.full_name);
  const int size = art::fitting_size(name, kNameW - 8, kNameH - 6, 22);
  // The text is centred at 13 rather than at half the height, 15, to leave room for the coloured
  // bar at the bottom, which takes rows 26 to 28.
  art::text_centred(c, kNameW / 2.0, 13, name, {255, 255, 255, 255}, size, true, true);
  c.fill_rect(kNameW / 2.0 - 60, kNameH - 4, 120, 3, art::rgb(team.tint));
}

// The text is passed in because it comes from kShortNameText and not from the TeamInfo. The darker
// rounded box shows as a one-pixel border round the tinted one.
void paint_short_name(rt::Canvas& c, const TeamInfo& team, std::string_view text) {
  const rt::Rgba tint = art::rgb(team.tint);
  art::fill_rounded(c, 0, 0, kShortW, kShortH, 3, art::shade(tint, 0.5));
  art::fill_rounded(c, 1, 1, kShortW - 2, kShortH - 2, 3, tint);
  const std::string s(text);
  art::text_centred(c, kShortW / 2.0, kShortH / 2.0, s, art::readable_on(tint),
                    art::fitting_size(s, kShortW - 4, kShortH, 11), true, false);
}

void paint_arrow(rt::Canvas& c, bool next) {
  // Mirrors the x coordinates for the previous arrow, so both directions share one set of points:
  // the tip at 33 stays there for next and becomes 34 - 33 = 1 for previous.
  auto x = [next](double v) { return next ? v : kArrowW - v; };
  const Points outer{{x(3), 1}, {x(33), 23}, {x(3), 45}};
  const Points inner{{x(7), 8}, {x(26), 23}, {x(7), 38}};
  c.fill_polygon(outer, {40, 25, 5, 255});
  c.fill_polygon(inner, {250, 196, 40, 255});
  c.fill_polygon({{x(8), 11}, {x(20), 20}, {x(8), 20}}, {255, 236, 150, 255});
}

void paint_versus(rt::Canvas& c) {
  c.fill_circle(32, 22, 21, {30, 20, 20, 255});
  c.fill_circle(32, 22, 19, {180, 28, 36, 255});
  c.circle(32, 22, 16, {250, 220, 120, 255}, 1.5);
  art::text_centred(c, 32, 22, "VS", {255, 255, 255, 255}, 18, true, true);
}


}  // namespace

// The names registered here are the ones bind_teams_ids looks up later, so this has to run before
// it. The callbacks hold a reference to the entry in kTeams; capturing a local copy of the team by
// reference instead would leave them dangling after the loop pass.
void add_logo_art(rt::Runtime& rt) {
  auto& bank = rt.sprites();
  for (std::size_t i = 0; i < kTeams.size(); ++i) {
    const TeamInfo& team = kTeams[i];
    // The shape follows the position in kTeams: even indices get a shield, odd ones a roundel.
    // Reordering the teams therefore changes their logos too.
    const bool shield = i % 2 == 0;
    bank.add(art::drawn_centred(std::string(team.logo), kLogoW, kLogoH, [&team, shield](rt::Canvas& c, int) {
      shield ? paint_shield(c, team) : paint_roundel(c, team);
    }));
    bank.add(art::drawn_centred(std::string(team.name_image), kNameW, kNameH,
                     [&team](rt::Canvas& c, int) { paint_name(c, team); }));
    // Matched to the team by index alone, so kShortNameText must keep the order of kTeams.
    const std::string_view text = kShortNameText[i];
    bank.add(art::drawn_centred(std::string(team.short_name), kShortW, kShortH,
                     [&team, text](rt::Canvas& c, int) { paint_short_name(c, team, text); }));
  }
  bank.add(art::drawn_centred(L::kNoTeamLogoSprite, kLogoW, kLogoH, [](rt::Canvas& c, int) { paint_no_team(c); }));
  bank.add(art::drawn_centred(L::kPickerNext, kArrowW, kArrowH, [](rt::Canvas& c, int) { paint_arrow(c, true); }));
  bank.add(art::drawn_centred(L::kPickerPrevious, kArrowW, kArrowH, [](rt::Canvas& c, int) { paint_arrow(c, false); }));
  bank.add(art::drawn_centred(L::kVersus, 64, 44, [](rt::Canvas& c, int) { paint_versus(c); }));
  bank.add(art::blank(L::kLabelNone, 1, 1));
}

}  // namespace game::teams_parts
