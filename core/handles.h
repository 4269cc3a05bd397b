// The handle of every object type, sprite, sound and camera the game's code reaches, bound once per
// runtime after every type is registered and every camera declared, and kept in the runtime's
// game-data slot:
//
//     const Handles& h = handles(rt);   // a pointer, no lookup by name
//
// Each handle is written once, its readable name beside the registered name it is bound to; a type
// whose registered name already says what it is keeps that name. Grouped by the folder that owns
// the type, sprite, sound or camera.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/team_list.h"
#include "core/team_tables.h"
#include "platform/runtime.h"

namespace game {

// Looks names up while a Handles is made (the first base, so it is ready for every member).
class HandleLookup {
 protected:
  HandleLookup(const rt::Runtime& rt, const rt::SoundSystem& sounds) : rt_(rt), sounds_(sounds) {}
  rt::TypeId type(std::string_view name) const { return rt_.type_id(std::string(name)); }
  rt::SpriteId sprite(std::string_view name) const { return rt_.sprite(std::string(name)); }
  // The sound system knows sounds by name, so a sound's handle is its name, checked here to be
  // added (throws std::out_of_range if not): a misspelt sound stops the start, not a sound in play.
  std::string sound(std::string_view name) const;
  // A camera's index (throws std::out_of_range if no camera has the name).
  int camera(std::string_view name) const;
  template <std::size_t N>
  std::array<rt::TypeId, N> types(const std::array<std::string_view, N>& names) const;
  template <std::size_t N>
  std::array<rt::SpriteId, N> sprites(const std::array<std::string_view, N>& names) const;
  // One handle per team, in team_list order, from a field of its row.
  std::array<rt::TypeId, kTeamCount> team_types(std::string_view TeamInfo::*field) const;
  std::array<rt::SpriteId, kTeamCount> team_sprites(std::string_view TeamInfo::*field) const;
  // plate_images()[team][N-1]: the name plate of squad slot N of a team.
  std::array<std::array<rt::SpriteId, kSquadSize>, kTeamCount> plate_images() const;
  std::array<rt::TypeId, kSquadSize> plate_types() const;

 private:
  const rt::Runtime& rt_;
  const rt::SoundSystem& sounds_;
};

// The poses a figure wears, each a sprite tinted with its side's colour (the kit).
enum class FigurePose {
  BatsmanReady,       // ban_pre_rd
  BatsmanRunning,     // ban_run1
  BatsmanStanding,    // ban_run1_st: at the end of a run
  NonStriker,         // ban_run2_st
  NonStrikerRunning,  // ban_run2
  Keeper,             // ban_wk_st
  BowlerReady,        // ban_bow_rd
  Bowling,            // ban_bow
  FielderReady,       // ban_fie_rd
  FielderRunning,     // ban_fie_run
  FielderPickUp,      // ban_fie1
  FielderCatch,       // ban_catch
  BatsmanWaiting,     // ban_rd: as the bowler runs up
  StraightDrive,      // ban_str
  OffDrive,           // ban_ofd
  SquareShot,         // ban_sqr
  LegShot,            // ban_leg
  Pull,               // ban_pl: the leg-side shot off a short ball
  Count
};
inline constexpr std::array<std::string_view, static_cast<std::size_t>(FigurePose::Count)> kPoseSprites{
    "ban_pre_rd", "ban_run1", "ban_run1_st", "ban_run2_st", "ban_run2", "ban_wk_st",
    "ban_bow_rd", "ban_bow",  "ban_fie_rd",  "ban_fie_run", "ban_fie1", "ban_catch",
    "ban_rd",     "ban_str",  "ban_ofd",     "ban_sqr",     "ban_leg",  "ban_pl"};

// The seven shot directions' zones and the overlays that arm them, in the tap pad's order.
inline constexpr int kShotCount = 7;
inline constexpr std::array<std::string_view, kShotCount> kShotZoneNames{
    "str1", "cov1", "sqr1", "khu1", "ond1", "leg1", "swp1"};
inline constexpr std::array<std::string_view, kShotCount> kShotOverlayNames{
    "and_str", "and_cov", "and_sqr", "and_khu", "and_ond", "and_leg", "and_swp"};

// The menu camera follows this type. The cameras are declared before the handles are bound (the
// handles hold their indices), so the declaration finds the type by this name.
inline constexpr std::string_view kMenuAnchorType = "object37";

struct Handles final : rt::GameData, private HandleLookup {
  explicit Handles(rt::Runtime& rt) : HandleLookup(rt, rt.sound()) {}

