/*
 * Checks the integrator against motions with known answers: a straight line, a massless body that
 * disturbs nothing, and a circular pair. The tests fill the initial arrays, load them into the
 * current state and then step, either through Advance or by calling IntegrateStep and AcceptStep
 * themselves. Further tests cover the slots past the count and what a reset clears and keeps.
 */
#include "demos/body_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using demos::BodyState;

void Advance(BodyState& s, int steps) {
  for (int i = 0; i < steps; ++i) {
    demos::IntegrateStep(s);
    demos::AcceptStep(s);
  }
}

// Writes only the initial arrays, for a body numbered from 1; LoadInitialState must follow before
// the body stands there in the current state.
void Place(BodyState& s, int body, double x, double y, double z, double vx, double vy, double vz) {
  const double p[3] = {x, y, z}, v[3] = {vx, vy, vz};
  for (int k = 0; k < 3; ++k) s.initial_position[body - 1][k] = p[k], s.initial_velocity[body - 1][k] = v[k];
}

// The pair of masses 100 and 10 on the x axis at -16 and 160, on circular orbits
// about their centre of mass at the origin.
void Pair(BodyState& s) {
  s.mass[0] = 100;
  s.mass[1] = 10;
  const double x1 = -16, x2 = 160, d = x2 - x1;
  // x1 is negative, so the minus inside the root makes the radicand positive. With g = 1 the
  // speeds are about 0.0719 and 0.719, in opposite directions; the momenta 100 x 0.0719 and 10 x
  // 0.719 cancel, so the centre of mass stays at rest.
  const double u1 = -std::sqrt((-s.g * s.mass[1]) / (d * d) * x1);
  const double u2 = std::sqrt(s.mass[0] / (d * d) * s.g * x2);
  Place(s, 1, x1, 0, 0, 0, u1, 0);
  Place(s, 2, x2, 0, 0, 0, u2, 0);
}

TEST(IntegrateStep, ABodyAloneMovesInAStraightLine) {
  // Alone by count, or alone among massless bodies.
  for (const int n : {1, 3}) {
    BodyState s;
    s.n = n;
    s.mass[0] = 100;
    Place(s, 1, 3, -4, 5, 0.5, 0.25, -1);
    Place(s, 2, 50, 0, 0, 0, 1, 0);
    Place(s, 3, -50, 20, 0, 0, -1, 0);
    // With n = 3 the neighbours are integrated too, but their zero mass adds nothing to the
    // acceleration of body 1.
    s.mass[1] = s.mass[2] = 0;
    demos::LoadInitialState(s);
    Advance(s, 1000);
    const double t = 1000 * s.dt;
    // The velocity can be compared exactly, since each step adds an acceleration of exactly 0. The
    // positions gather rounding over 1000 additions and need a tolerance.
    EXPECT_EQ(s.velocity[0][0], 0.5) << n;
    EXPECT_EQ(s.velocity[0][1], 0.25) << n;
    EXPECT_EQ(s.velocity[0][2], -1.0) << n;
    EXPECT_NEAR(s.position[0][0], 3 + 0.5 * t, 1e-9) << n;
    EXPECT_NEAR(s.position[0][1], -4 + 0.25 * t, 1e-9) << n;
    EXPECT_NEAR(s.position[0][2], 5 - t, 1e-9) << n;
  }
}

TEST(IntegrateStep, AMasslessBodyMovesButChangesNothing) {
  BodyState pair, with_asteroid;
  for (BodyState* s : {&pair, &with_asteroid}) Pair(*s);
  pair.n = 2;
  with_asteroid.n = 3;
  Place(with_asteroid, 3, 40, 30, 5, 0, 0, 0);
  demos::LoadInitialState(pair);
  demos::LoadInitialState(with_asteroid);
  Advance(pair, 2000);
  Advance(with_asteroid, 2000);
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 3; ++k) {
      // Exact equality holds because a mass of 0 adds exactly 0 to each sum, leaving the pair's
      // arithmetic unchanged.
      EXPECT_EQ(pair.position[i][k], with_asteroid.position[i][k]);
      EXPECT_EQ(pair.velocity[i][k], with_asteroid.velocity[i][k]);
    }
  // The asteroid, at rest at first, fell under the pair's pull.
  EXPECT_NE(with_asteroid.velocity[2][0], 0.0);
  // The pair lies in the plane z = 0 and the asteroid starts at z = 5, so the pull has a z part as
  // well.
  EXPECT_NE(with_asteroid.position[2][2], 5.0);
}

