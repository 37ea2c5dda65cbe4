/*
 * Integrates an n-body skein through its pilot body and draws the tilted view while it runs, until
 * the closure test succeeds. Each pass saves the step start, advances the pilot, applies the
 * symmetry to the positions and only then tests and draws.
 */
#include "pictures/ortho_skein.h"

#include <cmath>

#include "kit/geometry.h"
#include "screen/screen.h"
#include "skeincore/integration.h"
#include "skeincore/three_view.h"

namespace pictures {

int DrawOrthoSkein(int x0, int y0, int s, const OrthoSkeinForm& form) {
  const int n = form.bodies;
  skeincore::CheckBodyCount(n);
  skeincore::BodyColours colours = skeincore::CatalogueColours();
  // The host's first seven entries are overwritten, then its whole table is taken back for
  // drawing.
  if (form.host_colours) {
    for (int i = 0; i < 7; ++i) form.host_colours->entry[i] = colours.entry[i];
    colours = *form.host_colours;
  }
  constexpr int kTilt = -20;
  const double angle_step = form.literal_two_pi_step ? kit::kTwoPi / n : 2.0 / n * kit::kPi;
  // The step shrinks as bodies are added: five bodies give 0.01.
  const double dt = double(0.05f) / n;

  skeincore::SkeinState st;
  skeincore::SetPolygonPositions(n, angle_step, 0, st.positions);
  skeincore::ComputeDistancesFromPilot(n, st.positions, st.pilot_distances);
  skeincore::SetPilotLaunchSpeed(n, form.vt, form.va, st.positions, st.pilot_distances, st.pilot_velocity);

  // The two fixed forms ignore s: a length of 1 becomes about 86.4 pixels in the montage and 95 on
  // the title.
  auto scaled = [&](double value) {
    switch (form.scale) {
      case OrthoSkeinForm::Scale::kMontage:
        return 190 * value / double(2.2f);
      case OrthoSkeinForm::Scale::kTitle:
        return 190 * value / 2;
      case OrthoSkeinForm::Scale::kArgument:
        break;
    }
    return s * value;
  };

  bool stop = false;
  int steps = 0;
  while (!stop) {
    // Must precede the Euler step, since the closure test compares both ends of the step.
    st.step_start_positions = st.positions;
    st.step_start_velocity = st.pilot_velocity;
    skeincore::ComputeDistancesFromPilot(n, st.step_start_positions, st.pilot_distances);
    skeincore::PilotEulerStep(n, dt, st);
    skeincore::OrthoSymmetry(n, angle_step, st.positions);
    // Only marks the end; the closing step is still counted and drawn.
    if (skeincore::SkeinClosureTest(st.step_start_positions, st.positions, st.pilot_velocity)) stop = true;
    ++steps;
    for (int i = 1; i <= n; ++i) {
      const skeincore::BodyPosition& p = st.positions[i];
      double depth, height;
      skeincore::ThreeViewLayout::Tilt(p[1], p[3], kTilt, depth, height);
      const long sx = std::lrint(x0 + scaled(p[2])), sy = std::lrint(y0 + scaled(height));
      skeincore::DrawCuedPoint(sx, sy, depth > 0, form.body_circles, colours.Of(i));
    }
  }
  return steps;
}

}  // namespace pictures
