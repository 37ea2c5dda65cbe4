/*
 * Starts two copies of one polygon from the same positions and advances each by its own method, so
 * that in exact arithmetic they would agree. Positions must be set before velocities, which are
 * derived from them; each step function then carries its own positions and velocities from call to
 * call. For 13 bodies in the plane, a general step evaluates 312 distances and a symmetric one 24.
 */
#include "durvel/methods.h"

#include <cmath>

#include "kit/geometry.h"

namespace durvel {

void InitPolygonPositions(int n, double R, PlanePositions& general, PlanePositions& symmetric) {
  for (int i = 1; i <= n; ++i) {
    const double angle = (i - 1) * kit::kTwoPi / n;
    general[i - 1] = {R * std::cos(angle), R * std::sin(angle)};
    symmetric[i - 1] = general[i - 1];
  }
}

void InitPolygonVelocities(int n, double R, double f, const PlanePositions& general, PlaneVector& pilot_velocity,
                           PlanePositions& general_velocities) {
  double d3[kMaxBodies] = {};
  for (int i = 2; i <= n; ++i) {
    double d2 = 0;
    for (int j = 0; j < 2; ++j) {
      const double d = general[0][j] - general[i - 1][j];
      d2 = d2 + d * d;
    }
    d3[i - 1] = d2 * std::sqrt(d2);
  }
  // The circular speed of body 1 at (R, 0): the central attraction times R.
  double sum = 0;
  // Circular motion needs v² / R equal to the attraction, hence the factor R; by symmetry only the
  // x part counts for body 1, and the masses are taken as 1. For 13 bodies at R = 150 this gives v
  // = 0.1926, and f = 0.3 makes the launching speed 0.0578.
  for (int i = 2; i <= n; ++i) sum = sum + (general[0][0] - general[i - 1][0]) / d3[i - 1] * R;
  const double v = std::sqrt(sum);

  pilot_velocity = {0, f * v};
  for (int i = 1; i <= n; ++i) {
    const double a = (i - 1) * kit::kTwoPi / n + kit::kHalfPi;
    general_velocities[i - 1] = {f * v * std::cos(a), f * v * std::sin(a)};
  }
}

namespace {

// d² √d² between bodies a and b of `x` (elements), over k coordinates.
double CubedDistance(int k, const PlanePositions& x, int a, int b) {
  double d2 = 0;
  for (int j = 0; j < k; ++j) {
    const double d = x[b][j] - x[a][j];
    d2 = d2 + d * d;
  }
  return d2 * std::sqrt(d2);
}

}  // namespace

void GeneralMethodStep(int n, int k, const Masses& masses, double dt, PlanePositions& positions,
                       PlanePositions& velocities) {
  const PlanePositions x = positions;  // accelerations from the step-start positions
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < k; ++j) {
      double a = 0;
      for (int p = 0; p < n; ++p)
        if (p != i) a = a + masses[p] * (x[p][j] - x[i][j]) / CubedDistance(k, x, i, p);
      velocities[i][j] = velocities[i][j] + a * dt;
      positions[i][j] = positions[i][j] + velocities[i][j] * dt;
    }
}

void SymmetricMethodStep(int n, int k, const Masses& masses, double dt, PlanePositions& positions,
                         PlaneVector& pilot_velocity) {
  // The copy is needed although only the pilot is integrated: its x has already moved when the
  // attraction along y is summed.
  const PlanePositions x = positions;
  for (int j = 0; j < k; ++j) {
    double a = 0;
    for (int p = 1; p < n; ++p) a = a + masses[p] * (x[p][j] - x[0][j]) / CubedDistance(k, x, 0, p);
    pilot_velocity[j] = pilot_velocity[j] + a * dt;
    positions[0][j] = positions[0][j] + pilot_velocity[j] * dt;
  }
  const double x1 = positions[0][0], y1 = positions[0][1];
  const double r = std::sqrt(x1 * x1 + y1 * y1);
  double theta = 0;
  kit::PolarAngle(y1, x1, theta);
  for (int p = 2; p <= n; ++p) {
    // Body 2 of 13 stands 27.7 degrees past the pilot. Since one r and one theta place all the
    // others, an error in the pilot turns or scales the polygon but does not deform it.
    const double angle = (p - 1) * kit::kTwoPi / n + theta;
    positions[p - 1] = {r * std::cos(angle), r * std::sin(angle)};
  }
}

void SetUpComparison(Comparison& c) {
  InitPolygonPositions(c.n, c.R, c.general_positions, c.symmetric_positions);
  InitPolygonVelocities(c.n, c.R, c.f, c.general_positions, c.pilot_velocity, c.general_velocities);
}

}  // namespace durvel
