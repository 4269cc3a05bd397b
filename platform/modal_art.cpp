/*
 * Paints modal panels and advertising straight onto a canvas that already holds the game's
 * picture. The panels follow one pattern: darken the whole canvas, centre a card on it, then place
 * text at offsets from the card's edges. Nothing is remembered between calls, so layout is worked
 * out afresh from the canvas size, and the rectangles handed back hold for a canvas of that size.
 * Banners go another way: one walk over banners and visible cameras supplies the placements both
 * for listing their areas and for drawing them, which keeps the two in agreement.
 */
#include "platform/modal_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/art.h"
#include "platform/text.h"

namespace rt::modal {
namespace {

constexpr Rgba kInk{25, 25, 35, 255};
constexpr Rgba kPaper{245, 240, 225, 255};
constexpr Rgba kFrame{40, 70, 40, 255};
constexpr int kMessageSize = 16;

void dim(Canvas& c, std::uint8_t amount) { c.fill_rect(0, 0, c.width(), c.height(), {0, 0, 0, amount}); }

// A cream card with a green frame, centred on the canvas; returns its area.
Area card(Canvas& c, int w, int h, std::uint8_t alpha = 255) {
  // Integer halves: a 380-wide card on a 640-wide canvas starts at x = 130. A card larger than the
  // canvas gets a negative corner and runs off both sides.
  const Area a{(c.width() - w) / 2, (c.height() - h) / 2, w, h};
  art::fill_rounded(c, a.x, a.y, a.w, a.h, 10, art::with_alpha(kFrame, alpha));
  // The paper is inset 3 pixels on every side, which leaves a rim of the fill beneath as the
  // frame. Both layers take the same alpha.
  art::rounded_gradient(c, a.x + 3, a.y + 3, a.w - 6, a.h - 6, 8, art::with_alpha(kPaper, alpha),
                        art::with_alpha(art::shade(kPaper, 0.9), alpha));
  return a;
}

// Pressing reverses the gradient, from light-to-dark into dark-to-light, and drops the label by
// one pixel, so the button seems to sink.
void ok_button(Canvas& c, const Area& b, bool pressed) {
  const Rgba face{40, 120, 50, 255};
  art::fill_rounded(c, b.x, b.y, b.w, b.h, 6, art::shade(face, 0.4));
  art::rounded_gradient(c, b.x + 1, b.y + 1, b.w - 2, b.h - 2, 5, art::shade(face, pressed ? 0.8 : 1.3),
                        art::shade(face, pressed ? 1.0 : 0.75));
  art::text_centred(c, b.x + b.w / 2.0, b.y + b.h / 2.0 + (pressed ? 1 : 0), "OK", {255, 255, 255, 255}, 16,
                    true, true);
}

// Points to pixels at the usual 96 dots per inch.
int point_size_px(int points) { return std::max(8, (points > 0 ? points : 10) * 4 / 3); }

}  // namespace

// Fills each line greedily, measuring the whole candidate line rather than adding up word widths.
// The result is never empty: empty text gives one empty line, and a trailing newline adds an empty
// line at the end.
std::vector<std::string> wrap(const std::string& text, int width, int size) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The test is <= so that the empty paragraph after a final newline, or in empty text, is still
  // handled; start then becomes size + 1 and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string para = text.substr(start, end - start);
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
      std::size_t j = para.find(' ', i);
      if (j == std::string::npos) j = para.size();
      const std::string word = para.substr(i, j - i);
      const std::string tried = line.empty() ? word : line + " " + word;
      // The first word of a line is taken without measuring. A word wider than the limit therefore
      // stands alone and overflows, instead of pushing out an empty line before it.
      if (!line.empty() && text::measure(tried, "", size).w > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = tried;
      }
      i = j + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The text limit leaves 80 pixels of canvas, of which the card takes 60 as margins: a 400-wide
// canvas wraps at 320 and the card is at most 380 wide. Only a single overlong word can make it
// wider.
Area message_box(Canvas& c, const std::string& s, bool ok_pressed) {
  dim(c, 110);
  const int text_w = std::min(440, c.width() - 80);
  const auto lines = wrap(s, text_w, kMessageSize);
  const int line_h = text::measure("Ag", "", kMessageSize).h;
  // A floor for short messages: the card is at least 180 wide, enough for the 90-pixel button.
  int widest = 120;
  for (const auto& l : lines) widest = std::max(widest, text::measure(l, "", kMessageSize).w);
  const int w = widest + 60;
  // The extra 90 is 24 above the text, an 18-pixel gap below it, the 32-pixel button and 16
  // beneath. Changing it means changing the offsets used for y and ok as well.
  const int h = static_cast<int>(lines.size()) * line_h + 90;
  const Area a = card(c, w, h);
  int y = a.y + 24;
  for (const auto& l : lines) {
    art::text_centred(c, a.x + a.w / 2.0, y + line_h / 2.0, l, kInk, kMessageSize, false);
    y += line_h;
  }
  const Area ok{a.x + (a.w - 90) / 2, a.y + a.h - 48, 90, 32};
  ok_button(c, ok, ok_pressed);
  return ok;
}

// There are ten rows whatever the table holds: missing entries show just their rank, and entries
// past the tenth are not drawn.
void highscore_table(Canvas& c, const std::vector<HighscoreEntry>& table, int new_index,
                     const HighscoreStyle& style) {
  dim(c, 90);
  // Three points make four pixels, so 12 becomes 16. Zero or a negative size counts as 10 points,
  // giving 13, and nothing goes below 8 pixels.
  const int size = point_size_px(style.font_size);
  const int line_h = text::measure("Ag", style.font, size).h + 4;
  const int w = 380;
  const int h = 10 * line_h + 110;
  // With a background the card is solid; without, the game shows faintly through it.
  const Area a = card(c, w, h, style.background ? 255 : 215);
  if (style.border) c.rect(a.x + 10, a.y + 10, a.w - 20, a.h - 20, kFrame, 2);
  art::text_centred(c, a.x + a.w / 2.0, a.y + 34, "High Scores", kFrame, 22, true, false, style.font);
  const Rgba other = Rgba::from_bgr(style.other_colour);
  const Rgba fresh = Rgba::from_bgr(style.new_colour);
  int y = a.y + 58;
  for (int i = 0; i < 10; ++i) {
    const bool has = i < static_cast<int>(table.size());
    const Rgba colour = i == new_index ? fresh : other;
    const std::string rank = std::to_string(i + 1) + ".";
    const std::string name = has ? table[static_cast<size_t>(i)].name : "";
    const std::string score = has ? std::to_string(table[static_cast<size_t>(i)].score) : "";
    c.text(a.x + 34, y, rank, colour, style.font, size, i == new_index);
    c.text(a.x + 70, y, name, colour, style.font, size, i == new_index);
    // Scores are right-aligned by their measured width, so the measurement must use the same font,
    // size and highlight flag as the drawing call.
    const int sw = text::measure(score, style.font, size, i == new_index).w;
    c.text(a.x + a.w - 34 - sw, y, score, colour, style.font, size, i == new_index);
    y += line_h;
  }
  art::text_centred(c, a.x + a.w / 2.0, a.y + a.h - 28, "Click or press Enter to go on", art::shade(kInk, 1.5),
                    12, false);
}

void name_prompt(Canvas& c, const std::string& typed, bool cursor_visible) {
  dim(c, 110);
  const Area a = card(c, 380, 170);
  art::text_centred(c, a.x + a.w / 2.0, a.y + 32, "New high score!", kFrame, 22, true);
  art::text_centred(c, a.x + a.w / 2.0, a.y + 64, "Type your name and press Enter", kInk, 14, false);
  const Area field{a.x + 40, a.y + 90, a.w - 80, 34};
  c.fill_rect(field.x, field.y, field.w, field.h, {255, 255, 255, 255});
  c.rect(field.x, field.y, field.w, field.h, kFrame, 2);
  const int tw = text::measure(typed, "", 18).w;
  // Measured on fixed letters, so the text keeps its height in the field whatever is typed, even
  // nothing.
  const int th = text::measure("Ag", "", 18).h;
  // The field is 300 wide and shows 280 pixels of text before it scrolls; a 300-pixel name moves
  // 20 to the left, and the cursor then stays at field.x + 289.
  const int tx = field.x + 8 - std::max(0, tw - (field.w - 20));  // keep the end of a long name in view
  // Cuts off the scrolled-out start of the name inside the frame. It has to be cleared afterwards
  // or later drawing would be confined to the field.
  c.set_clip(field.x + 2, field.y + 2, field.w - 4, field.h - 4);
  c.text(tx, field.y + (field.h - th) / 2.0, typed, kInk, "", 18);
  if (cursor_visible) c.fill_rect(tx + tw + 1, field.y + 6, 2, field.h - 12, kInk);
  c.clear_clip();
}

// Returns a reference into house, so it must not outlive house or a change to its lines. The
// static empty string gives the no-lines case something lasting to refer to.
const std::string& banner_text(const HouseAds& house, int index) {
  static const std::string kNone;
  const auto n = static_cast<int>(house.banner_lines.size());
  if (n == 0) return kNone;
  return house.banner_lines[static_cast<size_t>(((index % n) + n) % n)];
}

namespace {

// One banner's board: the game's name over its pitch line, on the banner's colour.
Canvas banner_board(const AdBanner& b, const HouseAds& house) {
  Canvas board(kBannerWidth, kBannerHeight);
  // Testing for 0 sends negative odd indices to red too, since -1 % 2 is -1.
  const Rgba face = b.index % 2 == 0 ? Rgba{20, 60, 140, 235} : Rgba{150, 30, 30, 235};
  art::fill_rounded(board, 0, 0, kBannerWidth, kBannerHeight, 4, art::shade(face, 0.55));
  art::fill_rounded(board, 1, 1, kBannerWidth - 2, kBannerHeight - 2, 3, face);
  // "<name> - <pitch>" reads as the name over its pitch line.
  const std::string& s = banner_text(house, b.index);
  // Splits at the first separator only; without one the whole line is the name and the pitch stays
  // empty.
  const std::size_t dash = s.find(" - ");
  const std::string name = dash == std::string::npos ? s : s.substr(0, dash);
  const std::string pitch = dash == std::string::npos ? "" : s.substr(dash + 3);
  const Rgba white{255, 255, 255, 255};
  art::text_centred(board, kBannerWidth / 2.0, 7, name, white, 10, true);
  art::text_centred(board, kBannerWidth / 2.0, 17, pitch, white,
                    art::fitting_size(pitch, kBannerWidth - 6, 12, 10, false), false);
  return board;
}

// Calls f(banner, its window rectangle before clipping, the camera's port, the camera's scale) for
// each banner that a visible camera's scene rectangle reaches, the cameras in their drawing order.
template <class F>
void for_each_banner_view(const Ads& ads, const std::vector<Camera>& cameras, F&& f) {
  std::vector<const Camera*> order;
  for (const Camera& cam : cameras)
    if (cam.visible) order.push_back(&cam);
  // Stable, so cameras with equal draw_order keep their order in the vector.
  std::stable_sort(order.begin(), order.end(),
                   [](const Camera* a, const Camera* b) { return a->draw_order < b->draw_order; });
  for (const AdBanner& b : ads.banners())
    for (const Camera* cam : order) {
      // Edges that merely touch do not count as overlap: a banner at x = 0 ends at 108 and is
      // skipped by a camera starting there.
      if (b.x + kBannerWidth <= cam->x || b.x >= cam->x + cam->w || b.y + kBannerHeight <= cam->y ||
          b.y >= cam->y + cam->h)
        continue;
      const PortTransform pt = PortTransform::of(*cam);
      const Area at{static_cast<int>(std::lround(pt.to_window_x(*cam, b.x))),
                    static_cast<int>(std::lround(pt.to_window_y(*cam, b.y))),
                    static_cast<int>(std::lround(kBannerWidth * pt.scale)),
                    static_cast<int>(std::lround(kBannerHeight * pt.scale))};
      f(b, at, cam->port, pt.scale);
    }
}

// Sizes are held at zero, so a rectangle wholly outside the port comes back empty rather than
// negative.
Area clipped(const Area& a, const PortRect& port) {
  const int x0 = std::max(a.x, port.x), y0 = std::max(a.y, port.y);
  const int x1 = std::min(a.x + a.w, port.x + port.w), y1 = std::min(a.y + a.h, port.y + port.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

std::vector<Area> banner_areas(const Ads& ads, const std::vector<Camera>& cameras) {
  std::vector<Area> out;
  if (!ads.banners_shown()) return out;
  for_each_banner_view(ads, cameras, [&](const AdBanner&, const Area& at, const PortRect& port, double) {
    const Area a = clipped(at, port);
    if (a.w > 0 && a.h > 0) out.push_back(a);
  });
  return out;
}

void ad_banners(Canvas& c, const Ads& ads, const std::vector<Camera>& cameras) {
  if (!ads.banners_shown()) return;
  for_each_banner_view(ads, cameras, [&](const AdBanner& b, const Area& at, const PortRect& port, double scale) {
    // The board is blitted at its unclipped position, and this clip trims it to the port, so a
    // banner half out of view is cut rather than moved or squeezed.
    c.set_clip(port.x, port.y, port.w, port.h);
    c.blit(banner_board(b, ads.house()), 0, 0, at.x, at.y, scale, scale);
    c.clear_clip();
  });
}

// The banners go first so that the interstitial's dimming and card cover them.
void overlay_ads(Canvas& c, Runtime& rt) {
  ad_banners(c, rt.ads(), rt.cameras());
  if (rt.ads().interstitial_showing()) interstitial(c, rt.ads().house());
}

Area interstitial(Canvas& c, const HouseAds& house) {
  dim(c, 140);
  const Area a = card(c, 380, 230);
  c.fill_rect(a.x + 3, a.y + 3, a.w - 6, 60, {30, 110, 40, 255});
  art::text_centred(c, a.x + a.w / 2.0, a.y + 34, house.title, {255, 255, 255, 255}, 30, true, true);
  art::text_centred(c, a.x + a.w / 2.0, a.y + 100, house.headline, kInk, 20, true);
  art::text_centred(c, a.x + a.w / 2.0, a.y + 132, house.tagline, kInk, 15, false);
  // The picture is optional. It gets the card's centre x and a y 146 below its top, and no clip is
  // set, so it must itself stay above the closing line near the bottom.
  if (house.picture) house.picture(c, a.x + a.w / 2.0, a.y + 146);
  art::text_centred(c, a.x + a.w / 2.0, a.y + a.h - 18, "Click to continue", art::shade(kInk, 1.5), 12, false);
  return a;
}

}  // namespace rt::modal
