/*
 * Drives the batsman's handlers with requested shots and held keys, then checks counters, sprites
 * and zones after exact numbers of frames. Shots are asked for through play(), keys go through
 * ui(), and step() moves time on. play() runs a frame of its own: the request falls in frame 0 and
 * the power first climbs in the next one. A second shot in the same game needs fresh_delivery()
 * first, unless its refusal is what is tested, because both the shot lock and a running swing turn
 * a shot down.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "batting/test_fixture.h"

namespace game::testing {
namespace {

TEST(SwingCycle, PowerRisesAndFallsFrameByFrameThenTheStanceReturns) {
  BattingGame g;
  g.play(Shot::Str);  // frame 0
  EXPECT_EQ(g.c().bat_health, 20);
  EXPECT_TRUE(g.armed(Shot::Str));
  EXPECT_TRUE(g.shows(g.batsman(), "ban_str"));

  // The rise re-arms itself for one frame while the power is under 110, so it overshoots from 100
  // to 120 in frame 5; that same frame starts the fall, which stops at exactly 20 in frame 10.
  const std::vector<double> power{40, 60, 80, 100, 120, 100, 80, 60, 40, 20};  // frames 1 to 10
  for (std::size_t f = 0; f < power.size(); ++f) {
    g.step();
    EXPECT_EQ(g.c().bat_health, power[f]) << "frame " << f + 1;
    // The zones' idle timer is set to 10 at the request, so the zone is still armed in frame 9 and
    // blank in frame 10.
    EXPECT_EQ(g.armed(Shot::Str), f + 1 < 10) << "frame " << f + 1;
  }
  for (int f = 11; f <= 15; ++f) {
    g.step();
    EXPECT_TRUE(g.shows(g.batsman(), "ban_str")) << "frame " << f;
  }
  // The stance timer of 6 frames starts when the power is back at 20, in frame 10, hence 16.
  g.step();  // frame 16
  EXPECT_TRUE(g.shows(g.batsman(), "ban_pre_rd"));
  EXPECT_EQ(g.c().bat_health, 20);
  // The zone keeps the width it was armed at until its next arming.
  EXPECT_DOUBLE_EQ(g.zone(Shot::Str).image_xscale, 1.0);
}

TEST(Shots, ALockOrARunningSwingPlaysNoShotButStillLocks) {
  BattingGame g;
  // This lock stands for an earlier request. The refused shot still adds its own lock and removes
  // its overlay, so two locks are counted below.
  g.rt().create("object33", 32, 16);
  g.play(Shot::Cov);
  EXPECT_FALSE(g.armed(Shot::Cov));
  EXPECT_EQ(g.c().bat_health, 20);
  EXPECT_TRUE(g.shows(g.batsman(), "ban_pre_rd"));
  EXPECT_EQ(g.count("object33"), 2);
  EXPECT_EQ(g.count("and_cov"), 0);
  g.step(3);
  EXPECT_EQ(g.c().bat_health, 20) << "no swing started";

  g.fresh_delivery();
  g.play(Shot::Str);
  g.step(2);  // the swing is at 60
  // With the lock gone, only the power check (60 is not 20) can refuse the next shot.
  g.rt().destroy_all(g.type("object33"));
  g.play(Shot::Leg);
  EXPECT_FALSE(g.armed(Shot::Leg));
  EXPECT_TRUE(g.shows(g.batsman(), "ban_str"));
  EXPECT_EQ(g.count("object33"), 1);
  EXPECT_EQ(g.count("and_leg"), 0);
  // From 60 to 80 is the one frame that play() ran; a restarted swing would not have reached it.
  EXPECT_EQ(g.c().bat_health, 80) << "the swing under way runs on undisturbed";
}

TEST(Shots, WithNoStrikerMarkedTheBatsmanSwingsInHisOwnPose) {
  BattingGame g;
  // Only 1 (right hand) and 2 (left hand) dress the batsman; any other value skips the pose, but
  // the zone and the swing go ahead.
  g.c().plrstl_score = 0;
  const rt::SpriteId before = g.batsman().sprite;
  g.play(Shot::Sqr);
  EXPECT_TRUE(g.armed(Shot::Sqr));
  EXPECT_EQ(g.batsman().sprite, before);
  g.step();
  EXPECT_EQ(g.c().bat_health, 40);
}

TEST(Shots, TheRatingSetsTheReachOfTheArmedZone) {
  struct Case { double rating, xscale, width; };
  // The zone's sprite is 80 wide and scaled by rating / 10, so a rating of 5 gives 0.5 and 40
  // pixels.
  for (const Case& k : {Case{10, 1.0, 80}, Case{5, 0.5, 40}, Case{0, 0.0, 0}}) {
    BattingGame g;
    g.c().plrbat_score = k.rating;
    g.play(Shot::Str);
    rt::Instance& z = g.zone(Shot::Str);
    EXPECT_DOUBLE_EQ(z.image_xscale, k.xscale) << "rating " << k.rating;
    EXPECT_DOUBLE_EQ(z.image_yscale, 1.0);
    auto box = g.rt().mask_rect(z);
    // No mask rectangle at all counts as a width of 0.
    const double width = box ? box->right - box->left : 0;
    EXPECT_NEAR(width, k.width, 1e-9) << "rating " << k.rating;
  }
}

// Every direction with each hand, on a good ball and a short one.
TEST(Shots, ThePoseOfEachDirectionForEachHand) {
  struct Case { Shot shot; const char* right; const char* left; };
  const Case cases[] = {
      {Shot::Str, "ban_str", "ban_str"}, {Shot::Cov, "ban_ofd", "leg"}, {Shot::Sqr, "ban_sqr", "leg"},
      {Shot::Khu, "ban_sqr", "leg"},     {Shot::Ond, "leg", "ban_ofd"}, {Shot::Leg, "leg", "ban_sqr"},
      {Shot::Swp, "leg", "ban_sqr"},
  };
  struct Start { const char* sprite; double frame, speed; };
  auto start_of = [](std::string s, bool short_ball) {
    // The leg pose is the only one a short ball changes; the others start the same on both
    // lengths.
    if (s == "leg") return short_ball ? Start{"ban_pl", 77, 4.3} : Start{"ban_leg", 75, 3.9};
    if (s == "ban_str") return Start{"ban_str", 75, 4.1};
    if (s == "ban_ofd") return Start{"ban_ofd", 102, 5.8};
    return Start{"ban_sqr", 125, 8.9};
  };
  BattingGame g;
  for (const Case& k : cases) {
    for (int hand : {1, 2}) {
      for (bool short_ball : {false, true}) {
        // All 28 combinations share one game, so the lock, the swing and the short-ball flag of
        // the last one must be gone before the next.
        g.fresh_delivery();
        g.c().plrstl_score = hand;
        if (short_ball) g.rt().create("object77", 0, 0);
        g.play(k.shot);
        const Start want = start_of(hand == 1 ? k.right : k.left, short_ball);
        const rt::Instance& b = g.batsman();
        SCOPED_TRACE(::testing::Message() << shot_info(k.shot).overlay << " hand " << hand
                                        << (short_ball ? " short" : ""));
        EXPECT_EQ(b.sprite, g.rt().sprite(want.sprite));
        EXPECT_DOUBLE_EQ(b.image_index, want.frame);
        EXPECT_DOUBLE_EQ(b.image_speed, want.speed);
        EXPECT_DOUBLE_EQ(b.image_xscale, hand == 2 ? -0.7 : 0.7);
        EXPECT_EQ(b.tint, 65535u) << "the user's side's colour";
        EXPECT_TRUE(g.armed(k.shot));
      }
    }
  }
}

TEST(Shots, ALeftHandersOnDriveIsTheRightHandersCoverDriveMirrored) {
  BattingGame right;
  right.play(Shot::Cov);
  BattingGame left;
  left.c().plrstl_score = 2;
  left.play(Shot::Ond);
  const rt::Instance& r = right.batsman();
  const rt::Instance& l = left.batsman();
  EXPECT_EQ(l.sprite, r.sprite);
  EXPECT_DOUBLE_EQ(l.image_index, r.image_index);
  EXPECT_DOUBLE_EQ(l.image_xscale, -r.image_xscale);
}

TEST(Batsman, ZonesStandBesideHimWhereverTheStepKeysTakeHim) {
  BattingGame g;
  g.step();
  rt::Instance& b = g.batsman();
  // A copy, while b is a reference and b.x follows the moves.
  const double x0 = b.x;

  g.ui().key_down(rt::Key::W);
  g.ui().key_down(rt::Key::E);
  g.step(5);
  EXPECT_EQ(b.x, x0) << "W and E cancel out";
  g.ui().key_up(rt::Key::E);
  g.ui().key_down(rt::Key::NumSlash);
  g.step(5);
  // Two keys at -1 each for 5 frames make -10; the 3 frames of numpad star then bring it to -7.
  EXPECT_EQ(b.x, x0 - 10) << "W and numpad slash add up";
  g.ui().key_up(rt::Key::W);
  g.ui().key_up(rt::Key::NumSlash);
  g.ui().key_down(rt::Key::NumStar);
  g.step(3);
  g.ui().key_up(rt::Key::NumStar);
  // One frame with no key held, so the zones are placed from his final x.
  g.step();
  EXPECT_EQ(b.x, x0 - 7);

  // The zones are placed before he takes his y from the runner, so the y check holds only while
  // the runner stands still.
  for (const ShotInfo& s : kShots) {
    const rt::Instance& z = *g.first(s.zone);
    EXPECT_EQ(z.x, b.x + s.dx) << s.zone;
    EXPECT_EQ(z.y, b.y + s.dy) << s.zone;
  }
}

TEST(Batsman, TheLoftKeyMakesOneFlagAndItsReleaseClearsEveryFlag) {
  BattingGame g;
  g.rt().create("object32", 0, 0);  // the loft button's flag
  g.ui().key_down(rt::Key::Num0);
  g.step();
  EXPECT_EQ(g.count("object32"), 1) << "no second flag";
  g.ui().key_up(rt::Key::Num0);
  g.step();
  EXPECT_EQ(g.count("object32"), 0) << "the button's flag goes too";

  g.ui().key_down(rt::Key::Num0);
  g.step();
  ASSERT_EQ(g.count("object32"), 1);
  // (16, 16) marks the flag as the key's own; the one made by hand above stood at (0, 0).
  EXPECT_EQ(g.first("object32")->x, 16);
  EXPECT_EQ(g.first("object32")->y, 16);
}

TEST(Batsman, KeyAMakesTheMenuCameraFollowTheCameraTarget) {
  BattingGame g;
  g.ui().tap_key(rt::Key::A);
  EXPECT_EQ(g.rt().camera("menu_view").follow_type, g.type("cam_target"));
  EXPECT_EQ(g.rt().camera("menu_view").follow_id, 0);
}

}  // namespace
}  // namespace game::testing
