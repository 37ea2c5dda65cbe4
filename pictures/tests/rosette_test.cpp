#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pictures/rosette.h"
#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"

namespace {

using pictures::RosetteForm;
using pictures::RosetteModel;

struct Stop {};

std::vector<std::uint8_t> Screen() { return scr::testing::CurrentScreen().px; }

TEST(RosetteModel, StartsThePairOnCirclesAboutTheOrigin) {
  const RosetteModel m(150, 3640);
  EXPECT_EQ(m.x[0][0], -10);
  EXPECT_EQ(m.x[1][0], 100);
  EXPECT_EQ(m.x[2][0], 150);
  EXPECT_EQ(m.v[1][1], 1E4 / 110 * 100);
  EXPECT_EQ(m.v[0][1], -(10 * m.v[1][1]) / 100);
  EXPECT_EQ(m.v[2][1], 3640);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m.x[i][1], 0) << i;
  // The centre of mass stands still.
  EXPECT_EQ(100 * m.v[0][1] + 10 * m.v[1][1], 0);
}

TEST(RosetteModel, AsteroidPullsOnNothing) {
  RosetteModel with(150, 3640), without(1E6, 0);
  for (int step = 0; step < 50; ++step) {
    with.ComputeNew(), without.ComputeNew();
    with.Accept(), without.Accept();
  }
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 2; ++k) EXPECT_EQ(with.x[i][k], without.x[i][k]);
}

// Over the 5000 steps the pair's pixels keep to circles of radii 5 and 50 about
// the centre, and the asteroid to 75 pixels of it either way.
TEST(RosetteModel, PanelPixelsStayOnThePairCirclesAndWithinTheAsteroidBox) {
  RosetteModel m(150, 3640);
  double far = 0;
  for (int step = 0; step < pictures::kRosetteSteps; ++step) {
    m.ComputeNew();
    m.Accept();
    EXPECT_NEAR(std::hypot(m.x[0][0], m.x[0][1]) / 2, 5, 0.5) << step;
    EXPECT_NEAR(std::hypot(m.x[1][0], m.x[1][1]) / 2, 50, 0.5) << step;
    far = std::max({far, std::abs(m.x[2][0]) / 2, std::abs(m.x[2][1]) / 2});
  }
  // Slightly beyond 75 at times, never as far as the next pixel.
  EXPECT_LT(far, 75.5);
  EXPECT_GT(far, 74.5);
}

class Rosette : public ::testing::Test {
 protected:
  void SetUp() override { scr::testing::StartHeadless(); }
};

struct FormCase {
  const char* name;
  int x0, y0;
  RosetteForm form;
  int p1, p2, p3;  // the start pixels' x offsets from x0
};
const FormCase kForms[] = {
    {"panel", 238, 240, RosetteForm::Panel(), -5, 50, 75},
    {"approaches", 520, 130, RosetteForm::Approaches(), -7, 71, 92},  // /1.4, asteroid at 129.0009
    {"montage", 540, 164, RosetteForm::Montage(), -6, 56, 83},        // /1.8
    {"title", 130, 116, RosetteForm::Title(), -7, 69, 103},           // /1.45
};

// The first step draws the three start positions and nothing else.
TEST_F(Rosette, FirstStepSetsTheStartPixelsInEveryForm) {
  for (const auto& c : kForms) {
    // A cleared screen; the script starts counting at the first pixel, and the
    // fourth pump is the second step's first pixel, where F2 stops the drawing
    // before it plots.
    scr::testing::StartHeadless("ticks 3\nkey F2\n");
    scr::AttachHandler(2, [](void*) { throw Stop{}; });
    scr::Arm(2);
    EXPECT_THROW(pictures::DrawRosette(c.x0, c.y0, c.form), Stop) << c.name;
    const auto screen = Screen();
    EXPECT_EQ(std::count_if(screen.begin(), screen.end(), [](auto p) { return p != 0; }), 3) << c.name;
    EXPECT_EQ(scr::ReadPixel(c.x0 + c.p1, c.y0), 14) << c.name;
    EXPECT_EQ(scr::ReadPixel(c.x0 + c.p2, c.y0), 10) << c.name;
    EXPECT_EQ(scr::ReadPixel(c.x0 + c.p3, c.y0), 13) << c.name;
  }
}

TEST_F(Rosette, EveryFormRuns5000StepsWithinItsAsteroidBox) {
  for (const auto& c : kForms) {
    scr::SetMode();
    scr::Clear();
    EXPECT_EQ(pictures::DrawRosette(c.x0, c.y0, c.form), 5000) << c.name;
    const auto screen = Screen();
    int reach = 0;
    for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) {
      if (!screen[i]) continue;
      ASSERT_TRUE(screen[i] == 14 || screen[i] == 10 || screen[i] == 13) << c.name << " " << int(screen[i]);
      reach = std::max({reach, std::abs(i % scr::kWidth - c.x0), std::abs(i / scr::kWidth - c.y0)});
    }
    EXPECT_EQ(reach, c.p3) << c.name;  // the asteroid's start is its farthest point
  }
}

TEST_F(Rosette, PanelDrawsThePairCirclesAndLeavesOtherPixels) {
  scr::SetMode();
  scr::Clear();
  pictures::DrawRosette(238, 240);
  const auto clean = Screen();
  // Body 1 turns on a circle of radius 5, body 2 on one of radius 50 (seven
  // revolutions in 5000 steps, so both circles are closed).
  for (const auto& [dx, dy] : {std::pair{5, 0}, {0, 5}, {-5, 0}, {0, -5}})
    EXPECT_EQ(scr::ReadPixel(238 + dx, 240 + dy), 14) << dx << "," << dy;
  for (const auto& [dx, dy] : {std::pair{-50, 0}, {0, 50}, {0, -50}, {35, 35}}) {
    bool lit = false;
    for (int e = -1; e <= 1 && !lit; ++e) lit = scr::ReadPixel(238 + dx + e, 240 + dy) == 10;
    EXPECT_TRUE(lit) << dx << "," << dy;
  }
  EXPECT_EQ(scr::ReadPixel(238, 240), 0);  // nothing at the centre of mass
  EXPECT_GT(std::count(clean.begin(), clean.end(), 13), 1000);
  scr::FilledBox(0, 0, 639, 479, 8);
  pictures::DrawRosette(238, 240);
  const auto over = Screen();
  for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) ASSERT_EQ(over[i], clean[i] ? clean[i] : 8) << i;
}

}  // namespace
