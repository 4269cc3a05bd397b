// Installs the match: its sprites, its object types, their handlers and its placed instances.
#include "state/match.h"

#include <array>

#include "core/handles.h"
#include "core/places.h"
#include "state/match_layout.h"
#include "state/match_parts.h"

namespace game {
namespace {

struct MatchType { const char* name; const char* face; int depth; };

// Buttons and labels draw above the cards and plates they stand among.
constexpr int kButtonDepth = depth::kMatchButton;
constexpr int kLabelDepth = depth::kMatchLabel;

constexpr std::array<MatchType, 20> kMatchTypes{{
    {"lets_play2", "face_lets_play2", kButtonDepth},
    {"ovrsel_r", "face_ovrsel_r", kButtonDepth},
    {"ovrsel_l", "face_ovrsel_l", kButtonDepth},
    {"pos_up", "face_pos_up", kButtonDepth},
    {"pos_down", "face_pos_down", kButtonDepth},
    {"ind_name", "face_ind_name", kLabelDepth},
    {"but_toss", "face_but_toss", kButtonDepth},
    {"but_done", "face_but_done", kButtonDepth},
    {"ubat", "face_ubat", kButtonDepth},
    {"ubowl", "face_ubowl", kButtonDepth},
    {"oppbat", "face_oppbat", kLabelDepth},
    {"oppbowl", "face_oppbowl", kLabelDepth},
    {"uchoose", "face_uchoose", kLabelDepth},
    {"cric_bat", "cric_bat", kLabelDepth},
    {"cric_ball", "cric_ball", kLabelDepth},
    {"menu_autoplay", "face_menu_autoplay", kButtonDepth},
    {"menu_play", "face_menu_play", kButtonDepth},
    {"menu_teamautoplay", "face_menu_teamautoplay", kButtonDepth},
    {"menu_endplay", "face_menu_endplay", kButtonDepth},
    {"match_on", "", 0},  // a marker: nothing to draw
}};

}  // namespace

void add_match_assets(rt::Runtime& rt) {
  add_match_faces(rt);
  add_figure_sprites(rt);
}

void register_match_types(rt::Runtime& rt) {
  for (const MatchType& t : kMatchTypes) rt.register_type(t.name, t.face, t.depth);
}

void attach_match_handlers(rt::Runtime& rt) {
  attach_setup_handlers(rt);
  attach_action_button_handlers(rt);
  attach_play_press(rt);
}

void place_match_instances(rt::Runtime& rt) {
  const Handles& id = handles(rt);
  auto place = [&rt](rt::TypeId t, Point p) { rt.create(t, p.x, p.y); };
  // The action button waits on the scoreboard in its finished state; the match start wakes it.
  place(id.menu_endplay, layout::kActionButton);
  place(id.lets_play2, layout::kLetsPlay);
  place(id.ovrsel_l, layout::kOversDown);
  place(id.ovrsel_r, layout::kOversUp);
  place(id.pos_down, layout::kPosDown);
  place(id.pos_up, layout::kPosUp);
  place(id.ind_name, layout::kMatchLabel);
}

}  // namespace game
