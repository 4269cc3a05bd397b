// The faces of the match's buttons and labels, drawn in code: rounded buttons with a bold caption,
// arrow buttons, result labels, and the bat and ball icons of the scoreboard.
#include <algorithm>
#include <array>
#include <string>

#include "platform/canvas.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "state/match_parts.h"

namespace game {
namespace {

using rt::Canvas;
using rt::Rgba;

// Turns a constant table into sprites: each row becomes a sprite definition holding a paint
// callback, and one shared painter picks the drawing from the row's look. The bat and ball icons
// have painters of their own, as neither has a caption or a frame. Nothing is drawn during
// registration itself; the callbacks hold what they need to paint later. The sprites go in under
// the names the match's types use for their faces, so install adds them before it registers those
// types.
enum class Look { Button, Action, Label, ArrowLeft, ArrowRight };

// Width and height cover the whole sprite, drop shadow included. The caption is not drawn for the
// two arrow looks, so their rows leave it empty.
struct Face {
  const char* sprite;
  const char* caption;
  int width, height;
  Look look;
};

// The array size must equal the number of rows: an extra row fails to compile, while a missing one
// leaves a last entry with a null sprite name.
constexpr std::array<Face, 23> kFaces{{
    {"face_lets_play2", "Start Match", 180, 46, Look::Button},
    {"face_ovrsel_l", "", 34, 30, Look::ArrowLeft},
    {"face_ovrsel_r", "", 34, 30, Look::ArrowRight},
    {"face_pos_down", "< Bat earlier", 124, 30, Look::Button},
    {"face_pos_up", "Bat later >", 124, 30, Look::Button},
    {"face_ind_name", "Match 1", 110, 30, Look::Label},
    {"sprite60", "Match 2", 110, 30, Look::Label},
    {"sprite71", "Match 3", 110, 30, Look::Label},
    {"sprite72", "Match 4", 110, 30, Look::Label},
    {"sprite74", "Match 5", 110, 30, Look::Label},
    {"sprite75", "Match 6", 110, 30, Look::Label},
    {"face_but_toss", "Toss", 130, 42, Look::Button},
    {"face_but_done", "Done", 130, 42, Look::Button},
    {"face_ubat", "Bat", 130, 42, Look::Button},
    {"face_ubowl", "Bowl", 130, 42, Look::Button},
    {"face_oppbat", "Opponent bats first", 236, 34, Look::Label},
    {"face_oppbowl", "Opponent bowls first", 236, 34, Look::Label},
    {"face_uchoose", "You won the toss: choose", 256, 34, Look::Label},
    {"face_menu_autoplay", "Bowl to them", 210, 50, Look::Action},
    {"face_menu_play", "Go out to bat", 210, 50, Look::Action},
    {"face_menu_teamautoplay", "Play on", 210, 50, Look::Action},
    {"face_menu_endplay", "Match over: continue", 210, 50, Look::Action},
    {"sprite706", "Match finished", 210, 50, Look::Label},
}};

// The casts are needed because braces refuse to narrow a run-time int. Channels must lie in 0 to
// 255, since 256 would wrap to 0.
Rgba rgb(int r, int g, int b, int a = 255) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
          static_cast<std::uint8_t>(a)};
}

// Two crossing bars leave the four corners open and a circle fills each. The radius must not
// exceed half of either side, or a bar gets a negative size.
void rounded_rect(Canvas& c, double x, double y, double w, double h, double r, Rgba fill) {
  c.fill_rect(x + r, y, w - 2 * r, h, fill);
  c.fill_rect(x, y + r, w, h - 2 * r, fill);
  c.fill_circle(x + r, y + r, r, fill);
  c.fill_circle(x + w - r, y + r, r, fill);
  c.fill_circle(x + r, y + h - r, r, fill);
  c.fill_circle(x + w - r, y + h - r, r, fill);
}

// Measures with the same font, size and bold flag as it draws, or the centring would drift. A
// caption too wide for the face starts at x = 2 and runs over on the right.
void centred_text(Canvas& c, double w, double h, const std::string& s, Rgba ink, int size) {
  const rt::text::Extent e = rt::text::measure(s, "", size, true);
  c.text(std::max(2.0, (w - e.w) / 2), (h - e.h) / 2, s, ink, "", size, true);
}

