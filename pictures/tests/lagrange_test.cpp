#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pictures/lagrange.h"
#include "screen/screen.h"
#include "screen/testing.h"

namespace {

using pictures::EquilateralRun;
using pictures::EquilateralTables;
using pictures::StationaryPointsRun;

class Lagrange : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
  }
};

// The turn of the pair over the run, as a fraction of a full turn.
double PairTurn(const StationaryPointsRun& run) {
  const double start = std::atan2(run.start[1][1] - run.start[0][1], run.start[1][0] - run.start[0][0]);
  const double end = std::atan2(run.end[1][1] - run.end[0][1], run.end[1][0] - run.end[0][0]);
  double turn = (end - start) / (2 * std::numbers::pi);
  if (turn < 0.05) turn += 1;
  return turn;
}

// How far body i ends from its start place in the frame turning with the pair.
double DriftInPairFrame(const StationaryPointsRun& run, int i) {
  const double a = -PairTurn(run) * 2 * std::numbers::pi;
  const double x = run.end[i][0], y = run.end[i][1];
  const double rx = std::cos(a) * x - std::sin(a) * y, ry = std::sin(a) * x + std::cos(a) * y;
  return std::hypot(rx - run.start[i][0], ry - run.start[i][1]);
}

TEST_F(Lagrange, StationaryPointsStartOnThePanelsPlaces) {
  const StationaryPointsRun run = pictures::DrawStationaryPoints(398, 81, 52);
  EXPECT_EQ(run.steps, 650);
  EXPECT_DOUBLE_EQ(run.start[0][0], -5.2);
  EXPECT_EQ(run.start[1][0], 52);
  const double colinear[3] = {-59.4, 71.8, 35.8};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(run.start[2 + i][0], colinear[i], 0.05) << "body " << 3 + i;
    EXPECT_EQ(run.start[2 + i][1], 0);
  }
  EXPECT_NEAR(run.start[5][0], 23.4, 1e-9);
  EXPECT_NEAR(run.start[5][1], 49.5, 0.05);
  EXPECT_EQ(run.start[6][0], run.start[5][0]);
  EXPECT_EQ(run.start[6][1], -run.start[5][1]);
  // Everything drawn stays inside cell 3, within its two-pixel frame.
  const std::uint8_t* fb = scr::Framebuffer();
  for (int y = 0; y < scr::kHeight; ++y)
    for (int x = 0; x < scr::kWidth; ++x)
      if (fb[y * scr::kWidth + x]) {
        ASSERT_TRUE(x >= 322 && x <= 477 && y >= 2 && y <= 157) << x << ", " << y;
      }
  // The axes reach 1.4 d from the centre; L1's magenta marker on the axis.
  EXPECT_EQ(scr::ReadPixel(398 - 73, 81), 7);
  EXPECT_EQ(scr::ReadPixel(398 - 74, 81), 0);
  EXPECT_EQ(scr::ReadPixel(398, 81 + 73), 7);
  EXPECT_EQ(scr::ReadPixel(398, 81 + 74), 0);
  EXPECT_EQ(scr::ReadPixel(398 + 36, 81 - 2), 5);
}

TEST_F(Lagrange, StationaryPointsTurnOnceInThePanelAndTwoThirdsInTheApproaches) {
  struct Case {
    int x0, y0, d;
    double turn_min, turn_max;
    double near_drift;  // bodies 1 to 4
    double far_drift;   // bodies 5 to 7
  } cases[] = {{398, 81, 52, 1.0, 1.01, 1.0, 8.0}, {530, 140, 68, 0.66, 0.68, 0.5, 3.0}};
  for (const Case& c : cases) {
    scr::Clear();
    const StationaryPointsRun run = pictures::DrawStationaryPoints(c.x0, c.y0, c.d);
    EXPECT_EQ(run.steps, 650);
    const double turn = PairTurn(run);
    EXPECT_GT(turn, c.turn_min) << c.d;
    EXPECT_LT(turn, c.turn_max) << c.d;
    for (int i = 0; i < 4; ++i) EXPECT_LT(DriftInPairFrame(run, i), c.near_drift) << c.d << " body " << i + 1;
    for (int i = 4; i < 7; ++i) EXPECT_LT(DriftInPairFrame(run, i), c.far_drift) << c.d << " body " << i + 1;
    // The pair stays on its circles: 2 at d from the centre, 1 at d / 10.
    EXPECT_NEAR(std::hypot(run.end[1][0], run.end[1][1]), c.d, 0.01 * c.d);
    EXPECT_NEAR(std::hypot(run.end[0][0], run.end[0][1]), c.d / 10.0, 0.001 * c.d);
  }
}

TEST_F(Lagrange, StationaryPointsSetTheModeOnlyWhenItIsNotSet) {
  scr::SetPixel(10, 10, 4);
  pictures::DrawStationaryPoints(398, 81, 52);
  EXPECT_EQ(scr::ReadPixel(10, 10), 4);
}

// Side lengths of the final triangle.
void ExpectEquilateral(const EquilateralRun& run) {
  double side[3];
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    side[i] = std::hypot(run.end[j][0] - run.end[i][0], run.end[j][1] - run.end[i][1]);
  }
  EXPECT_NEAR(side[1], side[0], 1e-9 * side[0]);
  EXPECT_NEAR(side[2], side[0], 1e-9 * side[0]);
}

