// The main menu and its side buttons: the entries into the kinds of game, the options button that
// turns the menu into a second menu, save and load, the how-to-play panel, the quit, restart and exit
// buttons, the link buttons and the way back to the field.
#include <string>

#include "core/handles.h"
#include "core/slots.h"
#include "platform/runtime.h"
#include "state/parts.h"
#include "state/routines.h"

namespace game {

namespace {

constexpr int kOptionsDelay = 5;  // frames between the options press and the second menu

// The steps of an entry into a kind of game. The single-batsman entry moves the camera before it
// marks the computer as the bowler; the others mark first.
void enter_play(rt::Runtime& rt, bool team_play, int screen, bool camera_first) {
  const Handles& h = handles(rt);
  rt.sound().play(h.click);
  rt.for_each(h.ball_speed, [](rt::Instance& needle) {
    needle.hspeed = 10;
    needle.vspeed = 0;
  });
  if (camera_first) show_menu_screen(rt, screen);
  rt.create(h.computer_bowls, 0, 0);
  if (team_play) rt.create(h.team_play, 0, 0);
  if (!camera_first) show_menu_screen(rt, screen);
}

// The options button's delayed change: the main menu becomes the second menu in the same places.
void open_second_menu(rt::Runtime& rt, rt::Instance& self, const Handles& m) {
  rt.change_all(m.menu_team, m.menu_load, false);
  rt.change_all(m.menu_wc, m.menu_how, true);
  rt.destroy_all(m.menu_exit);
  rt.change_type(self, m.restart_button, false);
  self.sprite = m.restart_face;
  self.timers[0] = 0;
}

void show_outcome(rt::Runtime& rt, const std::string& problem, const char* success) {
  rt.message(problem.empty() ? std::string(success) : problem);
}

void world_cup_entry(rt::Runtime& rt, const Handles& m) {
  // The world-cup choice is the only logo while the user picks it, so that its pickers visit every
  // team: the stage press puts the sides of each match on the slots.
  clear_slot(rt, kUsSlot);
  clear_slot(rt, kComSlot);
  rt.for_each(m.teamsel, [&](rt::Instance& h) { h.show(m.world_cup_heading, 0, 1); });
  rt.create(m.pos_user, kDrawMarkers.x, kDrawMarkers.y);
  rt.create(m.group_sign, kStageSign.x, kStageSign.y);
  rt.create(m.wc_sign, 0, 0);
  rt.create(m.logo_of(team_index("ban")), kWcSlot.x, kWcSlot.y);
  rt.create(m.wc_ser, kWcSlot.x + kPickerOffset, kWcSlot.y);
  rt.create(m.wc_sel, kWcSlot.x - kPickerOffset, kWcSlot.y);
  enter_play(rt, true, 5, false);
}

// Whether an open how-to-play panel lies over the button.
bool under_panel(rt::Runtime& rt, const rt::Instance& button, rt::TypeId info) {
  for (rt::Instance* panel : rt.all(info))
    if (rt.overlaps(*panel, button)) return true;
  return false;
}

// The open how-to-play panel covers the main menu: a click on its text must not start a game,
// save, or end the game through a button hidden under it. Only the panel's own close button acts.
void let_the_panel_cover_the_menu(rt::Runtime& rt, const Handles& m) {
  for (rt::TypeId t : {m.menu_team, m.menu_player, m.menu_multiplayer, m.menu_wc, m.menu_opt,
                       m.menu_save, m.menu_load, m.menu_how, m.menu_exit, m.restart_button, m.second_link,
                       m.faceb_logo}) {
    rt::TypeDef& def = rt.type(t);
    for (rt::Handler* handler : {&def.on_pressed, &def.on_held}) {
      if (!*handler) continue;
      *handler = [acts = *handler, info = m.info](rt::Runtime& r, rt::Instance& self) {
        if (!under_panel(r, self, info)) acts(r, self);
      };
    }
  }
}

// A button whose face follows the pointer.
void hover_faces(rt::Runtime& rt, rt::TypeId t, rt::SpriteId over, rt::SpriteId away) {
  rt.on_enter(t, [over](rt::Runtime&, rt::Instance& self) { self.sprite = over; });
  rt.on_leave(t, [away](rt::Runtime&, rt::Instance& self) { self.sprite = away; });
}

}  // namespace

void enter_play_mode(rt::Runtime& rt, bool team_play, int screen) {
  enter_play(rt, team_play, screen, false);
}

void stop_music(rt::Runtime& rt) { rt.sound().stop(handles(rt).menu_music); }


namespace state_parts {

void attach_menu_handlers(rt::Runtime& rt) {
  const Handles* m = &handles(rt);

  // Entries into the kinds of game; each plays the menu music as it is created.
  const auto start_music = [m](rt::Runtime& r, rt::Instance&) { r.sound().loop(m->menu_music); };
  rt.on_create(m->menu_team, start_music);
  rt.on_create(m->menu_player, start_music);
  rt.on_create(m->menu_wc, start_music);

  // The team match puts the default sides on the user's and the computer's slots, one logo each
  // in place of what stood there. The scene placed the same pair, which the single-batsman and
  // two-player games find there.
  rt.on_held(m->menu_team, [](rt::Runtime& r, rt::Instance&) {
    put_default_sides(r);
    enter_play(r, true, 1, false);
  });
  rt.on_held(m->menu_player, [m](rt::Runtime& r, rt::Instance&) {
    r.destroy_all(m->cover1);
    r.destroy_all(m->cover2);
    enter_play(r, false, 1, true);
  });
  rt.on_held(m->menu_multiplayer, [m](rt::Runtime& r, rt::Instance&) {
    r.for_each(m->ball_marker, [](rt::Instance& aim) {
      aim.hspeed = 6;
      aim.vspeed = 0;
    });
    show_menu_screen(r, 1);
  });
  hover_faces(rt, m->menu_multiplayer, m->multiplayer_face_over, m->multiplayer_face);
  rt.on_held(m->menu_wc, [m](rt::Runtime& r, rt::Instance&) { world_cup_entry(r, *m); });

  rt.on_pressed(m->menu_opt, [m](rt::Runtime&, rt::Instance& self) {
    self.sprite = m->button_pressed;
    self.image_index = 0;
    self.timers[0] = kOptionsDelay;
  });
  rt.on_timer(m->menu_opt, 0,
              [m](rt::Runtime& r, rt::Instance& self) { open_second_menu(r, self, *m); });

  rt.on_pressed(m->menu_save, [](rt::Runtime& r, rt::Instance&) {
    show_outcome(r, r.save_game(), "Game Saved");
  });
  // A refused file changes nothing, and the player is told why instead of being told it worked.
  rt.on_held(m->menu_load, [](rt::Runtime& r, rt::Instance&) {
    show_outcome(r, r.load_game(), "Game Loaded");
  });

  rt.on_held(m->menu_how, [m](rt::Runtime& r, rt::Instance&) {
    r.sound().play(m->click);
    r.create(m->info, 0, 150);
    r.create(m->how_to_play_close, 530, 540);
  });
  rt.on_held(m->how_to_play_close, [m](rt::Runtime& r, rt::Instance& self) {
    r.destroy_all(m->info);
    r.destroy(self);
  });

  rt.on_held(m->menu_exit, [m](rt::Runtime& r, rt::Instance&) {
    (void)r.ads().interstitial_ready();  // asked, as the service expects; the answer is not needed
    r.ads().show_interstitial();
    r.sound().play(m->click);
    r.end_game();
  });

  // The link buttons open their page once per press, not in every frame the button is held.
  rt.on_pressed(m->second_link, [](rt::Runtime& r, rt::Instance&) { r.browser().open("0"); });
  rt.on_held(m->second_link, [m](rt::Runtime& r, rt::Instance&) {
    r.sound().play(m->click);
    show_field_view(r);
  });
  hover_faces(rt, m->second_link, m->second_link_face_over, m->second_link_face);
  rt.on_pressed(m->faceb_logo,
                [](rt::Runtime& r, rt::Instance&) { r.browser().open(r.profile_url()); });

  rt.on_pressed(m->lets_play1, [](rt::Runtime& r, rt::Instance&) { show_field_view(r); });
  hover_faces(rt, m->lets_play1, m->lets_play_face_over, m->lets_play_face);

  rt.on_pressed(m->menu_save2, [](rt::Runtime& r, rt::Instance&) { restart_with_highscores(r); });
  rt.on_held(m->restart_button, [](rt::Runtime& r, rt::Instance&) {
    stop_music(r);
    r.restart();
  });

  let_the_panel_cover_the_menu(rt, *m);
}

void place_menu_instances(rt::Runtime& rt) {
  const Handles& h = handles(rt);
  struct Placed {
    rt::TypeId type;
    double x, y;
  };
  const Placed placed[] = {
      // Main menu (screen 0): the four entries in a column, then options, save and exit.
      {h.menu_team, 320, 215}, {h.menu_player, 320, 270}, {h.menu_multiplayer, 320, 325},
      {h.menu_wc, 320, 380}, {h.menu_opt, 180, 445}, {h.menu_save, 320, 445}, {h.menu_exit, 460, 445},
      // The two link buttons side by side in the bottom-left corner, clear of the how-to-play
      // panel's close button in the other corner.
      {h.faceb_logo, 70, 555}, {h.second_link, 200, 555},
      // Scoreboard (screen 2): back to the field and quit the match, beside the action button.
      {h.lets_play1, 1370, 540}, {h.menu_save2, 1525, 540},
      // Champion's screen (screen 3): the way from the title back to a new game.
      {h.restart_button, 2240, 575},
      // Team choice (screen 1): the takeover-wicket arrows are for the single-batsman game only.
      {h.cover1, kCover1.x, kCover1.y}, {h.cover2, kCover2.x, kCover2.y},
  };
  for (const Placed& p : placed) rt.create(p.type, p.x, p.y);
}

}  // namespace state_parts

}  // namespace game
