// The pictures of the six menu screens, the opening picture, the team-choice heading, the innings
// labels and the scoreboard separators.
#include <string>

#include "platform/art.h"
#include "platform/runtime.h"
#include "state/art.h"
#include "state/parts.h"

namespace game::state_parts {

namespace {

using namespace state_art;
using rt::Canvas;

rt::SpriteDef picture(const std::string& name, int w, int h, std::function<void(Canvas&)> paint) {
  return art::drawn(name, w, h, 0, 0, [paint = std::move(paint)](Canvas& c, int) { paint(c); });
}

// Where the "You:" figures stand on screen 0 (y 66 to 106), shown under the field while it is played.
void you_band(Canvas& c) {
  shade_panel(c, 8, 77, 104, 25, 170);
  c.text(64, 80, "(", kCream, kScoreFont.name, kScoreFont.size, kScoreFont.bold);
}

// The live score box of the match strip on screen 1 (runs at x 720 to balls at 870 of the scene).
void score_box(Canvas& c) {
  shade_panel(c, 20, 0, 250, 24, 170);
}

// Screen 0: the main menu in a floodlit ground.
void paint_main_menu(Canvas& c) {
  sky(c, 100, 220);
  stands(c, 184, 250, 7u);
  grass(c, 250, 600);
  strip_band(c, 106);
  you_band(c);
  heading(c, 320, 136, "CRICKET", 36);
  art::text_centred(c, 320, 166, "Limited overs  -  World Cup", kCream, 12, true, true);
  shade_panel(c, 170, 186, 300, 290, 110);
  batsman(c, 560, 470, 1.1, true);
  wicket(c, 80, 470, 1.2);
  ball(c, 510, 330, 5);
}

// Screen 1: choose the two sides, the overs and when the single batsman comes in.
void paint_team_choice(Canvas& c) {
  grass(c, 76, 600);
  strip_band(c);
  score_box(c);
  shade_panel(c, 20, 205, 600, 40, 130);  // "Match No:" line
  for (double cx : {150.0, 480.0}) {
    shade_panel(c, cx - 110, 248, 220, 172, 140);
    art::rounded_frame(c, cx - 50, 267, 100, 88, 10, rgba(250, 204, 70, 140), 2);
  }
  // The titles stand clear above the frames round the logos.
  art::text_centred(c, 150, 257, "YOUR TEAM", kGold, 11, true, true);
  art::text_centred(c, 480, 257, "OPPONENT", kGold, 11, true, true);
  shade_panel(c, 170, 422, 300, 32, 140);  // the overs; the single batsman's arrows stand below
}

// Screen 2: the scoreboard with both cards.
void paint_scoreboard(Canvas& c) {
  art::vertical_gradient(c, 0, 0, c.width(), c.height(), rgba(20, 50, 34), rgba(8, 30, 20));
  // The board's wooden frame.
  c.rect(3, 3, 634, 594, rgba(120, 80, 40), 6);
  c.rect(9, 9, 622, 582, rgba(70, 45, 20), 2);
  heading(c, 320, 60, "SCOREBOARD", 30);
  struct Card {
    double x, w;
  };
  const Card cards[] = {{12, 292}, {330, 298}};
  for (const Card& k : cards) {
    art::fill_rounded(c, k.x, 148, k.w, 344, 6, rgba(0, 0, 0, 120));
    c.fill_rect(k.x, 150, k.w, 30, rgba(30, 90, 60));
    for (int row = 0; row < 11; ++row)
      if (row % 2 == 0) c.fill_rect(k.x + 2, 182 + 25 * row, k.w - 4, 25, rgba(255, 255, 255, 16));
    c.fill_rect(k.x, 458, k.w, 2, rgba(250, 204, 70, 160));  // above the totals
  }
  // Column titles above the cards.
  art::text_centred(c, 80, 136, "BATSMAN", kCream, 10, true, false);
  art::text_centred(c, 211, 136, "R", kGold, 10, true, false);
  art::text_centred(c, 244, 136, "B", kGold, 10, true, false);
  art::text_centred(c, 479, 136, "OPPONENT", kCream, 10, true, false);
  c.fill_rect(332, 205, 294, 25, rgba(250, 204, 70, 40));  // the opponent's totals line
  art::text_centred(c, 320, 582, "S: menus   D: field", rgba(200, 220, 200), 10, true, false);
}

// Screen 3: the champion's screen.
void paint_champion(Canvas& c) {
  art::vertical_gradient(c, 0, 0, c.width(), c.height(), rgba(40, 16, 70), rgba(120, 40, 60));
  for (int i = 0; i < 24; ++i) {  // rays behind the cup
    const double a = i * 3.14159265 / 12;
    c.fill_polygon({{320, 330}, {320 + 600 * std::cos(a), 330 + 600 * std::sin(a)},
                    {320 + 600 * std::cos(a + 0.12), 330 + 600 * std::sin(a + 0.12)}},
                   rgba(255, 220, 120, 28));
  }
  heading(c, 320, 110, "WORLD CHAMPIONS", 34);
  trophy(c, 320, 470, 2.2);
  art::text_centred(c, 320, 540, "You have won the World Cup!", kCream, 16, true, true);
}

// Screen 4: the squad of fifteen and the toss.
void paint_squad(Canvas& c) {
  grass(c, 0, 600);
  heading(c, 320, 110, "SQUAD AND TOSS", 26);
  shade_panel(c, 14, 160, 270, 325, 150);
  art::text_centred(c, 40, 150, "XI", kGold, 12, true, true);
  shade_panel(c, 300, 160, 326, 150, 150);
  art::text_centred(c, 360, 198, "RESERVES", kGold, 10, true, true);
  shade_panel(c, 330, 318, 220, 210, 150);
  art::text_centred(c, 320, 560, "Tap the boxes of two players to swap them: the top eleven bat in order",
                    kCream, 11, true, true);
}

// Screen 5: the world cup.
void paint_world_cup(Canvas& c) {
  sky(c, 0, 220);
  stands(c, 160, 230, 19u);
  grass(c, 230, 600);
  heading(c, 320, 100, "WORLD CUP", 34);
  shade_panel(c, 30, 245, 240, 140, 140);
  art::text_centred(c, 150, 258, "YOUR TEAM", kGold, 11, true, true);
  shade_panel(c, 380, 398, 160, 34, 160);
  trophy(c, 470, 370, 1.2);
}

// The opening picture: the game's name over a batsman at the crease in a floodlit ground.
void paint_title(Canvas& c) {
  sky(c, 0, 260);
  stands(c, 190, 300, 3u);
  grass(c, 300, 600);
  // The pitch in perspective.
  c.fill_polygon({{270, 330}, {370, 330}, {420, 600}, {220, 600}}, rgba(196, 170, 110));
  c.fill_rect(246, 540, 148, 3, rgba(255, 255, 255));
  wicket(c, 320, 545, 1.4);
  batsman(c, 360, 560, 2.0, true);
  ball(c, 250, 420, 7);
  for (int k = 1; k <= 5; ++k) c.fill_circle(250 - 10 * k, 420 - 6 * k, 7 - k, rgba(255, 255, 255, 60 - 10 * k));
  heading(c, 320, 90, "CRICKET", 64);
  art::text_centred(c, 320, 150, "Bat for your country", kCream, 18, true, true);
}

// The separators of the score figures. Each stands 10 pixels below the top of the figures it sits
// between (15 for the dot) and is drawn in the gap the score font leaves there, one clear pixel
// from either side: the slash leans within the 4 columns after three-digit runs, the dot sits on
// the figures' baseline in the 3 columns before the balls.
rt::SpriteDef score_slash() {
  return art::drawn("score_slash", 5, 11, 3, 10, [](Canvas& c, int) {
    c.line(2.9, 1.2, 0.9, 9.6, kCream, 1.2);
  }, 2);  // the scoreboard draws frame 1
}

rt::SpriteDef overs_dot() {
  return art::drawn("overs_dot", 3, 3, 2, 7.5, [](Canvas& c, int) {
    c.fill_circle(1.5, 1.5, 1.1, kCream);
  }, 2);
}

// A cover over one of the single batsman's arrows on the team choice: the very piece of the screen's
// picture that lies under it, so that while it stands the arrow is simply not there.
rt::SpriteDef cover_face(const std::string& name, Point at) {
  return art::drawn(name, kCoverW, kCoverH, kCoverW / 2.0, kCoverH / 2.0, [at](Canvas& c, int) {
    Canvas screen(640, 600);
    paint_team_choice(screen);
    const double left = at.x - kTeamChoiceLeft - kCoverW / 2.0, top = at.y - kCoverH / 2.0;
    c.blit(screen, left, top, 0, 0);
  });
}

}  // namespace

void add_screen_sprites(rt::Runtime& rt) {
  auto& bank = rt.sprites();
  bank.add(picture("backdrop_0", 640, 600, paint_main_menu));
  bank.add(picture("backdrop_1", 640, 600, paint_team_choice));
  bank.add(picture("backdrop_2", 640, 600, paint_scoreboard));
  bank.add(picture("backdrop_3", 640, 600, paint_champion));
  bank.add(picture("backdrop_4", 640, 600, paint_squad));
  bank.add(picture("backdrop_5", 640, 600, paint_world_cup));
  bank.add(picture("title_picture", 640, 600, paint_title));

  // The team-choice heading stands at the left edge of screen 1 and reaches up from its point.
  rt::SpriteDef head = picture("teamsel_heading", 660, 50, [](Canvas& c) {
    heading(c, 330, 22, "CHOOSE THE TEAMS", 26);
  });
  head.yorigin = 50;
  bank.add(head);

  bank.add(art::label("innings_1", "1st inns", 9, 11200255));
  bank.add(art::label("innings_2", "2nd inns", 9, 11200255));
  bank.add(score_slash());
  bank.add(overs_dot());
  bank.add(cover_face("cover_face_1", kCover1));
  bank.add(cover_face("cover_face_2", kCover2));
  bank.add(art::blank("nothing", 16, 16));
  bank.add(art::blank("sprite20", 16, 16));
}

}  // namespace game::state_parts
