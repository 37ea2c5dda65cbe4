// The catalogue of speculative orbits, the predictor step, the closure test and
// the drawing of one orbit, on the headless screen.
#include "muravel/orbits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"

namespace {

using muravel::OrbitState;

constexpr double kTwoPi = 6.28318530718;

// The orbits draw on a cleared headless screen; the wait before the first step
// passes at once.
class Orbits : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless("ticks 1000000000\n");
    scr::SetMode();
    scr::Clear();
  }
};

struct CatalogueCase {
  int orbit, n, scale, offset;
  float dt;
  int closure_body;
  int steps;  // the step on which the closure test passes
};
constexpr CatalogueCase kCatalogue[] = {
    {1, 3, 280, 0, 0.0002f, 1, 31395},   {2, 4, 216, 0, 0.0005f, 1, 12583},   {3, 4, 288, -50, 0.0005f, 2, 3138},
    {4, 4, 302, -52, 0.0003f, 4, 15693}, {5, 4, 240, -12, 0.0005f, 1, 12557}, {6, 4, 368, -72, 0.0005f, 3, 6281},
    {7, 4, 424, -12, 0.0005f, 3, 6269},  {8, 5, 180, 0, 0.0005f, 4, 7524},    {9, 5, 232, 42, 0.0004f, 4, 9403},
    {10, 5, 198, 8, 0.0005f, 4, 7523},   {11, 5, 188, -4, 0.0005f, 1, 12535}, {12, 5, 248, 32, 0.0002f, 3, 12537},
    {13, 5, 212, -4, 0.0005f, 1, 12563}, {14, 5, 316, -4, 0.0002f, 2, 6270},  {15, 5, 292, -56, 0.0002f, 2, 6276},
    {16, 5, 280, 74, 0.0002f, 3, 12528}, {17, 5, 216, 12, 0.0005f, 5, 10035}, {18, 5, 276, -54, 0.0005f, 5, 10058},
    {19, 5, 242, 44, 0.0003f, 3, 8363},  {20, 5, 244, 32, 0.0002f, 4, 18841}, {21, 5, 304, 56, 0.0003f, 5, 16734},
    {22, 5, 312, -4, 0.0005f, 2, 2508},  {23, 5, 344, -56, 0.0004f, 3, 6278},
};

// Every orbit closes: body 1 reaches the start of body K after (K - 1) / N of the
// period 2 pi (the whole period when K = 1), the new position inside the box.
TEST_F(Orbits, EveryOrbitClosesOnItsStep) {
  OrbitState s;
  for (const CatalogueCase& c : kCatalogue) {
    muravel::RunSpeculativeOrbit(s, c.orbit, 320, 240, 1);
    EXPECT_EQ(s.n, c.n) << c.orbit;
    EXPECT_EQ(s.scale, c.scale) << c.orbit;
    EXPECT_EQ(s.offset, c.offset) << c.orbit;
    EXPECT_EQ(s.dt, double(c.dt)) << c.orbit;
    EXPECT_EQ(s.closure_body, c.closure_body) << c.orbit;
    EXPECT_EQ(s.steps, c.steps) << c.orbit;
    EXPECT_LT(s.deviation_x, double(0.01f)) << c.orbit;
    EXPECT_LT(s.deviation_y, double(0.002f)) << c.orbit;
    const double fraction = c.closure_body == 1 ? 1.0 : (c.closure_body - 1) / double(c.n);
    EXPECT_NEAR(s.steps * s.dt / (kTwoPi * fraction), 1, 0.004) << c.orbit;
    // The last step is drawn and not shifted: X is the position before it.
    EXPECT_NE(s.step.x[0][1], s.step.xn[0][1]) << c.orbit;
  }
}

