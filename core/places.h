// Where things stand in the one scene, for every folder: the screens of the menu band, the field
// camera's corner, the team slots, the batsman's rest, and the depths that order the drawing. Each
// place is written once here; the folders and their tests read it from here.
#pragma once

namespace game {

// A point of the scene.
struct Point {
  double x, y;
};

// The menu band: six screens side by side, each one camera wide.
inline constexpr double kScreenWidth = 640;

// The field camera: its corner at rest (it is put back there at every delivery's end, and the
// next-delivery button appears there) and its size.
inline constexpr Point kFieldCorner{2776, 2310};
inline constexpr double kFieldWidth = 640, kFieldHeight = 400;

// Slots where a side's logo stands: the user's side, the computer's side, the world-cup choice.
inline constexpr Point kUsSlot{790, 310};
inline constexpr Point kComSlot{1120, 310};
inline constexpr Point kWcSlot{3350, 310};
// A slot's two pickers stand this far to its right (next team) and left (previous team).
inline constexpr double kPickerOffset = 75;

// The world cup's marks on the team-choice screen: the stage sign under its heading, and the cover
// of the draw list's user and opponent markers (its top-left corner).
inline constexpr Point kStageSign{970, 182};
inline constexpr Point kDrawMarkers{920, 784};

// The squad screen: the eleven's and the reserves' plates in columns, a row apart.
inline constexpr double kElevenColumn = 2640;
inline constexpr double kReserveColumn = 2920;
inline constexpr double kSquadTop = 220;
inline constexpr double kRowStep = 25;
// The scoreboard: the user's batting card (row k at kCardTop + kRowStep (k - 1)), its plates, and
// the strike marker's column kStrikeToRow left of the rows; the computer's eleven beside it.
inline constexpr double kCardTop = 195;
inline constexpr double kCardPlateColumn = 1320;
inline constexpr double kCardRowColumn = 1440;
inline constexpr double kStrikeToRow = 140;
inline constexpr double kStrikeColumn = kCardRowColumn - kStrikeToRow;
inline constexpr double kComputerColumn = 1640;
inline constexpr int kCardRows = 11;

// The match strip's place where the Run and Loft buttons take turns (and the tap pad's button).
inline constexpr Point kStripButton{1196, 22};

// The striker's place at rest, on his crease.
inline constexpr Point kBatsmanRest{3071, 2385};

// The depth ladder: an instance of smaller depth is drawn later, on top. From the front:
namespace depth {
inline constexpr int kOpeningPicture = -20000;  // the opening picture over everything
inline constexpr int kScoreNumbers = -10000;    // the numbers all_variables draws on every screen
inline constexpr int kCloseButton = -110;       // the close button over the how-to-play page
inline constexpr int kHowToPlay = -100;
inline constexpr int kNextBallButton = -100;    // the next-delivery button and the bowl request
inline constexpr int kLoftedBall = -60;
inline constexpr int kBowledBall = -50;
inline constexpr int kCover = -50;              // covers over the single batsman's arrows
inline constexpr int kBall = -40;
inline constexpr int kFieldControl = -30;       // pace needle, spin knob, strip stops
inline constexpr int kMatchButton = -20;        // set-up buttons and the action button
inline constexpr int kMenuButton = -10;         // menu buttons, pickers, the world-cup play button
inline constexpr int kMatchLabel = -10;
inline constexpr int kStripButton = -6;         // Loft and Run on the match strip
inline constexpr int kMarker = -6;              // strike markers, the draw list's cursor
inline constexpr int kLabel = -5;               // slot labels, headers, signs, the draw list's rows
inline constexpr int kTapPoint = -4;
inline constexpr int kTapPad = -3;
inline constexpr int kShotZone = -2;
inline constexpr int kFigure = -1;              // batsmen, fielders, umpire
inline constexpr int kItem = 0;                 // logos, plates, pick boxes
inline constexpr int kCardRow = 5;
inline constexpr int kBoard = 10;               // the draw list's board, behind its rows
inline constexpr int kLengthMarker = 700;
inline constexpr int kCrease = 800;
inline constexpr int kRope = 880;               // over the grass, under the pitch markings
inline constexpr int kPitch = 900;
inline constexpr int kRunUp = 950;
inline constexpr int kGrass = 1000;
inline constexpr int kBackdrop = 1000;          // a screen's background picture
}  // namespace depth

}  // namespace game
