/*
 * Turns the match counters into placed figures and paints them together with the separators and
 * the closing bracket. Constant tables fix where everything stands, and list_score_figures joins
 * those places to the counters' present values. Each draw rebuilds that list, so a changed counter
 * shows at the next draw with no notification.
 */
#include "state/scoreboard.h"

#include "state/parts.h"

namespace game {

namespace {

// A number of the scoreboards and the match strip after the card rows.
struct NumberRow {
  double x, y;
  const char* caption;
  double Counters::*value;
};

// x runs across the whole scene, where the menu screens stand 640 apart: 1848 is 568 on screen 2.
// The entries at 720 to 870 lie inside strip_view's 650 to 920, so they also show above the field
// during play.
constexpr NumberRow kNumbersAfterCards[] = {
    {925, 430, "OVERS   ", &Counters::ovsel_score},
    {1848, 210, "", &Counters::opsc_score},
    {1872, 210, "", &Counters::opwk_score},
    {1691, 210, "OVERS     ", &Counters::opov_score},
    {1765, 210, "", &Counters::opdel_score},
    {720, 3, "", &Counters::score_health},
    {460, 25, "Ball Speed", &Counters::bspeed_score},
    {870, 3, "", &Counters::del_health},
    {752, 3, "", &Counters::wicket_health},
    {808, 3, "OVERS ", &Counters::over_health},
    {1528, 465, "", &Counters::bansc_score},
    {1552, 465, "", &Counters::banwk_score},
    {1371, 465, "OVERS     ", &Counters::banov_score},
    {1445, 465, "", &Counters::bandel_score},
    {20, 80, "You:", &Counters::usc_score},
    {73, 80, "", &Counters::udel_score},
    // Last, so that the runtime's score (the caption, the high-score table) is the world-cup points.
    {3600, 412, "Point :", &Counters::banpo_score},
};

// The slash's origin is (3, 10), so the one at (750, 13) has its top at 3, level with the runs,
// and ends just before the wickets at 752. Move a figure and its separator must move too.
constexpr ScoreSeparator kSeparators[] = {
    {"score_slash", 1550, 475}, {"score_slash", 1870, 220}, {"score_slash", 750, 13},
    {"overs_dot", 1763, 225},   {"overs_dot", 868, 18},     {"overs_dot", 1443, 480},
};

// Closes the "(" that the main menu's picture has at x 64; the balls at 73 stand between them.
constexpr ScoreText kTexts[] = {{93, 80, ")"}};

// Card row k (0-based) of the user's batting card: its figures stand 10 above the row.
constexpr double kCardFiguresTop = kCardTop - 10, kCardRowStep = kRowStep;
constexpr double kCardRunsX = 1487, kCardBallsX = 1510;

}  // namespace

void list_score_figures(const Counters& c, std::vector<ScoreFigure>& out) {
  out.clear();
  out.push_back({930, 225, "Match No:", c.matchno_score});
  for (std::size_t k = 0; k < c.batting_card_runs.size(); ++k)
    out.push_back({kCardRunsX, kCardFiguresTop + kCardRowStep * static_cast<double>(k), "",
                   c.batting_card_runs[k]});
  for (std::size_t k = 0; k < c.batting_card_balls.size(); ++k)
    out.push_back({kCardBallsX, kCardFiguresTop + kCardRowStep * static_cast<double>(k), "of  ",
                   c.batting_card_balls[k]});
  // The pointer to member picks the counter out of whichever Counters is passed in.
  for (const NumberRow& n : kNumbersAfterCards) out.push_back({n.x, n.y, n.caption, c.*n.value});
}

std::span<const ScoreSeparator> score_separators() { return kSeparators; }
std::span<const ScoreText> score_texts() { return kTexts; }

void select_score_font(rt::Runtime& rt) {
  using state_parts::kScoreFont;
  rt.set_font(kScoreFont.name, kScoreFont.size, kScoreFont.bold);
  rt.set_colour(rt::kWhite);
}

ScoreboardDrawing::ScoreboardDrawing(rt::Runtime& rt) {
  // Kept in table order, because draw takes the position for entry i from kSeparators[i].
  for (const ScoreSeparator& s : kSeparators) separators_.push_back(rt.sprite(s.sprite));
}

void ScoreboardDrawing::draw(rt::Runtime& rt) {
  // Comes first because the text and score calls below pass no font or colour of their own.
  select_score_font(rt);
  for (std::size_t i = 0; i < separators_.size(); ++i)
    rt.draw_sprite(separators_[i], 1, kSeparators[i].x, kSeparators[i].y);
  for (const ScoreText& t : kTexts) rt.draw_text(t.x, t.y, t.text);
  list_score_figures(counters(rt), figures_);
  for (const ScoreFigure& f : figures_) rt.draw_score(f.x, f.y, f.caption, f.value);
}

}  // namespace game
