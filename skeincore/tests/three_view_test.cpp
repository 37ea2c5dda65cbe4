#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "screen/program_fixture.h"
#include "skeincore/three_view.h"

namespace {

using skeincore::BodyPositions;
using skeincore::SkeinView;
using skeincore::ThreeViewLayout;

const double kC20 = std::cos(20 * std::numbers::pi / 180), kS20 = std::sin(20 * std::numbers::pi / 180);

class ThreeView : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
  }
  static int At(int x, int y) { return scr::Framebuffer()[y * scr::kWidth + x]; }
  static int LitPixels() {
    int lit = 0;
    for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) lit += scr::Framebuffer()[i] != 0;
    return lit;
  }
  // What shows at (x, y) on a cleared screen: nothing, a pixel, or a pixel with
  // the circle of radius 1 (its four neighbours).
  enum Mark { kNothing, kPixel, kThick };
  static Mark MarkAt(int x, int y, int colour) {
    const int ring = (At(x - 1, y) == colour) + (At(x + 1, y) == colour) + (At(x, y - 1) == colour) + (At(x, y + 1) == colour);
    if (At(x, y) != colour) return ring == 0 ? kNothing : Mark(-1);
    return ring == 4 ? kThick : ring == 0 ? kPixel : Mark(-1);
  }
};

