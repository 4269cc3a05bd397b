// Every screen readable: the score figures keep clear of each other at three digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/modal_art.h"
#include "platform/text.h"
#include "state/routines.h"
#include "state/scoreboard.h"
#include "state/scripted_batsman.h"
#include "state/state_parts.h"
#include "state/test_support.h"

namespace {

using game::testing::GameUnderTest;

// A rectangle of ink in scene pixels, x1 and y1 excluded.
struct Box {
  double x0, y0, x1, y1;
  // Whether the two touch or come closer than one clear pixel.
  bool crowds(const Box& o) const { return x0 < o.x1 + 1 && o.x0 < x1 + 1 && y0 < o.y1 + 1 && o.y0 < y1 + 1; }
};

// The pixels a picture covers (alpha above a faint fringe), placed with its top-left at (x, y).
Box ink_of(const rt::Canvas& c, double x, double y) {
  int l = c.width(), r = -1, t = c.height(), b = -1;
  for (int py = 0; py < c.height(); ++py)
    for (int px = 0; px < c.width(); ++px)
      if (c.at(px, py).a > 40) {
        l = std::min(l, px), r = std::max(r, px), t = std::min(t, py), b = std::max(b, py);
      }
  return {x + l, y + t, x + r + 1, y + b + 1};
}

Box text_ink(double x, double y, const std::string& s) {
  using game::state_parts::kScoreFont;
  const rt::text::Extent e = rt::text::measure(s, kScoreFont.name, kScoreFont.size, kScoreFont.bold);
  rt::Canvas c(e.w + 4, e.h + 4);
  rt::text::draw(c, 0, 0, s, {255, 255, 255, 255}, kScoreFont.name, kScoreFont.size, kScoreFont.bold);
  return ink_of(c, x, y);
}

Box sprite_ink(rt::Runtime& r, const char* name, double x, double y) {
  const rt::SpriteId id = r.sprite(name);
  const rt::SpriteDef& d = r.sprites().def(id);
  return ink_of(r.sprites().frame(id, 1), x - d.xorigin, y - d.yorigin);
}

// Every figure with three digits, every separator and every fixed text of the scoreboards and the
// strip, at its place: no two may touch ("282/6" with its slash between, "100 of  188", "OVERS  49.5").
TEST(Readable, ThreeDigitFiguresKeepClearOfTheirSeparatorsAndNeighbours) {
  GameUnderTest g;
  struct Item {
    std::string what;
    Box ink;
  };
  std::vector<Item> items;
  std::vector<game::ScoreFigure> figures;
  game::list_score_figures(g.c(), figures);
  for (const game::ScoreFigure& f : figures) {
    const std::string s = std::string(f.caption) + "888";
    items.push_back({s + " at " + std::to_string(f.x) + "," + std::to_string(f.y), text_ink(f.x, f.y, s)});
  }
  for (const game::ScoreSeparator& s : game::score_separators())
    items.push_back({std::string(s.sprite) + " at " + std::to_string(s.x), sprite_ink(g.rt(), s.sprite, s.x, s.y)});
  for (const game::ScoreText& t : game::score_texts())
    items.push_back({std::string("\"") + t.text + "\"", text_ink(t.x, t.y, t.text)});
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      EXPECT_FALSE(items[i].ink.crowds(items[j].ink)) << items[i].what << " and " << items[j].what;
}

}  // namespace
