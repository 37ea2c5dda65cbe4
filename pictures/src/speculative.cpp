/*
 * Integrates a few bodies of unit mass in the plane with a scheme that guesses the mid-step
 * positions, and draws two orbits with it. SpeculativeStartOf supplies the start state,
 * SpeculativeStep computes the new values and ShiftSpeculativeState makes them current. The
 * drawing loop marks old and new positions between the last two, because the shift overwrites the
 * old ones.
 */
#include "pictures/speculative.h"

#include <cmath>
#include <stdexcept>

#include "kit/marks.h"
#include "screen/screen.h"

namespace pictures {

void ComputeCubedDistances(int bodies, const double (&p)[kSpeculativeMaxBodies][2],
                           double (&d3)[kSpeculativeMaxBodies][kSpeculativeMaxBodies]) {
  for (int i = 0; i < bodies; ++i)
    for (int j = 0; j < bodies; ++j) {
      double sq = 0;
      for (int m = 0; m < 2; ++m) {
        const double d = p[j][m] - p[i][m];
        sq = sq + d * d;
      }
      d3[i][j] = sq * std::sqrt(sq);
    }
}

namespace {

void CheckBodies(int bodies) {
  if (bodies < 1 || bodies > kSpeculativeMaxBodies) throw std::out_of_range("speculative body count out of 1..5");
}

}  // namespace

// The last change of velocity is continued for half a step to give ve, and ve carries the bodies
// to the guessed midpoint xm. The pull there changes v over the full step, and the position moves
// with the mean of old and new velocity. With v 3 and vp 2, ve is 3.5.
void SpeculativeStep(SpeculativeState& s, int bodies, double dt, CubedDistancesAt at) {
  CheckBodies(bodies);
  for (int i = 0; i < bodies; ++i)
    for (int k = 0; k < 2; ++k) s.ve[i][k] = s.v[i][k] + (s.v[i][k] - s.vp[i][k]) / 2;
  for (int i = 0; i < bodies; ++i)
    for (int k = 0; k < 2; ++k) s.xm[i][k] = s.x[i][k] + s.ve[i][k] * dt / 2;
  // The choice affects only the distances; the coordinate differences below come from the midpoint
  // either way.
  ComputeCubedDistances(bodies, at == CubedDistancesAt::kStepStart ? s.x : s.xm, s.d3);
  for (int i = 0; i < bodies; ++i)
    for (int k = 0; k < 2; ++k) {
      double a = 0;
      for (int j = 0; j < bodies; ++j)
        if (j != i) a = a + (s.xm[j][k] - s.xm[i][k]) / s.d3[i][j];
      s.vn[i][k] = s.v[i][k] + a * dt;
      s.xn[i][k] = s.x[i][k] + (s.v[i][k] + s.vn[i][k]) * dt / 2;
    }
}

void ShiftSpeculativeState(SpeculativeState& s, int bodies) {
  CheckBodies(bodies);
  for (int i = 0; i < bodies; ++i)
    for (int k = 0; k < 2; ++k) {
      // vp must take v before v is replaced, or the next extrapolation would see no change in
      // velocity.
      s.vp[i][k] = s.v[i][k];
      s.x[i][k] = s.xn[i][k];
      s.v[i][k] = s.vn[i][k];
    }
}

SpeculativeStart SpeculativeStartOf(SpeculativeForm::Orbit orbit) {
  SpeculativeStart start{};
  auto& st = start.state;
  // Body 0 on the x axis moving along y, body 1 given in full; the last body is
  // body 1 reflected in the x axis and moving the opposite way.
  if (orbit == SpeculativeForm::Orbit::kFigureEight) {
    start.bodies = 3;
    start.steps = 2100;
    st.x[0][0] = 1.0761437335, st.v[0][1] = -0.4682662184;
    st.x[1][0] = -0.5380718667, st.x[1][1] = 0.34370682775;
    st.v[1][0] = -1.099603752, st.v[1][1] = 0.23413310922;
  } else {
    start.bodies = 4;
    start.steps = 1560;
    st.x[0][0] = 1.174467894518297, st.v[0][1] = -0.4184853844265149;
    st.x[1][0] = -0.5398226546396082, st.x[1][1] = 0.265292675589991;
    st.v[1][0] = -1.604690271463467, st.v[1][1] = -0.6352847596091948;
    st.x[2][0] = -0.09482258523908312, st.v[2][1] = 1.689054903644899;
  }
  // With three bodies, body 2 mirrors body 1: (-0.538, 0.344) moving by (-1.100, 0.234) becomes
  // (-0.538, -0.344) moving by (1.100, 0.234). With four, body 3 is the mirror and body 2 starts
  // on the axis.
  const int mirror = start.bodies - 1;
  st.x[mirror][0] = st.x[1][0], st.x[mirror][1] = -st.x[1][1];
  st.v[mirror][0] = -st.v[1][0], st.v[mirror][1] = st.v[1][1];
  return start;
}

int DrawSpeculative(int x0, int y0, int s, const SpeculativeForm& form) {
  scr::SetMode();
  // A fixed_scale of 0 means that the form has none and s applies.
  const int scale = form.fixed_scale ? form.fixed_scale : s;
  auto start = SpeculativeStartOf(form.orbit);
  SpeculativeState& st = start.state;
  const int n = start.bodies;
  const auto sx = [&](double x) { return x0 + scale * x; };
  const auto sy = [&](double y) { return y0 + scale * y; };
  for (int i = 0; i < n; ++i) kit::DrawBodyMark(sx(st.x[i][0]), sy(st.x[i][1]), i + 9, 3);
  const int circles = form.run_circles ? 1 : 0;
  for (int step = 0; step < start.steps; ++step) {
    SpeculativeStep(st, n, kSpeculativeDt);
    for (int i = 0; i < n; ++i) {
      kit::DrawBodyMark(sx(st.x[i][0]), sy(st.x[i][1]), i + 9, circles);
      kit::DrawBodyMark(sx(st.xn[i][0]), sy(st.xn[i][1]), kit::kHeadColour, circles);
    }
    ShiftSpeculativeState(st, n);
  }
  return start.steps;
}

int DrawSpeculative(int x0, int y0, const SpeculativeForm& form) {
  // There is no s to fall back on here, so 0 is refused before anything is drawn.
  if (form.fixed_scale == 0) throw std::invalid_argument("DrawSpeculative: this form takes a scale");
  return DrawSpeculative(x0, y0, form.fixed_scale, form);
}

}  // namespace pictures
