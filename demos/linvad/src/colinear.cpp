/*
 * Turns three masses into a colinear start, moves the bodies by small time steps and maps them to
 * pixels. The root of the equation fixes the positions, these fix the velocities, and the new
 * positions of each step widen the box from which the fit is made. The functions keep no state
 * between calls: the caller owns the arrays and must refresh the distances before each step.
 */
#include "linvad/colinear.h"

#include <cmath>

namespace linvad {

double EulerPolynomial(double m1, double m2, double m3, double s) {
  return (m1 + m2) * std::pow(s, 5.0) + (3 * m1 + 2 * m2) * std::pow(s, 4.0) + (3 * m1 + m2) * std::pow(s, 3.0) -
         (3 * m3 + m2) * std::pow(s, 2.0) - (2 * m2 + 3 * m3) * s - (m2 + m3);
}

double EulerDerivative(double m1, double m2, double m3, double s) {
  return 5 * (m1 + m2) * std::pow(s, 4.0) + 4 * (3 * m1 + 2 * m2) * std::pow(s, 3.0) +
         3 * (3 * m1 + m2) * std::pow(s, 2.0) - 2 * (3 * m3 + m2) * s - (2 * m2 + 3 * m3);
}

namespace {

// Newton's iteration from s; false when kNewtonLimit steps did not meet the
// tolerance.
bool Newton(double m1, double m2, double m3, double s, EulerRoot& root) {
  for (int i = 1; i <= kNewtonLimit; ++i) {
    const double next = s - EulerPolynomial(m1, m2, m3, s) / EulerDerivative(m1, m2, m3, s);
    const bool done = std::abs(next - s) < kNewtonTolerance;
    s = next;
    if (done) {
      root.s = s;
      root.iterations = i;
      return true;
    }
  }
  root.s = s;
  root.iterations = kNewtonLimit;
  return false;
}

}  // namespace

EulerRoot SolveEulerEquation(double m1, double m2, double m3) {
  EulerRoot root;
  // Convergence alone is not enough. With masses 1, 2, 4 the first step from 0 gives 0 -
  // (-6)/(-16) = -0.375, and a negative root is no ratio of distances.
  if (Newton(m1, m2, m3, 0, root) && root.s > 0) return root;
  // The polynomial has one positive root (one change of sign in its
  // coefficients) and is negative at 0. From a point where it is positive the
  // iteration comes down to the root from the right.
  double right = 2;
  while (EulerPolynomial(m1, m2, m3, right) <= 0 && right < 1e6) right *= 2;
  root.from_zero = false;
  // Overwrites s and the count left by the first run, so iterations covers this run alone.
  Newton(m1, m2, m3, right, root);
  return root;
}

void ColinearPositions(const double m[kBodies], double s, BodyVectors& x0) {
  const double m1 = m[0], m2 = m[1], m3 = m[2];
  for (auto& p : x0) p = {0.0, 0.0, 0.0};
  x0[1][0] = -1;
  // Follows from m1 x1 + m2 x2 + m3 x3 = 0 with x3 = x2 + s (x2 - x1). Body 1 is on the left only
  // while m3 s > m1; masses 1, 2, 4 with s = 1.39155 give -11.5662 / 4.5662 = -2.533.
  x0[0][0] = (m3 * s + m3 + m2) * x0[1][0] / (m3 * s - m1);
  x0[2][0] = -(m2 * x0[1][0] + m1 * x0[0][0]) / m3;
}

void ColinearVelocities(const BodyVectors& x0, double speed, double tangent, BodyVectors& v0) {
  // Body 1 has a negative abscissa, so k is positive and the bodies start outwards.
  const double k = -speed / x0[0][0];
  for (int i = 0; i < kBodies; ++i) {
    v0[i][0] = k * x0[i][0];
    v0[i][1] = tangent * v0[i][0];
    v0[i][2] = 0;
  }
}

void ColinearEulerStep(const double m[kBodies], const BodyVectors& x, const BodyVectors& v, const DistanceTable& d,
                       BodyVectors& xn, BodyVectors& vn) {
  for (int i = 0; i < kBodies; ++i)
    for (int k = 0; k < 3; ++k) {
      // Reads the old positions of all bodies, so xn must not be the same array as x.
      double a = 0;
      for (int j = 0; j < kBodies; ++j)
        if (j != i) a = (x[j][k] - x[i][k]) * m[j] * kG / std::pow(d[i][j], 3.0) + a;
      vn[i][k] = a * kTimeStep + v[i][k];
      // Uses the velocity just computed, which makes the step semi-implicit.
      xn[i][k] = vn[i][k] * kTimeStep + x[i][k];
    }
}

bool ExtendBox(Box& box, const BodyVectors& xn) {
  for (int i = 0; i < kBodies; ++i) {
    const double x = xn[i][0], y = xn[i][1];
    if (x < box.x_min) box.x_min = x;
    if (x > box.x_max) box.x_max = x;
    if (y < box.y_min) box.y_min = y;
    if (y > box.y_max) box.y_max = y;
    // Negated so that a NaN, which fails both comparisons, also ends the run. The box already
    // holds the escaping coordinate.
    if (!(std::abs(x) <= kEscapeLimit && std::abs(y) <= kEscapeLimit)) return true;
  }
  return false;
}

Fit FitDrawing(const Box& box) {
  Fit f;
  f.scale_x = 640 / (box.x_max - box.x_min);
  f.scale_y = 480 / (box.y_max - box.y_min);
  // Each inner place is rounded first, a half to the even integer; their sum is
  // halved as a real and rounded again.
  const double left = std::nearbyint(-box.x_min * f.scale_x), right = std::nearbyint(639 - box.x_max * f.scale_x);
  const double top = std::nearbyint(-box.y_min * f.scale_y), bottom = std::nearbyint(479 - box.y_max * f.scale_y);
  // For x from -2 to 3 the scale is 128, left 256 and right 255; 255.5 rounds to 256.
  f.origin_x = static_cast<int>(std::nearbyint((left + right) / 2));
  f.origin_y = static_cast<int>(std::nearbyint((top + bottom) / 2));
  // Must follow the origin, which needs the width's own scale.
  if (f.scale_y < f.scale_x) f.scale_x = f.scale_y;
  f.scale = static_cast<int>(std::nearbyint(f.scale_x * 9 / 10));
  return f;
}

ScreenPoint ToScreen(int origin_x, int origin_y, int scale, const std::array<double, 3>& p) {
  const float s = static_cast<float>(scale);
  return {static_cast<float>(origin_x) + s * static_cast<float>(p[0]),
          static_cast<float>(origin_y) + s * static_cast<float>(p[1])};
}

}  // namespace linvad
