// Where the squad and the batting card stand, and the names and sizes of the teams' own pictures.
// The sizes are chosen so that contacts reach exactly what they must: a plate its own row's pick
// box 80 to the right and a card row the strike marker 140 to its left, never a neighbouring row.
#pragma once

#include "core/places.h"

namespace game::teams_layout {

// Squad screen: plates of the eleven and of the reserves, pick boxes 80 to their right.
// The columns and rows themselves are the core's places (core/places.h).
inline constexpr double kPickOffset = 80;
// The sweepers' jump from the squad's eleven column to the card and back.
inline constexpr double kSweepDx = 1320;
inline constexpr double kSweepDy = 25;
// A swapped plate locks itself and the picks turn back after this many frames.
inline constexpr int kSwapFrames = 2;
// Frames between a striker's row looking for a non-striker's row.
inline constexpr int kStrikerRowFrames = 10;
// The name refresh after a match start lasts this many frames.
inline constexpr int kNameRefreshFrames = 5;

// Slot labels: a logo standing at a slot's x labels that slot.
inline constexpr double kUsLabelX = kUsSlot.x;
inline constexpr double kComLabelX = kComSlot.x;

// Sprite geometry (pixels). A plate's box spans x -18..+64 and y -10..+10 of its point: on the card
// the strike marker 20 to its left sits on the plate's edge, and on the squad screen the box reaches
// its row's pick box. The plate is painted only as far as +47: beside the computer's card the
// totals line's band starts at x 1688, on the height of the second row.
inline constexpr int kPlateW = 82, kPlateH = 20, kPlateOx = 18, kPlateOy = 10;
inline constexpr int kPlateFaceW = 65;
// The players' names: a condensed face, as large as the longest name allows.
inline constexpr const char* kPlateFont = "DejaVu Sans Condensed";
inline constexpr int kPlateTextSize = 10;
// A pick box is drawn just right of its point (x +4..+24); its press and contact area reaches 20 to
// the left, so that it overlaps the right end of its row's plate.
inline constexpr int kPickW = 44, kPickH = 20, kPickOx = 20, kPickOy = 10, kPickBox = 20;
// A card row spans x -150..+130: from the strike marker's column to past the figures.
inline constexpr int kRowW = 280, kRowH = 22, kRowOx = 150, kRowOy = 11;
// A totals row spans x -72..+140: beside the computer's card it starts just after the plates' faces
// and holds the whole totals line from "OVERS     " (x 1691) to the wickets.
inline constexpr int kTotalW = 212, kTotalH = 24, kTotalOx = 72, kTotalOy = 12;

// Sprite names of the teams' own pictures (the team images are named in team_list).
inline constexpr const char* kPlateUnlocked = "sprite419";  // also the plates' look before a match
inline constexpr const char* kPlateLocked = "nothing";      // the blank look, registered by the game state
inline constexpr const char* kLabelNone = "team_label_none";
inline constexpr const char* kNoTeamLogoSprite = "lg";
inline constexpr const char* kPickerNext = "picker_next";
inline constexpr const char* kPickerPrevious = "picker_previous";
inline constexpr const char* kVersus = "vss_label";
inline constexpr const char* kPickIdle = "pick_box";
inline constexpr const char* kPickFirst = "pick_box_first";
inline constexpr const char* kPickSecond = "pick_box_second";
inline constexpr const char* kCardRow = "card_row";
inline constexpr const char* kCardRowStriker = "card_row_striker";
inline constexpr const char* kCardRowNonStriker = "card_row_non_striker";
inline constexpr const char* kCardTotal = "card_total";
inline constexpr const char* kStrikeMarker = "strike_marker";
inline constexpr const char* kNonStrikeMarker = "non_strike_marker";
inline constexpr const char* kSweeperEleven = "sweeper_eleven";
inline constexpr const char* kSweeperBack = "sweeper_elevenback";

}  // namespace game::teams_layout
