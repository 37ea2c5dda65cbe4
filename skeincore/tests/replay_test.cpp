#include <gtest/gtest.h>

#include <stdexcept>

#include "screen/screen.h"
#include "screen/testing.h"
#include "skeincore/replay.h"

namespace {

using skeincore::StoredPath;

class Replay : public ::testing::Test {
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
};

TEST_F(Replay, RecordsRoundCoordinatesTimes10000HalfToEven) {
  StoredPath path(2, 3);
  path.Record(2, 3, 0.03125, 0.09375, -0.03125);  // 312.5, 937.5, -312.5
  EXPECT_EQ(path.X(2, 3), 312);
  EXPECT_EQ(path.Y(2, 3), 938);
  EXPECT_EQ(path.Z(2, 3), -312);
  path.Record(1, 0, 3.2767, -3.2768, 1.23456);
  EXPECT_EQ(path.X(1, 0), 32767);
  EXPECT_EQ(path.Y(1, 0), -32768);
  EXPECT_EQ(path.Z(1, 0), 12346);
  EXPECT_EQ(path.X(1, 1), 0);  // slots not written stay zero
  EXPECT_THROW(path.Record(1, 1, 3.27675, 0, 0), std::range_error);
  EXPECT_THROW(path.Record(1, 4, 0, 0, 0), std::out_of_range);
  EXPECT_THROW(path.Record(3, 0, 0, 0, 0), std::out_of_range);
}

TEST_F(Replay, TwoRotationsInTurn) {
  // Body 1 in colour 10. RotOY = 90: depth = z, screen y = 240 - 190 x. RotOZ = 90
  // then turns (x', y) so that depth = y and screen x = 440 - 190 x'.
  enum Mark { kNothing, kPixel, kThick };
  struct Case {
    double x, y, z, rot_oy, rot_oz;
    int sx, sy;
    Mark mark;
  } cases[] = {
      {1, 0, 0, 0, 0, 440, 240, kThick},           // depth 190
      {0.5, 0.1, 0.4, 90, 0, 459, 145, kThick},
      {0.5, 0.1, -0.4, 90, 0, 459, 145, kNothing},  // behind on an odd row
      {0.6, 0.1, -0.4, 90, 0, 459, 126, kPixel},    // behind on an even row
      {0.2, 0.5, 0.1, 0, 90, 402, 259, kThick},
      {0.3, 0.5, 0.2, 90, 90, 402, 183, kThick},    // OY first: x' = z, z' = -x
      {-0.5, 0, 0.3, 0, 0, 440, 297, kNothing},     // depth -95, row 297
      {1, 0, 0, 0, 2.5, 432, 240, kThick},          // half of a 5-degree step: 440 - 190 sin 2.5°
  };
  for (const auto& c : cases) {
    scr::Clear();
    StoredPath path(1, 0);
    path.Record(1, 0, c.x, c.y, c.z);
    skeincore::DrawRotatedOrbits(1, 0, 0, c.rot_oy, c.rot_oz, path);
    const int expected_lit = c.mark == kThick ? 5 : c.mark == kPixel ? 1 : 0;
    EXPECT_EQ(LitPixels(), expected_lit) << c.x << " " << c.y << " " << c.z;
    if (c.mark != kNothing) {
      EXPECT_EQ(At(c.sx, c.sy), 10) << c.x << " " << c.y << " " << c.z;
    }
    if (c.mark == kThick) {
      EXPECT_EQ(At(c.sx + 1, c.sy), 10);
      EXPECT_EQ(At(c.sx, c.sy - 1), 10);
    }
  }
}

TEST_F(Replay, SlotsThatWereNotRecordedAreNeverDrawn) {
  // A zero record would show as a dot at the centre (depth 0, even row 240).
  StoredPath probe(1, 0);
  skeincore::DrawRotatedOrbits(1, 0, 0, 0, 0, probe);
  ASSERT_EQ(At(440, 240), 10);

  // Records 0..K-1 written and slot K left, or records 1..K and slot 0 left.
  constexpr int K = 40;
  struct Case {
    int first, last;
  } cases[] = {{0, K - 1}, {1, K}};
  for (const auto& c : cases) {
    scr::Clear();
    StoredPath path(2, K);
    for (int t = c.first; t <= c.last; ++t) {
      path.Record(1, t, 0.8, 0.01 * t, 0.5);
      path.Record(2, t, -0.8, -0.01 * t, -0.5);
    }
    skeincore::DrawRotatedOrbits(2, c.first, c.last, 0, 0, path);
    EXPECT_EQ(At(440, 240), 0) << c.first;
    EXPECT_EQ(At(440 + 2, 240 + 95), 10);  // orbit 1 at t = 1 in its colour
    EXPECT_EQ(At(440 - 2, 240 - 95), 0);   // orbit 2 behind, on odd row 145
  }
}

TEST_F(Replay, StaysWithinTheRecording) {
  StoredPath path(2, 10);
  EXPECT_THROW(skeincore::DrawRotatedOrbits(3, 0, 10, 0, 0, path), std::out_of_range);
  EXPECT_THROW(skeincore::DrawRotatedOrbits(2, 0, 11, 0, 0, path), std::out_of_range);
  EXPECT_NO_THROW(skeincore::DrawRotatedOrbits(2, 0, 10, 0, 0, path));
}

TEST(RotationLabel, ShowsTheAbsoluteAngleWithItsDecimals) {
  const struct {
    double angle;
    const char* text;
  } cases[] = {{-15, "RotOY=15"}, {5, "RotOY=5"}, {2.5, "RotOY=2.5"}, {-7.5, "RotOY=7.5"}, {360, "RotOY=360"}};
  for (const auto& c : cases) EXPECT_EQ(skeincore::RotationLabel("RotOY=", c.angle), c.text + std::string("\xf8")) << c.angle;
}

}  // namespace