  // ---- state: start-up, screens, menus, the match and its markers ----
  rt::TypeId all_variables = type("all_variables");
  rt::TypeId plr_var = type("plr_var");
  rt::TypeId open_screen = type("open_screen");
  rt::TypeId open_screen2 = type("open_screen2");
  rt::TypeId menu_anchor = type(kMenuAnchorType);  // the menu camera follows it from screen to screen
  rt::TypeId menu_backdrop = type("menu_backdrop");
  rt::TypeId menu_team = type("menu_team");
  rt::TypeId menu_player = type("menu_player");
  rt::TypeId menu_multiplayer = type("menu_multiplayer");
  rt::TypeId menu_wc = type("menu_wc");
  rt::TypeId menu_opt = type("menu_opt");
  rt::TypeId menu_save = type("menu_save");
  rt::TypeId menu_load = type("menu_load");
  rt::TypeId menu_how = type("menu_how");
  rt::TypeId menu_exit = type("menu_exit");
  rt::TypeId menu_save2 = type("menu_save2");
  rt::TypeId restart_button = type("object178");   // the second menu's restart
  rt::TypeId how_to_play_close = type("object201");
  rt::TypeId info = type("info");
  rt::TypeId second_link = type("object63");       // the link to the address "0"
  rt::TypeId faceb_logo = type("faceb_logo");
  rt::TypeId lets_play1 = type("lets_play1");
  rt::TypeId cover1 = type("cover1");
  rt::TypeId cover2 = type("cover2");
  rt::TypeId computer_bowls = type("object46");    // mode flag: the computer bowls
  rt::TypeId team_play = type("object82");         // mode flag: the user plays both batsmen
  rt::TypeId ings_1 = type("ings_1");
  rt::TypeId ings_2 = type("ings_2");
  rt::TypeId sur_ban = type("sur_ban");
  rt::TypeId teamsel = type("teamsel");
  // The single-batsman chain.
  rt::TypeId user_batsman_in = type("object54");
  rt::TypeId user_on_strike = type("object55");
  rt::TypeId partner_on_strike = type("objerver_nonstrike");
  rt::TypeId partner_check = type("objerver2");    // two frames after the partner's odd runs
  // Match set-up and the action button.
  rt::TypeId lets_play2 = type("lets_play2");
  rt::TypeId ovrsel_r = type("ovrsel_r");
  rt::TypeId ovrsel_l = type("ovrsel_l");
  rt::TypeId pos_up = type("pos_up");
  rt::TypeId pos_down = type("pos_down");
  rt::TypeId ind_name = type("ind_name");
  rt::TypeId match_on = type("match_on");  // present while a match is under way
  rt::TypeId but_toss = type("but_toss");
  rt::TypeId but_done = type("but_done");
  rt::TypeId ubat = type("ubat");
  rt::TypeId ubowl = type("ubowl");
  rt::TypeId oppbat = type("oppbat");
  rt::TypeId oppbowl = type("oppbowl");
  rt::TypeId uchoose = type("uchoose");
  rt::TypeId cric_bat = type("cric_bat");
  rt::TypeId cric_ball = type("cric_ball");
  rt::TypeId menu_autoplay = type("menu_autoplay");
  rt::TypeId menu_play = type("menu_play");
  rt::TypeId menu_teamautoplay = type("menu_teamautoplay");
  rt::TypeId menu_endplay = type("menu_endplay");
  // Looks.
  rt::SpriteId nothing = sprite("nothing");               // drawn as nothing, no contact area
  rt::SpriteId button_pressed = sprite("sprite7");
  rt::SpriteId match_over_face = sprite("sprite706");
  rt::SpriteId restart_face = sprite("sprite716");
  // Buttons whose face follows the pointer: the face away, and the face under the pointer.
  rt::SpriteId multiplayer_face = sprite("sprite40");
  rt::SpriteId multiplayer_face_over = sprite("sprite42");
  rt::SpriteId second_link_face = sprite("sprite45");
  rt::SpriteId second_link_face_over = sprite("sprite47");
  rt::SpriteId lets_play_face = sprite("sprite50");
  rt::SpriteId lets_play_face_over = sprite("sprite51");
  // Sounds.
  std::string click = sound("sound0");  // a button's click
  std::string menu_music = sound("sound6");
  // Cameras: the menu band, or the field with the ground below it, the three pieces of the match
  // strip and the "You:" figures.
  int menu_view = camera("menu_view");
  int field_view = camera("field_view");
  int field_below = camera("field_below");
  int strip_pace = camera("strip_pace");
  int strip_view = camera("strip_view");
  int strip_buttons = camera("strip_buttons");
  int you_view = camera("you_view");
  // The label of the world cup's match 2 to 6 (match_label[0] is match 2's).
  std::array<rt::SpriteId, 5> match_label =
      sprites(std::array<std::string_view, 5>{"sprite60", "sprite71", "sprite72", "sprite74", "sprite75"});
  static constexpr int kFirstLabelledMatch = 2;
  std::array<rt::SpriteId, static_cast<std::size_t>(FigurePose::Count)> pose =
      sprites(kPoseSprites);
  rt::SpriteId pose_sprite(FigurePose p) const { return pose[static_cast<std::size_t>(p)]; }

