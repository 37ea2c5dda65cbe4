/*
 * Checks the angle function on the axes, in the quadrants and around a full turn, and the pairwise
 * distances of three bodies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kit/geometry.h"

namespace {

TEST(PolarAngle, Table) {
  struct Case {
    double y, x, angle;
  } cases[] = {
      {1, 0, 1.570796326795},  {-1, 0, 4.712388980385}, {0, -1, 3.14159265359},
      {-1, 1, 5.497787143782}, {0, 1, 0},                {0, 0, 1.570796326795},
      {1, -1, 3.14159265359 - 0.785398163397448},
  };
  for (const auto& c : cases) {
    // The start value lies outside the result range, so an angle left unset would fail.
    double a = -99;
    kit::PolarAngle(c.y, c.x, a);
    EXPECT_NEAR(a, c.angle, 1e-12) << c.y << "," << c.x;
  }
  double a;
  kit::PolarAngle(1, 0, a);
  EXPECT_EQ(a, 1.570796326795);  // the package's literal, not a more exact pi / 2
  kit::PolarAngle(-1, 0, a);
  EXPECT_EQ(a, 1.570796326795 + 3.14159265359);
}

TEST(PolarAngle, StaysBelowAFullTurn) {
  for (int k = 0; k < 3600; ++k) {
    // Steps of about 0.1 degree: the last, k = 3599, gives 6.28144, just short of the full turn.
    const double t = k * 0.001745329;
    double a;
    kit::PolarAngle(std::sin(t), std::cos(t), a);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 6.28318530718);
  }
}

TEST(ComputeDistances, ThreeBodies) {
  const double p[3][3] = {{0, 0, 0}, {3, 4, 0}, {0, 0, 2}};
  double d[3][3];
  kit::ComputeDistances(3, p, d);
  EXPECT_EQ(d[0][1], 5);
  EXPECT_EQ(d[1][0], 5);
  EXPECT_EQ(d[0][2], 2);
  // The bodies differ by (3, 4, -2), so the squared distance is 9 + 16 + 4 = 29.
  EXPECT_EQ(d[1][2], std::sqrt(29.0));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d[i][i], 0);
}

}  // namespace
