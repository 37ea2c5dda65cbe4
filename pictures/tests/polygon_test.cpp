#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "kit/geometry.h"
#include "kit/keys.h"
#include "pictures/polygon.h"
#include "screen/screen.h"
#include "screen/testing.h"

namespace {

using pictures::PolygonForm;
using pictures::PolygonRun;
using pictures::PyramidRun;

class Polygon : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
  }
};
using Pyramid = Polygon;

TEST_F(Polygon, StaysARegularPentagonAtEveryStepInEveryForm) {
  struct Case {
    const char* name;
    int x0, y0, radius;
    PolygonForm form;
  } cases[] = {{"panel", 555, 79, 132, PolygonForm::Panel()}, {"approaches", 540, 370, 160, PolygonForm::Approaches()}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    scr::Clear();
    int steps = 0;
    double worst_radius = 0, worst_angle = 0;
    c.form.after_step = [&](int step, std::span<const kit::Point> b) {
      ASSERT_EQ(b.size(), 5u);
      ASSERT_EQ(step, ++steps);
      const double r = std::hypot(b[0].x, b[0].y), a = std::atan2(b[0].y, b[0].x);
      for (int i = 1; i < 5; ++i) {
        worst_radius = std::max(worst_radius, std::abs(std::hypot(b[i].x, b[i].y) - r) / r);
        const double turn = std::remainder(std::atan2(b[i].y, b[i].x) - a - i * 2 * std::numbers::pi / 5,
                                           2 * std::numbers::pi);
        worst_angle = std::max(worst_angle, std::abs(turn));
      }
    };
    const PolygonRun run = pictures::DrawPolygonal(c.x0, c.y0, c.radius, c.form);
    EXPECT_EQ(run.steps, 1750);
    EXPECT_EQ(steps, 1750);
    EXPECT_LT(worst_radius, 1e-12);
    EXPECT_LT(worst_angle, 1e-9);
    // The final pentagon joins the last positions.
    for (const kit::Point& p : run.end)
      EXPECT_EQ(scr::ReadPixel(c.x0 + double(0.58f) * p.x, c.y0 + double(0.58f) * p.y), 7);
  }
}

TEST_F(Polygon, PanelPentagonClosesNearStep813AndOpensAgainNearStep1627) {
  std::vector<double> radius(1751);
  PolygonForm form;
  form.after_step = [&](int step, std::span<const kit::Point> b) { radius[step] = std::hypot(b[0].x, b[0].y); };
  const PolygonRun run = pictures::DrawPolygonal(555, 79, 132, form);
  int smallest = 1;
  for (int s = 1; s <= 1750; ++s)
    if (radius[s] < radius[smallest]) smallest = s;
  int largest = smallest;
  for (int s = smallest; s <= 1750; ++s)
    if (radius[s] > radius[largest]) largest = s;
  EXPECT_EQ(smallest, 813);
  EXPECT_NEAR(radius[smallest], 11.5, 0.05);
  EXPECT_NEAR(largest, 1627, 2);
  EXPECT_NEAR(radius[largest], 132, 0.01);
  // The run ends closing again, at a radius of about 130.
  EXPECT_NEAR(radius[1750], 130, 0.1);
  EXPECT_LT(radius[1750], radius[1749]);
  EXPECT_EQ(std::hypot(run.end[0].x, run.end[0].y), radius[1750]);
}

TEST_F(Polygon, TrailIsDrawnOverTheHeadAndTheApproachesFormHasNoCircles) {
  // Body 1 starts at (132, 0), moving slowly: its first trail disc covers the head.
  PolygonForm first_step;
  first_step.after_step = [](int step, std::span<const kit::Point>) {
    if (step == 1) throw scr::ProgramEnd();
  };
  EXPECT_THROW(pictures::DrawPolygonal(320, 240, 132, first_step), scr::ProgramEnd);
  const int bx = 320 + 77, by = 240;  // 0.58 x 132 = 76.56
  for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    EXPECT_EQ(scr::ReadPixel(bx + dx, by + dy), 14) << dx << ", " << dy;
  // Body 2 at 72 degrees in colour 13.
  EXPECT_EQ(scr::ReadPixel(320 + double(0.58f) * 132 * std::cos(2 * kit::kPi / 5),
                           240 + double(0.58f) * 132 * std::sin(2 * kit::kPi / 5)),
            13);

  scr::Clear();
  PolygonForm approaches = PolygonForm::Approaches();
  approaches.after_step = first_step.after_step;
  EXPECT_THROW(pictures::DrawPolygonal(320, 240, 132, approaches), scr::ProgramEnd);
  EXPECT_EQ(scr::ReadPixel(bx, by), 14);
  EXPECT_EQ(scr::ReadPixel(bx, by - 1), 0);
  EXPECT_EQ(scr::ReadPixel(bx, by + 1), 0);
}