void paint_face(Canvas& c, const Face& f) {
  const double w = f.width - 3, h = f.height - 3;  // room for the drop shadow
  // The shortest face, 30 high, gives h = 27 and h / 3 = 9, so every row now gets the full 8; only
  // a face under 27 high would get less.
  const double r = std::min(8.0, h / 3);
  switch (f.look) {
    case Look::Button:
    case Look::Action: {
      const bool action = f.look == Look::Action;
      const Rgba edge = action ? rgb(250, 210, 90) : rgb(235, 240, 230);
      const Rgba body = action ? rgb(150, 30, 35) : rgb(28, 110, 52);
      const Rgba light = action ? rgb(190, 60, 60) : rgb(60, 150, 80);
      // Painted from back to front. On a 130 by 42 button w is 127, so the shadow, shifted by 3,
      // ends exactly at the sprite's edge.
      rounded_rect(c, 3, 3, w, h, r, rgb(0, 0, 0, 110));
      rounded_rect(c, 0, 0, w, h, r, edge);
      rounded_rect(c, 2, 2, w - 4, h - 4, r - 1, body);
      c.fill_rect(r, 3, w - 2 * r, (h - 4) / 2 - 1, light);
      // Heights 30, 42 and 50 give caption sizes 11, 16 and 19.
      const int size = std::clamp(static_cast<int>(h * 0.42), 11, 20);
      centred_text(c, w, h, f.caption, rgb(255, 255, 255), size);
      break;
    }
    case Look::Label: {
      // A label has no shadow, so it adds the 3 back and fills the whole sprite.
      rounded_rect(c, 0, 0, w + 3, h + 3, r, rgb(10, 25, 60, 220));
      c.rect(1, 1, w + 1, h + 1, rgb(250, 210, 90), 1.5);
      const int size = std::clamp(static_cast<int>(h * 0.45), 11, 18);
      centred_text(c, w + 3, h + 3, f.caption, rgb(255, 240, 170), size);
      break;
    }
    case Look::ArrowLeft:
    case Look::ArrowRight: {
      rounded_rect(c, 3, 3, w, h, r, rgb(0, 0, 0, 110));
      rounded_rect(c, 0, 0, w, h, r, rgb(235, 240, 230));
      rounded_rect(c, 2, 2, w - 4, h - 4, r - 1, rgb(28, 110, 52));
      // The two arrows mirror each other about the middle: 0.72 is 1 - 0.28 and 0.32 is 1 - 0.68.
      const double mid = h / 2;
      if (f.look == Look::ArrowLeft)
        c.fill_polygon({{w * 0.28, mid}, {w * 0.68, mid - h * 0.3}, {w * 0.68, mid + h * 0.3}},
                       rgb(255, 255, 255));
      else
        c.fill_polygon({{w * 0.72, mid}, {w * 0.32, mid - h * 0.3}, {w * 0.32, mid + h * 0.3}},
                       rgb(255, 255, 255));
      break;
    }
  }
}

void add_face(rt::Runtime& rt, const Face& f) {
  rt::SpriteDef def;
  def.name = f.sprite;
  def.width = f.width;
  def.height = f.height;
  // With the origin at the centre, an instance's position is the middle of its face.
  def.xorigin = f.width / 2.0;
  def.yorigin = f.height / 2.0;
  // Captures the row by value, so the callback does not depend on the reference parameter after
  // this function returns.
  def.paint = [f](Canvas& c, int) { paint_face(c, f); };
  rt.sprites().add(std::move(def));
}

// A bat standing upright beside the header of the side that bats.
void add_bat_icon(rt::Runtime& rt) {
  rt::SpriteDef def;
  def.name = "cric_bat";
  def.width = 14;
  def.height = 28;
  def.xorigin = 7;
  def.yorigin = 14;
  def.paint = [](Canvas& c, int) {
    c.fill_rect(5.5, 1, 3, 9, rgb(60, 40, 30));           // grip
    c.fill_rect(6, 8, 2, 3, rgb(170, 130, 80));           // splice
    // Painted after the splice, so the blade covers its lowest pixel row.
    rounded_rect(c, 2, 10, 10, 17, 3, rgb(235, 205, 150));  // blade
    c.fill_rect(3, 12, 2, 13, rgb(250, 230, 190));        // shine
    c.rect(2, 10, 10, 17, rgb(150, 110, 60), 1);
  };
  rt.sprites().add(std::move(def));
}

// A red ball with its seam beside the header of the side that bowls.
void add_ball_icon(rt::Runtime& rt) {
  rt::SpriteDef def;
  def.name = "cric_ball";
  def.width = 18;
  def.height = 18;
  def.xorigin = 9;
  def.yorigin = 9;
  def.paint = [](Canvas& c, int) {
    c.fill_circle(9, 9, 8, rgb(120, 10, 15));
    // The lighter circle sits one pixel up and left with a smaller radius, which leaves this dark
    // one showing as shade at the lower right.
    c.fill_circle(8, 8, 7, rgb(200, 25, 30));
    c.fill_circle(6, 6, 2, rgb(245, 120, 120));
    c.line(4, 3, 14, 15, rgb(250, 240, 220), 1);
    c.line(3, 5, 12, 16, rgb(250, 240, 220), 1);
  };
  rt.sprites().add(std::move(def));
}

}  // namespace

void add_match_faces(rt::Runtime& rt) {
  for (const Face& f : kFaces) add_face(rt, f);
  add_bat_icon(rt);
  add_ball_icon(rt);
}

}  // namespace game
