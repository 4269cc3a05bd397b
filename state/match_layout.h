// Where the match's controls, labels and markers stand in the scene.
#pragma once

#include "core/places.h"

namespace game::layout {

// Team choice (screen 1): overs per innings drawn at (925, 430); the arrows sit either side.
inline constexpr Point kOversDown{885, 437};
inline constexpr Point kOversUp{1035, 437};
// The wicket at which the user's own batsman comes in (single-batsman game).
inline constexpr Point kPosDown{880, 490};
inline constexpr Point kPosUp{1040, 490};
inline constexpr Point kLetsPlay{960, 550};
inline constexpr Point kMatchLabel{1150, 232};

// Squad and toss (screen 4): the toss column.
inline constexpr Point kTossButton{3000, 495};
inline constexpr Point kTossResult{3000, 395};
inline constexpr Point kChooseLabel{3000, 330};
inline constexpr Point kBatChoice{3000, 380};
inline constexpr Point kBowlChoice{3000, 450};

// Scoreboard (screen 2): side icons beside the card headers, strike markers, the action button.
inline constexpr Point kUserIcon{1340, 165};
inline constexpr Point kComputerIcon{1660, 165};
inline constexpr double kUserMarkerX = 1300;
inline constexpr double kComputerMarkerX = 1620;
inline constexpr double kStrikeY = 195;
inline constexpr double kNonStrikeY = 220;
inline constexpr Point kActionButton{1760, 535};
inline constexpr Point kElevenOut{2640, 195};
inline constexpr Point kElevenBack{1320, 195};

// Field: the next-delivery button stands at the field camera's corner.
inline constexpr Point kNextBall = kFieldCorner;

}  // namespace game::layout
