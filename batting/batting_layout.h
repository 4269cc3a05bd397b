// Where the batting, running and fielding figures stand in the scene.
#pragma once

#include <array>

namespace game::batting_layout {

struct Point { double x, y; };

// The striker's place at rest and the runner's rest x: the batsman's y is 2385 - (494 - runner x),
// the non-striker's 2585 + (494 - runner x), so the two rest ys are 200 pixels apart.
inline constexpr Point kBatsmanRest{3071, 2385};
inline constexpr double kRunnerRestX = 494;
inline constexpr double kNonStrikerRestY = 2585;
inline constexpr double kRunSpeed = 3;
// Where a run puts the two batsmen sideways.
inline constexpr double kBatsmanRunX = 3050;
inline constexpr double kNonStrikerRunX = 3090;

// The runner is a hidden driver. It runs on a row of its own, far from every screen and from the pace
// needle's stops, toward a stop of its own placed so that it touches it after 120 pixels (40 frames).
// The run's length is a matter of play, not of drawing: with the full 200 pixels between the creases
// (66 frames) nearly every single taken at the hit was run out by the throw and relay, while at 120
// about one in ten is. Each batsman covers 120 of the 200 pixels before both are back at their ends.
inline constexpr double kRunnerRowY = 1000;
inline constexpr double kRunLength = 120;

// The field camera's corner: the tap pad covers the whole field view from here, and the shot
// overlays stand here, large enough to cover the batsman wherever keys or a run take him.
inline constexpr Point kFieldCorner{2776, 2310};
inline constexpr double kFieldWidth = 640, kFieldHeight = 400;

// The two strip buttons take turns at one place of the match strip.
inline constexpr Point kStripButton{1196, 22};

// Flags that have no place of their own.
inline constexpr Point kLoftFlagByButton{0, 0};
inline constexpr Point kLoftFlagByKey{16, 16};
inline constexpr Point kShotLock{32, 16};

// Nine fielders set for a right-hander in a limited-overs game. The batsman stands at (3071, 2385)
// facing down the screen, so his off side is the screen's left and "behind" is up, toward the keeper
// (3064, 2330). The inner ring stands about 230 to 260 pixels out, inside the fielding circle; the
// two deep men about 430 out, some 70 pixels inside the boundary rope (an ellipse about the middle
// of the pitch, 560 across and 600 along from its centre). Each stands clear of the bowler's line
// (x about 3060) so the bowled ball passes them.
struct FielderPlace { const char* role; Point at; };
inline constexpr std::array<FielderPlace, 9> kFielders{{
    {"slip", {3022, 2318}},         // beside the keeper, a step wider on the off side
    {"third man", {2760, 2090}},    // deep, behind square on the off side (about 137 degrees)
    {"point", {2842, 2405}},        // square on the off side (185 degrees)
    {"cover", {2866, 2528}},        // in front of square on the off side (215 degrees)
    {"mid-off", {3004, 2636}},      // straight on the off side, near the bowler's end (255 degrees)
    {"mid-on", {3138, 2636}},       // straight on the leg side (285 degrees)
    {"midwicket", {3276, 2528}},    // in front of square on the leg side (325 degrees)
    {"square leg", {3300, 2405}},   // square on the leg side (355 degrees)
    {"fine leg", {3380, 2090}},     // deep, behind square on the leg side (about 43 degrees)
}};

// The umpire stands behind the bowler's stumps (3072, 2620), a step to the side of the bowler's
// run-up (x 3060) so that the bowler runs past him.
inline constexpr Point kUmpire{3096, 2652};

}  // namespace game::batting_layout