// The loaded initial states: body 1 on the x axis moving along y, the mirror
// bodies, the centre of mass at rest at the origin (a check of every value).
TEST(Catalogue, InitialStatesFollowTheMirrorRulesAndKeepTheCentreOfMassAtRest) {
  for (int k = 1; k <= muravel::kOrbitCount; ++k) {
    OrbitState s;
    ASSERT_TRUE(muravel::LoadOrbitParameters(k, s));
    EXPECT_EQ(s.x0[0][1], 0) << k;
    EXPECT_EQ(s.v0[0][0], 0) << k;
    auto mirrors = [&](int from, int to) {
      EXPECT_EQ(s.x0[to - 1][0], s.x0[from - 1][0]) << k << ": " << to << " mirrors " << from;
      EXPECT_EQ(s.x0[to - 1][1], -s.x0[from - 1][1]) << k << ": " << to << " mirrors " << from;
      EXPECT_EQ(s.v0[to - 1][0], -s.v0[from - 1][0]) << k << ": " << to << " mirrors " << from;
      EXPECT_EQ(s.v0[to - 1][1], s.v0[from - 1][1]) << k << ": " << to << " mirrors " << from;
    };
    if (k == 1) mirrors(2, 3);
    if (k >= 2 && k <= 6) {
      mirrors(2, 4);
      EXPECT_EQ(s.x0[2][1], 0) << k;
      EXPECT_EQ(s.v0[2][0], 0) << k;
    }
    if (k >= 8) {
      mirrors(3, 4);
      mirrors(2, 5);
    }
    double x = 0, y = 0, vx = 0, vy = 0;
    for (int i = 0; i < s.n; ++i) x += s.x0[i][0], y += s.x0[i][1], vx += s.v0[i][0], vy += s.v0[i][1];
    EXPECT_NEAR(x, 0, 1e-7) << k;
    EXPECT_NEAR(y, 0, 1e-7) << k;
    EXPECT_NEAR(vx, 0, 1e-7) << k;
    EXPECT_NEAR(vy, 0, 1e-7) << k;
    // Bodies past the orbit's count stay empty.
    for (int i = s.n; i < muravel::kMaxBodies; ++i)
      for (int m = 0; m < 2; ++m) EXPECT_TRUE(s.x0[i][m] == 0 && s.v0[i][m] == 0) << k << " body " << i + 1;
  }

  OrbitState two;
  muravel::LoadOrbitParameters(2, two);  // body 2 given by y and vx only
  EXPECT_EQ(two.x0[1][0], 0);
  EXPECT_EQ(two.v0[1][1], 0);
  EXPECT_EQ(two.x0[1][1], -0.1570299222812179);
  EXPECT_EQ(two.v0[1][0], -1.871935245878676);

  OrbitState seven;
  muravel::LoadOrbitParameters(7, seven);  // no mirror: body 4 given in full
  EXPECT_EQ(seven.x0[3][0], -0.1656279931968944);
  EXPECT_EQ(seven.x0[3][1], -0.7077448844465599);
  EXPECT_EQ(seven.v0[3][0], 1.098338445022651);
  EXPECT_EQ(seven.v0[3][1], -0.2776534248633555);
  EXPECT_EQ(seven.x0[2][1], 0.5577273033685145);

  OrbitState eight;  // the figure eight
  muravel::LoadOrbitParameters(1, eight);
  EXPECT_EQ(eight.x0[2][0], -0.5380718667);
  EXPECT_EQ(eight.x0[2][1], -0.34370682775);
  EXPECT_EQ(eight.v0[2][0], 1.099603752);
  EXPECT_EQ(eight.v0[2][1], 0.23413310922);
  EXPECT_EQ(eight.dt, double(0.0002f));
  EXPECT_NE(eight.dt, 0.0002);  // the single-precision value
}

TEST(Catalogue, AnOrbitNumberOutsideTheCatalogueWritesNothing) {
  for (const int k : {0, 24, -1, 32767}) {
    OrbitState s;
    s.n = 3;
    s.x0[4][1] = 7;
    const OrbitState before = s;
    EXPECT_FALSE(muravel::LoadOrbitParameters(k, s)) << k;
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0) << k;
  }
}

TEST_F(Orbits, AnUnknownOrbitOrADivisorBelowOneIsRefusedBeforeDrawing) {
  struct Case {
    int orbit, divisor;
    bool range;
  } cases[] = {{0, 1, true}, {24, 3, true}, {-5, 4, true}, {2, 0, false}, {8, -4, false}};
  for (const Case& c : cases) {
    OrbitState s;
    muravel::LoadOrbitParameters(3, s);
    const OrbitState before = s;
    if (c.range) {
      EXPECT_THROW(muravel::RunSpeculativeOrbit(s, c.orbit, 320, 240, c.divisor), std::out_of_range) << c.orbit;
    } else {
      EXPECT_THROW(muravel::RunSpeculativeOrbit(s, c.orbit, 320, 240, c.divisor), std::invalid_argument) << c.divisor;
    }
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0) << c.orbit << " / " << c.divisor;
    const auto screen = scr::testing::CurrentScreen().px;
    EXPECT_EQ(std::count(screen.begin(), screen.end(), 0), scr::kWidth * scr::kHeight);
  }
}

