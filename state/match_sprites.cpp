// The faces of the match's buttons and labels, in the game's shared button and label look, and the
// bat and ball icons of the scoreboard.
#include <array>

#include "platform/art.h"
#include "platform/canvas.h"
#include "platform/runtime.h"
#include "state/match_parts.h"

namespace game {
namespace {

using rt::Canvas;
using rt::Rgba;

enum class Look { Button, Action, Label };

struct Face {
  const char* sprite;
  const char* caption;
  int width, height;  // a label's height is its text size
  Look look;
};

constexpr rt::Bgr kButtonGreen = 3436060;   // (28, 110, 52)
constexpr rt::Bgr kActionRed = 2302870;     // (150, 35, 35)
constexpr rt::Bgr kLabelGold = 11200255;    // (255, 230, 170)

constexpr std::array<Face, 17> kFaces{{
    {"face_lets_play2", "Start Match", 180, 46, Look::Button},
    {"face_ovrsel_l", "<", 34, 30, Look::Button},
    {"face_ovrsel_r", ">", 34, 30, Look::Button},
    {"face_pos_down", "< Bat earlier", 124, 30, Look::Button},
    {"face_pos_up", "Bat later >", 124, 30, Look::Button},
    {"face_but_toss", "Toss", 130, 42, Look::Button},
    {"face_but_done", "Done", 130, 42, Look::Button},
    {"face_ubat", "Bat", 130, 42, Look::Button},
    {"face_ubowl", "Bowl", 130, 42, Look::Button},
    {"face_oppbat", "Opponent bats first", 0, 18, Look::Label},
    {"face_oppbowl", "Opponent bowls first", 0, 18, Look::Label},
    {"face_uchoose", "You won the toss", 0, 18, Look::Label},
    {"face_menu_autoplay", "Bowl to them", 210, 50, Look::Action},
    {"face_menu_play", "Go out to bat", 210, 50, Look::Action},
    {"face_menu_teamautoplay", "Play on", 210, 50, Look::Action},
    {"face_menu_endplay", "Match over: continue", 210, 50, Look::Action},
    {"sprite706", "Match finished", 0, 20, Look::Label},
}};

Rgba rgb(int r, int g, int b) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
          255};
}

rt::SpriteDef face_sprite(const Face& f) {
  switch (f.look) {
    case Look::Button: return art::button(f.sprite, f.caption, f.width, f.height, kButtonGreen);
    case Look::Action: return art::button(f.sprite, f.caption, f.width, f.height, kActionRed);
    case Look::Label: break;
  }
  return art::label(f.sprite, f.caption, f.height, kLabelGold);
}

// A bat standing upright beside the header of the side that bats.
rt::SpriteDef bat_icon() {
  return art::drawn("cric_bat", 14, 28, 7, 14, [](Canvas& c, int) {
    c.fill_rect(5.5, 1, 3, 9, rgb(60, 40, 30));             // grip
    c.fill_rect(6, 8, 2, 3, rgb(170, 130, 80));             // splice
    art::fill_rounded(c, 2, 10, 10, 17, 3, rgb(235, 205, 150));  // blade
    c.fill_rect(3, 12, 2, 13, rgb(250, 230, 190));          // shine
    art::rounded_frame(c, 2, 10, 10, 17, 3, rgb(150, 110, 60));
  });
}

// A red ball with its seam beside the header of the side that bowls.
rt::SpriteDef ball_icon() {
  return art::drawn("cric_ball", 18, 18, 9, 9, [](Canvas& c, int) {
    c.fill_circle(9, 9, 8, rgb(120, 10, 15));
    c.fill_circle(8.5, 8.5, 7, rgb(200, 25, 30));
    c.fill_circle(6, 6, 2, rgb(245, 120, 120));
    c.line(4, 3, 14, 15, rgb(250, 240, 220), 1);
    c.line(3, 5, 12, 16, rgb(250, 240, 220), 1);
  });
}

// The match-number label's images show nothing: the number itself stands beside the label behind
// "Match No:", and the label keeps the sixth match's image for every later match, where a number
// on it would be wrong.
constexpr const char* kMatchLabelFaces[] = {"face_ind_name", "sprite60", "sprite71", "sprite72",
                                            "sprite74", "sprite75"};

}  // namespace

void add_match_faces(rt::Runtime& rt) {
  for (const Face& f : kFaces) rt.sprites().add(face_sprite(f));
  for (const char* face : kMatchLabelFaces) rt.sprites().add(art::blank(face, 1, 1));
  rt.sprites().add(bat_icon());
  rt.sprites().add(ball_icon());
}

}  // namespace game
