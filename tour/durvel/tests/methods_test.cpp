// The two computations of the 13-body polygon, without a screen.
#include "durvel/methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kit/geometry.h"

namespace {

using durvel::Comparison;

double Radius(const std::array<double, 2>& p) { return std::hypot(p[0], p[1]); }

// Largest minus smallest distance from the centre over the bodies.
double RadiusSpread(const durvel::PlanePositions& x, int n) {
  double lo = Radius(x[0]), hi = lo;
  for (int i = 1; i < n; ++i) {
    lo = std::min(lo, Radius(x[i]));
    hi = std::max(hi, Radius(x[i]));
  }
  return hi - lo;
}

void Step(Comparison& c) {
  durvel::GeneralMethodStep(c.n, c.k, c.masses, c.dt, c.general_positions, c.general_velocities);
  durvel::SymmetricMethodStep(c.n, c.k, c.masses, c.dt, c.symmetric_positions, c.pilot_velocity);
}

TEST(Methods, TheComparisonsValues) {
  const Comparison c;
  EXPECT_EQ(c.n, 13);
  EXPECT_EQ(c.k, 2);
  EXPECT_EQ(c.R, 150.0);
  EXPECT_EQ(c.f, 0.300000011920928955078125);  // the single-precision 0.3
  EXPECT_EQ(c.dt, 1.0);
  for (int i = 0; i < c.n; ++i) EXPECT_EQ(c.masses[i], 1);
}

TEST(Methods, BothSetsStartOnTheSameRegularPolygon) {
  Comparison c;
  durvel::SetUpComparison(c);
  EXPECT_EQ(c.general_positions[0][0], 150.0);
  EXPECT_EQ(c.general_positions[0][1], 0.0);
  for (int i = 1; i <= c.n; ++i) {
    const double angle = (i - 1) * 6.28318530718 / 13;
    EXPECT_EQ(c.general_positions[i - 1][0], 150 * std::cos(angle)) << i;
    EXPECT_EQ(c.general_positions[i - 1][1], 150 * std::sin(angle)) << i;
    EXPECT_EQ(c.symmetric_positions[i - 1], c.general_positions[i - 1]) << i;
  }
  EXPECT_NEAR(c.general_positions[3][0], 18.08050, 1e-5);  // body 4 at 83.08 degrees
  EXPECT_NEAR(c.general_positions[3][1], 148.90633, 1e-5);
}

TEST(Methods, LaunchingSpeedIsTheSpeedFactorTimesTheCircularSpeed) {
  Comparison c;
  durvel::SetUpComparison(c);
  // The attraction of a regular ring on one of its bodies: with d = 2 R sin(a / 2)
  // and x1 - xi = 2 R sin²(a / 2), v² = sum of 1 / (4 R sin(a / 2)).
  double v2 = 0;
  for (int i = 1; i < 13; ++i) v2 += 1 / (4 * 150 * std::sin(M_PI * i / 13));
  const double v = std::sqrt(v2);
  EXPECT_NEAR(v, 0.1926166, 1e-7);
  EXPECT_EQ(c.pilot_velocity[0], 0.0);
  // The ring stands at the package's angles, whose pi is 2E-13 too large.
  EXPECT_NEAR(c.pilot_velocity[1], c.f * v, 1e-14);
  EXPECT_NEAR(c.pilot_velocity[1], 0.0577849975, 1e-10);

  for (int i = 0; i < c.n; ++i) {
    const auto& p = c.general_positions[i];
    const auto& u = c.general_velocities[i];
    EXPECT_NEAR(std::hypot(u[0], u[1]), c.pilot_velocity[1], 1e-16) << i;
    EXPECT_NEAR(p[0] * u[0] + p[1] * u[1], 0, 1e-12) << i;  // tangential
    EXPECT_GT(p[0] * u[1] - p[1] * u[0], 0) << i;           // all the same way round
  }
  // The package's half pi lies 1E-13 above the true one: the general body 1 starts
  // with a sideways speed of some 1E-15, where the pilot has none.
  EXPECT_EQ(c.general_velocities[0][1], c.pilot_velocity[1]);
  EXPECT_NEAR(c.general_velocities[0][0], -5.976e-15, 0.001e-15);
}

TEST(Methods, TheSymmetricPolygonStaysRegularAtEveryStep) {
  Comparison c;
  durvel::SetUpComparison(c);
  double worst_radius = 0, worst_side = 0;
  for (int step = 1; step <= 3000; ++step) {
    durvel::SymmetricMethodStep(c.n, c.k, c.masses, c.dt, c.symmetric_positions, c.pilot_velocity);
    const auto& x = c.symmetric_positions;
    const double r = Radius(x[0]);
    const double side = std::hypot(x[1][0] - x[0][0], x[1][1] - x[0][1]);
    for (int i = 0; i < c.n; ++i) {
      const auto& a = x[i];
      const auto& b = x[(i + 1) % c.n];
      worst_radius = std::max(worst_radius, std::fabs(Radius(a) - r) / r);
      worst_side = std::max(worst_side, std::fabs(std::hypot(b[0] - a[0], b[1] - a[1]) - side) / side);
    }
    // Body 2 follows the pilot by the polygon's angle.
    double pilot = 0, second = 0;
    kit::PolarAngle(x[0][1], x[0][0], pilot);
    kit::PolarAngle(x[1][1], x[1][0], second);
    ASSERT_NEAR(std::remainder(second - pilot - 6.28318530718 / 13, 6.28318530718), 0, 1e-12) << step;
  }
  EXPECT_LT(worst_radius, 1e-14);
  EXPECT_LT(worst_side, 1e-11);
}

TEST(Methods, TheGeneralPolygonLosesItsSymmetryAsTheCommentarySays) {
  Comparison c;
  durvel::SetUpComparison(c);
  double spread[3001] = {};
  int outside_at_end = 0;
  double pilot_gap_to_800 = 0;
  for (int step = 1; step <= 3000; ++step) {
    Step(c);
    spread[step] = RadiusSpread(c.general_positions, c.n);
    if (step <= 800)
      pilot_gap_to_800 = std::max(pilot_gap_to_800, std::hypot(c.general_positions[0][0] - c.symmetric_positions[0][0],
                                                               c.general_positions[0][1] - c.symmetric_positions[0][1]));
  }
  for (int i = 0; i < c.n; ++i) {
    const auto& p = c.general_positions[i];
    outside_at_end += !(std::fabs(p[0]) < 157 && std::fabs(p[1]) < 164);
  }
  // Not yet visible: up to step 800 the radii agree to 1E-9 and the general body 1
  // follows the pilot as closely.
  EXPECT_LT(*std::max_element(spread + 1, spread + 801), 1e-9);
  EXPECT_LT(pilot_gap_to_800, 1e-9);
  // Past the closest approach the irregularities reach 1E-3 at step 980.
  EXPECT_GT(spread[980], 0.5e-3);
  EXPECT_LT(spread[980], 2e-3);
  // Pixels apart when the second revolution begins, about five by step 2100,
  // scattered at the end: most bodies have left their panel and are not drawn.
  EXPECT_LT(spread[1700], 1);
  EXPECT_GT(spread[1790], 1);
  EXPECT_GT(spread[2100], 4);
  EXPECT_GT(spread[3000], 1000);
  EXPECT_GE(outside_at_end, 7);
}

TEST(Methods, ThePilotRunsAnEllipseThatNearlyCloses) {
  Comparison c;
  durvel::SetUpComparison(c);
  double closest = 150, closest_step = 0, far_after = 0;
  int second_revolution = 0;
  double last_y = 0;
  for (int step = 1; step <= 3000; ++step) {
    durvel::SymmetricMethodStep(c.n, c.k, c.masses, c.dt, c.symmetric_positions, c.pilot_velocity);
    const auto& p = c.symmetric_positions[0];
    const double r = Radius(p);
    if (step < 1500 && r < closest) closest = r, closest_step = step;
    if (step > 1500 && step < 2200) far_after = std::max(far_after, r);
    if (step > 1500 && last_y < 0 && p[1] >= 0 && second_revolution == 0) second_revolution = step;
    last_y = p[1];
  }
  // Launched at 0.3 of the circular speed, the pilot falls to some 7 pixels from
  // the centre (a Kepler ellipse of eccentricity 0.91) between steps 900 and 950.
  EXPECT_GT(closest_step, 900);
  EXPECT_LT(closest_step, 950);
  EXPECT_LT(closest, 12);
  EXPECT_GT(closest, 4);
  // Back near its start, within a pixel of its apogee, after one revolution.
  EXPECT_NEAR(far_after, 150, 1);
  EXPECT_GT(second_revolution, 1790);
  EXPECT_LT(second_revolution, 1900);
}

}  // namespace
