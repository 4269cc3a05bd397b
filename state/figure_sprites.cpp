// The cricketers' pose sprites, drawn in code: a small figure seen from above and behind, with cap,
// shirt, trousers, pads, gloves and bat. The kit is painted white and light grey so that the team
// tint (which multiplies) shows on it; skin, shoes and bat keep muted fixed colours.
// Each animated pose is one cycle spread over all of its frames, starting at the frame the kit
// table starts it on, so the pose always begins at its first drawing.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/canvas.h"
#include "platform/runtime.h"
#include "state/match_parts.h"

namespace game {
namespace {

using rt::Canvas;
using rt::Rgba;

constexpr int kWidth = 44, kHeight = 48;
constexpr double kOriginX = 22, kOriginY = 26;
constexpr double kGround = 44;  // y of the feet

const Rgba kKit{250, 250, 250, 255};
const Rgba kKitShade{212, 212, 218, 255};
// Skin and bat are darker than the kit so that they still read once the tint has coloured them.
const Rgba kSkin{170, 140, 120, 255};
const Rgba kShoe{60, 60, 64, 255};
const Rgba kWillow{165, 140, 100, 255};
const Rgba kWillowEdge{95, 75, 50, 255};
const Rgba kGrip{50, 45, 40, 255};
const Rgba kShadow{0, 0, 0, 70};
const Rgba kBall{180, 30, 30, 255};

struct Vec { double x = 0, y = 0; };

double rad(double deg) { return deg * std::numbers::pi / 180.0; }
// A direction in degrees, counter-clockwise with y growing downward.
Vec dir(double deg, double len) { return {std::cos(rad(deg)) * len, -std::sin(rad(deg)) * len}; }
double lerp(double a, double b, double t) { return a + (b - a) * t; }
double smooth(double t) { t = std::clamp(t, 0.0, 1.0); return t * t * (3 - 2 * t); }

enum class Gloves { None, Batting, Keeping };

struct Pose {
  double lean = 0;          // the upper body's sideways shift
  double crouch = 0;        // how far the hips and shoulders come down
  Vec foot_l{-4, 0}, foot_r{4, 0};  // from the middle of the feet line
  Vec hand_l{-6, 9}, hand_r{6, 9};  // from the middle of the shoulders
  bool pads = false;
  Gloves gloves = Gloves::None;
  bool bat = false;
  double bat_angle = 270;   // from the hands to the bat's toe
  double bat_len = 15;
  bool ball = false;        // the ball in the right hand
};

void limb(Canvas& c, Vec a, Vec b, Rgba col, double thick) {
  c.line(a.x, a.y, b.x, b.y, col, thick);
  c.fill_circle(b.x, b.y, thick / 2, col);
}

void paint_bat(Canvas& c, Vec hands, double angle, double len) {
  const Vec handle = dir(angle, 4);
  const Vec blade = dir(angle, len);
  c.line(hands.x, hands.y, hands.x + handle.x, hands.y + handle.y, kGrip, 2);
  c.line(hands.x + handle.x, hands.y + handle.y, hands.x + blade.x, hands.y + blade.y, kWillowEdge, 5);
  c.line(hands.x + handle.x, hands.y + handle.y, hands.x + blade.x * 0.95, hands.y + blade.y * 0.95,
         kWillow, 3);
}

void paint_figure(Canvas& c, const Pose& p) {
  const Vec feet{kOriginX, kGround};
  const Vec hips{kOriginX + p.lean * 0.35, 31 + p.crouch};
  const Vec shoulders{kOriginX + p.lean, 18 + p.crouch * 1.3};
  const Vec head{shoulders.x, shoulders.y - 7};
  const Vec fl{feet.x + p.foot_l.x, feet.y + p.foot_l.y};
  const Vec fr{feet.x + p.foot_r.x, feet.y + p.foot_r.y};
  const Vec hl{shoulders.x + p.hand_l.x, shoulders.y + p.hand_l.y};
  const Vec hr{shoulders.x + p.hand_r.x, shoulders.y + p.hand_r.y};
  const Vec hands{(hl.x + hr.x) / 2, (hl.y + hr.y) / 2};

  c.fill_ellipse(kOriginX, kGround + 1, 11, 3, kShadow);
  // A bat held low behind the legs is drawn first.
  const bool bat_behind = p.bat && dir(p.bat_angle, 1).y < -0.3;
  if (bat_behind) paint_bat(c, hands, p.bat_angle, p.bat_len);

  // Legs: trousers to the knee, then pads or trousers to the shoe.
  for (const Vec& foot : {fl, fr}) {
    const Vec hip{hips.x + (foot.x < hips.x ? -2.5 : 2.5), hips.y};
    const Vec knee{lerp(hip.x, foot.x, 0.5), lerp(hip.y, foot.y, 0.5) - 1};
    limb(c, hip, knee, kKitShade, 4.5);
    limb(c, knee, foot, p.pads ? kKit : kKitShade, p.pads ? 5.5 : 4.5);
    if (p.pads) c.line(knee.x - 1.5, knee.y + 2, foot.x - 1.5, foot.y - 2, kKitShade, 1);
    c.fill_ellipse(foot.x, foot.y + 1, 3, 1.8, kShoe);
  }
  // Body: shirt from the hips to the shoulders.
  c.fill_polygon({{hips.x - 5, hips.y + 1}, {hips.x + 5, hips.y + 1},
                  {shoulders.x + 6.5, shoulders.y}, {shoulders.x - 6.5, shoulders.y}}, kKit);
  c.fill_ellipse(shoulders.x, shoulders.y + 1, 7, 3.5, kKit);
  c.line(hips.x - 5, hips.y + 1, hips.x + 5, hips.y + 1, kKitShade, 2);
  // Arms in sleeves, skin at the forearm.
  for (const auto& [shoulder, hand] : {std::pair{Vec{shoulders.x - 6, shoulders.y + 1}, hl},
                                       std::pair{Vec{shoulders.x + 6, shoulders.y + 1}, hr}}) {
    const Vec elbow{lerp(shoulder.x, hand.x, 0.5), lerp(shoulder.y, hand.y, 0.5)};
    limb(c, shoulder, elbow, kKit, 3.5);
    limb(c, elbow, hand, kSkin, 2.8);
  }
  if (p.bat && !bat_behind) paint_bat(c, hands, p.bat_angle, p.bat_len);
  if (p.ball) c.fill_circle(hr.x, hr.y, 1.8, kBall);
  if (p.gloves != Gloves::None) {
    const double r = p.gloves == Gloves::Keeping ? 3 : 2.2;
    c.fill_circle(hl.x, hl.y, r, kKit);
    c.fill_circle(hr.x, hr.y, r, kKit);
    c.circle(hl.x, hl.y, r, kKitShade, 0.8);
    c.circle(hr.x, hr.y, r, kKitShade, 0.8);
  }
  // Head and cap, seen from behind: the back of the neck, the cap's crown and its peak in front.
  c.fill_circle(head.x, head.y + 1.5, 4, kSkin);
  c.fill_ellipse(head.x, head.y + 3.2, 1.6, 1.2, kSkin);  // neck
  c.fill_ellipse(head.x, head.y - 0.5, 4.6, 3.8, kKit);
  c.fill_ellipse(head.x, head.y + 2.5, 4.4, 1, kKitShade);
  c.fill_ellipse(head.x, head.y - 4, 2.6, 0.9, kKitShade);  // the peak, beyond the head
}

// ---- the poses ----

// Side-on at the crease: feet apart, hands together at the back hip.
Pose batsman_base() {
  Pose p;
  p.pads = true;
  p.gloves = Gloves::Batting;
  p.bat = true;
  p.foot_l = {-6, 0};
  p.foot_r = {5, -1};
  p.crouch = 2;
  p.lean = 1;
  p.hand_l = {3, 10};
  p.hand_r = {5, 11};
  return p;
}

// Ready between deliveries: bat grounded beside the back foot.
Pose stance() {
  Pose p = batsman_base();
  p.bat_angle = 300;
  p.bat_len = 15;
  return p;
}

// Waiting for the ball: the bat lifts slowly into the backlift and back down.
Pose waiting(double t) {
  Pose p = stance();
  const double lift = std::sin(t * std::numbers::pi);
  p.bat_angle = lerp(290, 130, smooth(lift * 1.2));
  p.hand_l = {lerp(3.0, 5.0, lift), lerp(10.0, 6.0, lift)};
  p.hand_r = {lerp(5.0, 7.0, lift), lerp(11.0, 7.0, lift)};
  return p;
}

struct Shot {
  double from, to;   // bat angle at the backlift and at the follow-through
  double lean;       // where the body goes
  Vec step;          // the front foot's stride
  bool level;        // a horizontal bat (pull): shortened as it points at the bowler
};

// One swing: backlift, down through the line of the ball, follow-through held at the end.
Pose swing(const Shot& s, double t) {
  Pose p = batsman_base();
  const double k = smooth(t / 0.65);
  p.bat_angle = lerp(s.from, s.to, k);
  p.lean = s.lean * k;
  p.foot_l = {lerp(-5.0, -5.0 + s.step.x, k), lerp(0.0, s.step.y, k)};
  const Vec reach = dir(p.bat_angle, 6);
  p.hand_l = {-1 + reach.x * 0.6, 8 + reach.y * 0.5};
  p.hand_r = {1 + reach.x * 0.6, 9 + reach.y * 0.5};
  p.bat_len = s.level ? 15 * (0.45 + 0.55 * std::abs(std::cos(rad(p.bat_angle)))) : 15;
  return p;
}

constexpr Shot kLeg{120, 470, -5, {-3, 2}, false};
constexpr Shot kPull{-10, 190, -4, {-2, 0}, true};
constexpr Shot kSquare{150, 345, 5, {6, 1}, false};
constexpr Shot kOffDrive{115, 405, 3, {4, 3}, false};
constexpr Shot kStraight{115, 440, 0, {0, 4}, false};

// Running: strides with the arms (or the bat) swinging.
Pose running(double t, bool with_bat, int strides) {
  Pose p;
  const double a = std::sin(t * strides * 2 * std::numbers::pi);
  p.foot_l = {-3 + a * 1.5, -a * 4};
  p.foot_r = {3 - a * 1.5, a * 4};
  p.hand_l = {-7, 7 + a * 3};
  p.hand_r = {7, 7 - a * 3};
  p.crouch = 1 + std::abs(a);
  if (with_bat) {
    p.pads = true;
    p.gloves = Gloves::Batting;
    p.bat = true;
    p.bat_angle = 300;
    p.bat_len = 13;
  }
  return p;
}

Pose standing_with_bat() {
  Pose p = batsman_base();
  p.crouch = 0;
  p.foot_l = {-4, 0};
  p.foot_r = {4, 0};
  p.hand_l = {5, 9};
  p.hand_r = {7, 10};
  p.bat_angle = 280;
  p.bat_len = 14;
  return p;
}

Pose bowler_ready() {
  Pose p;
  p.hand_l = {-5, 10};
  p.hand_r = {2, 8};
  p.ball = true;
  return p;
}

// Run-up strides, then the bowling arm goes over the top and follows through.
Pose bowling(double t) {
  if (t < 0.65) {
    Pose p = running(t / 0.65, false, 3);
    p.ball = true;
    return p;
  }
  Pose p;
  const double k = (t - 0.65) / 0.35;
  const double arm = lerp(250, -120, smooth(k));  // down behind, over the head, down in front
  const Vec r = dir(arm, 13);
  p.hand_r = {5 + r.x * 0.4, r.y};
  p.hand_l = {-8, lerp(-10.0, 8.0, smooth(k))};
  p.foot_l = {-4, lerp(-3.0, 2.0, k)};
  p.foot_r = {4, lerp(2.0, -3.0, k)};
  p.lean = lerp(-2.0, 3.0, k);
  p.ball = k < 0.55;
  return p;
}

Pose keeper_stance() {
  Pose p;
  p.pads = true;
  p.gloves = Gloves::Keeping;
  p.crouch = 7;
  p.foot_l = {-7, 0};
  p.foot_r = {7, 0};
  p.hand_l = {-2, 9};
  p.hand_r = {2, 9};
  return p;
}

Pose fielder_ready() {
  Pose p;
  p.crouch = 3;
  p.foot_l = {-6, 0};
  p.foot_r = {6, 0};
  p.hand_l = {-5, 9};
  p.hand_r = {5, 9};
  return p;
}

// Hands up to the ball, then drawn in to the chest.
Pose catching(double t) {
  Pose p;
  const double up = t < 0.5 ? smooth(t / 0.5) : 1 - smooth((t - 0.5) / 0.5) * 0.7;
  p.hand_l = {lerp(-5.0, -2.0, up), lerp(9.0, -12.0, up)};
  p.hand_r = {lerp(5.0, 2.0, up), lerp(9.0, -12.0, up)};
  p.foot_l = {-4, 0};
  p.foot_r = {4, 0};
  return p;
}

// Bending to the ball, gathering it, and rising into the throw.
Pose picking_up(double t) {
  Pose p;
  const double down = std::sin(std::min(t / 0.7, 1.0) * std::numbers::pi);
  p.crouch = 8 * down;
  p.lean = 3 * down;
  p.foot_l = {-6, 0};
  p.foot_r = {6, -1};
  p.hand_r = {lerp(6.0, 9.0, down), lerp(8.0, 14.0, down)};
  p.hand_l = {-5, 8};
  if (t > 0.7) {
    const double k = (t - 0.7) / 0.3;
    p.hand_r = {lerp(6.0, 10.0, k), lerp(8.0, -8.0, k)};
  }
  p.ball = t > 0.35;
  return p;
}

struct PoseSprite {
  const char* name;
  int frames;
  int start;  // the frame the pose is started on: the cycle begins there
  std::function<Pose(double t)> pose;
};

void add_pose_sprite(rt::Runtime& rt, const PoseSprite& s) {
  rt::SpriteDef def;
  def.name = s.name;
  def.width = kWidth;
  def.height = kHeight;
  def.xorigin = kOriginX;
  def.yorigin = kOriginY;
  def.frames = s.frames;
  def.bbox = std::array<double, 4>{12, 4, 32, 46};
  def.paint = [s](Canvas& c, int frame) {
    const int n = s.frames;
    const double t = static_cast<double>(((frame - s.start) % n + n) % n) / n;
    paint_figure(c, s.pose(t));
  };
  rt.sprites().add(std::move(def));
}

}  // namespace

void add_figure_sprites(rt::Runtime& rt) {
  const PoseSprite sprites[] = {
      {"ban_pre_rd", 1, 0, [](double) { return stance(); }},
      {"ban_rd", 40, 26, waiting},
      {"ban_leg", 84, 75, [](double t) { return swing(kLeg, t); }},
      {"ban_pl", 88, 77, [](double t) { return swing(kPull, t); }},
      {"ban_sqr", 134, 125, [](double t) { return swing(kSquare, t); }},
      {"ban_ofd", 112, 102, [](double t) { return swing(kOffDrive, t); }},
      {"ban_str", 84, 75, [](double t) { return swing(kStraight, t); }},
      {"ban_run1", 24, 20, [](double t) { return running(t, true, 3); }},
      {"ban_run1_st", 1, 0, [](double) { return standing_with_bat(); }},
      {"ban_run2", 24, 22, [](double t) { return running(t, true, 3); }},
      {"ban_run2_st", 1, 0, [](double) { return standing_with_bat(); }},
      {"ban_bow_rd", 1, 0, [](double) { return bowler_ready(); }},
      {"ban_bow", 80, 71, bowling},
      {"ban_wk_st", 1, 0, [](double) { return keeper_stance(); }},
      {"ban_fie_rd", 1, 0, [](double) { return fielder_ready(); }},
      {"ban_fie_run", 24, 22, [](double t) { return running(t, false, 3); }},
      {"ban_catch", 30, 25, catching},
      {"ban_fie1", 36, 30, picking_up},
  };
  for (const PoseSprite& s : sprites) add_pose_sprite(rt, s);
}

}  // namespace game
