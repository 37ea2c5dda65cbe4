/*
 * Draws on a blank headless screen and reads pixels back, one at a time or by counting a colour
 * over the whole framebuffer. Where a shape has a colour of its own, the count also exposes stray
 * pixels. Exact counts pin down rounding, clipping, end points and borders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "screen/screen.h"
#include "screen/testing.h"

namespace {

class Primitives : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
  }
  static int At(int x, int y) { return scr::ReadPixel(x, y); }
  static int Count(int colour) {
    int n = 0;
    for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) n += scr::Framebuffer()[i] == colour;
    return n;
  }
};

TEST_F(Primitives, SetModeClearsOnceAndKeepsThePictureWhenSet) {
  scr::SetPixel(5, 5, 4);
  scr::SetMode();
  EXPECT_EQ(At(5, 5), 4);
}

TEST_F(Primitives, RealCoordinatesRoundHalfToEven) {
  // Both halves go to the even neighbour; rounding half up would give x = 3.
  scr::SetPixel(2.5, 3.5, 9);  // -> (2, 4)
  scr::SetPixel(10.49, 10.51, 10);
  EXPECT_EQ(At(2, 4), 9);
  EXPECT_EQ(At(10, 11), 10);
  EXPECT_EQ(Count(9) + Count(10), 2);
}

TEST_F(Primitives, OutsideHugeAndNonFiniteAreNotDrawn) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  scr::SetPixel(-1, 0, 15);
  scr::SetPixel(640, 0, 15);
  scr::SetPixel(0, 480, 15);
  scr::SetPixel(nan, 3, 15);
  scr::SetPixel(3, inf, 15);
  // This line starts on the screen, yet with an end this far out nothing is drawn; an end at 700,
  // as tested further down, is clipped instead.
  scr::Line(0, 0, 1e12, 5, 15);
  scr::Line(nan, 0, 5, 5, 15);
  scr::Circle(inf, 0, 2, 15);
  scr::Fill(nan, nan, 15, 2);
  EXPECT_EQ(Count(15), 0);
  EXPECT_EQ(scr::ReadPixel(-1, 0), -1);
  EXPECT_EQ(scr::ReadPixel(nan, 0), -1);
}

TEST_F(Primitives, LineIncludesBothEndPointsAndClipsAtTheScreen) {
  scr::Line(10, 20, 17, 23, 14);
  EXPECT_EQ(At(10, 20), 14);
  EXPECT_EQ(At(17, 23), 14);
  EXPECT_EQ(Count(14), 8);  // one pixel per column of the major axis
  scr::Line(630, 5, 700, 5, 3);
  EXPECT_EQ(Count(3), 10);  // 630..639
  scr::Line(50, 50, 50, 50, 2);
  EXPECT_EQ(At(50, 50), 2);
}

TEST_F(Primitives, CirclePatternsAreFixedPerRadius) {
  const int expected[5] = {1, 4, 12, 16, 24};
  for (int r = 0; r <= 4; ++r) {
    scr::Clear();
    // 100.4 rounds to 100, so the comparison below can use whole offsets from both centres.
    scr::Circle(100.4, 100, r, 12);
    EXPECT_EQ(Count(12), expected[r]) << "radius " << r;
    EXPECT_EQ(At(100 + r, 100), 12);
    EXPECT_EQ(At(100, 100 - r), 12);
    // The same pattern wherever it is drawn.
    scr::Circle(300, 200, r, 11);
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) EXPECT_EQ(At(100 + dx, 100 + dy) == 12, At(300 + dx, 200 + dy) == 11);
  }
}

TEST_F(Primitives, BoundaryFillCrossesPixelsAlreadyInTheFillColour) {
  scr::BoxOutline(10, 10, 30, 30, 4);
  scr::Line(11, 20, 29, 20, 2);  // a stripe already in the fill colour splits the box
  scr::SetPixel(15, 15, 7);
  // The start lies above the stripe, so the lower half fills only if the fill passes through
  // pixels of its own colour. The pixel in colour 7 is covered too, as only colour 4 stops it.
  scr::Fill(20, 12, 2, 4);
  for (int y = 11; y <= 29; ++y)
    for (int x = 11; x <= 29; ++x) EXPECT_EQ(At(x, y), 2) << x << "," << y;
  EXPECT_EQ(At(10, 10), 4);
  EXPECT_EQ(At(31, 20), 0);  // outside the border
  // From a pixel of the border colour nothing is filled.
  scr::Fill(10, 10, 9, 4);
  EXPECT_EQ(Count(9), 0);
}

TEST_F(Primitives, SaveAndPutBackAreExact) {
  // Neighbours differ by 7 across and 3 down, modulo 16, so an area put back one pixel off would
  // not match.
  for (int y = 40; y < 60; ++y)
    for (int x = 40; x < 70; ++x) scr::SetPixel(x, y, (x * 7 + y * 3) % 16);
  const scr::SavedArea a = scr::SaveArea(69, 59, 40, 40);  // corners in any order, both included
  EXPECT_EQ(a.width, 30);
  EXPECT_EQ(a.height, 20);
  scr::FilledBox(40, 40, 69, 59, 0);
  scr::PutArea(40, 40, a);
  for (int y = 40; y < 60; ++y)
    for (int x = 40; x < 70; ++x) ASSERT_EQ(At(x, y), (x * 7 + y * 3) % 16);
  EXPECT_EQ(At(39, 40), 0);
  EXPECT_EQ(At(70, 40), 0);
}

TEST_F(Primitives, ViewportClipsDrawingAndClearing) {
  scr::FilledBox(0, 0, 639, 479, 5);
  scr::SetViewport(100, 100, 199, 149);
  scr::Clear();
  EXPECT_EQ(At(100, 100), 0);
  EXPECT_EQ(At(199, 149), 0);
  EXPECT_EQ(At(99, 100), 5);
  EXPECT_EQ(At(200, 149), 5);
  scr::Line(0, 120, 639, 120, 9);
  // Both corners belong to the viewport: 199 - 100 + 1 = 100 pixels of the line remain.
  EXPECT_EQ(Count(9), 100);
  scr::SetTextRows(60);  // switching the grid lifts the viewport
  scr::Line(0, 121, 639, 121, 10);
  EXPECT_EQ(Count(10), 640);
  // The grid switch has lifted the viewport, so it is set again to test LiftViewport by itself.
  scr::SetViewport(100, 100, 199, 149);
  scr::LiftViewport();
  scr::SetPixel(0, 0, 11);
  EXPECT_EQ(At(0, 0), 11);
}

}  // namespace
