/*
 * Checks the speculative integrator against hand-computed numbers, then the pictures drawn with
 * it. A step reads the current and previous velocities and writes extrapolated velocities, mid
 * positions, cubed distances and new values into the same state; the shift then makes the new
 * values current, so the two calls must alternate. One picture test uses that pair again as a
 * reference, replaying an orbit to learn where its heads must be. Others compare whole-screen
 * snapshots pixel by pixel, which needs the same centre and scale in both runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "pictures/speculative.h"
#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"

namespace {

using pictures::CubedDistancesAt;
using pictures::SpeculativeForm;
using pictures::SpeculativeState;

// Returns a copy, so an earlier picture can be compared after the screen is drawn on again.
std::vector<std::uint8_t> Screen() { return scr::testing::CurrentScreen().px; }

// Two bodies at (0, 0) and (2, 0) moving along y at +1 and -1, a step of 1: the
// mid positions are 0.75 up and down, 2.5 apart, the start positions 2 apart.
SpeculativeState TwoBodies() {
  // The previous velocities must start at zero: the factor 1.5 expected from the first step
  // depends on it.
  SpeculativeState s;
  s.x[1][0] = 2;
  s.v[0][1] = 1, s.v[1][1] = -1;
  return s;
}

TEST(SpeculativeStep, FirstStepExtrapolatesHalfAStepFromRest) {
  SpeculativeState s = TwoBodies();
  pictures::SpeculativeStep(s, 2, 1);
  EXPECT_EQ(s.ve[0][1], 1.5);  // v + (v - 0) / 2
  EXPECT_EQ(s.ve[1][1], -1.5);
  EXPECT_EQ(s.xm[0][1], 0.75);
  EXPECT_EQ(s.xm[1][1], -0.75);
  // Distances from the start positions: 2 cubed.
  EXPECT_EQ(s.d3[0][1], 8);
  EXPECT_EQ(s.d3[0][0], 0);
  // a = ((2, -1.5) / 8) = (0.25, -0.1875) on body 0; vn = v + a; xn = x + (v + vn) / 2.
  EXPECT_EQ(s.vn[0][0], 0.25);
  EXPECT_EQ(s.vn[0][1], 0.8125);
  EXPECT_EQ(s.xn[0][0], 0.125);
  EXPECT_EQ(s.xn[0][1], 0.90625);
  EXPECT_EQ(s.vn[1][0], -0.25);
  EXPECT_EQ(s.xn[1][1], -0.90625);
  // The current state is left for the shift.
  EXPECT_EQ(s.x[0][1], 0);
  EXPECT_EQ(s.v[0][1], 1);
}

TEST(SpeculativeStep, MidPositionDistancesDifferOnlyInTheDivisor) {
  SpeculativeState s = TwoBodies();
  pictures::SpeculativeStep(s, 2, 1, CubedDistancesAt::kMidPositions);
  // The mid positions differ by (2, -1.5), whose length is 2.5; the numerators below are the same
  // as with start distances.
  EXPECT_EQ(s.d3[0][1], 15.625);  // 2.5 cubed
  EXPECT_EQ(s.xm[0][1], 0.75);
  EXPECT_EQ(s.vn[0][0], 2 / 15.625);
  EXPECT_EQ(s.vn[0][1], 1 + -1.5 / 15.625);
  EXPECT_EQ(s.xn[0][0], (0 + 2 / 15.625) / 2);
}

TEST(SpeculativeStep, LaterStepsExtrapolateFromTheLastTwoVelocities) {
  SpeculativeState s = TwoBodies();
  pictures::SpeculativeStep(s, 2, 1);
  // The old velocity goes to vp and vn becomes current, leaving 1 and 0.8125 for the next
  // extrapolation.
  pictures::ShiftSpeculativeState(s, 2);
  EXPECT_EQ(s.vp[0][1], 1);
  EXPECT_EQ(s.v[0][1], 0.8125);
  EXPECT_EQ(s.x[0][0], 0.125);
  pictures::SpeculativeStep(s, 2, 1);
  EXPECT_EQ(s.ve[0][1], 0.8125 + (0.8125 - 1) / 2);  // 0.71875, not 1.5 v
  EXPECT_EQ(s.ve[0][0], 0.25 + 0.25 / 2);
}

TEST(SpeculativeStep, BodyCountOutsideTheTablesIsRefused) {
  SpeculativeState s;
  for (const int n : {0, 6, -1}) {
    EXPECT_THROW(pictures::SpeculativeStep(s, n, 0.001), std::out_of_range) << n;
    EXPECT_THROW(pictures::ShiftSpeculativeState(s, n), std::out_of_range) << n;
  }
}

TEST(SpeculativeStart, LastBodyMirrorsTheSecondAndTheMomentumIsZero) {
  for (const auto orbit : {SpeculativeForm::Orbit::kFourBody, SpeculativeForm::Orbit::kFigureEight}) {
    const auto start = pictures::SpeculativeStartOf(orbit);
    const auto& s = start.state;
    // The last body mirrors body index 1 in the x axis with time reversed: y and the x velocity
    // change sign, x and the y velocity do not. Its index is 3 with four bodies, 2 with three.
    const int m = start.bodies - 1;
    EXPECT_EQ(s.x[m][0], s.x[1][0]);
    EXPECT_EQ(s.x[m][1], -s.x[1][1]);
    EXPECT_EQ(s.v[m][0], -s.v[1][0]);
    EXPECT_EQ(s.v[m][1], s.v[1][1]);
    double px = 0, py = 0;
    for (int i = 0; i < start.bodies; ++i) px += s.v[i][0], py += s.v[i][1];
    EXPECT_NEAR(px, 0, 1e-9);
    EXPECT_NEAR(py, 0, 1e-9);
    // The first step's extrapolation is 1.5 v exactly.
    SpeculativeState t = s;
    pictures::SpeculativeStep(t, start.bodies, pictures::kSpeculativeDt);
    for (int i = 0; i < start.bodies; ++i)
      for (int k = 0; k < 2; ++k) EXPECT_EQ(t.ve[i][k], 1.5 * s.v[i][k]);
  }
  EXPECT_EQ(pictures::kSpeculativeDt, 0.0010000000474974513);
}

class Speculative : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
    scr::Clear();
  }
};

// One picture and its expected outcome. Forms with a fixed scale have s = 0, which is never passed
// on; scale holds the value the replay uses.
struct FormCase {
  const char* name;
  int x0, y0, s;
  SpeculativeForm form;
  int steps, bodies, scale;
};
const FormCase kForms[] = {
    {"panel", 65, 400, 72, SpeculativeForm::Panel(), 1560, 4, 72},
    {"approaches", 460, 280, 140, SpeculativeForm::Approaches(), 1560, 4, 140},
    {"figure eight", 470, 120, 146, SpeculativeForm::FigureEight(), 2100, 3, 146},
    {"montage", 500, 425, 0, SpeculativeForm::Montage(), 1560, 4, 110},
    {"title", 150, 100, 0, SpeculativeForm::Title(), 1560, 4, 136},
};

// Each form runs its fixed number of steps and ends with white heads where a
// replay of the orbit puts the bodies after the last step.
TEST_F(Speculative, EveryFormEndsWithItsHeadsAfterItsStepCount) {
  for (const auto& c : kForms) {
    scr::Clear();
    const int steps = c.form.fixed_scale ? pictures::DrawSpeculative(c.x0, c.y0, c.form)
                                         : pictures::DrawSpeculative(c.x0, c.y0, c.s, c.form);
    EXPECT_EQ(steps, c.steps) << c.name;
    auto start = pictures::SpeculativeStartOf(c.form.orbit);
    ASSERT_EQ(start.bodies, c.bodies);
    // The same number of steps, with a shift after each; without the shift, the first step would
    // be computed again and again.
    for (int n = 0; n < c.steps; ++n) {
      pictures::SpeculativeStep(start.state, c.bodies, pictures::kSpeculativeDt);
      pictures::ShiftSpeculativeState(start.state, c.bodies);
    }
    for (int i = 0; i < c.bodies; ++i)
      EXPECT_EQ(scr::ReadPixel(c.x0 + c.scale * start.state.x[i][0], c.y0 + c.scale * start.state.x[i][1]), 15)
          << c.name << " body " << i + 1;
    const auto screen = Screen();
    // Colours 9 to 12 belong to bodies 1 to 4. With three bodies, 12 - 8 = 4 exceeds the count, so
    // colour 12 must be absent.
    for (int colour = 9; colour <= 12; ++colour)
      EXPECT_EQ(std::count(screen.begin(), screen.end(), colour) > 0, colour - 8 <= c.bodies) << c.name << colour;
    // Without circles along the run each head is a single white pixel, so the count also shows
    // that no two coincide.
    if (!c.form.run_circles) {
      EXPECT_EQ(std::count(screen.begin(), screen.end(), 15), c.bodies) << c.name;
    }
  }
}

TEST_F(Speculative, StartMarkersStandBesideTheTrails) {
  pictures::DrawSpeculative(65, 400, 72);
  // Body 1 starts at x = 1.1745 (pixel 150), at the far right of its path, moving
  // along y: its radius-3 circle stays outside the path, its centre is trail.
  EXPECT_EQ(scr::ReadPixel(153, 400), 9);
  EXPECT_EQ(scr::ReadPixel(151, 400), 9);
  EXPECT_EQ(scr::ReadPixel(157, 400), 0);
}

TEST_F(Speculative, RunCirclesWidenTheTrailsOnly) {
  pictures::DrawSpeculative(320, 240, 140, SpeculativeForm::Panel());
  const auto with = Screen();
  scr::Clear();
  pictures::DrawSpeculative(320, 240, 140, SpeculativeForm::Approaches());
  const auto without = Screen();
  int only_with = 0;
  for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) {
    ASSERT_FALSE(without[i] && !with[i]) << i % scr::kWidth << "," << i / scr::kWidth;
    only_with += with[i] && !without[i];
  }
  EXPECT_GT(only_with, 1000);
}

TEST_F(Speculative, SetsTheModeAndLeavesOtherPixels) {
  scr::testing::StartHeadless();  // no mode set yet
  pictures::DrawSpeculative(65, 400, 72);
  const auto clean = Screen();
  EXPECT_EQ(scr::TextRows(), 30);
  // A different row count serves as a marker: setting the mode again would bring back 30.
  scr::SetTextRows(60);
  scr::FilledBox(0, 0, 639, 479, 8);
  pictures::DrawSpeculative(65, 400, 72);
  EXPECT_EQ(scr::TextRows(), 60);  // the mode was set: nothing cleared
  const auto over = Screen();
  // Pixels drawn on black keep their colour over the filled box, and the others must still be 8; a
  // pixel painted in 0 would show up here.
  for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) ASSERT_EQ(over[i], clean[i] ? clean[i] : 8) << i;
  // Panel has no fixed scale, so the overload without one refuses it.
  EXPECT_THROW(pictures::DrawSpeculative(65, 400, SpeculativeForm::Panel()), std::invalid_argument);
}

}  // namespace
