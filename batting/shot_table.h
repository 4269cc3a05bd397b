// The seven shot directions: where each zone stands beside the batsman, which overlay arms it, which
// pose each hand plays it in, and the sectors of the tap pad that choose it. One table, read by the
// batsman, the tap point and the tests.
#pragma once

#include <array>
#include <optional>

#include "batting/routines.h"
#include "core/handles.h"

namespace game {

// A pose of the batsman: sprite, start frame, animation speed (image frames per game frame).
struct Pose {
  FigurePose sprite;
  double frame;
  double speed;
};

inline constexpr Pose kStraightDrive{FigurePose::StraightDrive, 75, 4.1};
inline constexpr Pose kOffDrive{FigurePose::OffDrive, 102, 5.8};
inline constexpr Pose kSquareShot{FigurePose::SquareShot, 125, 8.9};
inline constexpr Pose kLegShot{FigurePose::LegShot, 75, 3.9};
inline constexpr Pose kPull{FigurePose::Pull, 77, 4.3};  // the leg-side shot off a short ball
inline constexpr Pose kReadyStance{FigurePose::BatsmanReady, 0, 1};

// Which of the four shot poses a direction is played in; the leg pose turns into the pull while the
// short-ball flag stands.
enum class ShotPose { Straight, OffDrive, Square, Leg };

struct ShotInfo {
  const char* zone;     // the zone the shot arms
  const char* overlay;  // the tap pad's request for the shot
  double dx, dy;        // the zone's offset from the batsman
  ShotPose right_hand;  // the pose of a right-hander
  Shot mirror;          // the direction on the other side of the wicket
};

// A row of the table: the zone's and the overlay's names are the core's (core/handles.h).
constexpr ShotInfo shot_row(Shot s, double dx, double dy, ShotPose right_hand, Shot mirror) {
  const auto k = static_cast<std::size_t>(s);
  return {kShotZoneNames[k].data(), kShotOverlayNames[k].data(), dx, dy, right_hand, mirror};
}

// Indexed by Shot. The batsman faces down the screen: cov, sqr and khu fan out to the screen's left
// and back, ond, leg and swp mirror them on the right.
inline constexpr std::array<ShotInfo, kShotCount> kShots{{
    shot_row(Shot::Str, 0, 24, ShotPose::Straight, Shot::Str),
    shot_row(Shot::Cov, -7, 14, ShotPose::OffDrive, Shot::Ond),
    shot_row(Shot::Sqr, -14, 4, ShotPose::Square, Shot::Leg),
    shot_row(Shot::Khu, -21, -6, ShotPose::Square, Shot::Swp),
    shot_row(Shot::Ond, 7, 14, ShotPose::Leg, Shot::Cov),
    shot_row(Shot::Leg, 14, 4, ShotPose::Leg, Shot::Sqr),
    shot_row(Shot::Swp, 21, -6, ShotPose::Leg, Shot::Khu),
}};

constexpr const ShotInfo& shot_info(Shot s) { return kShots[static_cast<std::size_t>(s)]; }

// The order in which the batsman places his zones every frame.
inline constexpr std::array<Shot, 7> kZonePlacementOrder{Shot::Str, Shot::Cov, Shot::Sqr, Shot::Ond,
                                                         Shot::Leg, Shot::Khu, Shot::Swp};

// A left-hander plays the mirror image of a right-hander's shot to the other side.
constexpr ShotPose shot_pose(Shot s, bool left_handed) {
  return left_handed ? shot_info(shot_info(s).mirror).right_hand : shot_info(s).right_hand;
}

constexpr Pose pose_of(ShotPose p, bool short_ball) {
  switch (p) {
    case ShotPose::Straight: return kStraightDrive;
    case ShotPose::OffDrive: return kOffDrive;
    case ShotPose::Square: return kSquareShot;
    case ShotPose::Leg: return short_ball ? kPull : kLegShot;
  }
  return kStraightDrive;
}

// The tap pad's sectors, tested in this order: a direction d (degrees, counter-clockwise from the
// right, 90 up the screen) falls in a sector when lower < d <= upper. The 80 degrees behind the
// batsman (50 to 130) and d = 0 exactly fall in none.
struct Sector {
  double lower, upper;
  Shot shot;
};
inline constexpr std::array<Sector, 8> kSectors{{
    {130, 170, Shot::Khu},
    {170, 210, Shot::Sqr},
    {210, 250, Shot::Cov},
    {250, 290, Shot::Str},
    {290, 330, Shot::Ond},
    {330, 360, Shot::Leg},
    {0, 10, Shot::Leg},
    {10, 50, Shot::Swp},
}};

constexpr std::optional<Shot> shot_for_direction(double d) {
  for (const Sector& s : kSectors)
    if (d > s.lower && d <= s.upper) return s.shot;
  return std::nullopt;
}

}  // namespace game