TEST_F(ThreeView, LayoutOfTheViewsAndTheirNearSides) {
  struct Case {
    double x, y, z;
  } cases[] = {{0.5, 0.2, -0.3}, {-0.49, -0.7, 0.4}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  for (const auto& c : cases) {
    const skeincore::BodyPosition b{0, c.x, c.y, c.z};
    const auto front = ThreeViewLayout::Project(SkeinView::kFront, b, -20);
    EXPECT_NEAR(front.x, 110 * c.y + 120, 1e-12);
    EXPECT_NEAR(front.y, 110 * c.z + 120, 1e-12);
    EXPECT_EQ(front.near, c.x > 0);
    const auto above = ThreeViewLayout::Project(SkeinView::kAbove, b, -20);
    EXPECT_NEAR(above.x, 110 * c.y + 120, 1e-12);
    EXPECT_NEAR(above.y, 110 * c.x + 360, 1e-12);
    EXPECT_EQ(above.near, c.z <= 0);
    // OZ turned by 20 degrees about OY.
    const double depth = c.x * kC20 - c.z * kS20, height = c.x * kS20 + c.z * kC20;
    const auto persp = ThreeViewLayout::Project(SkeinView::kPerspective, b, -20);
    EXPECT_NEAR(persp.x, 190 * c.y + 440, 1e-12);
    EXPECT_NEAR(persp.y, 190 * height + 240, 1e-9);
    EXPECT_NEAR(persp.depth, depth, 1e-11);
    EXPECT_EQ(persp.near, depth > 1e-9);
    EXPECT_EQ(persp.ix, std::lrint(persp.x));
    EXPECT_EQ(persp.iy, std::lrint(persp.y));
  }
}

TEST_F(ThreeView, TrailPointsCarryTheDepthCues) {
  // Body 1 in colour 10. Rows: near (any row) solid; far on an odd row not drawn;
  // far on an even row a single pixel; the perspective's near side thick.
  struct Case {
    double x, y, z;
    Mark above, front, perspective;
  } cases[] = {
      {0.5, 0.2, -0.3, kPixel, kPixel, kThick},       // all near
      {-0.5, 0.2, 0.3, kNothing, kNothing, kNothing},  // all far, rows 305, 153, 261
      {-0.49, 0.2, 0.4, kPixel, kPixel, kPixel},       // all far, rows 306, 164, 280
  };
  for (const auto& c : cases) {
    scr::Clear();
    BodyPositions p{};
    p[1] = {0, c.x, c.y, c.z};
    skeincore::DrawTrailThreeViews(1, p, -20);
    const auto above = ThreeViewLayout::Project(SkeinView::kAbove, p[1], -20);
    const auto front = ThreeViewLayout::Project(SkeinView::kFront, p[1], -20);
    const auto persp = ThreeViewLayout::Project(SkeinView::kPerspective, p[1], -20);
    EXPECT_EQ(MarkAt(above.ix, above.iy, 10), c.above) << c.x << " " << above.iy;
    EXPECT_EQ(MarkAt(front.ix, front.iy, 10), c.front) << c.x << " " << front.iy;
    EXPECT_EQ(MarkAt(persp.ix, persp.iy, 10), c.perspective) << c.x << " " << persp.iy;
    const int expected = (c.above != kNothing) + (c.front != kNothing) + (c.perspective == kThick ? 5 : c.perspective == kPixel);
    EXPECT_EQ(LitPixels(), expected);
  }
}

TEST_F(ThreeView, OneBodysTrailTestsTheParityOfXPlusYBehind) {
  // Behind the perspective at (441, 240) and (440, 240); above on odd row 257.
  struct Case {
    double y;
    int sx;
    Mark body_trail, all_trails;
  } cases[] = {{1.0 / 190, 441, kNothing, kPixel}, {0, 440, kPixel, kPixel}};
  for (const auto& c : cases) {
    BodyPositions p{};
    p[2] = {0, -kC20, c.y, kS20};
    const auto persp = ThreeViewLayout::Project(SkeinView::kPerspective, p[2], -20);
    ASSERT_FALSE(persp.near);
    ASSERT_EQ(persp.ix, c.sx);
    ASSERT_EQ(persp.iy, 240);
    const auto above = ThreeViewLayout::Project(SkeinView::kAbove, p[2], -20);
    ASSERT_EQ(above.iy % 2, 1);

    scr::Clear();
    skeincore::DrawBodyTrailThreeViews(2, p, -20);
    EXPECT_EQ(MarkAt(c.sx, 240, 13), c.body_trail);
    EXPECT_EQ(MarkAt(above.ix, above.iy, 13), kPixel);  // no depth cue in the views above and in front
    scr::Clear();
    skeincore::DrawTrailThreeViews(2, p, -20);
    EXPECT_EQ(MarkAt(c.sx, 240, 13), c.all_trails);
    EXPECT_EQ(MarkAt(above.ix, above.iy, 13), kNothing);
  }
}

TEST_F(ThreeView, TwoViewsDrawNoPerspective) {
  BodyPositions p{};
  p[1] = {0, 0.5, 0.2, -0.3};
  p[2] = {0, -0.49, 0.2, 0.4};
  skeincore::DrawTrailTwoViews(2, p);
  EXPECT_EQ(LitPixels(), 4);
  EXPECT_EQ(At(142, 415), 10);  // body 1 above
  EXPECT_EQ(At(142, 164), 13);  // body 2 in front, far on an even row
}

TEST_F(ThreeView, BodyMarkersPutTheFirstThreeBodiesOnTopInTheFrontView) {
  BodyPositions p{};
  p[1] = p[4] = {0, 0.3, 0.1, 0.2};
  p[2] = {0, -0.3, -0.5, -0.2};
  p[3] = {0, 0.1, 0.6, 0.1};
  p[5] = {0, -0.6, 0.6, -0.5};
  const int colour1 = 10, colour4 = 15, colour5 = 9;  // entries 1, 4 and 5 of the catalogue's table
  skeincore::DrawBodiesThreeViews(5, p, -20);
  struct Case {
    SkeinView view;
    int on_top;
  } cases[] = {{SkeinView::kAbove, colour4}, {SkeinView::kFront, colour1}, {SkeinView::kPerspective, colour4}};
  for (const auto& c : cases) {
    const auto v = ThreeViewLayout::Project(c.view, p[1], -20);
    EXPECT_EQ(At(v.ix, v.iy), c.on_top);
    EXPECT_EQ(At(v.ix + 2, v.iy), c.on_top);  // the circle of radius 2
    EXPECT_EQ(At(v.ix, v.iy - 2), c.on_top);
    EXPECT_EQ(At(v.ix + 1, v.iy), 0);
    const auto v5 = ThreeViewLayout::Project(c.view, p[5], -20);  // far in every view, still marked
    EXPECT_EQ(At(v5.ix, v5.iy), colour5);
    EXPECT_EQ(At(v5.ix - 2, v5.iy), colour5);
  }
}

TEST_F(ThreeView, ProgramsWithTheirOwnTablesColourBodyIByEntryI) {
  const auto hexmar = skeincore::BodyColours::PerBody({10, 13, 9, 14, 11, 15});
  BodyPositions p{};
  for (int i = 1; i <= 6; ++i) p[i] = {0, 0.5, -0.8 + 0.3 * i, -0.3};
  skeincore::DrawBodiesThreeViews(6, p, -20, hexmar);
  for (int i = 1; i <= 6; ++i) {
    const auto v = ThreeViewLayout::Project(SkeinView::kFront, p[i], -20);
    EXPECT_EQ(At(v.ix, v.iy), hexmar.entry[i]) << i;
  }
  const auto catalogue = skeincore::CatalogueColours();
  EXPECT_EQ(catalogue.Of(7), 11);
  EXPECT_EQ(catalogue.Of(8), 10);
  EXPECT_EQ(catalogue.Of(6), 12);
}

TEST_F(ThreeView, CurrentConfigurationIsShownUntilAKeyAndErasedExactly) {
  // Odd bodies high, even bodies low and behind: the far edges take colours 2 and 5.
  BodyPositions p{};
  p[1] = {0, 0.6, 0, 0.4};
  p[2] = {0, -0.5, 0.6, -0.4};
  p[3] = {0, -0.6, 0, 0.4};
  p[4] = {0, -0.5, -0.6, -0.4};
  struct Probe {
    int x, y, thick, plain;
  } probes[] = {
      {120, 400, 2, 2},    // above, odd edge (body 1 high): darker
      {150, 305, 13, 13},  // above, even edge
      {120, 164, 10, 10},  // front, the odd polygon collapses to a point ...
      {100, 76, 13, 13},   // ... and the even edge
      {440, 300, 10, 10},  // perspective, odd edge: one end in front
      {441, 300, 10, 0},   // its thickness
      {500, 136, 5, 5},    // perspective, even edge: both ends behind
      {500, 137, 5, 0},
  };
  for (const auto style : {skeincore::EdgeStyle::kThick, skeincore::EdgeStyle::kPlain}) {
    scr::testing::StartHeadless("idle\nsnap capture.png\nkey x\n");
    scr::SetMode();
    scr::testing::Snapshot during;
    const scr::testing::ScopedCapture capture([&] { during = scr::testing::CurrentScreen(); });
    scr::SetPixel(120, 400, 9);  // a trail point under an edge
    scr::SetPixel(300, 300, 9);  // and one elsewhere
    skeincore::ShowCurrentConfiguration(4, p, -20, skeincore::CatalogueColours(), style);
    ASSERT_FALSE(during.px.empty());
    for (const auto& pr : probes) {
      const int expected = style == skeincore::EdgeStyle::kThick ? pr.thick : pr.plain;
      EXPECT_EQ(during.At(pr.x, pr.y), expected) << pr.x << "," << pr.y;
    }
    EXPECT_EQ(during.At(300, 300), 9);
    EXPECT_EQ(LitPixels(), 1);  // erased, the trail point under the edge with it
    EXPECT_EQ(At(300, 300), 9);
    EXPECT_EQ(scr::Inkey(), "x");  // the key that ended the wait stays pending
  }
}

TEST_F(ThreeView, ThickLineStaysOnTheStraightLine) {
  skeincore::DrawThickLine(250, 150, 520, 400, 12);
  EXPECT_EQ(MarkAt(250, 150, 12), kThick);
  EXPECT_EQ(At(520, 400), 12);
  for (int y = 268; y <= 276; ++y) EXPECT_EQ(At(382, y), y >= 271 && y <= 273 ? 12 : 0) << y;  // point (382, 272)

  scr::Clear();
  skeincore::DrawThickLine(0, 0, 639, 479, 9);  // products beyond 16 bits
  EXPECT_EQ(At(600, 449), 9);
  EXPECT_EQ(At(600, 452), 0);
  EXPECT_EQ(At(639, 479), 9);
}

TEST_F(ThreeView, ThickLineCases) {
  struct Case {
    int x1, y1, x2, y2, lit;
  } cases[] = {
      {300, 200, 300, 200, 5},   // one point with its circle
      {100, 50, 100, 40, 3 * 11 + 2},  // vertical, drawn towards the second end
      {40, 60, 10, 60, 3 * 31 + 2},   // horizontal, backwards
      {10, 10, 13, 30, -1},          // steep: one point per row
  };
  for (const auto& c : cases) {
    scr::Clear();
    skeincore::DrawThickLine(c.x1, c.y1, c.x2, c.y2, 14);
    if (c.lit >= 0) {
      EXPECT_EQ(LitPixels(), c.lit) << c.x1 << "," << c.y1;
    }
    EXPECT_EQ(At(c.x1, c.y1), 14);
    EXPECT_EQ(At(c.x2, c.y2), 14);
  }
  // The steep line: x = 3 (y - 10) / 20 truncated, plus 10.
  for (int y = 10; y <= 30; ++y) EXPECT_EQ(At(10 + 3 * (y - 10) / 20, y), 14) << y;
  EXPECT_EQ(At(12, 16), 0);
}

TEST_F(ThreeView, DoubleSizeTextRepaintsTheBoxAndOneColumnBeyond) {
  scr::SetTextRows(60);
  // The glyphs as printed normally, for reference.
  scr::Locate(50, 1);
  scr::SetTextColour(14);
  scr::Print("AB");
  std::vector<int> glyph;
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 16; ++i) glyph.push_back(At(i, 392 + j));
  scr::FilledBox(440, 0, 560, 30, 9);
  scr::SetPixel(488, 3, 4);  // in the column beyond the text
  skeincore::PrintDoubleSize("AB", 1, 60, 14);
  EXPECT_EQ(scr::TextColour(), 14);
  // x0 = 472, W = 16: the repainted box is x = 472..505, y = 0..15.
  for (int y = 0; y <= 20; ++y)
    for (int x = 440; x <= 560; ++x) {
      int expected = 9;
      if (y <= 15 && x >= 472 && x <= 503) expected = glyph[(y / 2) * 16 + (x - 472) / 2];
      if (y >= 6 && y <= 7 && x >= 504 && x <= 505) expected = 4;
      EXPECT_EQ(At(x, y), expected) << x << "," << y;
      if (At(x, y) != expected) return;
    }
}

}  // namespace
