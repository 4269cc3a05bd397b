// Keys the game listens to. Front ends map their own key codes onto these.
#pragma once

namespace rt {

enum class Key {
  Left, Right, Up, Down,
  NumPlus, Num0, NumSlash, NumStar,
  W, E, A, S, D,
  Space, Ctrl, Enter,
  Count
};
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

}  // namespace rt