// The clear takes the count of the orbit loaded before: every body that orbit
// used is zero again, R3 included; the others are left alone.
TEST(OrbitStateClear, ClearsTheBodiesOfTheOrbitBefore) {
  OrbitState s;
  auto& t = s.step;
  for (int i = 0; i < muravel::kMaxBodies; ++i) {
    for (int m = 0; m < 2; ++m)
      s.x0[i][m] = s.v0[i][m] = t.vp[i][m] = t.x[i][m] = t.v[i][m] = t.xm[i][m] = t.ve[i][m] = t.xn[i][m] = t.vn[i][m] =
          i + 1;
    for (int j = 0; j < muravel::kMaxBodies; ++j) t.d3[i][j] = 9;
  }
  s.n = 4;
  muravel::ClearOrbitState(s);
  for (int i = 0; i < muravel::kMaxBodies; ++i) {
    const double kept = i < 4 ? 0 : i + 1;
    for (int m = 0; m < 2; ++m)
      for (const double v :
           {s.x0[i][m], s.v0[i][m], t.vp[i][m], t.x[i][m], t.v[i][m], t.xm[i][m], t.ve[i][m], t.xn[i][m], t.vn[i][m]})
        EXPECT_EQ(v, kept) << "body " << i + 1;
    for (int j = 0; j < muravel::kMaxBodies; ++j) EXPECT_EQ(t.d3[i][j], i < 4 && j < 4 ? 0 : 9) << i << j;
  }
}

// The first step extrapolates 1.5 V, takes the distances between the mid
// positions, and on the figure eight (K = 1) already lands inside the closure
// box: only the count keeps the run going.
TEST(PredictorStep, FirstStepOfTheFigureEight) {
  OrbitState s;
  muravel::ClearOrbitState(s);
  muravel::LoadOrbitParameters(1, s);
  muravel::CopyInitialState(s);
  muravel::PredictorStep(s);
  for (int i = 0; i < 3; ++i)
    for (int m = 0; m < 2; ++m) {
      EXPECT_EQ(s.step.ve[i][m], 1.5 * s.v0[i][m]);
      EXPECT_EQ(s.step.xm[i][m], s.step.ve[i][m] * s.dt / 2 + s.x0[i][m]);
    }
  double mid[muravel::kMaxBodies][muravel::kMaxBodies] = {};
  pictures::ComputeCubedDistances(3, s.step.xm, mid);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(s.step.d3[i][j], mid[i][j]) << i << j;
  EXPECT_NE(s.step.d3[0][1], 0);

  s.steps = 1;
  EXPECT_FALSE(muravel::ClosureTest(s));
  EXPECT_LT(s.deviation_x, muravel::kClosureLimitX);
  EXPECT_LT(s.deviation_y, muravel::kClosureLimitY);
  s.steps = 1000;
  EXPECT_FALSE(muravel::ClosureTest(s));
  s.steps = 1001;
  EXPECT_TRUE(muravel::ClosureTest(s));

  // Body 1 stays in the box for its first 21 steps.
  int inside = 1;
  for (;;) {
    muravel::ShiftState(s);
    muravel::PredictorStep(s);
    muravel::ClosureTest(s);
    if (!(s.deviation_x < muravel::kClosureLimitX && s.deviation_y < muravel::kClosureLimitY)) break;
    ++inside;
  }
  EXPECT_EQ(inside, 21);
}

TEST(PredictorStep, LaterStepsExtrapolateFromTheLastTwoVelocities) {
  OrbitState s;
  muravel::ClearOrbitState(s);
  muravel::LoadOrbitParameters(22, s);
  muravel::CopyInitialState(s);
  muravel::PredictorStep(s);
  muravel::ShiftState(s);
  for (int i = 0; i < 5; ++i)
    for (int m = 0; m < 2; ++m) {
      EXPECT_EQ(s.step.vp[i][m], s.v0[i][m]);
      EXPECT_EQ(s.step.x[i][m], s.step.xn[i][m]);
      EXPECT_EQ(s.step.v[i][m], s.step.vn[i][m]);
    }
  muravel::PredictorStep(s);
  EXPECT_EQ(s.step.ve[1][0], (s.step.v[1][0] - s.step.vp[1][0]) / 2 + s.step.v[1][0]);
  EXPECT_NE(s.step.ve[1][0], 1.5 * s.step.v[1][0]);
}

