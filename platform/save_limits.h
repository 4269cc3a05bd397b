// The ranges a saved state's numbers must keep to: what a game reaches, with a wide margin, and
// never so much that the game going on from it would overflow or turn a number into nonsense.
#pragma once

#include <cstdint>

namespace rt::save_limits {

// Coordinates, either way from the scene's corner. The scene is some 4,000 pixels across; keys
// held down carry the menu camera's anchor and the batsman off it at 3 pixels a frame, which takes
// over nine hours to reach this.
inline constexpr double kSceneReach = 1'000'000;
// Pixels a frame, either way. The fastest thing, a struck ball, moves about 20.
inline constexpr double kMaxSpeed = 1'000;
inline constexpr double kMaxGravity = 100;
// Degrees, either way: ten whole turns.
inline constexpr double kMaxAngle = 3'600;
inline constexpr double kMaxScale = 1'000;
inline constexpr double kMaxImageIndex = 1'000'000;
inline constexpr double kMaxImageSpeed = 1'000;
// Frames a timer may still run. The game's delays are a few hundred frames.
inline constexpr std::int64_t kMaxTimer = 1'000'000;
// Over a thousand years of frames at 30 a second.
inline constexpr std::int64_t kMaxFrame = 1'000'000'000'000;
// A thousand new instances every frame for as long.
inline constexpr std::int64_t kMaxId = 1'000'000'000'000'000;
// The runtime's score and the high-score entries: the score is the last number drawn, a counter
// or a coordinate.
inline constexpr double kMaxScore = 1'000'000'000;
inline constexpr std::int64_t kMaxFontSize = 1'000;

}  // namespace rt::save_limits