TEST(IntegrateStep, SlotsPastTheCountAreNeitherReadNorWritten) {
  BodyState s;
  Pair(s);
  s.n = 2;
  demos::LoadInitialState(s);
  // Taken before the other slots are filled, so it shows how the pair moves with nothing beside
  // it.
  BodyState reference = s;
  // Heavy bodies beside the pair in slots 3..8, with values in every array.
  for (int i = 2; i < demos::kBodySlots; ++i) {
    // A mass this large would visibly change the pair's path if the step read it.
    s.mass[i] = 1e6f;
    for (int k = 0; k < 3; ++k) {
      s.initial_position[i][k] = s.position[i][k] = 10 + i + k;
      s.initial_velocity[i][k] = s.velocity[i][k] = -1 - i;
      s.new_position[i][k] = 7 * i + k;
      s.new_velocity[i][k] = 3 * k - i;
    }
  }
  const BodyState before = s;
  Advance(s, 100);
  Advance(reference, 100);
  for (int i = 0; i < demos::kBodySlots; ++i) {
    for (int k = 0; k < 3; ++k) {
      // The pair must match the undisturbed run; slots 3 to 8 must keep what they held before the
      // steps.
      const BodyState& expected = i < 2 ? reference : before;
      EXPECT_EQ(s.position[i][k], expected.position[i][k]) << i << k;
      EXPECT_EQ(s.velocity[i][k], expected.velocity[i][k]) << i << k;
      EXPECT_EQ(s.new_position[i][k], expected.new_position[i][k]) << i << k;
      EXPECT_EQ(s.new_velocity[i][k], expected.new_velocity[i][k]) << i << k;
      EXPECT_EQ(s.initial_position[i][k], before.initial_position[i][k]) << i << k;
    }
    EXPECT_EQ(s.mass[i], before.mass[i]);
  }
}

TEST(IntegrateStep, TheStepLeavesTheCurrentStateForTheDrawing) {
  BodyState s;
  Pair(s);
  s.n = 2;
  demos::LoadInitialState(s);
  demos::IntegrateStep(s);
  // IntegrateStep writes only the new arrays, so the current position is still the starting one
  // until AcceptStep runs.
  EXPECT_EQ(s.position[1][0], 160.0);
  EXPECT_EQ(s.position[1][1], 0.0);
  EXPECT_LT(s.new_position[1][0], 160.0);  // pulled towards body 1
  EXPECT_GT(s.new_position[1][1], 0.0);
  // Semi-implicit: the new position moves with the new velocity.
  EXPECT_EQ(s.new_position[1][1], 0.0 + s.new_velocity[1][1] * s.dt);
}

// Body 2 circles at radius 160 with speed 0.719, so a turn takes about 1399 time units, or 6994
// steps of 0.2. The 20000 steps make about 2.86 turns.
TEST(IntegrateStep, TheCircularPairKeepsItsDistanceForThreeTurns) {
  BodyState s;
  Pair(s);
  s.n = 2;
  demos::LoadInitialState(s);
  double lowest = 1e9, highest = 0, turned = 0;
  // Starts at 0 because body 2 begins on the positive x side of body 1.
  double previous = 0;  // direction of body 2 seen from body 1
  for (int step = 0; step < 20000; ++step) {
    demos::IntegrateStep(s);
    demos::AcceptStep(s);
    const double dx = s.position[1][0] - s.position[0][0], dy = s.position[1][1] - s.position[0][1];
    const double r = std::sqrt(dx * dx + dy * dy);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
    const double angle = std::atan2(dy, dx);
    double delta = angle - previous;
    // atan2 jumps from pi to -pi once a turn. Going from 3.14 to -3.14 gives -6.28, and adding 2
    // pi restores the small real advance of about 0.003.
    if (delta < -M_PI) delta += 2 * M_PI;
    if (delta > M_PI) delta -= 2 * M_PI;
    turned += delta;
    previous = angle;
  }
  // The bodies start 176 apart, so the distance may stray by less than 0.1 either way.
  EXPECT_GT(lowest, 175.9);
  EXPECT_LT(highest, 176.1);
  // About 6994 steps a turn.
  EXPECT_NEAR(turned / (2 * M_PI), 20000.0 / 6994, 0.01);
}

TEST(ResetModel, ClearsCountMassesAndEveryStateArray) {
  BodyState s;
  // Fills every byte with a nonzero pattern, so that an element the reset missed would show up.
  // The three constants then get known values, to see that the reset leaves them alone.
  std::memset(static_cast<void*>(&s), 0x41, sizeof s);
  s.g = 1;
  s.dt = 0.5;
  s.pi = 3;
  demos::ResetModel(s);
  EXPECT_EQ(s.n, 0);
  for (int i = 0; i < demos::kBodySlots; ++i) {
    EXPECT_EQ(s.mass[i], 0.0f);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(s.initial_position[i][k], 0.0);
      EXPECT_EQ(s.initial_velocity[i][k], 0.0);
      EXPECT_EQ(s.position[i][k], 0.0);
      EXPECT_EQ(s.velocity[i][k], 0.0);
      EXPECT_EQ(s.new_position[i][k], 0.0);
      EXPECT_EQ(s.new_velocity[i][k], 0.0);
    }
  }
  // The constants are the menu's to set.
  EXPECT_EQ(s.g, 1.0);
  EXPECT_EQ(s.dt, 0.5);
  EXPECT_EQ(s.pi, 3.0);
}

}  // namespace