// Reduced scales and offsets go to the nearest integer, halves to the even one.
TEST_F(Orbits, TheDivisorReducesScaleAndOffsetToTheNearest) {
  struct Case {
    int orbit, divisor, scale, offset;
  } cases[] = {{3, 3, 96, -17}, {6, 3, 123, -24}, {9, 4, 58, 10}, {10, 4, 50, 2},
               {11, 4, 47, -1}, {15, 4, 73, -14}, {1, 1, 280, 0}};
  for (const Case& c : cases) {
    OrbitState s;
    muravel::RunSpeculativeOrbit(s, c.orbit, 320, 240, c.divisor);
    EXPECT_EQ(s.reduced_scale, c.scale) << c.orbit;
    EXPECT_EQ(s.reduced_offset, c.offset) << c.orbit;
  }
}

TEST_F(Orbits, ScreenPointsMoveRightByTheOffsetAndKeepYDownwards) {
  OrbitState s;
  s.reduced_scale = 100;
  s.reduced_offset = -17;
  const double p[2] = {0.5, 0.125};
  const muravel::ScreenPoint q = muravel::ToScreen(s, 320, 180, p);
  EXPECT_EQ(q.x, 353);
  EXPECT_EQ(q.y, 192.5);
  // 192.5 goes to the even 192 on the screen.
  s.n = 1;
  s.x0[0][0] = 0.5, s.x0[0][1] = 0.125;
  muravel::DrawStartMarkers(s, 320, 180);
  EXPECT_EQ(scr::ReadPixel(353, 192), 1);
  EXPECT_EQ(scr::ReadPixel(356, 192), 1);  // the circle of radius 3
  EXPECT_EQ(scr::ReadPixel(353, 189), 1);
  EXPECT_EQ(scr::ReadPixel(353, 196), 0);
  EXPECT_EQ(scr::ReadPixel(357, 192), 0);
}

// Start markers of radius 3 in the body colours, and a step drawn body after
// body: trail point and circle in the body colour, then the white head; a later
// body covers an earlier one's marks.
TEST_F(Orbits, StartMarkersAndOneDrawnStep) {
  OrbitState s;
  s.n = 2;
  s.reduced_scale = 10;
  s.x0[0][0] = -2, s.x0[1][0] = 2;
  muravel::DrawStartMarkers(s, 100, 100);
  for (const auto& [x, colour] : {std::pair{80, 1}, std::pair{120, 2}}) {
    EXPECT_EQ(scr::ReadPixel(x, 100), colour);
    for (const int r : {1, 2, 3}) {
      EXPECT_EQ(scr::ReadPixel(x + r, 100), colour) << r;
      EXPECT_EQ(scr::ReadPixel(x, 100 - r), colour) << r;
    }
    EXPECT_EQ(scr::ReadPixel(x + 4, 100), 0);
  }

  scr::Clear();
  s.step.x[0][0] = 0, s.step.xn[0][0] = 1;  // body 1 from (100, 100) to (110, 100)
  s.step.x[1][0] = 1, s.step.xn[1][0] = 3;  // body 2 from (110, 100) to (130, 100)
  muravel::DrawOrbitStep(s, 100, 100);
  EXPECT_EQ(scr::ReadPixel(100, 100), 1);
  EXPECT_EQ(scr::ReadPixel(101, 100), 1);
  EXPECT_EQ(scr::ReadPixel(100, 99), 1);
  EXPECT_EQ(scr::ReadPixel(101, 101), 0);  // radius 1 only
  EXPECT_EQ(scr::ReadPixel(110, 100), 2);  // body 1's head covered by body 2's trail
  EXPECT_EQ(scr::ReadPixel(110, 99), 2);
  EXPECT_EQ(scr::ReadPixel(130, 100), 15);
  EXPECT_EQ(scr::ReadPixel(131, 100), 15);
  EXPECT_EQ(scr::ReadPixel(130, 101), 15);
}

}  // namespace
