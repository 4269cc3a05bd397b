// The single-batsman takeover: the user's batsman comes in, and the strike passes between him on the
// field and his partner, whose balls are thrown with dice, one every 50 frames, on the scoreboard.
// While the user is on strike the side's innings lives in the field counters; while the partner is,
// in the side's totals. Making object55 and objerver_nonstrike hands it from one to the other.
#include "state/takeover.h"

#include <algorithm>
#include <cstddef>

#include "core/counters.h"
#include "core/handles.h"
#include "core/innings.h"
#include "core/next_ball.h"
#include "core/screens.h"
#include "core/slots.h"
#include "core/squad.h"
#include "state/dice.h"
#include "state/routines.h"

namespace game {
namespace {

// After the partner's one or three: how long until the check whether the over was rolled.
constexpr int kCheckFrames = 2;
constexpr int kFirstPartnerBall = dice_innings(DiceSide::Partner).interval;

// The user's batsman takes the strike: the innings goes to the field. Every marker of the chain is
// made where object54 stands; without it the user's batsman is not in and nobody can take strike.
void user_takes_strike(rt::Runtime& rt, const Handles& id) {
  const rt::Instance* in = rt.first(id.user_batsman_in);
  if (in == nullptr) return;
  rt.create(id.user_on_strike, in->x, in->y);
}

// The card row of the user's own batsman: he opens with no wicket down, and otherwise comes in
// after pos_score wickets, when the batting order has reached row pos_score + 2.
int users_card_row(double pos_score) {
  const int pos = static_cast<int>(pos_score);
  return pos <= 0 ? 1 : std::min(pos + 2, 11);
}

void user_in_created(rt::Runtime& rt, rt::Instance& self, const Handles& id) {
  // With the computer batting first the strike marker never stands on the user's card, so no row
  // would ever give the striker a rating and a hand, and a batsman of rating 0 has no reach: he
  // could not hit a ball. He takes his own from his plate on the card instead.
  const Counters& c = counters(rt);
  if (c.plrstl_score != 1 && c.plrstl_score != 2)
    set_striker_profile_from_card_row(rt, users_card_row(c.pos_score));
  rt.create(id.user_on_strike, self.x, self.y);
  // Nothing before the takeover has left a next-delivery button on the field, nor dressed the
  // figures (the keeper would stand in white all match), so the user's first ball is offered here
  // on a field in the sides' kit.
  if (rt.none(id.next_ball_button)) offer_next_ball(rt);
  dress_field_for_play(rt);
}

void user_on_strike_created(rt::Runtime& rt) {
  rt.sound().set_volume(handles(rt).menu_music, 0, 0);
  stop_music(rt);
  load_team_innings(rt);
  show_field_view(rt);
}

void partner_on_strike_created(rt::Runtime& rt, rt::Instance& self) {
  show_menu_view(rt);
  save_team_innings(rt);
  self.timers[0] = kFirstPartnerBall;
}

// One ball of the partner (timer 0: up to 5 wickets down, timer 1: more).
void partner_ball(rt::Runtime& rt, rt::Instance& self, const Handles& id, int timer) {
  Counters& c = counters(rt);
  const DiceInnings& innings = dice_innings(DiceSide::Partner);
  const std::size_t k = timer == 0 ? 0 : 1;

  c.bandel_score += 1;
  if ((k == 0 && c.banwk_score < 6) || (k == 1 && c.banwk_score < 10))
    self.timers[k] = innings.interval;

  const BallOutcome outcome = throw_dice(rt, k == 0 ? innings.early : innings.late);
  if (outcome == BallOutcome::Wicket) {
    c.banwk_score += 1;  // a new partner comes in; the user's batsman stays
  } else {
    c.bansc_score += runs_of(outcome);
  }
  if (outcome == BallOutcome::One || outcome == BallOutcome::Three) {
    // The batsmen crossed. On the over's last ball the user's object55 has just rolled the over,
    // and the check two frames on gives the strike back to the partner for the next over.
    user_takes_strike(rt, id);
    rt.create(id.partner_check, 0, 0);
    rt.destroy_all(id.partner_on_strike);
  }
  if (c.bandel_score == 6) {
    // The over's last ball: the user faces the next over.
    user_takes_strike(rt, id);
    rt.destroy_all(id.partner_on_strike);
  }

  if (k == 0 && c.banwk_score > 5) {
    self.timers[1] = innings.interval;
    self.timers[0] = 0;
  } else if (k == 1 && c.banwk_score == 10) {
    self.timers[0] = 0;
    self.timers[1] = 0;
  }
}

void partner_step(rt::Runtime& rt, rt::Instance& self) {
  carry_over(rt, Side::User);
  const Counters& c = counters(rt);
  // The innings is over; the action button ends the match.
  if (c.banov_score == 20 || c.banwk_score == 10) stop_simulation(rt, self);
}

// Two frames after the partner's one or three: a rolled over means it came on the over's last
// ball, so the ends changed and the partner faces again.
void strike_check(rt::Runtime& rt, rt::Instance& self, const Handles& id) {
  const rt::Instance* in = rt.first(id.user_batsman_in);
  // Once the chain has ended (the match was decided in between) there is no partner to bring back.
  if (counters(rt).bandel_score == 0 && in != nullptr) {
    rt.create(id.partner_on_strike, in->x, in->y);
    rt.destroy_all(id.user_on_strike);
  }
  rt.destroy(self);
}

}  // namespace

void attach_takeover_handlers(rt::Runtime& rt) {
  const Handles* id = &handles(rt);

  rt.on_create(id->user_batsman_in,
               [id](rt::Runtime& r, rt::Instance& self) { user_in_created(r, self, *id); });
  rt.on_create(id->user_on_strike, [](rt::Runtime& r, rt::Instance&) { user_on_strike_created(r); });

  rt.on_create(id->partner_on_strike, partner_on_strike_created);
  rt.on_timer(id->partner_on_strike, 0,
              [id](rt::Runtime& r, rt::Instance& self) { partner_ball(r, self, *id, 0); });
  rt.on_timer(id->partner_on_strike, 1,
              [id](rt::Runtime& r, rt::Instance& self) { partner_ball(r, self, *id, 1); });
  rt.on_step(id->partner_on_strike, partner_step);

  rt.on_create(id->partner_check, [](rt::Runtime&, rt::Instance& self) { self.timers[0] = kCheckFrames; });
  rt.on_timer(id->partner_check, 0,
              [id](rt::Runtime& r, rt::Instance& self) { strike_check(r, self, *id); });
}

}  // namespace game
