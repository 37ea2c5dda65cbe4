/*
 * Checks the numerical run of a skein: launch, single steps, closure of the orbit, and placement
 * of the other bodies from body 1, the pilot. LaunchSkein must come first, since it sets
 * positions, velocity and the stop flag that AdvanceSkein then works on. VirtualDrawingToCrossing
 * does its own launch and reports the angle and radius at a requested crossing. Arrays are used
 * from index 1, and several tests fill them with -7 to see which elements stay untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "kit/geometry.h"
#include "screen/screen.h"
#include "screen/testing.h"
#include "skeincore/integration.h"

namespace {

using skeincore::SkeinState;

// Steps a run from its launch until the step that sets the stop flag.
int StepsToClosure(int n, double vt, double va) {
  SkeinState s;
  // Starts as true so that the check after the launch proves LaunchSkein clears it.
  bool stop = true;
  skeincore::LaunchSkein(n, vt, va, s, stop);
  EXPECT_EQ(stop, 0);
  int steps = 0;
  // The limit ends a run that never closes; the 100000 it then returns matches no expected count.
  while (stop == 0 && steps < 100000) {
    skeincore::AdvanceSkein(n, s, stop);
    ++steps;
  }
  return steps;
}

TEST(SkeinLaunch, StartPositionsOfFourBodiesAndLaunchVelocity) {
  SkeinState s;
  for (auto& body : s.positions) body.fill(-7);
  bool stop = true;
  skeincore::LaunchSkein(4, double(0.34f), double(0.86f), s, stop);
  const double expected[5][3] = {{-7, -7, -7}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
  for (int i = 0; i <= 4; ++i)
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(s.positions[i][k], expected[i][k - 1], 1e-11) << i << "," << k;
  EXPECT_EQ(s.positions[1][1], 1);
  EXPECT_EQ(s.positions[5][1], -7);  // bodies beyond n are left alone
  EXPECT_EQ(s.positions[1][0], -7);  // and so is component 0
  EXPECT_EQ(stop, 0);
  // Bodies 1 and 3 start opposite each other on the unit circle, so they are 2 apart.
  EXPECT_NEAR(s.pilot_distances[3], 2, 1e-15);
  EXPECT_EQ(s.pilot_velocity[1], 0);
  // The launch speeds are fractions of the circular speed, 0.97832 for 4 bodies: 0.34 times that
  // is 0.33263 and 0.86 times it is 0.84135.
  EXPECT_NEAR(s.pilot_velocity[2], 0.33263, 5e-6);
  EXPECT_NEAR(s.pilot_velocity[3], 0.84135, 5e-6);
}

TEST(SkeinLaunch, CircularSpeedOfThePolygon) {
  struct Case {
    int n;
    double speed;
  } cases[] = {{4, 0.97832}, {6, 1.35180}};
  for (const auto& c : cases) EXPECT_NEAR(skeincore::CircularSpeed(c.n), c.speed, 5e-6) << c.n;
  // Matches unit masses attracting by the inverse square on a unit circle: the two neighbours pull
  // inwards with 0.7071 together and the opposite body with 0.25, and the root of 0.9571 is
  // 0.97832.
  EXPECT_NEAR(skeincore::CircularSpeed(4), std::sqrt((2 * std::sqrt(2.0) + 1) / 4), 1e-12);
}

TEST(SymmetricSkeinStep, ClosesAfterTheKnownStepCounts) {
  struct Case {
    int n;
    double vt, va;
    int steps;
  } cases[] = {{4, 0.340069, 0.860392, 1736}, {6, 0.717816, 0.750176, 984}};
  // The counts are compared exactly, so a change to the step length or to the order of the
  // arithmetic can show up here.
  for (const auto& c : cases) EXPECT_EQ(StepsToClosure(c.n, c.vt, c.va), c.steps) << c.n;
}

TEST(SymmetricSkeinStep, FirstStepNeverClosesAndTheFlagIsNeverCleared) {
  SkeinState s;
  bool stop;
  skeincore::LaunchSkein(4, 0.340069, 0.860392, s, stop);
  skeincore::AdvanceSkein(4, s, stop);
  // Near the start point and rising, but it started on the plane: no crossing.
  const double dx = s.positions[1][1] - 1, y = s.positions[1][2], z = s.positions[1][3];
  EXPECT_LT(dx * dx + y * y + z * z, 0.01);
  EXPECT_GE(s.pilot_velocity[3], 0);
  EXPECT_EQ(stop, 0);
  // Sets the flag by hand before a step that does not close the orbit, to show that AdvanceSkein
  // leaves a raised flag alone.
  stop = true;
  skeincore::AdvanceSkein(4, s, stop);
  EXPECT_EQ(stop, 1);
}

TEST(SkeinClosureTest, NeedsAStrictCrossingUpwardsInsideTheSingleRadius) {
  // The closure radius is the single-precision 0.01 (squared distance).
  const double just_inside_double = std::sqrt(0.0099999998);  // 0.01f < 0.0099999998 < 0.01
  // Squared this is 0.0025, well inside the radius. The other near-limit case, 0.0999, squares to
  // 0.00998 and still closes; both use a height of 1e-9, which adds practically nothing to the
  // distance.
  const double inside = 0.05;
  struct Case {
    double y, z_start, z_new, vz;
    bool closes;
  } cases[] = {
      {inside, -0.001, 0.001, 0.5, true},      // a crossing upwards near (1, 0, 0)
      {inside, -0.001, 0.001, 0.0, true},      // vz of 0 counts as rising
      {inside, -0.001, 0.001, -0.1, false},    // falling
      {inside, 0.0, 0.001, 0.5, false},        // started on the plane
      {inside, -0.001, 0.0, 0.5, false},       // ended on the plane
      {inside, 0.001, 0.002, 0.5, false},      // no crossing
      {just_inside_double, -1e-9, 1e-9, 0.5, false},
      {0.0999, -1e-9, 1e-9, 0.5, true},
  };
  for (const auto& c : cases) {
    skeincore::BodyPositions start{}, now{};
    skeincore::PilotVector v{};
    start[1] = {0, 1, c.y, c.z_start};
    now[1] = {0, 1, c.y, c.z_new};
    v[3] = c.vz;
    EXPECT_EQ(skeincore::SkeinClosureTest(start, now, v), c.closes) << c.y << " " << c.z_start << " " << c.z_new << " " << c.vz;
  }
}

TEST(OrthoSymmetry, PlacesEveryBodyOnThePilotsCircleAndMirroredHeight) {
  for (const int n : {4, 6, 8, 16, 30}) {
    skeincore::BodyPositions p{};
    for (auto& body : p) body.fill(-7);
    p[1] = {-7, 0.3, -0.8, 0.25};
    skeincore::OrthoSymmetry(n, p);
    // Expected radius and angle come from the pilot's x and y alone. PolarAngle takes y before x.
    const double r = std::hypot(0.3, -0.8);
    double theta;
    kit::PolarAngle(-0.8, 0.3, theta);
    for (int m = 2; m <= n; ++m) {
      EXPECT_NEAR(std::hypot(p[m][1], p[m][2]), r, 1e-15) << n << ":" << m;
      // Odd bodies share the pilot's height and even ones have its opposite, so neighbours lie on
      // different sides of the plane.
      EXPECT_EQ(p[m][3], m % 2 == 0 ? -0.25 : 0.25) << n << ":" << m;
      double a;
      kit::PolarAngle(p[m][2], p[m][1], a);
      // Body m should be m - 1 equal steps ahead of the pilot. The remainder removes whole turns,
      // which PolarAngle cannot report, so the difference can be compared with 0.
      const double spacing = std::remainder(a - theta - (m - 1) * 2 * std::numbers::pi / n, 2 * std::numbers::pi);
      EXPECT_NEAR(spacing, 0, 1e-9) << n << ":" << m;
    }
    // With the table full there is no next body to look at.
    if (n < skeincore::kMaxBodies) {
      EXPECT_EQ(p[n + 1][1], -7);
    }
    EXPECT_EQ(p[1][1], 0.3);
  }
}

TEST(OrthoSymmetry, GivenAngleStepSpacesTheBodiesByIt) {
  skeincore::BodyPositions p{};
  p[1] = {0, 2, 0, -0.5};
  // The step is in radians and replaces the even spacing: four bodies would otherwise be 1.571
  // apart, not 0.5.
  skeincore::OrthoSymmetry(4, 0.5, p);
  for (int m = 2; m <= 4; ++m) {
    EXPECT_NEAR(p[m][1], 2 * std::cos((m - 1) * 0.5), 1e-15);
    EXPECT_NEAR(p[m][2], 2 * std::sin((m - 1) * 0.5), 1e-15);
  }
}

TEST(SkeinBodyCount, OutsideTheArraysIsAnError) {
  skeincore::BodyPositions p{};
  // The accepted range ends at 30, as the last check shows; 31 and 0 are both refused.
  EXPECT_THROW(skeincore::SetSkeinStartPositions(31, p), std::out_of_range);
  EXPECT_THROW(skeincore::OrthoSymmetry(0, p), std::out_of_range);
  EXPECT_NO_THROW(skeincore::SetSkeinStartPositions(30, p));
}

class VirtualDrawing : public ::testing::Test {
 protected:
  void SetUp() override { scr::testing::StartHeadless(); }
  SkeinState s;
  // Starting values that no expected result comes near, so an output left unwritten fails the
  // comparison.
  double angle = -1, radius = -1;
};

TEST_F(VirtualDrawing, CrossingsOfKnownSkeins) {
  // T = 3 pi / 2 for 4 bodies and a polar increment 1/1; pi for 6 bodies and 3/1.
  struct Case {
    int n, k;
    double vt, va, angle, angle_tolerance, radius, radius_tolerance;
  } cases[] = {
      {4, 1, double(0.34f), double(0.86f), 4.709, 5e-4, 0.999, 5e-4},
      // The search's result meets crossing 3 within its tolerance of 0.002.
      {4, 3, 0.340069, 0.860392, 3 * 4.712388980385, 0.002, 1, 0.002},
      {6, 1, 0.717816, 0.750176, 3.142, 5e-4, 1.001, 5e-4},
  };
  for (const auto& c : cases) {
    // The angle accumulates over all k crossings and is not reduced to one turn: the third
    // crossing of the 4-body case is expected at 3 x 4.712 = 14.137.
    skeincore::VirtualDrawingToCrossing(c.n, c.k, c.vt, c.va, s, angle, radius);
    EXPECT_NEAR(angle, c.angle, c.angle_tolerance) << c.n << " k=" << c.k;
    EXPECT_NEAR(radius, c.radius, c.radius_tolerance) << c.n << " k=" << c.k;
  }
}

TEST_F(VirtualDrawing, ForgetsWhatTheStateHeld) {
  // Positions and velocity are filled with nonsense; the usual result for crossing 1 shows that
  // the call launches afresh.
  for (auto& body : s.positions) body.fill(5);
  s.pilot_velocity.fill(5);
  skeincore::VirtualDrawingToCrossing(4, 1, double(0.34f), double(0.86f), s, angle, radius);
  EXPECT_NEAR(angle, 4.709, 5e-4);
}

TEST_F(VirtualDrawing, ACrossingCountOfZeroOrLessEndsAfterTheFirstStep) {
  for (const int k : {0, -1}) {
    skeincore::VirtualDrawingToCrossing(4, k, double(0.34f), double(0.86f), s, angle, radius);
    // The step began at height 0, which is where the launch puts the pilot, so exactly one step
    // was made.
    EXPECT_EQ(s.step_start_positions[1][3], 0) << k;  // the step from the launch
    EXPECT_GT(s.positions[1][3], 0) << k;
    EXPECT_NEAR(radius, 1, 1e-3);
  }
}

struct Abandon {};
// Leaves the running computation by an exception; the empty type Abandon gives the jump an
// identity of its own to be caught by.
void JumpAway(void*) { throw scr::JumpTo<Abandon>{}; }

TEST_F(VirtualDrawing, FunctionKeysActDuringIt) {
  scr::AttachHandler(7, JumpAway);
  scr::Arm(7);
  // The key is pressed before the call, so the handler can only run from inside the computation,
  // and its exception must pass out through it.
  scr::testing::Press(scr::key::Function(7));
  EXPECT_THROW(skeincore::VirtualDrawingToCrossing(4, 1, double(0.34f), double(0.86f), s, angle, radius),
               scr::JumpTo<Abandon>);
}

}  // namespace
