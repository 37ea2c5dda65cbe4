/*
 * Computes and draws a four-body and an eight-body skein. The four-body picture integrates its
 * bodies individually for a fixed number of steps, stores two tracks and draws them afterwards in
 * a turned view. The eight-body picture advances a pilot, fills in the rest by symmetry and draws
 * as it goes until the pilot closes its orbit.
 */
#include "pictures/para_skein.h"

#include <array>
#include <cmath>

#include "kit/geometry.h"
#include "screen/screen.h"
#include "skeincore/integration.h"
#include "skeincore/replay.h"
#include "skeincore/system.h"

namespace pictures {

namespace {

// The colour table a picture draws with: the host's, set anew, or its own.
skeincore::BodyColours TakeColours(skeincore::BodyColours* host, std::initializer_list<int> colours) {
  const skeincore::BodyColours table = skeincore::BodyColours::PerBody(colours);
  if (host) *host = table;
  return table;
}

}  // namespace

int DrawParaSkein4(int x0, int y0, int s, const ParaSkein4Form& form) {
  scr::SetMode();
  const skeincore::BodyColours colours = TakeColours(form.host_colours, {12, 10});
  const double scale = form.fixed_scale ? 100 : s;
  constexpr int kBodies = 4, kTracks = 2, kSteps = 700;
  constexpr double kTangential = double(0.6962f), kAscensional = double(0.6453f), kDt = double(0.01f);

  using Vectors = std::array<std::array<double, 3>, kBodies>;  // body i - 1, component k - 1
  Vectors x{}, v{}, x0s{}, v0s{};
  std::array<std::array<double, kBodies>, kBodies> d{};
  // The circular speed of four unit masses on a unit square: the inward pull is 1/4 from the
  // opposite body plus 0.7071 from the two neighbours, 0.9571 in all, and its root is 0.978.
  const double vc = std::sqrt((2 * std::sqrt(2.0) + 1) / 4);
  for (int i = 1; i <= kBodies; ++i) {
    const bool second_diagonal = i % 2 == 0;  // bodies 2 and 4 sink and turn the other way
    x[i - 1] = {std::cos((i - 1) * kit::kPi / 2), std::sin((i - 1) * kit::kPi / 2), 0};
    double vx = vc * kTangential * std::cos((i - 1) * kit::kPi / 2 + kit::kHalfPi);
    double vy = vc * kTangential * std::sin((i - 1) * kit::kPi / 2 + kit::kHalfPi);
    // Body 1 at (1, 0) starts along +y and up, body 2 at (0, 1) along +x and down. The four
    // velocities cancel in pairs, so the figure does not drift.
    if (second_diagonal) {
      vx = -vx;
      vy = -vy;
    }
    v[i - 1] = {vx, vy, second_diagonal ? -vc * kAscensional : vc * kAscensional};
  }

  skeincore::StoredPath path(kTracks, kSteps);
  for (int t = 1; t <= kSteps; ++t) {
    // The loop draws nothing, so it has to call the pump itself.
    scr::Pump();
    // The pulls read these copies; with x changed in place, later bodies would otherwise see
    // earlier ones already moved.
    x0s = x;
    v0s = v;
    kit::ComputeDistances(kBodies, x0s, d);
    for (int i = 0; i < kBodies; ++i)
      for (int k = 0; k < 3; ++k) {
        double a = 0;
        for (int j = 0; j < kBodies; ++j)
          if (j != i) a = a + (x0s[j][k] - x0s[i][k]) / (d[i][j] * d[i][j] * d[i][j]);
        v[i][k] = v0s[i][k] + a * kDt;
        x[i][k] = x0s[i][k] + v[i][k] * kDt;
      }
    // Records hold positions after the step, so record 1 is not the start point. Bodies 3 and 4
    // are integrated but not stored.
    for (int track = 1; track <= kTracks; ++track)
      path.Record(track, t, x[track - 1][0], x[track - 1][1], x[track - 1][2]);
  }
  skeincore::DrawRotatedOrbits(kTracks, 1, kSteps, 15, 45, path, colours, {x0, y0, scale, form.body_circles});
  return kSteps;
}

int DrawParaSkein8(int x0, int y0, int s, const ParaSkein8Form& form) {
  scr::SetMode();
  const skeincore::BodyColours colours = TakeColours(form.host_colours, {10, 13, 9, 14, 11, 6, 12, 15});
  constexpr int n = 8, kTilt = -10;
  constexpr double kTangential = double(0.711f), kAscensional = double(0.7171775f), kDt = double(0.005f);
  constexpr double kEighthPi = 0.39269908169875, kFiveEighthsPi = 1.96349540849375;

  skeincore::SkeinState st;
  // (i - 1) x (pi / 4) is (i - 1) x pi / 4 to the last bit: a quarter is exact.
  skeincore::SetPolygonPositions(n, kit::kPi / 4, 0, st.positions);
  // The inward pull on body 1 at (1, 0, 0), summed over the three components.
  double a = 0;
  // Summing the components works only because body 1 lies on the x axis here: the y parts cancel
  // and the z parts are 0, leaving about 2.805 and a speed of 1.675. With the polygon already
  // turned by pi / 8 the sum would be about 1.31 times too large, so the turn comes afterwards.
  for (int i = 2; i <= n; ++i) {
    double q = 0;
    for (int k = 1; k <= 3; ++k) {
      const double dk = st.positions[1][k] - st.positions[i][k];
      q = q + dk * dk;
    }
    for (int k = 1; k <= 3; ++k) a = a + (st.positions[1][k] - st.positions[i][k]) / (q * std::sqrt(q));
  }
  const double vc = std::sqrt(a);
  skeincore::SetPolygonPositions(n, kit::kPi / 4, kEighthPi, st.positions);
  // Five eighths of pi is the pilot's angle pi / 8 plus a quarter turn, which makes the horizontal
  // launch tangential.
  st.pilot_velocity = {0, std::cos(kFiveEighthsPi) * vc * kTangential, std::sin(kFiveEighthsPi) * vc * kTangential,
                      vc * kAscensional};

  const double cx = std::cos(kEighthPi), cy = std::sin(kEighthPi);
  const double closure_radius = double(0.01f);
  bool stop = false;
  int steps = 0;
  while (!stop) {
    skeincore::SaveStepStart(n, st);
    skeincore::ComputeDistancesFromPilot(n, st.step_start_positions, st.pilot_distances);
    skeincore::PilotEulerStep(n, kDt, st);
    skeincore::ParaSymmetry(n, kit::kPi / 4, st.positions);
    const skeincore::BodyPosition& p1 = st.positions[1];
    const double dx = p1[1] - cx, dy = p1[2] - cy;
    // The bound applies to the squared distance, so the pilot must be within 0.1 of its start
    // while rising through z = 0. The first step cannot close the orbit, because it starts at
    // exactly z = 0.
    if (dx * dx + dy * dy + p1[3] * p1[3] < closure_radius && st.step_start_positions[1][3] < 0 && p1[3] > 0) stop = true;
    ++steps;
    for (int i = 1; i <= n; ++i) {
      const skeincore::BodyPosition& p = st.positions[i];
      double depth, height;
      skeincore::ThreeViewLayout::Tilt(p[1], p[3], kTilt, depth, height);
      const long sx = std::lrint(x0 + s * p[2]), sy = std::lrint(y0 + s * height);
      skeincore::DrawCuedPoint(sx, sy, depth > 0, true, colours.Of(i));
    }
  }
  return steps;
}

}  // namespace pictures
