// The computation of Linvad: Euler's colinear configuration of three bodies from
// the root of a fifth-degree equation, its homothetic start velocities, the Euler
// step with G = 10, the scale run that learns the extent of one turn, and the fit
// of that extent to the screen. Nothing here draws; it runs without a screen.
#pragma once

#include <array>

#include "demos/body_arrays.h"
#include "kit/geometry.h"

namespace linvad {

using demos::BodyVectors;
using demos::DistanceTable;

constexpr int kBodies = 3;
constexpr double kG = 10;
constexpr double kTimeStep = double(0.0005f);
constexpr double kNewtonTolerance = 1e-12;
// No admissible pair of masses needs more than about 430 iterations from 0.
constexpr int kNewtonLimit = 1000;
constexpr double kEscapeLimit = 10;

// The bounds of the typed entries. 0.1 is the single-precision value, so the low
// bounds lie slightly above and the high ones slightly below their decimal form.
constexpr double kLowMass2 = 1.5, kHighMass2 = 3.5;
constexpr double kLowSpeed = 2, kHighSpeed = 3;
inline double LowMass3(double m2) { return 1.5 * m2 + double(0.1f); }
inline double HighMass3(double m2) { return 4 * m2 - double(0.1f); }
inline double LowTangent(double m3) { return m3 / 6 + double(0.1f); }
inline double HighTangent(double m3) { return m3 / 3 - double(0.1f); }

// Euler's equation in s, the ratio of the distance 2-3 to the distance 1-2, and
// its derivative.
double EulerPolynomial(double m1, double m2, double m3, double s);
double EulerDerivative(double m1, double m2, double m3, double s);

struct EulerRoot {
  double s = 0;
  int iterations = 0;     // Newton steps of the run that gave s
  bool from_zero = true;  // false: the iteration from 0 cycled and s came from the right
};
// The positive root by Newton's method from s = 0, until a step changes s by
// less than 1e-12. For a few pairs of masses the iteration from 0 cycles among
// negative values for ever; after kNewtonLimit steps it starts again to the
// right of the root, where it converges in a few steps.
EulerRoot SolveEulerEquation(double m1, double m2, double m3);

// The start abscissas: body 2 at -1, the centre of mass at the origin, body 1
// leftmost. Every other component is 0.
void ColinearPositions(const double m[kBodies], double s, BodyVectors& x0);
// Velocities proportional to the positions: body 1 moves at (-speed,
// -speed x tangent); the third components are 0.
void ColinearVelocities(const BodyVectors& x0, double speed, double tangent, BodyVectors& v0);

// One semi-implicit Euler step from x and v, with d the distances of x.
void ColinearEulerStep(const double m[kBodies], const BodyVectors& x, const BodyVectors& v, const DistanceTable& d,
                       BodyVectors& xn, BodyVectors& vn);

// The extent of every new position seen; it starts at the origin.
struct Box {
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};
// Widens the box by each body's new position in turn; true, at once, when that
// body lies outside the square |x|, |y| <= 10 (or is no number at all).
bool ExtendBox(Box& box, const BodyVectors& xn);
// Body 1 crossed the x axis from positive to negative y: one turn is complete.
inline bool CrossedAxisDownwards(const BodyVectors& x, const BodyVectors& xn) { return x[0][1] > 0 && xn[0][1] < 0; }

struct ScaleRunResult {
  long steps = 0;        // steps integrated, the last one included
  bool escaped = false;  // ended on the escape test rather than after a turn
};
// Integrates from x, v without drawing until one turn is complete or a body
// escapes, widening the box; tick() runs once per step (the key pump).
template <class Tick>
ScaleRunResult ScaleRun(const double m[kBodies], BodyVectors& x, BodyVectors& v, DistanceTable& d, BodyVectors& xn,
                        BodyVectors& vn, Box& box, Tick tick);

struct Fit {
  double scale_x = 0, scale_y = 0;  // pixels per unit filling the width and the height
  int origin_x = 0, origin_y = 0;   // the pixel of the centre of mass
  int scale = 0;                    // the common pixels per unit of the drawing
};
// Places the origin with each axis's own scale, then takes nine tenths of the
// smaller scale for both axes. The box must have a width and a height.
Fit FitDrawing(const Box& box);

// The screen point of a body, computed in single precision.
struct ScreenPoint {
  float x, y;
};
ScreenPoint ToScreen(int origin_x, int origin_y, int scale, const std::array<double, 3>& p);

template <class Tick>
ScaleRunResult ScaleRun(const double m[kBodies], BodyVectors& x, BodyVectors& v, DistanceTable& d, BodyVectors& xn,
                        BodyVectors& vn, Box& box, Tick tick) {
  ScaleRunResult r;
  for (;;) {
    tick();
    kit::ComputeDistances(kBodies, x, d);
    ColinearEulerStep(m, x, v, d, xn, vn);
    ++r.steps;
    if (ExtendBox(box, xn)) {
      r.escaped = true;
      return r;
    }
    if (CrossedAxisDownwards(x, xn)) return r;
    demos::CopyBodyState(xn, vn, x, v);
  }
}

}  // namespace linvad
