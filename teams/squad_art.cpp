// Pictures of the squad and the batting card: the name plates (one per team and squad slot, each
// with its player's name), the blank plate, the pick boxes, the card rows, the totals rows and the
// strike markers. The sweepers are invisible boxes.
#include <functional>
#include <string>
#include <utility>

#include "core/team_tables.h"
#include "platform/art.h"
#include "platform/text.h"
#include "teams/layout.h"
#include "teams/parts.h"
#include "teams/squad_names.h"

namespace game::teams_parts {
namespace {

namespace L = teams_layout;

rt::SpriteDef sprite(const std::string& name, int w, int h, double ox, double oy,
                     std::function<void(rt::Canvas&, int)> paint) {
  return art::drawn(name, w, h, ox, oy, std::move(paint));
}

constexpr rt::Rgba kPlateFace{246, 242, 228, 255};
constexpr rt::Rgba kPlateEdge{90, 80, 60, 255};

void paint_plate_blank(rt::Canvas& c) {
  art::fill_rounded(c, 0, 0, L::kPlateFaceW, L::kPlateH, 3, kPlateEdge);
  art::rounded_gradient(c, 1, 1, L::kPlateFaceW - 2, L::kPlateH - 2, 3, {252, 250, 240, 255},
                        {226, 220, 200, 255});
}

void paint_plate(rt::Canvas& c, const TeamInfo& team, std::string_view player) {
  paint_plate_blank(c);
  c.fill_rect(2, 2, 2, L::kPlateH - 4, art::rgb(team.tint));
  const std::string name(player);
  constexpr double kTextLeft = 5;
  const int size = art::fitting_size(name, L::kPlateFaceW - kTextLeft - 1, L::kPlateH - 2,
                                     L::kPlateTextSize, false, L::kPlateFont);
  const rt::text::Extent box = rt::text::measure(name, L::kPlateFont, size, false);
  c.text(kTextLeft, (L::kPlateH - box.h) / 2.0, name, {24, 24, 32, 255}, L::kPlateFont, size, false);
}

// A pick box: the box itself stands on the marker's point; the sprite reaches further left, with
// nothing drawn, so that its area overlaps the plate of its row.
void paint_pick(rt::Canvas& c, rt::Rgba face, rt::Rgba mark, int kind) {
  const double x = L::kPickW - L::kPickBox, y = 0, s = L::kPickBox;
  art::fill_rounded(c, x, y, s, s, 4, {20, 20, 28, 255});
  art::rounded_gradient(c, static_cast<int>(x) + 2, 2, L::kPickBox - 4, L::kPickBox - 4, 3, art::shade(face, 1.3), face);
  if (kind == 1) {  // first pick: a tick
    c.line(x + 5, 10, x + 9, 14, mark, 2.5);
    c.line(x + 9, 14, x + 15, 6, mark, 2.5);
  } else if (kind == 2) {  // second pick: two arrows, the swap
    c.line(x + 5, 7, x + 15, 7, mark, 1.8);
    c.line(x + 12, 4, x + 15, 7, mark, 1.8);
    c.line(x + 5, 13, x + 15, 13, mark, 1.8);
    c.line(x + 5, 13, x + 8, 16, mark, 1.8);
  } else {
    c.circle(x + s / 2, s / 2, 3.5, mark, 1.5);
  }
}

void paint_row(rt::Canvas& c, rt::Rgba band, rt::Rgba edge) {
  c.fill_rect(0, 1, L::kRowW, L::kRowH - 2, band);
  c.fill_rect(0, L::kRowH - 2, L::kRowW, 1, edge);
  c.fill_rect(0, 1, 3, L::kRowH - 3, edge);
}

// The band the totals line stands on: solid, so the figures read the same over any row shading.
void paint_total(rt::Canvas& c) {
  c.fill_rect(0, 2, L::kTotalW, L::kTotalH - 4, {8, 28, 16, 255});
  c.fill_rect(0, 2, L::kTotalW, 1, {235, 235, 225, 255});
}

// The strike marker: a small bat, handle up.
void paint_bat(rt::Canvas& c) {
  c.fill_rect(5, 0, 4, 7, {60, 40, 30, 255});
  c.fill_rect(6, 1, 2, 5, {160, 40, 40, 255});
  art::fill_rounded(c, 2, 6, 10, 14, 2, {70, 50, 30, 255});
  art::fill_rounded(c, 3, 7, 8, 12, 2, {236, 212, 160, 255});
}

void paint_dot(rt::Canvas& c) {
  c.fill_circle(6, 6, 5, {30, 30, 40, 255});
  c.fill_circle(6, 6, 3.8, {250, 250, 250, 255});
}

}  // namespace

void add_squad_art(rt::Runtime& rt) {
  auto& bank = rt.sprites();
  bank.add(sprite(L::kPlateUnlocked, L::kPlateW, L::kPlateH, L::kPlateOx, L::kPlateOy,
                  [](rt::Canvas& c, int) { paint_plate_blank(c); }));
  for (std::size_t t = 0; t < kTeams.size(); ++t) {
    const TeamInfo& team = kTeams[t];
    for (int n = 1; n <= kSquadSize; ++n) {
      const std::string_view player = kSquadNames[t][static_cast<std::size_t>(n - 1)];
      bank.add(sprite(std::string(team.plate_prefix) + std::to_string(n), L::kPlateW, L::kPlateH, L::kPlateOx,
                      L::kPlateOy, [&team, player](rt::Canvas& c, int) { paint_plate(c, team, player); }));
    }
  }
  auto pick = [&bank](const char* name, rt::Rgba face, rt::Rgba mark, int kind) {
    bank.add(sprite(name, L::kPickW, L::kPickH, L::kPickOx, L::kPickOy,
                    [face, mark, kind](rt::Canvas& c, int) { paint_pick(c, face, mark, kind); }));
  };
  pick(L::kPickIdle, {96, 104, 118, 255}, {235, 235, 240, 255}, 0);
  pick(L::kPickFirst, {240, 200, 30, 255}, {40, 30, 0, 255}, 1);
  pick(L::kPickSecond, {210, 40, 40, 255}, {255, 255, 255, 255}, 2);
  // The sweepers reach down the whole column they take: the eleven from just below their header,
  // the card's plates from row 1 to row 11.
  bank.add(art::box(L::kSweeperEleven, 20, 290, 0, 10, 0, 1, 0));
  bank.add(art::box(L::kSweeperBack, 20, 280, 0, 10, 15, 1, 0));
}

void add_card_art(rt::Runtime& rt) {
  auto& bank = rt.sprites();
  auto row = [&bank](const char* name, rt::Rgba band, rt::Rgba edge) {
    bank.add(sprite(name, L::kRowW, L::kRowH, L::kRowOx, L::kRowOy,
                    [band, edge](rt::Canvas& c, int) { paint_row(c, band, edge); }));
  };
  row(L::kCardRow, {14, 46, 26, 150}, {60, 110, 70, 200});
  row(L::kCardRowStriker, {190, 150, 30, 190}, {255, 220, 80, 255});
  row(L::kCardRowNonStriker, {70, 110, 160, 170}, {170, 200, 240, 255});
  bank.add(sprite(L::kCardTotal, L::kTotalW, L::kTotalH, L::kTotalOx, L::kTotalOy,
                  [](rt::Canvas& c, int) { paint_total(c); }));
  bank.add(sprite(L::kStrikeMarker, 14, 20, 7, 10, [](rt::Canvas& c, int) { paint_bat(c); }));
  bank.add(sprite(L::kNonStrikeMarker, 12, 12, 6, 6, [](rt::Canvas& c, int) { paint_dot(c); }));
}

}  // namespace game::teams_parts
