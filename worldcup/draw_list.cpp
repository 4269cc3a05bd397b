// The knock-out draw list below the team-choice screen: nine team rows that fall onto a floor and
// onto one another, a cursor that climbs them one row at a time and wraps at the top mark, and the
// markers that take out the user's and the quarter-final opponent's rows. A stopped cursor draws
// the row under it onto the computer's slot. Beside the list: the quarter-final draw index, which
// changes every few frames, and a falling test figure with its read-out.
#include <optional>

#include "core/counters.h"
#include "core/slots.h"
#include "worldcup/layout.h"
#include "worldcup/parts.h"

namespace game::worldcup {
namespace {

namespace L = worldcup_layout;

constexpr int kCursorTimer = 0;
constexpr int kRandomTimer = 0;

// A row's team, read from the picture it shows; none for a row with its default picture.
std::optional<int> row_team(const Handles& id, const rt::Instance& row) {
  for (int team : kDrawListTeams)
    if (row.sprite == id.short_image[static_cast<std::size_t>(team)]) return team;
  return std::nullopt;
}

// Stops and stays where it stood before this frame's move, so that falling things stack.
void rest(rt::Instance& self) {
  self.x = self.xprevious;
  self.y = self.yprevious;
  self.stop();
}

void row_created(const Handles& id, rt::Instance& row) {
  row.mask = id.draw_row_mask;
  for (std::size_t k = 0; k < kDrawList.size(); ++k)
    if (row.y == kDrawList[k].y) row.show(id.short_image[static_cast<std::size_t>(kDrawListTeams[k])], 0, 1);
}

// The stopped cursor draws this row: its team becomes the next opponent, and the cursor climbs on.
void draw_row(rt::Runtime& rt, const Handles& id, rt::Instance& row) {
  if (const auto team = row_team(id, row)) put_team_on_slot(rt, kComSlot, *team);
  rt.change_all(id.pos_teamsel, id.pos_red, /*run_handlers=*/true);
  rt.destroy(row);
}

// A marker takes out the row of the team on its slot, and itself with it.
void take_out_if_on_slot(rt::Runtime& rt, const Handles& id, rt::Instance& row, Point slot,
                         rt::TypeId marker) {
  const auto team = row_team(id, row);
  if (!team || find_slot_team(rt, slot) != team) return;
  rt.destroy_all(marker);
  rt.destroy(row);
}

void attach_row_handlers(rt::Runtime& rt, const Handles* id) {
  rt.on_create(id->pos, [id](rt::Runtime&, rt::Instance& self) { row_created(*id, self); });
  rt.on_step(id->pos, [](rt::Runtime&, rt::Instance& self) {
    self.hspeed = 0;
    self.vspeed = 1;
  });
  rt.on_contact(id->pos, id->pos_floor, [](rt::Runtime&, rt::Instance& self, rt::Instance&) { rest(self); });
  rt.on_contact(id->pos, id->pos, [](rt::Runtime&, rt::Instance& self, rt::Instance&) { rest(self); });
  rt.on_contact(id->pos, id->pos_teamsel, [id](rt::Runtime& r, rt::Instance& self, rt::Instance&) {
    draw_row(r, *id, self);
  });
  rt.on_contact(id->pos, id->pos_opp, [id](rt::Runtime& r, rt::Instance& self, rt::Instance&) {
    take_out_if_on_slot(r, *id, self, kComSlot, id->pos_opp);
  });
  rt.on_contact(id->pos, id->pos_user, [id](rt::Runtime& r, rt::Instance& self, rt::Instance&) {
    take_out_if_on_slot(r, *id, self, kUsSlot, id->pos_user);
  });
  rt.on_pressed(id->pos, [](rt::Runtime& r, rt::Instance& self) { r.destroy(self); });
}

void attach_cursor_handlers(rt::Runtime& rt, const Handles* id) {
  rt.on_create(id->pos_red, [](rt::Runtime&, rt::Instance& self) {
    self.timers[kCursorTimer] = L::kCursorFrames;
  });
  rt.on_timer(id->pos_red, kCursorTimer, [](rt::Runtime&, rt::Instance& self) {
    self.y -= L::kCursorStep;
    self.timers[kCursorTimer] = L::kCursorFrames;
  });
  // Past the top row the cursor starts again at the bottom, climbing or stopped.
  const auto wrap = [](rt::Runtime&, rt::Instance& self, rt::Instance&) { self.y = L::kCursorWrapY; };
  rt.on_contact(id->pos_red, id->pos_top, wrap);
  rt.on_contact(id->pos_teamsel, id->pos_top, wrap);
}

void attach_readout_handlers(rt::Runtime& rt, const Handles* id) {
  rt.on_create(id->obj_random, [](rt::Runtime& r, rt::Instance& self) {
    counters(r).random_score = 0;
    // The scene is built before the first frame runs, so a timer of 5 would fire in the fifth
    // frame: one more keeps the index at 0 through the first five frames of the game.
    self.timers[kRandomTimer] = L::kRandomFrames + 1;
  });
  rt.on_timer(id->obj_random, kRandomTimer, [](rt::Runtime& r, rt::Instance& self) {
    counters(r).random_score = r.random_int(L::kRandomFaces);
    self.timers[kRandomTimer] = L::kRandomFrames;
  });
  rt.on_draw(id->obj_random, [](rt::Runtime& r, rt::Instance& self) {
    r.draw_score(self.x, self.y, "Y: ", counters(r).random_score);
  });

  rt.on_create(id->obj_gravity, [](rt::Runtime&, rt::Instance& self) {
    self.gravity = 1;
    self.gravity_direction = 270;
  });
  rt.on_step(id->obj_gravity, [](rt::Runtime& r, rt::Instance& self) { counters(r).uyt_score = self.y; });
  rt.on_contact(id->obj_gravity, id->pos, [](rt::Runtime&, rt::Instance& self, rt::Instance&) { rest(self); });
  rt.on_contact(id->obj_gravity, id->pos_floor,
                [](rt::Runtime&, rt::Instance& self, rt::Instance&) { rest(self); });

  rt.on_create(id->vartest, [](rt::Runtime& r, rt::Instance&) { counters(r).uyt_score = 0; });
  rt.on_draw(id->vartest, [](rt::Runtime& r, rt::Instance& self) {
    r.draw_score(self.x, self.y, "Y: ", counters(r).uyt_score);
  });
}

}  // namespace

void attach_draw_list_handlers(rt::Runtime& rt, const Handles* id) {
  attach_row_handlers(rt, id);
  attach_cursor_handlers(rt, id);
  attach_readout_handlers(rt, id);
}

}  // namespace game::worldcup
