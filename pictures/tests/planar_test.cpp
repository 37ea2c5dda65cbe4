/*
 * Checks the colinear and braid orbit drawings against fixed step counts and sampled pixels, and
 * the stopping rule against hand-made positions. The drawing tests start a headless screen through
 * the fixture, set the mode, draw, then look at the returned run, the vectors filled through the
 * form's pointers, or the screen. The stopping rule is tested without the fixture, since it is fed
 * only coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pictures/planar.h"
#include "screen/screen.h"
#include "screen/testing.h"

namespace {

using pictures::PictureForm;

class Planar : public ::testing::Test {
 protected:
  void SetUp() override { scr::testing::StartHeadless(); }
};

// Every form of a picture returns at the same step: size and circles change only
// the drawing.
TEST_F(Planar, ColinearReturnsAtStep1490AndEndsAfter1506InEveryForm) {
  std::vector<int> colours{1, 2, 3, 4, 5};
  PictureForm talmec{.body_circles = false};
  PictureForm linvad{.colours = &colours};
  // This form leaves the mode alone, so the loop's own SetMode call has to come before the
  // drawing.
  PictureForm ovrin{.set_mode = false, .real_scale = true};
  struct Case {
    int x0, y0;
    double s;
    PictureForm form;
  } cases[] = {{80, 80, 30, {}}, {540, 200, 40, talmec}, {240, 120, 48, linvad}, {140, 68, 30, ovrin}};
  for (const auto& c : cases) {
    scr::SetMode();
    const auto run = pictures::DrawColinearEuler(c.x0, c.y0, c.s, c.form);
    EXPECT_EQ(run.return_step, 1490);
    EXPECT_EQ(run.last_step, 1506);
  }
  // The five old entries are gone, so the drawing replaces the vector's contents instead of
  // appending to them.
  EXPECT_EQ(colours, (std::vector<int>{9, 10, 12}));
}

TEST_F(Planar, BraidReturnsAtStep3095AndEndsAfter3125InEveryForm) {
  std::vector<int> colours;
  std::vector<std::vector<double>> distances;
  PictureForm talmec{.body_circles = false};
  PictureForm tresvan{.body_circles = false, .colours = &colours, .distances = &distances};
  struct Case {
    int x0, y0;
    double s;
    PictureForm form;
  } cases[] = {{400, 240, 60, {}}, {510, 360, 90, talmec}, {120, 120, 90, tresvan}};
  for (const auto& c : cases) {
    scr::SetMode();
    const auto run = pictures::DrawBraid(c.x0, c.y0, c.s, c.form);
    EXPECT_EQ(run.return_step, 3095);
    EXPECT_EQ(run.last_step, 3125);
  }
  EXPECT_EQ(colours, (std::vector<int>{9, 10, 12}));
  // A fatal check, because the lines below index into the outer vector.
  ASSERT_EQ(distances.size(), 3u);
  EXPECT_EQ(distances[0][0], 0);
  EXPECT_GT(distances[0][1], 0);
  EXPECT_EQ(distances[0][1], distances[1][0]);
}

TEST_F(Planar, ColinearDrawsItsCentreAxisAndWhiteHeads) {
  scr::SetMode();
  pictures::DrawColinearEuler(320, 240, 40, {});
  // The centre's circles in 14; the axis, drawn after them, crosses the centre.
  EXPECT_EQ(scr::ReadPixel(320, 239), 14);
  EXPECT_EQ(scr::ReadPixel(320, 238), 14);
  EXPECT_EQ(scr::ReadPixel(320, 240), 7);
  EXPECT_EQ(scr::ReadPixel(320 - 176, 240), 7);  // the axis from -4.4 s ...
  EXPECT_EQ(scr::ReadPixel(320 + 92, 240), 7);   // ... to 2.3 s
  EXPECT_EQ(scr::ReadPixel(320 - 177, 240), 0);
  // Body 2 ends near its start (-1, 0) as a white head.
  int white = 0;
  // At scale 40 the start (-1, 0) is pixel (280, 240); the 7 by 7 window allows for a small offset
  // from it.
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) white += scr::ReadPixel(280 + dx, 240 + dy) == 15;
  EXPECT_GT(white, 0);
}

TEST(ReturnStop, IgnoresReturnsBeforeStep101AndCountsExtraSteps) {
  pictures::ReturnStop stop(1, 0, 3);
  for (int i = 1; i <= 100; ++i) ASSERT_FALSE(stop.AfterStep(1, 0));  // at the start point
  EXPECT_EQ(stop.return_step(), 0);
  EXPECT_FALSE(stop.AfterStep(1, 0.01));  // step 101: 0.0001 < 0.001, the return
  EXPECT_EQ(stop.return_step(), 101);
  EXPECT_FALSE(stop.AfterStep(5, 5));
  EXPECT_FALSE(stop.AfterStep(5, 5));
  EXPECT_TRUE(stop.AfterStep(5, 5));  // three further steps
  // The threshold is the single-precision 0.001.
  pictures::ReturnStop edge(0, 0, 0);
  for (int i = 1; i <= 101; ++i) edge.AfterStep(1, 1);
  // Squared, this is about 0.0010000000455, below the float's 0.0010000000475 but above the double
  // 0.001, so a double threshold would miss it. With zero extra steps the return itself answers
  // true.
  const double just_below = std::sqrt(double(0.001f)) * (1 - 1e-9);
  EXPECT_TRUE(edge.AfterStep(just_below, 0));
}

}  // namespace
