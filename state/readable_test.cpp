// Every screen readable: the score figures keep clear of each other at three digits, nothing of the
// totals lines lies over a name plate, and the house banners lie only on a screen's own picture.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/modal_art.h"
#include "platform/text.h"
#include "state/parts.h"
#include "state/routines.h"
#include "state/scoreboard.h"
#include "testing/headless_game.h"
#include "testing/match_steps.h"
#include "testing/scripted_batsman.h"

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

// Which window pixels differ between two pictures.
std::vector<bool> changed(const rt::Canvas& a, const rt::Canvas& b) {
  std::vector<bool> out(a.pixels().size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = a.pixels()[i] != b.pixels()[i];
  return out;
}

// The window pixels that the given instances paint: the picture with them against it without them.
std::vector<bool> painted_by(GameUnderTest& g, const std::vector<rt::Instance*>& some) {
  const rt::Canvas with = g.ui().render();
  std::vector<bool> was;
  for (rt::Instance* i : some) was.push_back(std::exchange(i->visible, false));
  const rt::Canvas without = g.ui().render();
  for (std::size_t k = 0; k < some.size(); ++k) some[k]->visible = was[k];
  return changed(with, without);
}

std::vector<rt::Instance*> instances_where(GameUnderTest& g, const std::function<bool(const std::string&)>& pick) {
  std::vector<rt::Instance*> out;
  for (const auto& i : g.rt().instances())
    if (i->alive && pick(g.rt().type_name(i->type))) out.push_back(i.get());
  return out;
}

int overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] && b[i] ? 1 : 0;
  return n;
}

// The largest figures of a long match on every card row and total.
void fill_with_large_figures(GameUnderTest& g) {
  game::Counters& c = g.c();
  for (std::size_t k = 0; k < c.batting_card_runs.size(); ++k) {
    c.batting_card_runs[k] = k % 2 == 0 ? 100 + static_cast<double>(k) * 17 : 8;
    c.batting_card_balls[k] = k % 3 == 0 ? 188 : 96;
  }
  c.bansc_score = c.score_health = 282;
  c.banwk_score = c.wicket_health = 6;
  c.banov_score = c.over_health = 49;
  c.bandel_score = c.del_health = c.ball_score = 5;
  c.opsc_score = 308;
  c.opwk_score = 10;
  c.opov_score = 50;
  c.opdel_score = 0;
}

// On the scoreboard of a real match, both elevens on their cards: the totals lines, their bands and
// every card row's figures leave the name plates whole beside them.
TEST(Readable, NothingOfTheTotalsLinesLiesOverANamePlate) {
  GameUnderTest g(3);
  ASSERT_TRUE(game::testing::start_team_match(g, 50, 3));
  g.step(20);
  fill_with_large_figures(g);
  const auto is = [](const char* type) { return [type](const std::string& t) { return t == type; }; };
  const auto numbers = painted_by(g, instances_where(g, is("all_variables")));
  const auto bands_hidden = instances_where(g, is("scrtot"));
  const auto bands = painted_by(g, bands_hidden);
  for (rt::Instance* b : bands_hidden) b->visible = false;
  const auto plates = painted_by(g, instances_where(g, [](const std::string& t) { return t.rfind("pl_", 0) == 0; }));
  for (rt::Instance* b : bands_hidden) b->visible = true;
  EXPECT_GT(std::count(plates.begin(), plates.end(), true), 22 * 500) << "both elevens are on the board";
  EXPECT_EQ(overlap(numbers, plates), 0);
  EXPECT_EQ(overlap(bands, plates), 0);
}

// Pixels of the picture that fall inside any of the areas.
int inside(const std::vector<bool>& mask, int width, const std::vector<rt::modal::Area>& areas) {
  int n = 0;
  for (const rt::modal::Area& a : areas)
    for (int y = a.y; y < a.y + a.h; ++y)
      for (int x = a.x; x < a.x + a.w; ++x) n += mask[static_cast<std::size_t>(y * width + x)] ? 1 : 0;
  return n;
}

// On every menu screen of a match, panned between two of them and on the field, the banners cover
// no number, button, label or figure: only the background picture of a screen.
TEST(Readable, HouseBannersCoverNothingButAScreensOwnPicture) {
  GameUnderTest g;
  g.step(111);  // the opening picture is gone
  const rt::Instance* team = g.first("menu_team");
  ASSERT_NE(team, nullptr);
  g.click(team->x, team->y);
  g.step(1);
  game::Counters& c = g.c();  // the strip's figures and the user's own, as large as they come
  c.score_health = c.usc_score = 282;
  c.wicket_health = 10;
  c.over_health = 49;
  c.ball_score = 5;
  c.udel_score = 240;
  c.bspeed_score = 12.5;
  const auto check = [&g](const std::string& where, bool banners_expected) {
    const auto content = painted_by(g, instances_where(g, [](const std::string& t) {
      return t != "menu_backdrop" && t != "open_screen";
    }));
    const auto areas = rt::modal::banner_areas(g.rt().ads(), g.rt().cameras());
    EXPECT_EQ(!areas.empty(), banners_expected) << where;
    EXPECT_EQ(inside(content, g.rt().window_width(), areas), 0) << where;
  };
  for (int k = 0; k < 6; ++k) {
    game::show_menu_screen(g.rt(), k);
    g.step(1);
    check("screen " + std::to_string(k), k == 0);
  }
  g.first("object37")->x = 400;  // panned from the main menu toward the team choice
  g.step(1);
  check("panned", true);
  game::show_field_view(g.rt());
  g.step(1);
  check("field", false);
}

