// The contact index finds the same pairs, in the same order, as checking every pair one by one, on
// crowded random scenes whose handlers move, mirror, blank, destroy, retype and create instances.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/test_world.h"

namespace rt {
namespace {

class Crowd {
 public:
  Crowd(bool broad_phase, int seed) : seed_(seed) {
    w.rt.set_contact_broad_phase(broad_phase);
    a = w.rt.register_type("a", "box");
    b = w.rt.register_type("b", "big");
    c = w.rt.register_type("c", "box");
    w.rt.on_contact(a, a, handler("aa"));
    w.rt.on_contact(a, b, handler("ab"));
    w.rt.on_contact(b, a, handler("ba"));
    w.rt.on_contact(b, c, handler("bc"));
    w.rt.on_contact(c, b, handler("cb"));
    w.rt.on_contact(c, c, handler("cc"));
    w.start([this, seed](Runtime& rt) {
      for (int k = 0; k < seed; ++k) rt.random_int(2);
      auto place = [&](TypeId t, int n) {
        for (int k = 0; k < n; ++k) {
          Instance& i = rt.create(t, rt.random_int(300), rt.random_int(300));
          i.hspeed = rt.random_int(5) - 2;
          i.vspeed = rt.random_int(5) - 2;
          const double scales[] = {1, -1, 0.5, 2, -3};
          i.image_xscale = scales[rt.random_int(5)];
          i.image_yscale = scales[rt.random_int(5)];
          if (rt.dice(15)) i.mask = w.blank;
        }
      };
      place(a, 150);  // enough for the grid
      place(b, 60);   // enough for the grid
      place(c, 20);   // scanned
      rt.create(b, 150, 150).image_xscale = 40;  // larger than the grid's cells
      rt.create(a, 1e6, -1e6);                   // far outside the grid
    });
  }

  // Between frames, the test itself moves, rescales or reshapes an instance now and then (what a
  // phase worked out before must be checked again, not trusted).
  std::vector<std::string> run(int frames) {
    std::mt19937 pick(static_cast<unsigned>(seed_));
    for (int f = 0; f < frames; ++f) {
      w.ui.step();
      Instance* i = w.rt.find(1 + static_cast<std::int64_t>(pick() % 240));
      const unsigned what = pick() % 4;
      if (i == nullptr) continue;
      if (what == 0) i->x += 3;
      if (what == 1) i->image_yscale = -i->image_yscale;
      if (what == 2) i->sprite = i->sprite == w.box ? w.big : w.box;
    }
    return log;
  }

 private:
  ContactHandler handler(const char* tag) {
    return [this, tag](Runtime& rt, Instance& self, Instance& other) {
      log.push_back(std::string(tag) + " " + std::to_string(self.id) + "-" + std::to_string(other.id));
      switch (rt.random_int(17)) {
        case 0: self.x += rt.random_int(41) - 20; break;
        case 1: other.y += rt.random_int(41) - 20; break;
        case 2:
          if (Instance* i = rt.find(1 + rt.random_int(240))) i->x = rt.random_int(300);
          break;
        case 3: rt.destroy(other); break;
        case 4: rt.change_type(other, other.type == a ? c : a); break;
        case 5: rt.create(rt.dice(2) ? a : b, other.x, other.y); break;
        case 6: self.image_xscale = -self.image_xscale * 1.5; break;
        case 7: other.mask = other.mask == w.blank ? kNoSprite : w.blank; break;
        case 8: rt.for_each(c, [](Instance& i) { i.y += 7; }); break;
        case 9:
          if (Instance* i = rt.first(b)) i->x = other.x;
          break;
        case 10: rt.change_type(self, self.type == c ? b : c); break;
        case 12: other.sprite = other.sprite == w.box ? w.big : w.box; break;
        case 13:  // a sprite drawn anew with another mask
          if (rt.dice(10)) {
            const double edge = 6 + rt.random_int(9);
            rt.sprites().add({"box", 10, 10, 0, 0, 1, false, std::array<double, 4>{0, 0, edge, edge}, {}});
          }
          break;
        case 11:  // onto self and into the type whose turn it is, after that turn began
          if (Instance* i = rt.find(1 + rt.random_int(240))) {
            i->x = self.x;
            i->y = self.y;
            rt.change_type(*i, other.type);
          }
          break;
        default: break;
      }
    };
  }

  testing::World w;
  TypeId a = kNoType, b = kNoType, c = kNoType;
  std::vector<std::string> log;
  int seed_;
};

class ContactIndexMatchesEveryPair : public ::testing::TestWithParam<int> {};

TEST_P(ContactIndexMatchesEveryPair, OnARandomCrowd) {
  const std::vector<std::string> reference = Crowd(false, GetParam()).run(40);
  ASSERT_GT(reference.size(), 1000u);  // a crowd that really touches
  EXPECT_EQ(Crowd(true, GetParam()).run(40), reference);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ContactIndexMatchesEveryPair, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace rt
