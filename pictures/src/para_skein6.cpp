/*
 * Integrates a six-body skein through its pilot, stores the requested tracks and draws them in a
 * turned view once the orbit has closed or the record is full. The step counter doubles as record
 * index, last record to draw and return value.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include "kit/geometry.h"
#include "pictures/para_skein.h"
#include "screen/screen.h"
#include "skeincore/integration.h"
#include "skeincore/replay.h"
#include "skeincore/system.h"

namespace pictures {

int DrawParaSkein6(int x0, int y0, int s, const ParaSkein6Form& form) {
  scr::SetMode();
  skeincore::BodyColours colours;
  // With a host table the form's own colours are ignored, and the host keeps the new table.
  if (form.host_colours) {
    *form.host_colours = skeincore::BodyColours::PerBody({10, 12});
    colours = *form.host_colours;
  } else {
    for (int i = 0; i < 7; ++i) colours.entry[i] = form.colours[i];
  }
  const double scale = form.fixed_scale ? 100 : s;
  constexpr int n = 6;
  constexpr double kAngle = 1.0471975511966667;           // between neighbouring bodies
  constexpr double kCircularSpeed = 1.351795202384816;    // of the unit hexagon
  constexpr double kClosureAngle = 0.5235987755983333;    // the pilot's start
  constexpr double kDt = double(0.005f), kClosureRadius = double(0.01f);
  const int tracks = form.tracks;
  // The track count sizes the stored path and indexes the bodies from 1 to 6.
  if (tracks < 1 || tracks > n) throw std::out_of_range("six-body picture tracks " + std::to_string(tracks));

  skeincore::SkeinState st;
  skeincore::SetPolygonPositions(n, kAngle, kAngle / 2, st.positions);
  // The pilot starts at 30 degrees, so adding a quarter turn gives the tangent; vt and va are
  // fractions of the circular speed.
  st.pilot_velocity = {0, kCircularSpeed * (form.vt * std::cos(kAngle / 2 + kit::kHalfPi)),
                      kCircularSpeed * (form.vt * std::sin(kAngle / 2 + kit::kHalfPi)), kCircularSpeed * form.va};

  const double cx = std::cos(kClosureAngle), cy = std::sin(kClosureAngle);
  skeincore::StoredPath path(tracks, kParaSkein6Records);
  int step = 0;
  bool closed = false;
  // The limit equals the path's capacity, so no record falls beyond it; an orbit that does not
  // close returns kParaSkein6Records.
  while (!closed && step < kParaSkein6Records) {
    scr::Pump();
    ++step;
    skeincore::SaveStepStart(n, st);
    skeincore::ComputeDistancesFromPilot(n, st.step_start_positions, st.pilot_distances);
    skeincore::PilotEulerStep(n, kDt, st);
    skeincore::ParaSymmetry(n, kAngle, st.positions);
    const skeincore::BodyPosition& p1 = st.positions[1];
    const double dx = p1[1] - cx, dy = p1[2] - cy;
    // Closed means within 0.1 of the start, as the bound is on the square, with z changing sign
    // while rising. The launch at z = 0 makes the first product 0, so step 1 does not count.
    closed = dx * dx + dy * dy + p1[3] * p1[3] < kClosureRadius && st.pilot_velocity[3] >= 0 &&
             p1[3] * st.step_start_positions[1][3] < 0;
    for (int i = 1; i <= tracks; ++i) path.Record(i, step, st.positions[i]);
  }
  skeincore::DrawRotatedOrbits(tracks, 1, step, 10, 30, path, colours, {x0, y0, scale, form.body_circles});
  return step;
}

}  // namespace pictures