// The pictures of every screen, written to test-output/readable_*.png, from real games: the menus,
// the set-up screens of a team match, of the single batsman and of the world cup, the squad and the
// toss with the user's choice, the scoreboard with three-digit figures, the champion, the field in
// play, the how-to-play panel, a message box and the interstitial.
TEST(Readable, EveryScreenAsThePlayerSeesIt) {
  using namespace game::testing;
  const auto shot = [](GameUnderTest& g, const std::string& name) {
    g.snapshot("readable_" + name);
    return g.seen();
  };
  {
    GameUnderTest g;
    shot(g, "title");
    g.step(111);
    shot(g, "main_menu");
    press(g, "menu_save");
    g.step();
    ASSERT_FALSE(g.ui().messages().empty());
    rt::Canvas box = g.seen();
    rt::modal::message_box(box, g.ui().messages().back());
    GameUnderTest::save_picture(box, "readable_message_box");
    press(g, "menu_opt");
    g.step(6);
    shot(g, "second_menu");
    press(g, "menu_how");
    g.step();
    shot(g, "how_to_play");
  }
  {
    GameUnderTest g;
    g.step(111);
    enter(g, "menu_team");
    g.c().score_health = 282;  // the strip's figures as a long match leaves them
    g.c().wicket_health = 6;
    g.c().over_health = 49;
    g.c().ball_score = 5;
    g.step();
    shot(g, "team_choice");
    press_on_screen(g, 1, "lets_play2");
    g.step();
    shot(g, "squad_and_toss");
    toss(g, 3);
    shot(g, "toss_chosen");
  }
  {
    GameUnderTest g;
    g.step(111);
    enter(g, "menu_player");
    shot(g, "team_choice_single_batsman");
    press_on_screen(g, 1, "lets_play2");
    g.step();
    wait_for_toss(g, 3);
    press(g, "but_toss");
    g.step();
    shot(g, "toss_won");
  }
  {
    GameUnderTest g(3);
    ASSERT_TRUE(start_team_match(g, 50, 3));
    g.step(20);
    fill_with_large_figures(g);
    shot(g, "scoreboard");
    game::show_menu_screen(g.rt(), 3);
    g.step();
    shot(g, "champion");
  }
  {
    GameUnderTest g(5);
    g.step(111);  // the opening picture is gone, as it is by the time a player is out on the field
    ASSERT_TRUE(start_team_match(g, 5, 4));
    ScriptedBatsman batsman(g, 5);
    bool on_field = false;
    for (int i = 0; i < 60 && !on_field; ++i) {
      batsman.play_match(30);
      on_field = g.rt().camera("field_view").visible && g.count("ball") > 0;
    }
    ASSERT_TRUE(on_field) << "the user bats within the first innings";
    g.c().usc_score = 188;
    g.c().udel_score = 240;
    g.c().score_health = 282;
    shot(g, "field");
    const MatchReport end = batsman.play_match(40000);
    ASSERT_TRUE(end.ended);
    shot(g, "scoreboard_match_over");
    press(g, "menu_endplay");
    g.step();
    shot(g, "interstitial");
  }
  {
    GameUnderTest g;
    g.step(111);
    enter(g, "menu_wc");
    shot(g, "world_cup");
    press(g, "menu_wcplay");
    g.step();
    shot(g, "team_choice_world_cup");
  }
}

// Window pixels of a scene rectangle as the visible cameras show it, or an empty list when the
// rectangle is not shown whole and unscaled.
std::vector<std::uint32_t> scene_block(GameUnderTest& g, const rt::Canvas& c, double x, double y, int w, int h) {
  double wx = 0, wy = 0, wx1 = 0, wy1 = 0;
  if (!g.ui().scene_to_window(x, y, wx, wy) || !g.ui().scene_to_window(x + w - 1, y + h - 1, wx1, wy1) ||
      wx1 - wx != w - 1 || wy1 - wy != h - 1)
    return {};
  std::vector<std::uint32_t> out;
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px)
      out.push_back(c.pixels()[static_cast<std::size_t>((static_cast<int>(wy) + py) * c.width() + static_cast<int>(wx) + px)]);
  return out;
}

// While the field is played the match strip's score and pace read exactly as on the menu screens:
// the same pixels, not a shrunk copy.
TEST(Readable, TheStripOnTheFieldIsTheStripOfTheMenusAtFullSize) {
  GameUnderTest g;
  g.step(111);
  game::testing::enter(g, "menu_team");
  g.c().score_health = 282;
  g.c().wicket_health = 6;
  g.c().over_health = 49;
  g.c().ball_score = 5;
  g.c().bspeed_score = 95;
  struct Piece {
    int screen;
    double x, y;
    int w, h;
  };
  constexpr Piece kScore{1, 660, 0, 250, 24}, kPace{0, 456, 22, 100, 18};
  for (const Piece& p : {kScore, kPace}) {
    game::show_menu_view(g.rt());
    game::show_menu_screen(g.rt(), p.screen);
    g.step();
    const auto on_menu = scene_block(g, g.ui().render(), p.x, p.y, p.w, p.h);
    game::show_field_view(g.rt());
    g.step();
    const auto on_field = scene_block(g, g.ui().render(), p.x, p.y, p.w, p.h);
    ASSERT_FALSE(on_menu.empty());
    EXPECT_FALSE(on_field.empty()) << "shown whole and unscaled at " << p.x;
    EXPECT_TRUE(on_menu == on_field) << "the same picture at " << p.x;
  }
}

}  // namespace
