// The delivery's placed instances: the pace needle and its stops on the match strip, the spin
// slider under the field, the walls about the aim area, the flight picture, the chase zone and
// the field camera's anchor. (The field furniture itself is made at start-up by all_variables.)
#include "core/handles.h"
#include "delivery/layout.h"
#include "delivery/parts.h"

namespace game::delivery_parts {

namespace L = delivery_layout;

void place_scene(rt::Runtime& rt) {
  const Handles& id = handles(rt);

  // Pace needle on the match strip, below the "Ball Speed" read-out at (460, 25): it rests at
  // x 470 (pace 35) until a computer-bowling entry or the length stage sets it sweeping at 10 a
  // frame; it turns on the stops at 470 and 590 (pace 155, the top). The stops are columns the
  // height of the strip (the runner has its own stop_right on its own row).
  rt.create(id.ball_speed, L::kNeedleStartX, L::kNeedleY);
  rt.create(id.stop_left, L::kStopLeftRightEdge - L::kStopWidth, L::kStripTop);
  rt.create(id.stop_right, L::kStopRightLeftEdge, L::kStripTop);

  // Spin slider in the band of the "You:" figures (scene y 66..106, shown under the field):
  // it starts at 350 (no turn); two stop_left posts 100 px either side bound its track.
  for (double side : {-1.0, 1.0}) {
    rt::Instance& post = rt.create(id.stop_left, L::kSpinStartX + side * L::kSpinTrackHalf, L::kSpinY);
    post.show(rt.sprite("spin_post"), 0, 1);
  }
  rt.create(id.ball_spin, L::kSpinStartX, L::kSpinY);

  // Walls about the aim area: they keep the aim point's centre within x 3050..3094 and
  // y 2428..2522, from just in front of the batting crease to a short length, and away from
  // the release (the ball's flight to it and the bowled picture's rate stay positive).
  const double outer_left = L::kAimLeft - L::kMarkerHalf - L::kWallThickness;
  const double outer_top = L::kAimTop - L::kMarkerHalf - L::kWallThickness;
  rt.create(id.marker_wall, outer_left, outer_top);
  rt.create(id.marker_wall, L::kAimRight + L::kMarkerHalf, outer_top);
  const rt::SpriteId across = rt.sprite("wall_across");
  rt.create(id.marker_wall, outer_left, outer_top).show(across, 0, 1);
  rt.create(id.marker_wall, outer_left, L::kAimBottom + L::kMarkerHalf).show(across, 0, 1);

  // The lofted-flight picture and the chase zone ride with the ball; at rest neither shows.
  rt.create(id.lofted_flight, 3072, 2480);
  rt.create(id.fielder_area, 3072, 2480);

  // field_view centres on its anchor: its corner is then (2776, 2310).
  rt.create(id.view_anchor, L::kAnchorX, L::kAnchorY);
}

}  // namespace game::delivery_parts