TEST_F(Lagrange, EquilateralRunsAThousandStepsInEveryFormAndEndsOnTheFinalTriangle) {
  EquilateralTables trivel;
  struct Case {
    const char* name;
    int x0, y0, radius;
    EquilateralRun (*draw)(int x0, int y0, int radius, EquilateralTables& host);
  } cases[] = {
      {"panel", 238, 88, 80,
       [](int x0, int y0, int r, EquilateralTables&) { return pictures::DrawEquilateralLagrange(x0, y0, r); }},
      {"approaches", 500, 380, 94,
       [](int x0, int y0, int, EquilateralTables&) { return pictures::DrawEquilateralLagrange(x0, y0); }},
      {"title", 120, 120, 100,
       [](int x0, int y0, int, EquilateralTables& t) { return pictures::DrawEquilateralPicture(x0, y0, t); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scr::Clear();
    const EquilateralRun run = c.draw(c.x0, c.y0, c.radius, trivel);
    EXPECT_EQ(run.steps, 1000);
    // The centre of mass of 100, 70, 40 at (0, r), (r cos 30, -r sin 30), (-r cos 30, -r sin 30).
    EXPECT_NEAR(run.centre[0], 30 * c.radius * std::cos(std::numbers::pi / 6) / 210, 1e-9);
    EXPECT_NEAR(run.centre[1], 45.0 * c.radius / 210, 1e-9);
    EXPECT_EQ(scr::ReadPixel(c.x0 + run.centre[0], c.y0 - run.centre[1]), 15);
    // The rigid start keeps the triangle equilateral while it pulsates and turns.
    ExpectEquilateral(run);
    // Lines join the final positions.
    for (const auto& p : run.end) EXPECT_EQ(scr::ReadPixel(c.x0 + p[0], c.y0 - p[1]), 7);
    // Body 1's start marker, circles up to radius 3, moves off to the right.
    EXPECT_EQ(scr::ReadPixel(c.x0, c.y0 - c.radius - 3), 14);
    EXPECT_EQ(scr::ReadPixel(c.x0 - 3, c.y0 - c.radius), 14);
  }
  // The title picture's two axes in colour 8.
  EXPECT_EQ(scr::ReadPixel(120 - 98, 120), 8);
  EXPECT_EQ(scr::ReadPixel(120 - 99, 120), 0);
  EXPECT_EQ(scr::ReadPixel(120, 120 + 98), 8);
  EXPECT_EQ(scr::ReadPixel(120, 120 + 99), 0);
}

TEST_F(Lagrange, EquilateralTitlePictureLeavesItsStateInTheHostsTables) {
  EquilateralTables host;
  host.mass[3] = 7;
  host.marker_colour[3] = 5;
  host.x[3][1] = 2.5;
  host.step_dt = 0.2;
  const EquilateralRun run = pictures::DrawEquilateralPicture(120, 120, host);
  EXPECT_EQ(host.n, 3);
  EXPECT_EQ(host.g, 1);
  EXPECT_EQ(host.step_dt, double(0.4f));
  EXPECT_EQ(host.pi, 4 * std::atan(1.0));
  const int masses[4] = {100, 70, 40, 7}, colours[4] = {14, 10, 12, 5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(host.mass[i], masses[i]);
    EXPECT_EQ(host.marker_colour[i], colours[i]);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(host.x[i][0], run.end[i][0]);
    EXPECT_EQ(host.x[i][1], run.end[i][1]);
    EXPECT_EQ(host.x[i][2], 0);
    EXPECT_EQ(host.v[i][2], 0);
  }
  EXPECT_EQ(host.x[3][1], 2.5);
  EXPECT_NEAR(run.centre[0], 12.37, 0.005);
  EXPECT_NEAR(run.centre[1], 21.43, 0.005);
}

TEST_F(Lagrange, EquilateralApproachesFormDrawsSinglePixelTrails) {
  const auto lit = [] {
    int count = 0;
    for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) count += scr::Framebuffer()[i] != 0;
    return count;
  };
  pictures::DrawEquilateralLagrange(500, 380, 94);
  const int with_circles = lit();
  scr::Clear();
  pictures::DrawEquilateralLagrange(500, 380);
  const int single = lit();
  EXPECT_LT(single * 2, with_circles);
  EXPECT_EQ(scr::ReadPixel(500, 380 - 94 - 3), 14);  // the start markers stay
}

TEST(EquilateralEulerStep, UpdatesVelocitiesInPlaceFromStepStartPositions) {
  EquilateralTables t;
  t.n = 2;
  t.mass[0] = 10, t.mass[1] = 30;
  t.x[0][0] = -2, t.x[1][0] = 2, t.x[1][2] = 3;  // 5 apart
  t.v[0][1] = 1;
  t.g = 2;
  t.step_dt = 0.5;
  EquilateralEulerStep(t);
  // Body 1: a = 30 (4, 0, 3) 2 / 125; v += a / 2; xn = x + v / 2.
  EXPECT_DOUBLE_EQ(t.v[0][0], 0.96);
  EXPECT_DOUBLE_EQ(t.v[0][1], 1);
  EXPECT_DOUBLE_EQ(t.v[0][2], 0.72);
  EXPECT_DOUBLE_EQ(t.xn[0][0], -1.52);
  EXPECT_DOUBLE_EQ(t.xn[0][1], 0.5);
  EXPECT_DOUBLE_EQ(t.v[1][0], -0.32);
  EXPECT_EQ(t.x[1][0], 2);  // positions at the step start stay
}

}  // namespace
