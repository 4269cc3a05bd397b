// The two cameras in turn: the field with the match strip, or the menu band with the menu camera on
// one of its six screens.
#include "core/screens.h"

#include "core/handles.h"
#include "core/places.h"

namespace game {

namespace {
constexpr double kFirstAnchorX = 320;

// The cameras shown with the field: the field, the ground below it, the three pieces of the match
// strip and the "You:" figures. The menu camera is shown alone.
constexpr const char* kFieldCameras[] = {"field_view", "field_below", "strip_pace", "strip_view",
                                         "strip_buttons", "you_view"};

void show_field(rt::Runtime& rt, bool field) {
  rt.camera("menu_view").visible = !field;
  for (const char* name : kFieldCameras) rt.camera(name).visible = field;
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