  // ---- teams: logos, pickers, squad plates, the batting card ----
  std::array<rt::TypeId, kTeamCount> logo = team_types(&TeamInfo::logo);
  rt::TypeId lg = type("lg");  // the logo of no team
  rt::TypeId us_tn = type("us_tn");
  rt::TypeId com_tn = type("com_tn");
  rt::TypeId us_ser = type("us_ser");
  rt::TypeId us_sel = type("us_sel");
  rt::TypeId com_ser = type("com_ser");
  rt::TypeId com_sel = type("com_sel");
  rt::TypeId wc_ser = type("wc_ser");
  rt::TypeId wc_sel = type("wc_sel");
  rt::TypeId vss = type("vss");
  rt::TypeId teambat = type("teambat");
  rt::TypeId teambowl = type("teambowl");
  rt::TypeId sel_plr = type("sel_plr");
  rt::TypeId sel_plryel = type("sel_plryel");
  rt::TypeId sel_plrred = type("sel_plrred");
  std::array<rt::TypeId, kSquadSize> plate = plate_types();  // plate[N-1] is pl_N
  rt::TypeId name_refresh = type("object152");  // while exactly one stands, the plates show names
  rt::TypeId eleven = type("eleven");
  rt::TypeId elevenback = type("elevenback");
  rt::TypeId scrplr = type("scrplr");
  rt::TypeId sel_str = type("sel_str");
  rt::TypeId sel_strno = type("sel_strno");
  rt::TypeId scrtot = type("scrtot");
  rt::TypeId strike = type("strike");
  rt::TypeId non_strike = type("non_strike");
  std::array<rt::SpriteId, kTeamCount> name_image = team_sprites(&TeamInfo::name_image);
  std::array<rt::SpriteId, kTeamCount> short_image = team_sprites(&TeamInfo::short_name);
  std::array<std::array<rt::SpriteId, kSquadSize>, kTeamCount> plate_image = plate_images();
  rt::SpriteId plate_unlocked = sprite("sprite419");  // also the plates' look before a match
  rt::SpriteId plate_locked = nothing;

  // The logo type of a team index, or lg for kNoTeamLogo.
  rt::TypeId logo_of(int team) const {
    return team == kNoTeamLogo ? lg : logo[static_cast<std::size_t>(team)];
  }

  // ---- delivery: the bowler, the aim point, the ball and the endings ----
  rt::TypeId next_ball_button = type("object183");
  rt::TypeId bowl_request = type("object193");  // what the next-delivery button becomes when pressed
  rt::TypeId bowler = type("bowler");
  rt::TypeId aim_jump_mark = type("object47");  // the run-up mark that makes the aim point jump
  rt::TypeId aim_stop_mark = type("object48");  // the run-up mark that stops it
  rt::TypeId line1 = type("line1");
  rt::TypeId line2 = type("line2");
  rt::TypeId ball_speed = type("ball_speed");
  rt::TypeId ball_spin = type("ball_spin");
  rt::TypeId stop_left = type("stop_left");
  rt::TypeId stop_right = type("stop_right");
  rt::TypeId ball_marker = type("ball_marker");
  rt::TypeId bowling_area = type("bowling_area");
  rt::TypeId perfect_lenth = type("perfect_lenth");
  rt::TypeId bounce = type("bounce");
  rt::TypeId marker_wall = type("marker_wall");
  rt::TypeId short_ball_flag = type("object77");  // after a short ball leg-side shots are pulls
  rt::TypeId yorker = type("yorker");
  rt::TypeId ball = type("ball");
  rt::TypeId ball_3d = type("ball_3d");
  rt::TypeId lofted_flight = type("object72");    // the lofted flight's picture
  rt::TypeId flare1 = type("flare1");
  rt::TypeId perfect_loft = type("object65");     // marker of a perfect lofted hit
  rt::TypeId fielder_area = type("fielder_area");
  rt::TypeId keeper = type("keeper");
  rt::TypeId stump1 = type("stump1");
  rt::TypeId stump2 = type("stump2");
  rt::TypeId pitch = type("pitch");
  rt::TypeId grass = type("object26");
  rt::TypeId bowlers_fielding = type("bowlers_fielding");
  rt::TypeId view_anchor = type("view_anchor");
  rt::TypeId boundary = type("boundary");
  rt::TypeId wide = type("wide");
  // The ball's states, told by its look.
  rt::SpriteId ball_on_ground = sprite("sprite5");
  rt::SpriteId ball_rising = sprite("sprite31");   // after a lofted hit
  rt::SpriteId ball_falling = sprite("sprite32");  // catchable
  rt::SpriteId blank = sprite("sprite20");         // the blank look: a spent aim point, a dead ball
  // The aim point's looks by the length it stands on.
  rt::SpriteId aim_on_length = sprite("sprite3");
  rt::SpriteId aim_good_length = sprite("sprite15");
  rt::SpriteId aim_short = sprite("sprite16");
  rt::SpriteId bowling_crease = sprite("sprite9");
  rt::SpriteId chase_after_hit = sprite("sprite24");     // the chase zone from the hit
  rt::SpriteId chase_after_pick_up = sprite("sprite14");
  rt::SpriteId flight_idle = sprite("sprite85");         // the lofted flight at rest, the zone at release
  rt::SpriteId flight_lofted = sprite("sprite84");       // the lofted flight in the air
  rt::SpriteId bowled_flight = sprite("sprite100");      // the bowled ball's drawn flight
  rt::SpriteId wide_armed = sprite("sprite28");
  rt::SpriteId bowler_mask = sprite("bowler_mask");
  rt::SpriteId keeper_mask = sprite("keeper_mask");
  rt::SpriteId pace_track = sprite("pace_track");
  rt::SpriteId spin_track = sprite("spin_track");
  rt::SpriteId field_grass = sprite("field_grass");
  rt::SpriteId field_middle = sprite("field_middle");
  // Sounds.
  std::string bat_crack = sound("sound1");       // the ball off the bat
  std::string crowd_cheer = sound("sound2");     // a boundary
  std::string wicket_clatter = sound("sound3");  // every wicket
  std::string keeper_thud = sound("sound4");     // the ball in the keeper's gloves

