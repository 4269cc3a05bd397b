// What the scoreboards and the match strip draw: every counter at its place behind its caption, the
// separators between runs and wickets and between overs and balls, and the bracket after "You:".
// The list is shared by the drawing and by the tests that check the figures keep clear of each other.
#pragma once

#include <span>
#include <vector>

#include "core/counters.h"

namespace game {

// One number drawn behind its caption (the caption text first, then the value).
struct ScoreFigure {
  double x, y;
  const char* caption;
  double value;
};

// A separator sprite, shown at its frame 1.
struct ScoreSeparator {
  const char* sprite;
  double x, y;
};

// A fixed text drawn in the score font.
struct ScoreText {
  double x, y;
  const char* text;
};

// The figures in drawing order, with the counters' values; out is cleared first. The last drawn
// is the world-cup points, so the runtime's score (the caption, the high-score table) holds them.
void list_score_figures(const Counters& c, std::vector<ScoreFigure>& out);
std::span<const ScoreSeparator> score_separators();
std::span<const ScoreText> score_texts();

// Draws them all in the score font, in white: separators, texts, then the figures.
class ScoreboardDrawing {
 public:
  explicit ScoreboardDrawing(rt::Runtime& rt);
  void draw(rt::Runtime& rt);

 private:
  std::vector<rt::SpriteId> separators_;
  std::vector<ScoreFigure> figures_;  // kept between frames, so drawing allocates nothing
};

// Selects the score font, left-aligned, and white for the drawing that follows.
void select_score_font(rt::Runtime& rt);

}  // namespace game
