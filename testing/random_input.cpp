#include "testing/random_input.h"

#include <iterator>

namespace game::testing {

namespace {
constexpr rt::Key kKeys[] = {rt::Key::Left,  rt::Key::Right, rt::Key::Up,       rt::Key::Down,
                             rt::Key::NumPlus, rt::Key::Num0, rt::Key::NumSlash, rt::Key::NumStar,
                             rt::Key::W,     rt::Key::E,     rt::Key::S,        rt::Key::D,
                             rt::Key::Space, rt::Key::Ctrl};

rt::Key any_key(std::mt19937_64& rng) {
  return kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(rng)];
}
}  // namespace

void random_input(GameUnderTest& g, std::mt19937_64& rng) {
  std::uniform_int_distribution<int> action(0, 99);
  const int a = action(rng);
  if (a < 30) {
    // A press at a random point of the window, through whatever camera shows it.
    std::uniform_real_distribution<double> wx(0, g.rt().window_width());
    std::uniform_real_distribution<double> wy(0, g.rt().window_height());
    g.ui().press_window(wx(rng), wy(rng));
  } else if (a < 45) {
    g.ui().release();
  } else if (a < 52) {
    const rt::Key k = any_key(rng);
    // Ctrl restarts: keep it rare so the game gets somewhere between restarts.
    if (k == rt::Key::Ctrl && action(rng) > 5) return;
    g.ui().key_down(k);
  } else if (a < 60) {
    g.ui().key_up(any_key(rng));
  }
}

void release_everything(GameUnderTest& g) {
  g.ui().release();
  for (rt::Key k : kKeys) g.ui().key_up(k);
}

}  // namespace game::testing
