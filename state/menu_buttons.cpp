// The main menu and its side buttons: the entries into the kinds of game, the options button that
// turns the menu into a second menu, save and load, the how-to-play panel, the quit, restart and exit
// buttons, the link buttons and the way back to the field.
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime.h"
#include "state/routines.h"
#include "state/state_parts.h"
#include "teams/routines.h"

namespace game {

namespace {

constexpr int kOptionsDelay = 5;  // frames between the options press and the second menu

// Ids the menu handlers use, looked up once at install.
struct MenuIds {
  rt::TypeId menu_team, menu_player, menu_multiplayer, menu_wc, menu_opt, menu_save, menu_load;
  rt::TypeId menu_how, menu_exit, menu_save2, object178, object201, info, object63, faceb_logo;
  rt::TypeId lets_play1, cover1, cover2, object46, object82;
  rt::TypeId ball_speed, ball_marker, ban_lg;
  // The world-cup entry's objects.
  rt::TypeId teamsel, pos_user, wc_sign, wc_ser, wc_sel;
  std::optional<rt::TypeId> group_sign;
  std::optional<rt::SpriteId> sprite742;
  rt::SpriteId sprite7, sprite716, sprite40, sprite42, sprite45, sprite47, sprite50, sprite51;
};

MenuIds look_up_ids(rt::Runtime& rt) {
  MenuIds m{};
  m.menu_team = rt.type_id("menu_team");
  m.menu_player = rt.type_id("menu_player");
  m.menu_multiplayer = rt.type_id("menu_multiplayer");
  m.menu_wc = rt.type_id("menu_wc");
  m.menu_opt = rt.type_id("menu_opt");
  m.menu_save = rt.type_id("menu_save");
  m.menu_load = rt.type_id("menu_load");
  m.menu_how = rt.type_id("menu_how");
  m.menu_exit = rt.type_id("menu_exit");
  m.menu_save2 = rt.type_id("menu_save2");
  m.object178 = rt.type_id("object178");
  m.object201 = rt.type_id("object201");
  m.info = rt.type_id("info");
  m.object63 = rt.type_id("object63");
  m.faceb_logo = rt.type_id("faceb_logo");
  m.lets_play1 = rt.type_id("lets_play1");
  m.cover1 = rt.type_id("cover1");
  m.cover2 = rt.type_id("cover2");
  m.object46 = rt.type_id("object46");
  m.object82 = rt.type_id("object82");
  m.ball_speed = rt.type_id("ball_speed");
  m.ball_marker = rt.type_id("ball_marker");
  m.ban_lg = rt.type_id("ban_lg");
  m.teamsel = rt.type_id("teamsel");
  m.pos_user = rt.type_id("pos_user");
  m.wc_sign = rt.type_id("wc_sign");
  m.wc_ser = rt.type_id("wc_ser");
  m.wc_sel = rt.type_id("wc_sel");
  // The world cup's stage sign and heading come with the world cup itself.
  m.group_sign = rt.find_type("group_sign");
  m.sprite742 = rt.sprites().find("sprite742");
  m.sprite7 = rt.sprite("sprite7");
  m.sprite716 = rt.sprite("sprite716");
  m.sprite40 = rt.sprite("sprite40");
  m.sprite42 = rt.sprite("sprite42");
  m.sprite45 = rt.sprite("sprite45");
  m.sprite47 = rt.sprite("sprite47");
  m.sprite50 = rt.sprite("sprite50");
  m.sprite51 = rt.sprite("sprite51");
  return m;
}

// The steps of an entry into a kind of game. The single-batsman entry moves the camera before it
// marks the computer as the bowler; the others mark first.
void enter_play(rt::Runtime& rt, bool team_play, int screen, bool camera_first) {
  rt.sound().play("sound0");
  rt.for_each(rt.type_id("ball_speed"), [](rt::Instance& needle) {
    needle.hspeed = 10;
    needle.vspeed = 0;
  });
  if (camera_first) show_menu_screen(rt, screen);
  rt.create("object46", 0, 0);
  if (team_play) rt.create("object82", 0, 0);
  if (!camera_first) show_menu_screen(rt, screen);
}

// The options button's delayed change: the main menu becomes the second menu in the same places.
void open_second_menu(rt::Runtime& rt, rt::Instance& self, const MenuIds& m) {
  rt.change_all(m.menu_team, m.menu_load, false);
  rt.change_all(m.menu_wc, m.menu_how, true);
  rt.destroy_all(m.menu_exit);
  rt.change_type(self, m.object178, false);
  self.sprite = m.sprite716;
  self.timers[0] = 0;
}

void show_outcome(rt::Runtime& rt, const std::string& problem, const char* success) {
  rt.message(problem.empty() ? std::string(success) : problem);
}

void world_cup_entry(rt::Runtime& rt, const MenuIds& m) {
  // The world-cup choice is the only logo while the user picks it, so that its pickers visit every
  // team: the stage press puts the sides of each match on the slots.
  clear_slot(rt, kUsSlot);
  clear_slot(rt, kComSlot);
  if (m.sprite742) rt.for_each(m.teamsel, [&](rt::Instance& h) { h.show(*m.sprite742, 0, 1); });
  rt.create(m.pos_user, kDrawMarkers.x, kDrawMarkers.y);
  if (m.group_sign) rt.create(*m.group_sign, kStageSign.x, kStageSign.y);
  rt.create(m.wc_sign, 0, 0);
  rt.create(m.ban_lg, kWcSlot.x, kWcSlot.y);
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
void let_the_panel_cover_the_menu(rt::Runtime& rt, const MenuIds& m) {
  for (rt::TypeId t : {m.menu_team, m.menu_player, m.menu_multiplayer, m.menu_wc, m.menu_opt,
                       m.menu_save, m.menu_load, m.menu_how, m.menu_exit, m.object178, m.object63,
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

void stop_music(rt::Runtime& rt) { rt.sound().stop("sound6"); }

void restart_with_highscores(rt::Runtime& rt) {
  if (rt.none(rt.type_id("object82"))) {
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

namespace state_parts {

void attach_menu_handlers(rt::Runtime& rt) {
  const auto m = std::make_shared<const MenuIds>(look_up_ids(rt));

  // Entries into the kinds of game; each plays the menu music as it is created.
  const auto start_music = [](rt::Runtime& r, rt::Instance&) { r.sound().loop("sound6"); };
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
  hover_faces(rt, m->menu_multiplayer, m->sprite42, m->sprite40);
  rt.on_held(m->menu_wc, [m](rt::Runtime& r, rt::Instance&) { world_cup_entry(r, *m); });

  rt.on_pressed(m->menu_opt, [m](rt::Runtime&, rt::Instance& self) {
    self.sprite = m->sprite7;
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
    r.sound().play("sound0");
    r.create(m->info, 0, 150);
    r.create(m->object201, 530, 540);
  });
  rt.on_held(m->object201, [m](rt::Runtime& r, rt::Instance& self) {
    r.destroy_all(m->info);
    r.destroy(self);
  });

  rt.on_held(m->menu_exit, [](rt::Runtime& r, rt::Instance&) {
    (void)r.ads().interstitial_ready();  // asked, as the service expects; the answer is not needed
    r.ads().show_interstitial();
    r.sound().play("sound0");
    r.end_game();
  });

  // The link buttons open their page once per press, not in every frame the button is held.
  rt.on_pressed(m->object63, [](rt::Runtime& r, rt::Instance&) { r.browser().open("0"); });
  rt.on_held(m->object63, [](rt::Runtime& r, rt::Instance&) {
    r.sound().play("sound0");
    show_field_view(r);
  });
  hover_faces(rt, m->object63, m->sprite47, m->sprite45);
  rt.on_pressed(m->faceb_logo,
                [](rt::Runtime& r, rt::Instance&) { r.browser().open(r.profile_url()); });

  rt.on_pressed(m->lets_play1, [](rt::Runtime& r, rt::Instance&) { show_field_view(r); });
  hover_faces(rt, m->lets_play1, m->sprite51, m->sprite50);

  rt.on_pressed(m->menu_save2, [](rt::Runtime& r, rt::Instance&) { restart_with_highscores(r); });
  rt.on_held(m->object178, [](rt::Runtime& r, rt::Instance&) {
    stop_music(r);
    r.restart();
  });

  let_the_panel_cover_the_menu(rt, *m);
}

void place_menu_instances(rt::Runtime& rt) {
  // Main menu (screen 0): the four entries in a column, then options, save and exit.
  rt.create("menu_team", 320, 215);
  rt.create("menu_player", 320, 270);
  rt.create("menu_multiplayer", 320, 325);
  rt.create("menu_wc", 320, 380);
  rt.create("menu_opt", 180, 445);
  rt.create("menu_save", 320, 445);
  rt.create("menu_exit", 460, 445);
  // The two link buttons side by side in the bottom-left corner, clear of the how-to-play panel's
  // close button in the other corner.
  rt.create("faceb_logo", 70, 555);
  rt.create("object63", 200, 555);
  // Scoreboard (screen 2): back to the field and quit the match, beside the action button.
  rt.create("lets_play1", 1370, 540);
  rt.create("menu_save2", 1525, 540);
  // Champion's screen (screen 3): the way from the title back to a new game.
  rt.create("object178", 2240, 575);
  // Team choice (screen 1): the takeover-wicket arrows are for the single-batsman game only.
  rt.create("cover1", kCover1.x, kCover1.y);
  rt.create("cover2", kCover2.x, kCover2.y);
}

}  // namespace state_parts

}  // namespace game