  // ---- batting: the batsman, the tap pad, running, the fielders ----
  rt::TypeId batsman = type("batsman");
  // The seven shot zones and the overlays that arm them, in the tap pad's order (Shot).
  std::array<rt::TypeId, kShotCount> zone = types(kShotZoneNames);
  std::array<rt::TypeId, kShotCount> overlay = types(kShotOverlayNames);
  rt::TypeId lofted_flag = type("object32");     // the next hit is lofted
  rt::TypeId shot_attempted = type("object33");  // a shot was tried this delivery
  rt::TypeId cam_target = type("cam_target");
  rt::TypeId all_and_dir = type("all_and_dir");
  rt::TypeId and_pointdir = type("and_pointdir");
  rt::TypeId butt_loft = type("butt_loft");
  rt::TypeId butt_run = type("butt_run");
  rt::TypeId runner = type("runner");
  rt::TypeId non_striker = type("non_striker");
  rt::TypeId fielder = type("fielder");
  rt::TypeId umpire = type("umpire");
  rt::SpriteId zone_armed = sprite("sprite22");
  rt::SpriteId run_button_idle = sprite("sprite485");
  rt::SpriteId run_button_running = sprite("rundub");

  // ---- worldcup: the entry, the stages, the draw list, the fireworks ----
  rt::TypeId wc_sign = type("wc_sign");          // mode flag: the world cup
  rt::TypeId menu_wcplay = type("menu_wcplay");
  rt::TypeId group_sign = type("group_sign");
  rt::TypeId quarter_sign = type("quarter_sign");
  rt::TypeId semi_sign = type("semi_sign");
  rt::TypeId final_sign = type("final_sign");
  rt::TypeId pos = type("pos");
  rt::TypeId pos_red = type("pos_red");
  rt::TypeId pos_teamsel = type("pos_teamsel");
  rt::TypeId pos_floor = type("pos_floor");
  rt::TypeId pos_top = type("pos_top");
  rt::TypeId pos_user = type("pos_user");
  rt::TypeId pos_opp = type("pos_opp");
  rt::TypeId obj_random = type("obj_random");
  rt::TypeId obj_gravity = type("obj_gravity");
  rt::TypeId vartest = type("vartest");
  rt::TypeId spark1 = type("spark1");
  rt::TypeId spark2 = type("spark2");
  rt::SpriteId world_cup_heading = sprite("sprite742");
  rt::SpriteId draw_row_mask = sprite("draw_row_mask");
};

// Binds the handles of a runtime whose types are all registered, once (a second call throws).
void bind_handles(rt::Runtime& rt);
// The handles of a runtime that runs this game.
const Handles& handles(const rt::Runtime& rt);

template <std::size_t N>
std::array<rt::TypeId, N> HandleLookup::types(const std::array<std::string_view, N>& names) const {
  std::array<rt::TypeId, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = type(names[i]);
  return out;
}

template <std::size_t N>
std::array<rt::SpriteId, N> HandleLookup::sprites(const std::array<std::string_view, N>& names) const {
  std::array<rt::SpriteId, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = sprite(names[i]);
  return out;
}

}  // namespace game
