// The rosette numerics: the table, the circular orbits, the step counts to the
// first closure, the grid order and the selection moves.
#include "pelvane/rosettes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "screen/screen.h"

namespace {

using namespace pelvane;

// The counts lie close to whole revolutions of the pair. Rosette 11 closes after 8483 steps, near
// nine times the 943 steps that the next test gives for its mass: 9 * 943 = 8487.
TEST(Rosettes, FirstClosureComesOnTheStepOfEachRosetteWithTheAsteroidBackAtItsStart) {
  const long expected[kRosettes] = {660, 660, 692, 660, 660, 1320, 1980, 2074, 7918, 2263, 8483, 1257};
  for (int n = 1; n <= kRosettes; ++n) {
    const Closure c = FirstClosure(n);
    EXPECT_EQ(c.steps, expected[n - 1]) << "rosette " << n;
    // The asteroid starts on the x axis, so its y coordinate is already the whole y offset.
    const double dx = c.bodies.xn[2][0] - RosetteTable(n).asteroid_x, dy = c.bodies.xn[2][1];
    EXPECT_LT(std::sqrt(dx * dx + dy * dy), 3.0) << "rosette " << n;
  }
}

// The count grows with the total mass 100 + mass2: 660 steps at mass 5 become 660 * 200 / 105,
// about 1257, at mass 100.
TEST(Rosettes, OneRevolutionOfThePairTakesTheStepsOfItsMass) {
  struct Case {
    int rosette, mass2;
    long steps;
  } cases[] = {{1, 5, 660}, {3, 10, 692}, {10, 20, 755}, {11, 50, 943}, {12, 100, 1257}};
  for (const Case& c : cases) {
    RosetteBodies b;
    int turns = 0;
    double scale = 0;
    ASSERT_TRUE(SetUpRosette(c.rosette, kBigReach, turns, b, scale));
    EXPECT_EQ(b.m[1], c.mass2);
    long steps = 0;
    // The loop stops before accepting the last step, so the state that passed the revolution is in
    // xn, where the checks below read it.
    for (;;) {
      RosetteStep(b);
      ++steps;
      if (RevolutionPassed(b)) break;
      AcceptRosetteStep(b);
    }
    EXPECT_EQ(steps, c.steps) << "mass " << c.mass2;
    // Body 2 is back near its start on the positive x axis.
    EXPECT_NEAR(b.xn[1][0], 100, 1.0);
    // One step covers at most about 2 pi * 100 / 660 = 0.95 on the circle, so the first step past
    // the axis lands within 1.
    EXPECT_NEAR(b.xn[1][1], 0, 1.0);
  }
}

TEST(Rosettes, SetUpPutsThePairOnCirclesAboutTheOriginAndTheAsteroidAtTheTableValues) {
  RosetteBodies b;
  int turns = 0;
  double scale = 0;
  ASSERT_TRUE(SetUpRosette(3, kCellReach, turns, b, scale));
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(b.m[0], 100);
  EXPECT_EQ(b.m[1], 10);
  EXPECT_EQ(b.m[2], 0);
  EXPECT_EQ(b.x[1][0], 100.0);
  // The centre of mass is at the origin: 10 * 100 / 100 = 10 on the opposite side.
  EXPECT_EQ(b.x[0][0], -10.0);
  // This gives 10000 * 100 / 110, about 9090.9, and body 1 gets a tenth of it backwards.
  EXPECT_EQ(b.v[1][1], std::sqrt(100 / 100.0 * 1E8) * 100 / 110);
  EXPECT_EQ(b.v[0][1], -(10 * b.v[1][1]) / 100);
  EXPECT_EQ(b.x[2][0], 129.0009002685547);  // single-precision values
  EXPECT_EQ(b.v[2][1], 2841.4951171875);
  // The scale maps the asteroid's start distance to 76.
  EXPECT_EQ(scale, 76.0 / 129.0009002685547);
  for (const double z : {b.x[0][1], b.x[1][1], b.x[2][1], b.v[0][0], b.v[1][0], b.v[2][0]}) EXPECT_EQ(z, 0.0);
  // The total momentum is 0.
  EXPECT_NEAR(b.m[0] * b.v[0][1] + b.m[1] * b.v[1][1], 0.0, 1e-9);
}

TEST(Rosettes, ANumberOutsideTheTableWritesNothingAndGivesNoScale) {
  for (const int n : {0, 13, -1}) {
    RosetteBodies b;
    // Values that no set-up would leave by chance, so that a partial write shows.
    b.m[1] = 20;
    int turns = 3;
    double scale = 7;
    EXPECT_FALSE(LoadRosetteParameters(n, turns, b)) << n;
    EXPECT_FALSE(SetUpRosette(n, kBigReach, turns, b, scale)) << n;
    EXPECT_EQ(turns, 3) << n;
    EXPECT_EQ(b.m[1], 20) << n;
    EXPECT_EQ(scale, 7) << n;
    EXPECT_EQ(b.x[2][0], 0.0) << n;
    EXPECT_EQ(b.x[1][0], 100.0) << n;
    EXPECT_EQ(FirstClosure(n).steps, 0) << n;
  }
}

// Two runs differ only in the asteroid. The pair must agree exactly, since even a tiny pull would
// change the last digits.
TEST(Rosettes, TheAsteroidPullsOnNothing) {
  RosetteBodies a, b;
  int turns = 0;
  double scale = 0;
  ASSERT_TRUE(SetUpRosette(8, kBigReach, turns, a, scale));
  ASSERT_TRUE(SetUpRosette(8, kBigReach, turns, b, scale));
  b.x[2][0] = 1000;
  b.v[2][1] = 0;
  for (int step = 0; step < 500; ++step) {
    RosetteStep(a);
    RosetteStep(b);
    AcceptRosetteStep(a);
    AcceptRosetteStep(b);
  }
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(a.x[i][k], b.x[i][k]);
      EXPECT_EQ(a.v[i][k], b.v[i][k]);
    }
}

