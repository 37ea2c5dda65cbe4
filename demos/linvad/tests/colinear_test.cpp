// Euler's colinear configuration, its equation and the scale run, without a screen.
#include "linvad/colinear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using linvad::BodyVectors;
using linvad::Box;

struct Configuration {
  double m[3];
  BodyVectors x0 = demos::MakeBodyVectors(3), v0 = demos::MakeBodyVectors(3);
  linvad::EulerRoot root;
  Configuration(double m2, double m3, double speed, double tangent) : m{1, m2, m3} {
    root = linvad::SolveEulerEquation(1, m2, m3);
    linvad::ColinearPositions(m, root.s, x0);
    linvad::ColinearVelocities(x0, speed, tangent, v0);
  }
};

struct ScaleRunOf {
  linvad::ScaleRunResult run;
  BodyVectors last;  // the new positions of the last step
};
ScaleRunOf RunScale(const Configuration& c, Box& box) {
  BodyVectors x = c.x0, v = c.v0, xn = demos::MakeBodyVectors(3), vn = demos::MakeBodyVectors(3);
  linvad::DistanceTable d = demos::MakeDistanceTable(3);
  const linvad::ScaleRunResult r = linvad::ScaleRun(c.m, x, v, d, xn, vn, box, [] {});
  return {r, xn};
}

TEST(EulerEquation, NewtonFromZeroGivesTheRootAndThePositions) {
  struct Case {
    double m2, m3;
    int iterations;  // 0: not checked
    double s, x1, x3;
  } cases[] = {
      {1.5, 3, 21, 1.320661213, -2.856863735, 1.452287912},
      {2, 4, 51, 1.391550281, -2.533002996, 1.133250749},
      {2, 3, 0, 1.280947928, -3.110562682, 1.703520894},  // the title picture's masses
  };
  for (const Case& c : cases) {
    const Configuration conf(c.m2, c.m3, 2, 0.7);
    EXPECT_TRUE(conf.root.from_zero) << c.m2 << " " << c.m3;
    if (c.iterations) {
      EXPECT_EQ(conf.root.iterations, c.iterations) << c.m2 << " " << c.m3;
    }
    EXPECT_NEAR(conf.root.s, c.s, 1e-9) << c.m2 << " " << c.m3;
    EXPECT_NEAR(conf.x0[0][0], c.x1, 1e-9) << c.m2 << " " << c.m3;
    EXPECT_EQ(conf.x0[1][0], -1.0);
    EXPECT_NEAR(conf.x0[2][0], c.x3, 1e-9) << c.m2 << " " << c.m3;
    // The centre of mass at the origin; s is the ratio of the distances 2-3 and 1-2.
    EXPECT_NEAR(conf.x0[0][0] + c.m2 * conf.x0[1][0] + c.m3 * conf.x0[2][0], 0, 1e-12);
    EXPECT_NEAR((conf.x0[2][0] - conf.x0[1][0]) / (conf.x0[1][0] - conf.x0[0][0]), c.s, 1e-9);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(conf.x0[i][1], 0.0);
  }
}

TEST(EulerEquation, TheFirstStepFromZeroLeadsToANegativeValue) {
  const double m2 = 2, m3 = 4;
  EXPECT_EQ(linvad::EulerPolynomial(1, m2, m3, 0), -(m2 + m3));
  EXPECT_EQ(linvad::EulerDerivative(1, m2, m3, 0), -(2 * m2 + 3 * m3));
  EXPECT_NEAR(linvad::EulerPolynomial(1, m2, m3, 1.391550281), 0, 1e-7);
}

TEST(EulerEquation, MassesWhereTheIterationFromZeroCyclesStillGetTheirRoot) {
  // From 0 these iterations circle among negative values for ever.
  for (const auto& [m2, m3] : {std::pair{2.0, 3.22}, {2.0, 3.3}, {1.5, 3.18}}) {
    const linvad::EulerRoot r = linvad::SolveEulerEquation(1, m2, m3);
    EXPECT_FALSE(r.from_zero) << m2 << " " << m3;
    EXPECT_LT(r.iterations, 20) << m2 << " " << m3;
    EXPECT_GT(r.s, 1.2) << m2 << " " << m3;
    EXPECT_LT(r.s, 1.4) << m2 << " " << m3;
    EXPECT_NEAR(linvad::EulerPolynomial(1, m2, m3, r.s), 0, 1e-9) << m2 << " " << m3;
  }
  // Neighbours just outside a pocket converge from 0 to the same kind of root.
  const linvad::EulerRoot near = linvad::SolveEulerEquation(1, 2, 3.5);
  EXPECT_TRUE(near.from_zero);
  EXPECT_GT(near.s, 1.2);
}

