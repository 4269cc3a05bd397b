// Team kit on the field's figures and the play press that dresses them and goes to the field.
#include <cmath>
#include <gtest/gtest.h>

#include "core/places.h"
#include "testing/match_steps.h"

namespace game::testing {
namespace {

// Packed with red in the lowest byte, then green, then blue: 65535 is 255 + 255 * 256, full red
// and green with no blue, and 8421504 is 128 in all three bytes.
constexpr rt::Bgr kZimRed = 255, kAusYellow = 65535, kNewGrey = 8421504;

// A game taken to the point just before the play press. The hand is 0 for no striker marked, 1 for
// a right-hander and 2 for a left-hander.
struct KitGame {
  GameUnderTest g{23};

  // Logos on the two slots (empty string: none), the striker's hand, and the button waiting in
  // its batting state on the scoreboard.
  KitGame(const char* us, const char* com, double hand) {
    g.put_sides(us, com);
    g.c().plrstl_score = hand;
    rt::Instance* b = action_button(g);
    g.rt().change_type(*b, g.type("menu_play"));
    b->visible = true;
    show_menu_view(g.rt());
    show_menu_screen(g.rt(), 2);
    g.step();
  }
  void play_press() {
    // The press goes in as a click at the button's own place, so the tests also cover the handler
    // attached to it.
    rt::Instance* b = g.first("menu_play");
    g.click(b->x, b->y);
  }
  // The type must have an instance on the field, as the result is dereferenced at once. With
  // several, as for the fielders, this is just the first.
  rt::Instance& one(const char* type) { return *g.first(type); }
  bool shows(const char* type, const char* sprite) {
    return g.rt().shows(one(type), g.rt().sprite(sprite));
  }
  bool sound(const char* op, const char* name) {
    // Searches every call recorded since the last clear_calls, so a test clears first when setup
    // sounds must not count.
    for (const rt::SoundCall& call : g.rt().sound().calls())
      if (call.op == op && call.name == name) return true;
    return false;
  }
};

TEST(PlayPress, WithNoStrikerMarkedDressesNobodyButStillGoesToTheField) {
  KitGame k("zim_lg", "new_lg", 0);
  // Copies, not references: the press acts on the live instances, and a reference would compare
  // each figure with itself.
  const rt::Instance before = k.one("batsman");
  const rt::Instance bowler_before = k.one("bowler");
  k.g.rt().sound().clear_calls();
  k.play_press();
  EXPECT_EQ(k.one("batsman").sprite, before.sprite);
  EXPECT_EQ(k.one("batsman").tint, before.tint);
  EXPECT_EQ(k.one("batsman").image_xscale, before.image_xscale);
  EXPECT_EQ(k.one("bowler").sprite, bowler_before.sprite);
  EXPECT_EQ(k.one("bowler").tint, bowler_before.tint);
  // The next delivery button and the side's short name don't depend on the hand, unlike the kit.
  EXPECT_EQ(k.g.count("object183"), 1);
  EXPECT_EQ(k.one("object183").x, kFieldCorner.x);
  EXPECT_EQ(k.one("object183").y, kFieldCorner.y);
  EXPECT_TRUE(k.shows("sur_ban", "sn_zim"));
  EXPECT_TRUE(k.sound("play", "sound0"));
  EXPECT_TRUE(k.sound("stop", "sound6"));
  EXPECT_FALSE(k.one("menu_play").visible);
  EXPECT_TRUE(k.g.rt().camera("field_view").visible);
  EXPECT_FALSE(k.g.rt().camera("menu_view").visible);
}

TEST(PlayPress, DressesEachRoleInItsSidesColourAndPose) {
  KitGame k("aus_lg", "new_lg", 1);
  k.play_press();
  struct Role { const char* type; const char* pose; rt::Bgr tint; };
  const Role roles[] = {{"batsman", "ban_pre_rd", kAusYellow},
                        {"non_striker", "ban_run2_st", kAusYellow},
                        {"keeper", "ban_wk_st", kNewGrey},
                        {"bowler", "ban_bow_rd", kNewGrey}};
  for (const Role& r : roles) {
    SCOPED_TRACE(r.type);
    EXPECT_TRUE(k.shows(r.type, r.pose));
    EXPECT_EQ(k.one(r.type).tint, r.tint);
    EXPECT_EQ(k.one(r.type).image_xscale, 0.7);
    EXPECT_EQ(k.one(r.type).image_yscale, 0.7);
  }
  // Without a fielder the loop below would pass having checked nothing.
  ASSERT_GE(k.g.count("fielder"), 1);
  for (rt::Instance* f : k.g.rt().all(k.g.type("fielder"))) {
    EXPECT_TRUE(k.g.rt().shows(*f, k.g.rt().sprite("ban_fie_rd")));
    EXPECT_EQ(f->tint, kNewGrey);
  }
  EXPECT_TRUE(k.shows("sur_ban", "sn_aus"));
}

TEST(PlayPress, ZimbabweBatsInRedUnderItsShortName) {
  KitGame k("zim_lg", "eng_lg", 1);
  k.play_press();
  EXPECT_EQ(k.one("batsman").tint, kZimRed);
  EXPECT_EQ(k.one("non_striker").tint, kZimRed);
  EXPECT_TRUE(k.shows("sur_ban", "sn_zim"));
}

TEST(PlayPress, AnotherPressAddsASecondNextDeliveryButton) {
  KitGame k("zim_lg", "eng_lg", 1);
  k.play_press();
  show_menu_view(k.g.rt());
  // The first press hid the button and left the menu view, so both are put back before the second.
  k.one("menu_play").visible = true;
  k.g.step();
  k.play_press();
  EXPECT_EQ(k.g.count("object183"), 2);
}

TEST(TeamKit, ALeftHandedBatsmanIsMirroredExceptWhenRunning) {
  KitGame k("aus_lg", "new_lg", 2);
  k.play_press();
  EXPECT_EQ(k.one("batsman").image_xscale, -0.7);
  for (const char* other : {"non_striker", "bowler", "keeper", "fielder"})
    EXPECT_EQ(k.one(other).image_xscale, 0.7) << other;
  // The exception goes by the sprite: ban_run1 faces the usual way even for a left-hander, while
  // ban_run1_st below is mirrored again.
  apply_team_kit(k.g.rt(), k.g.type("batsman"), k.g.rt().sprite("ban_run1"), 20, 0.5);
  EXPECT_EQ(k.one("batsman").image_xscale, 0.7);
  EXPECT_EQ(k.one("batsman").image_index, 20);
  EXPECT_EQ(k.one("batsman").image_speed, 0.5);
  apply_team_kit(k.g.rt(), k.g.type("batsman"), k.g.rt().sprite("ban_run1_st"), 0, 1);
  EXPECT_EQ(k.one("batsman").image_xscale, -0.7);
}

TEST(TeamKit, AnEmptyComputerSlotKeepsTheFieldingSidesKit) {
  KitGame k("aus_lg", "new_lg", 1);
  // A pose other than the press's own ban_bow_rd, so that finding ban_bow afterwards proves the
  // bowler was left alone.
  apply_team_kit(k.g.rt(), k.g.type("bowler"), k.g.rt().sprite("ban_bow"), 71, 2.3);
  k.g.rt().destroy_all(k.g.type("new_lg"));
  k.play_press();
  EXPECT_TRUE(k.shows("bowler", "ban_bow"));
  EXPECT_EQ(k.one("bowler").tint, kNewGrey);
  EXPECT_TRUE(k.shows("batsman", "ban_pre_rd"));
  EXPECT_EQ(k.one("batsman").tint, kAusYellow);
}

TEST(TeamKit, TheFieldersOwnPoseNeedsNoStrikerAndKeepsItsScale) {
  KitGame k("aus_lg", "new_lg", 0);
  rt::Instance& f = k.one("fielder");
  // Read before the call, since f refers to the live fielder.
  const double scale = f.image_xscale;
  apply_fielder_kit(k.g.rt(), f, k.g.rt().sprite("ban_catch"), 25, 5);
  EXPECT_TRUE(k.g.rt().shows(f, k.g.rt().sprite("ban_catch")));
  EXPECT_EQ(f.image_index, 25);
  EXPECT_EQ(f.tint, kNewGrey);
  EXPECT_EQ(f.image_xscale, scale);
}

// The red of the batsman's kit in a rendered frame: how much of it, and its middle relative to him.
struct KitPixels { int count; double mean_dx; };

// Scans 41 by 49 window pixels centred on the batsman. A negative mean_dx means the red lies
// mostly to his left.
KitPixels red_around_batsman(KitGame& k) {
  const rt::Instance& b = k.one("batsman");
  double wx = 0, wy = 0;
  EXPECT_TRUE(k.g.ui().scene_to_window(b.x, b.y, wx, wy));
  const rt::Canvas frame = k.g.ui().render();
  int count = 0;
  double sum = 0;
  for (int y = static_cast<int>(wy) - 24; y <= static_cast<int>(wy) + 24; ++y)
    for (int x = static_cast<int>(wx) - 20; x <= static_cast<int>(wx) + 20; ++x) {
      if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) continue;
      const rt::Rgba p = frame.at(x, y);
      // Takes in darker shades of the red but not the other kits: the grey has 128 in green and
      // blue, and the yellow has full green.
      if (p.r > 120 && p.g < 60 && p.b < 60) {
        ++count;
        sum += x - wx;
      }
    }
  // No red gives a mean of 0 instead of a division by zero.
  return {count, count ? sum / count : 0};
}

TEST(TeamKit, TheRenderedBatsmanWearsTheTeamColourAndIsMirroredWhenLeftHanded) {
  KitGame k("zim_lg", "new_lg", 1);
  k.play_press();
  k.g.step();
  k.g.snapshot("kit_batsman_right");
  const KitPixels right = red_around_batsman(k);
  EXPECT_GT(right.count, 80);

  // The hand is read when the kit is applied, so the figure turns only with the call below.
  k.g.c().plrstl_score = 2;
  apply_team_kit(k.g.rt(), k.g.type("batsman"), k.g.rt().sprite("ban_pre_rd"), 0, 1);
  k.g.step();
  k.g.snapshot("kit_batsman_left");
  const KitPixels left = red_around_batsman(k);
  // With 100 red pixels on the right-hander, the left-hander may have 85 to 115.
  EXPECT_NEAR(left.count, right.count, right.count * 0.15);
  // The bat stands off to one side: mirrored, the figure's middle moves to the other side.
  EXPECT_GT(std::abs(right.mean_dx), 0.4);
  // The product is negative only when the means have opposite signs. The tolerance below can't
  // show that alone: for 0.5 it would accept anything from -2 to 1.
  EXPECT_LT(right.mean_dx * left.mean_dx, 0);
  EXPECT_NEAR(left.mean_dx, -right.mean_dx, 1.5);
}

}  // namespace
}  // namespace game::testing