// Selections count modulo 13, with 0 for none. Down adds 4 and Right adds 1, so 10 goes Down to 1.
// Up and Left take the absolute difference instead: Up from 1 gives 3, and Left from 0 gives 1.
TEST(Rosettes, TheSelectionMovesByTheRuleOfTheCursorKeys) {
  // From each selection: Down, Up, Right, Left.
  const int moves[13][4] = {{4, 4, 1, 1},   {5, 3, 2, 0},  {6, 2, 3, 1},   {7, 1, 4, 2},  {8, 0, 5, 3},
                            {9, 1, 6, 4},   {10, 2, 7, 5}, {11, 3, 8, 6},  {12, 4, 9, 7}, {0, 5, 10, 8},
                            {1, 6, 11, 9},  {2, 7, 12, 10}, {3, 8, 0, 11}};
  const std::string keys[4] = {scr::key::kDown, scr::key::kUp, scr::key::kRight, scr::key::kLeft};
  for (int s = 0; s <= 12; ++s) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(MoveSelection(s, keys[k]), moves[s][k]) << s << " key " << k;
    for (const std::string& other : {std::string(" "), std::string("q"), scr::key::kEnter, scr::key::Function(2)})
      EXPECT_EQ(MoveSelection(s, other), s) << s;
  }
}

TEST(Rosettes, TheGridDrawsTheSelectedRosetteFirstAndTheOthersInCyclicOrder) {
  using Order = std::array<int, kRosettes>;
  EXPECT_EQ(GridOrder(1), (Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(GridOrder(5), (Order{5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4}));
  EXPECT_EQ(GridOrder(12), (Order{12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(GridOrder(0), GridOrder(1));  // no cell selected: every rosette all the same
  // Cells are 160 pixels square, four to a row: rosette 7 has index 6, so column 2 and row 1 give
  // (320, 160).
  struct Case {
    int n, x0, y0;
  } cells[] = {{1, 0, 0}, {4, 480, 0}, {5, 0, 160}, {7, 320, 160}, {9, 0, 320}, {12, 480, 320}};
  for (const Case& c : cells) {
    EXPECT_EQ(GridCell(c.n).x0, c.x0) << c.n;
    EXPECT_EQ(GridCell(c.n).y0, c.y0) << c.n;
  }
}

}  // namespace