TEST(EulerEquation, EveryAdmissiblePairOfMassesGetsThePositiveRoot) {
  for (double m2 = 1.5; m2 <= 3.5; m2 += 0.05)
    for (double m3 = linvad::LowMass3(m2); m3 <= linvad::HighMass3(m2); m3 += 0.01) {
      const linvad::EulerRoot r = linvad::SolveEulerEquation(1, m2, m3);
      ASSERT_GT(r.s, 1) << m2 << " " << m3;
      ASSERT_LT(r.s, 2) << m2 << " " << m3;
      ASSERT_LT(std::abs(linvad::EulerPolynomial(1, m2, m3, r.s)), 1e-9) << m2 << " " << m3;
    }
}

TEST(EntryBounds, SinglePrecisionTenthsShiftTheBoundsInward) {
  EXPECT_GT(linvad::LowMass3(2), 3.1);
  EXPECT_NEAR(linvad::LowMass3(2), 3.1000000015, 1e-10);
  EXPECT_LT(linvad::HighMass3(2), 7.9);
  EXPECT_NEAR(linvad::HighMass3(2), 7.8999999985, 1e-10);
  EXPECT_GT(linvad::LowTangent(3), 0.6);
  EXPECT_LT(linvad::HighTangent(3), 0.9);
  EXPECT_NEAR(linvad::LowMass3(1.55), 2.425, 1e-8);
}

TEST(ColinearVelocities, AreProportionalToThePositions) {
  const Configuration c(1.5, 3, 2, 0.61);
  EXPECT_EQ(c.v0[0][0], -2.0);
  EXPECT_DOUBLE_EQ(c.v0[0][1], -2 * 0.61);
  const double k = 2 / -c.x0[0][0];
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(c.v0[i][0], k * c.x0[i][0]);
    EXPECT_EQ(c.v0[i][1], 0.61 * c.v0[i][0]);
    EXPECT_EQ(c.v0[i][2], 0.0);
  }
}

TEST(ColinearEulerStep, PullsByMassTimesTenOverTheCubeOfTheDistance) {
  // Bodies at rest at x = 0, 1 and 3 with masses 1, 2, 4.
  const double m[3] = {1, 2, 4};
  const BodyVectors x = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, v = demos::MakeBodyVectors(3);
  BodyVectors xn = demos::MakeBodyVectors(3), vn = demos::MakeBodyVectors(3);
  linvad::DistanceTable d = demos::MakeDistanceTable(3);
  kit::ComputeDistances(3, x, d);
  linvad::ColinearEulerStep(m, x, v, d, xn, vn);
  const double dt = double(0.0005f);
  const double a[3] = {2 * 10.0 + 3 * 4 * 10.0 / 27, -10.0 + 2 * 4 * 10.0 / 8, -3 * 10.0 / 27 - 2 * 2 * 10.0 / 8};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(vn[i][0], a[i] * dt, 1e-15) << i;
    EXPECT_NEAR(xn[i][0], x[i][0] + a[i] * dt * dt, 1e-15) << i;
    EXPECT_EQ(vn[i][1], 0.0);
    EXPECT_EQ(xn[i][1], 0.0);
  }
}

TEST(ScaleRun, OneTurnEndsWithBodyOneCrossingTheAxisDownwards) {
  const Configuration c(1.5, 3, 2, 0.61);
  Box box;
  const ScaleRunOf r = RunScale(c, box);
  EXPECT_FALSE(r.run.escaped);
  EXPECT_EQ(r.run.steps, 4007);
  // Back near the start after one turn.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r.last[i][0], c.x0[i][0], 0.01) << i;
    EXPECT_NEAR(r.last[i][1], 0, 0.01) << i;
  }
  EXPECT_LT(r.last[0][1], 0);
  // The box holds the origin and every start position.
  EXPECT_LT(box.x_min, c.x0[0][0]);
  EXPECT_GT(box.x_max, c.x0[2][0]);
  EXPECT_LT(box.y_min, 0);
  EXPECT_GT(box.y_max, 0);
}

