// Where the world cup's objects stand and the numbers that time them. The draw list's geometry is
// chosen so that rows 11 apart rest touching without overlapping, the cursor's contact window
// touches one resting row at a time, and the markers cover every row.
#pragma once

#include "core/places.h"

namespace game::worldcup_layout {

// Screens of the menu band.
inline constexpr int kTeamChoiceScreen = 1;
inline constexpr int kChampionScreen = 3;

// The stage sign on the team-choice screen, under its heading.
// The world-cup screen's play button.
inline constexpr Point kPlayButton{3520, 520};

// The draw list below the team-choice screen.
inline constexpr double kListX = 950;
inline constexpr Point kMarkers = kDrawMarkers;  // pos_user and pos_opp: top-left of the cover
inline constexpr int kMarkerW = 60, kMarkerH = 116;
inline constexpr double kCursorWrapY = 895;       // the cursor's place over the bottom row
inline constexpr double kCursorStep = 11;         // one row
inline constexpr int kCursorFrames = 10;          // frames between two steps
inline constexpr Point kTopMark{kListX, 780};     // reached by the cursor one step above the top row
inline constexpr int kTopMarkW = 60, kTopMarkH = 10;
inline constexpr Point kFloor{900, 894};          // top-left of the shelf under the bottom row
inline constexpr int kFloorW = 200, kFloorH = 6;
// The floor's picture is the whole board behind the list, reaching up from the shelf; only the
// shelf takes contacts.
inline constexpr int kBoardH = 160;

// A row: its picture is a team's short name; its contact box is one row step high, so that rows
// 11 apart touch without overlapping.
inline constexpr int kRowW = 44, kRowH = 11;
inline constexpr double kRowOx = 22, kRowOy = 6;
// The cursor's contact window: 9 pixels, from 10 to 1 above its point, narrower than a row.
inline constexpr int kCursorW = 54, kCursorH = 14;
inline constexpr double kCursorOx = 27, kCursorOy = 13;
inline constexpr int kCursorHalfWidth = 20;
inline constexpr int kCursorWindowTop = 10, kCursorWindowBottom = 1;

// The read-outs and the falling test figure beside the list.
inline constexpr Point kRandomReadout{1000, 800};
inline constexpr Point kGravityReadout{1000, 820};
inline constexpr Point kFallingFigure{1070, 700};
inline constexpr int kRandomFrames = 5;
inline constexpr int kRandomFaces = 6;  // random_score: 0 to 5

// Firework launchers over the champion's screen (x 1920 to 2560).
// Clear of the heading and the cup.
inline constexpr Point kLaunchers[] = {
    {2005, 215}, {2475, 215}, {2075, 355}, {2405, 355}, {2015, 470}, {2465, 470},
};

}  // namespace game::worldcup_layout
