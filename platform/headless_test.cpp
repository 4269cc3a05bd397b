// The headless front end: input edges land in the next frame, taps, modal records, pictures.
#include <gtest/gtest.h>

#include "platform/test_world.h"

namespace rt {
namespace {

using testing::World;

TEST(Headless, EdgesCountInTheNextFrameOnlyAndATapIsDownForOneFrame) {
  World w;
  const TypeId a = w.rt.register_type("a", "box");
  w.rt.on_pressed(a, [&](Runtime& rt, Instance&) { w.log.push_back("press@" + std::to_string(rt.frame_number())); });
  w.rt.on_key_pressed(a, Key::Space, [&](Runtime& rt, Instance&) { w.log.push_back("down@" + std::to_string(rt.frame_number())); });
  w.rt.on_key_held(a, Key::Space, [&](Runtime& rt, Instance&) { w.log.push_back("held@" + std::to_string(rt.frame_number())); });
  w.rt.on_key_released(a, Key::Space, [&](Runtime& rt, Instance&) { w.log.push_back("up@" + std::to_string(rt.frame_number())); });
  w.start([&](Runtime& rt) { rt.create(a, 0, 0); });
  w.ui.press_at(5, 5);
  w.ui.step(3);            // pressed in frame 1 only, held on
  w.ui.press_at(6, 6);     // still down: not a new press
  w.ui.step();
  w.ui.release();
  w.ui.click_at(5, 5);     // frame 5
  w.ui.tap_key(Key::Space);  // down in frame 6, released in frame 7
  w.ui.step();
  w.ui.key_down(Key::Space);
  w.ui.key_up(Key::Space);   // before any frame saw it: still down for one frame (8), up in 9
  w.ui.step();
  const std::vector<std::string> want{"press@1", "press@5", "held@6", "down@6", "up@7",
                                      "held@8", "down@8", "up@9"};
  EXPECT_EQ(w.log, want);
}

TEST(Headless, RecordsModalServicesAndRendersAtTheWindowSize) {
  World w;
  const TypeId a = w.rt.register_type("a", "box");
  w.rt.on_pressed(a, [](Runtime& rt, Instance&) {
    rt.message("Game Saved");
    rt.set_score(12);
    rt.show_highscores({});
    rt.pause(500);
  });
  w.start([&](Runtime& rt) { rt.create(a, 0, 0); });
  w.ui.name_answer = "Zed";
  w.ui.click_at(1, 1);
  EXPECT_EQ(w.ui.messages(), (std::vector<std::string>{"Game Saved"}));
  EXPECT_EQ(w.ui.highscore_shows(), 1);
  EXPECT_EQ(w.ui.pauses(), (std::vector<int>{500}));
  ASSERT_EQ(w.rt.highscore_table().size(), 1u);
  EXPECT_EQ(w.rt.highscore_table()[0].name, "Zed");
  Canvas c = w.ui.render();
  EXPECT_EQ(c.width(), 640);
  EXPECT_EQ(c.height(), 600);
  EXPECT_EQ(c.at(3, 3).r, 255);
}

TEST(Headless, AFrontEndThatGoesAwayIsForgotten) {
  Runtime r(Paths{testing::fresh_data_dir()});
  {
    Headless h(r);
    EXPECT_EQ(r.front_end(), &h);
  }
  EXPECT_EQ(r.front_end(), nullptr);
  r.message("nobody listens");  // no front end: nothing happens
  r.pause(10);
}

}  // namespace
}  // namespace rt