TEST(ScaleRun, AdmissibleEntriesStayNearTheOriginAndCompleteATurn) {
  // The corners and centres of the admissible ranges.
  long fewest = 1 << 30, most = 0;
  for (const double m2 : {1.5, 2.5, 3.5}) {
    const double l3 = linvad::LowMass3(m2), h3 = linvad::HighMass3(m2);
    for (const double m3 : {l3, (l3 + h3) / 2, h3})
      for (const double speed : {2.0, 3.0}) {
        const double lt = linvad::LowTangent(m3), ht = linvad::HighTangent(m3);
        for (const double tangent : {lt, (lt + ht) / 2, ht}) {
          Box box;
          const ScaleRunOf r = RunScale(Configuration(m2, m3, speed, tangent), box);
          ASSERT_FALSE(r.run.escaped) << m2 << " " << m3 << " " << speed << " " << tangent;
          EXPECT_LT(std::max({-box.x_min, box.x_max, -box.y_min, box.y_max}), 7);
          fewest = std::min(fewest, r.run.steps);
          most = std::max(most, r.run.steps);
        }
      }
  }
  EXPECT_GT(fewest, 600);
  EXPECT_LT(most, 21000);
}

TEST(ScaleRun, ABodyLeavingTheSquareEndsTheRunAtOnce) {
  // Far too fast for the admissible range: the configuration flies apart.
  const Configuration c(1.5, 3, 20, 0.61);
  Box box;
  const ScaleRunOf r = RunScale(c, box);
  EXPECT_TRUE(r.run.escaped);
  EXPECT_LT(box.x_min, -10);  // body 1 escaped first: the others did not widen the box
  EXPECT_GE(box.x_min, -10 - 20 * double(0.0005f) * 2);
  EXPECT_LE(box.x_max, 10);
  EXPECT_EQ(r.last[0][0], box.x_min);
}

TEST(ExtendBox, AStateThatIsNoNumberCountsAsAnEscape) {
  Box box;
  const BodyVectors xn = {{std::nan(""), 0, 0}, {0, 0, 0}, {0, 0, 0}};
  EXPECT_TRUE(linvad::ExtendBox(box, xn));
  EXPECT_EQ(box.x_min, 0.0);
  EXPECT_EQ(box.x_max, 0.0);
}

TEST(FitDrawing, PlacesTheOriginByEachAxisThenTakesNineTenthsOfTheSmallerScale) {
  struct Case {
    Box box;
    double scale_x, scale_y;
    int origin_x, origin_y, scale;
  } cases[] = {
      // -257/128 .. 383/128: 257 px left of the origin and 382 px right of it; the
      // halved sum 256.5 goes to the even 256. Height 96: 5 px per unit, the
      // origin 240.625 px from the top; the halved sum 240.5 goes to 240; 4.5 to 4.
      {{-2.0078125, 2.9921875, -48.125, 47.875}, 128, 5, 256, 240, 4},
      // The same width with a height of 8: 60 px per unit, scale 54.
      {{-2.0078125, 2.9921875, -2, 6}, 128, 60, 256, 120, 54},
      // 256 px left: the halved sum 255.5 goes to 256. A height of 2 gives 240 px
      // per unit: the width's scale is the smaller one.
      {{-2, 3, -1, 1}, 128, 240, 256, 240, 115},
  };
  for (const Case& c : cases) {
    const linvad::Fit f = linvad::FitDrawing(c.box);
    EXPECT_EQ(f.scale_y, c.scale_y);
    EXPECT_EQ(f.scale_x, std::min(c.scale_x, c.scale_y));
    EXPECT_EQ(f.origin_x, c.origin_x) << c.box.x_min;
    EXPECT_EQ(f.origin_y, c.origin_y) << c.box.y_min;
    EXPECT_EQ(f.scale, c.scale) << c.box.y_min;
  }
}

TEST(FitDrawing, TheWholeTurnStaysOnTheScreen) {
  const Configuration c(1.5, 3, 2, 0.61);
  Box box;
  RunScale(c, box);
  const linvad::Fit f = linvad::FitDrawing(box);
  EXPECT_EQ(f.origin_x, 424);
  EXPECT_EQ(f.origin_y, 318);
  EXPECT_EQ(f.scale, 118);
  for (const double x : {box.x_min, box.x_max}) {
    const float px = linvad::ToScreen(f.origin_x, f.origin_y, f.scale, {x, 0, 0}).x;
    EXPECT_GE(px, 0);
    EXPECT_LE(px, 639);
  }
  for (const double y : {box.y_min, box.y_max}) {
    const float py = linvad::ToScreen(f.origin_x, f.origin_y, f.scale, {0, y, 0}).y;
    EXPECT_GE(py, 0);
    EXPECT_LE(py, 479);
  }
}

}  // namespace
