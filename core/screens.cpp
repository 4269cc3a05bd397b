// The two cameras in turn: the field with the match strip, or the menu band with the menu camera on
// one of its six screens.
#include "core/screens.h"

#include "core/handles.h"
#include "core/places.h"

namespace game {

namespace {
constexpr double kFirstAnchorX = 320;

void show_field(rt::Runtime& rt, bool field) {
  const Handles& h = handles(rt);
  rt.camera(h.menu_view).visible = !field;
  // The cameras shown with the field; the menu camera is shown alone.
  for (int c : {h.field_view, h.field_below, h.strip_pace, h.strip_view, h.strip_buttons, h.you_view})
    rt.camera(c).visible = field;
  // The house banners stand on the main menu; they are kept off while the field is played.
  rt.ads().show_banners(!field);
}
}  // namespace

void show_menu_view(rt::Runtime& rt) { show_field(rt, false); }

void show_field_view(rt::Runtime& rt) { show_field(rt, true); }

void show_menu_screen(rt::Runtime& rt, int k) {
  const double x = kFirstAnchorX + kScreenWidth * k;
  rt.for_each(handles(rt).menu_anchor, [x](rt::Instance& anchor) { anchor.x = x; });
}

void restart_with_highscores(rt::Runtime& rt) {
  if (rt.none(handles(rt).team_play)) {
    rt::HighscoreStyle style;
    style.background = false;
    style.border = true;
    style.new_colour = 255;
    style.other_colour = 0;
    style.font = "Times New Roman";
    style.font_size = 10;
    rt.show_highscores(style);
  }
  rt.restart();
}

}  // namespace game