TEST(PyramidProjection, PutsYRightZUpAndXTowardsTheLowerLeft) {
  const double p[3] = {0, 21, 0}, q[3] = {0, 0, 21}, r[3] = {21, 0, 0};
  EXPECT_NEAR(pictures::PyramidProjection(100, 200, p).x, 110, 1e-6);
  EXPECT_NEAR(pictures::PyramidProjection(100, 200, q).y, 190, 1e-6);
  const kit::Point s = pictures::PyramidProjection(100, 200, r);
  EXPECT_NEAR(s.x, 92, 1e-6);
  EXPECT_NEAR(s.y, 206, 1e-6);
}

TEST_F(Pyramid, Runs540StepsAndEndsWithItsEdges) {
  const PyramidRun run = pictures::DrawPyramid(78, 240);
  EXPECT_EQ(run.steps, 540);
  // The massless body stays on the square's axis; it has fallen below the square.
  EXPECT_LT(std::hypot(run.end[0][0], run.end[0][1]), 1e-9);
  EXPECT_LT(run.end[0][2], -100);
  // The square keeps its radius 110 and its plane.
  for (int i = 1; i < 5; ++i) {
    EXPECT_NEAR(std::hypot(run.end[i][0], run.end[i][1]), 110, 0.5) << i;
    EXPECT_EQ(run.end[i][2], 0) << i;
  }
  // Start markers: the massless body at (78, 240 - 149.6 / 2.1), the square's
  // corners at their projections, circles up to radius 3.
  EXPECT_EQ(scr::ReadPixel(78, 169 - 3), 6);
  EXPECT_EQ(scr::ReadPixel(78, 169 - 4), 0);
  // The axes: colour 8 towards negative y and x, 7 towards positive.
  EXPECT_EQ(scr::ReadPixel(78 - 74, 240), 8);
  EXPECT_EQ(scr::ReadPixel(78 - 75, 240), 0);
  EXPECT_EQ(scr::ReadPixel(78 + 60, 240 - 60), 8);
  EXPECT_EQ(scr::ReadPixel(78 + 76, 240), 7);
  EXPECT_EQ(scr::ReadPixel(78 - 60, 240 + 60), 7);
  // The edges from the final positions: white to the apex, grey around the square.
  kit::Point p[5];
  for (int i = 0; i < 5; ++i) p[i] = pictures::PyramidProjection(78, 240, run.end[i]);
  const auto white_near_middle = [&](int i, int j) {
    const double x = (p[i].x + p[j].x) / 2, y = (p[i].y + p[j].y) / 2;
    bool white = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) white = white || scr::ReadPixel(x + dx, y + dy) == 15;
    return white;
  };
  EXPECT_EQ(scr::ReadPixel(p[0].x, p[0].y), 15);
  for (int i = 1; i < 5; ++i) {
    EXPECT_TRUE(white_near_middle(0, i)) << i;
    EXPECT_EQ(scr::ReadPixel(p[i].x, p[i].y), 7) << i;
  }
}

TEST_F(Pyramid, MarksAreThickOnlyInFrontOfAndAboveTheSquare) {
  pictures::DrawPyramid(78, 240);
  // The massless body falls along x = 78: thick above the square's plane, thin below.
  int thick_above = 0;
  for (int y = 170; y < 240; ++y) thick_above += scr::ReadPixel(77, y) == 6 && scr::ReadPixel(79, y) == 6;
  EXPECT_GE(thick_above, 55);  // of 70 rows; fast passages leave gaps
  int thin_below = 0;
  for (int y = 243; y < 300; ++y) {
    EXPECT_NE(scr::ReadPixel(77, y), 6) << y;
    EXPECT_NE(scr::ReadPixel(79, y), 6) << y;
    thin_below += scr::ReadPixel(78, y) == 6;
  }
  EXPECT_GT(thin_below, 50);
  // The square's orbit: its far half (above the centre on the screen) one or two
  // pixels high in each column, its near half three or more.
  const auto trail = [](int c) { return c == 9 || c == 10 || c == 13 || c == 14; };
  int thick_near = 0;
  for (int x = 32; x <= 104; ++x) {
    int far = 0, near = 0;
    for (int y = 190; y < 240; ++y) far += trail(scr::ReadPixel(x, y));
    for (int y = 241; y < 300; ++y) near += trail(scr::ReadPixel(x, y));
    EXPECT_LE(far, 2) << x;
    thick_near += near >= 3;
  }
  EXPECT_GE(thick_near, 70);  // of 73 columns; the final edges cover a few
}

TEST_F(Pyramid, PicturesEndAtOnceWhenATrappedKeyEndsTheProgram) {
  scr::testing::StartHeadless("ticks 3000\nkey F10\n");
  scr::SetMode();
  kit::AttachNavigationKeys();
  scr::Arm(10);
  EXPECT_THROW(pictures::DrawPyramid(78, 240), scr::ProgramEnd);
  scr::Disarm(10);
}

}  // namespace
