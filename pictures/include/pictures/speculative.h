// The speculative picture: equal masses (G = 1) on one of the planar periodic
// orbits called speculatives, integrated by a second-order predictor step and
// drawn as trails with white heads for a fixed number of steps. Also the
// predictor step itself, which the speculative orbits program shares.
#pragma once

namespace pictures {

inline constexpr int kSpeculativeMaxBodies = 5;

// The tables of the predictor step, bodies 0..4 by coordinates x, y.
struct SpeculativeState {
  double x[kSpeculativeMaxBodies][2] = {};   // positions at the step start
  double v[kSpeculativeMaxBodies][2] = {};   // velocities at the step start
  double vp[kSpeculativeMaxBodies][2] = {};  // velocities of the step before (0 at first)
  double ve[kSpeculativeMaxBodies][2] = {};  // velocities extrapolated to the middle of the step
  double xm[kSpeculativeMaxBodies][2] = {};  // positions at the middle of the step
  double xn[kSpeculativeMaxBodies][2] = {};  // new positions
  double vn[kSpeculativeMaxBodies][2] = {};  // new velocities
  double d3[kSpeculativeMaxBodies][kSpeculativeMaxBodies] = {};  // distances cubed
};

// d3[i][j] = |p[j] - p[i]|^3 for bodies i, j = 0..bodies-1 (the diagonal is 0).
void ComputeCubedDistances(int bodies, const double (&p)[kSpeculativeMaxBodies][2],
                           double (&d3)[kSpeculativeMaxBodies][kSpeculativeMaxBodies]);

// Where the distances of the attraction are taken: the picture takes them at the
// step-start positions, the speculative orbits program at the mid positions. The
// differences in the numerators come from the mid positions in both.
enum class CubedDistancesAt { kStepStart, kMidPositions };

// One predictor step of `bodies` unit masses (1..5; others throw
// std::out_of_range): ve = v + (v - vp) / 2, xm = x + ve dt / 2, the distances
// cubed, the attraction a from the mid positions, vn = v + a dt and
// xn = x + (v + vn) dt / 2. Writes ve, xm, d3, vn and xn.
void SpeculativeStep(SpeculativeState& s, int bodies, double dt,
                     CubedDistancesAt at = CubedDistancesAt::kStepStart);
// vp = v, x = xn, v = vn for bodies 0..bodies-1.
void ShiftSpeculativeState(SpeculativeState& s, int bodies);

// How a program's copy of the picture differs from the panel's.
struct SpeculativeForm {
  enum class Orbit {
    kFourBody,     // four bodies, 1560 steps
    kFigureEight,  // three bodies on the figure eight, 2100 steps
  };
  Orbit orbit = Orbit::kFourBody;
  bool run_circles = true;  // circles of radius 1 about trail points and heads
  int fixed_scale = 0;      // pixels per length unit fixed by the form; 0: the argument

  // The synoptic panel's cell.
  static SpeculativeForm Panel() { return {}; }
  // The approaches review's four bodies: single pixels during the run.
  static SpeculativeForm Approaches() { return {.run_circles = false}; }
  // The approaches review's figure eight, in single pixels.
  static SpeculativeForm FigureEight() { return {.orbit = Orbit::kFigureEight, .run_circles = false}; }
  // The title montage: 110 pixels per unit.
  static SpeculativeForm Montage() { return {.fixed_scale = 110}; }
  // The speculative orbits program's title page: 136 pixels per unit.
  static SpeculativeForm Title() { return {.fixed_scale = 136}; }
};

// The start of an orbit of the picture: body count, step count and the state with
// x and v set (vp and the rest 0).
struct SpeculativeStart {
  int bodies;
  int steps;
  SpeculativeState state;
};
SpeculativeStart SpeculativeStartOf(SpeculativeForm::Orbit orbit);

inline constexpr double kSpeculativeDt = double(0.001f);

// Sets the graphics mode (no change when set), marks each body's start with a
// point and circles of radius 1 to 3 in its colour (body i, from 1, in colour
// i + 8), then draws every step: the step-start point in the body colour and the
// new point in colour 15. The origin is at (x0, y0), s pixels per length unit
// (unless the form fixes the scale). Returns the number of steps drawn.
int DrawSpeculative(int x0, int y0, int s, const SpeculativeForm& form = SpeculativeForm::Panel());
// The forms with a fixed scale (Montage, Title); throws std::invalid_argument for
// a form without one.
int DrawSpeculative(int x0, int y0, const SpeculativeForm& form);

}  // namespace pictures
