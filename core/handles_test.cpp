// The handle table: each readable name is bound to its registered name, once per runtime.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "core/handles.h"
#include "testing/headless_game.h"

namespace game::testing {
namespace {

// Pairs a pointer to a Handles member with the name expected behind it, so that one loop can check
// handles of the same kind.
struct Bound {
  rt::TypeId Handles::*handle;
  const char* registered;
};
constexpr Bound kTypes[] = {
    {&Handles::next_ball_button, "object183"}, {&Handles::bowl_request, "object193"},
    {&Handles::shot_attempted, "object33"},    {&Handles::lofted_flag, "object32"},
    {&Handles::computer_bowls, "object46"},    {&Handles::team_play, "object82"},
    {&Handles::menu_anchor, "object37"},       {&Handles::user_on_strike, "object55"},
    {&Handles::partner_on_strike, "objerver_nonstrike"}, {&Handles::batsman, "batsman"},
};

TEST(Handles, EachReadableNameIsItsRegisteredType) {
  GameUnderTest g;
  const Handles& h = handles(g.rt());
  // The registered name is printed on failure, since the loop's line alone would not tell which
  // row broke.
  for (const Bound& b : kTypes) EXPECT_EQ(h.*b.handle, g.type(b.registered)) << b.registered;
  EXPECT_EQ(h.ball_on_ground, g.rt().sprite("sprite5"));
  EXPECT_EQ(h.ball_rising, g.rt().sprite("sprite31"));
  EXPECT_EQ(h.ball_falling, g.rt().sprite("sprite32"));
  EXPECT_EQ(h.logo_of(team_index("ind")), g.type("ind_lg"));
  // Both indices count from zero: team 0 is aus in kTeams and 14 is squad slot 15, which gives
  // ausp_ plus 15.
  EXPECT_EQ(h.plate_image[0][14], g.rt().sprite("ausp_15"));
  EXPECT_EQ(h.click, "sound0");
  EXPECT_EQ(h.menu_music, "sound6");
  EXPECT_EQ(h.wicket_clatter, "sound3");
  // Addresses are compared, so the handle and the name must reach the very same camera object.
  EXPECT_EQ(&g.rt().camera(h.menu_view), &g.rt().camera("menu_view"));
  EXPECT_EQ(&g.rt().camera(h.field_view), &g.rt().camera("field_view"));
  EXPECT_EQ(&g.rt().camera(h.you_view), &g.rt().camera("you_view"));
}

// A sound handle names a sound the runtime has; a name it lacks stops the binding.
struct MisspeltSound : HandleLookup {
  explicit MisspeltSound(rt::Runtime& rt) : HandleLookup(rt, rt.sound()) {}
  // The base is constructed before this initializer runs, so the lookup already has its runtime,
  // and a throw here leaves through the constructor.
  std::string handle = sound("no_such_sound");
};

TEST(Handles, AnUnknownSoundFailsAtBindTime) {
  GameUnderTest g;
  // Shows first that the name is absent, so the throw below has the cause the test is about.
  EXPECT_FALSE(g.rt().sound().has("no_such_sound"));
  EXPECT_THROW(MisspeltSound{g.rt()}, std::out_of_range);
}

TEST(Handles, AreBoundOnceAndAskedOfABareRuntimeTheySaySo) {
  GameUnderTest g;
  // The address is kept to show that the refused second bind leaves the first table in place.
  const Handles* before = &handles(g.rt());
  EXPECT_THROW(bind_handles(g.rt()), std::logic_error);
  EXPECT_EQ(&handles(g.rt()), before);
  rt::Runtime bare{rt::Paths{g.data_dir + "/bare"}};
  EXPECT_THROW(handles(bare), std::logic_error);
}

}  // namespace
}  // namespace game::testing
