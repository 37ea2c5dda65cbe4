/*
 * Checks the numbers that describe a skein (orbits, lobes and equatorial crossings) and the text
 * page that shows them. FindSkeinGeometry is tried on known examples, over the whole catalogue and
 * on input that must raise SkeinRunTimeError. Its result is then handed to ShowSkeinGeometry, and
 * the page is read back from a headless screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "screen/screen.h"
#include "screen/testing.h"
#include "screen_reader.h"
#include "skeincore/catalogue.h"
#include "skeincore/geometry.h"

namespace {

using skeincore::FindSkeinGeometry;
using skeincore::PolarIncrement;
using skeincore::SkeinGeometry;
using skeincore::SkeinRunTimeError;

TEST(SkeinGeometry, Examples) {
  // In these rows lobes is the smallest m for which m x nd is a multiple of n x dd, and crossings
  // is the smallest even one. For 6 bodies at 4/3, 4m must be a multiple of 18: m = 9 gives 9
  // lobes, and the first even value is 18.
  struct Case {
    int n, nd, dd;
    int orbits, lobes, crossings;
  } cases[] = {
      {4, 1, 1, 1, 4, 4},     {4, 2, 1, 4, 2, 2},
      {4, 4, 1, 4, 1, 2},     // lobes found at m = 1, before the first even q
      {6, 3, 1, 3, 2, 2},     {6, 4, 3, 2, 9, 18},   {8, 8, 5, 8, 5, 10},
      {16, 8, 5, 16, 10, 10}, {16, 7, 5, 1, 80, 80},
  };
  for (const Case& c : cases) {
    const SkeinGeometry g = FindSkeinGeometry(c.n, {c.nd, c.dd});
    EXPECT_EQ(g.orbits, c.orbits) << c.n << " " << c.nd << "/" << c.dd;
    EXPECT_EQ(g.lobes, c.lobes) << c.n << " " << c.nd << "/" << c.dd;
    EXPECT_EQ(g.crossings, c.crossings) << c.n << " " << c.nd << "/" << c.dd;
  }
}

// Over the whole catalogue the orbits share the bodies evenly, an orbit closes
// after an even number of crossings, and 16 bodies at 7/5 have the most.
TEST(SkeinGeometry, CatalogueCells) {
  int most = 0;
  for (int n = 4; n <= 16; n += 2)
    for (int e = 1; e <= skeincore::kCatalogueColumns; ++e) {
      const SkeinGeometry g = FindSkeinGeometry(n, skeincore::CatalogueIncrement(e));
      EXPECT_GE(g.orbits, 1);
      EXPECT_EQ(n % g.orbits, 0) << n << " column " << e;
      EXPECT_EQ(g.crossings % 2, 0) << n << " column " << e;
      // Lobes may be odd but crossings may not, so the two are equal or crossings is larger, as
      // with 5 and 10 for 8 bodies at 8/5.
      EXPECT_GE(g.crossings, g.lobes);
      most = std::max(most, g.crossings);
    }
  EXPECT_EQ(most, 80);
}

// What the program's 16-bit arithmetic would trap is a run-time error, never a
// silent infinity.
TEST(SkeinGeometry, ArithmeticFaultsAreRunTimeErrors) {
  EXPECT_THROW(FindSkeinGeometry(0, {1, 1}), SkeinRunTimeError);      // MOD 0
  EXPECT_THROW(FindSkeinGeometry(3, {3, 2}), SkeinRunTimeError);      // no start state shared: N / 0
  EXPECT_THROW(FindSkeinGeometry(4, {20000, 1}), SkeinRunTimeError);  // ND x 2 beyond 32767
  // Halves go to the even neighbour: 32767.5 becomes 32768 and no longer fits, while -32768.5
  // becomes -32768 and just does.
  EXPECT_THROW(skeincore::RoundToInt16(32767.5), SkeinRunTimeError);
  EXPECT_EQ(skeincore::RoundToInt16(-32768.5), -32768);
  EXPECT_EQ(skeincore::RoundToInt16(2.5), 2);
}

class GeometryPage : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
  }
};

TEST_F(GeometryPage, OneOrbitAndSeveralOrbits) {
  struct Case {
    int n, nd, dd;
    const char* row3;
    const char* row4;
  } cases[] = {
      {4, 1, 1, " 1 orbit with  4 bodies and  4 equatorial crossings",
       " 4 lobes per orbit on XOY projection (view from above)"},
      {6, 3, 1, " 3 orbits with  2 bodies per orbit;  2 equatorial crossings per orbit",
       " 2 lobes per orbit on XOY projection (view from above)"},
      {16, 7, 5, " 1 orbit with 16 bodies and 80 equatorial crossings",
       "80 lobes per orbit on XOY projection (view from above)"},
  };
  for (const Case& c : cases) {
    scr::SetTextRows(30);
    // The reader is made at 30 rows, the page's own mode. Switching to 60 afterwards proves that
    // the page sets 30 itself.
    const skeincore::testing::ScreenReader read;
    scr::SetTextRows(60);
    scr::FilledBox(0, 0, 639, 479, 4);  // whatever was there goes
    const PolarIncrement inc{c.nd, c.dd};
    skeincore::ShowSkeinGeometry(c.n, inc, FindSkeinGeometry(c.n, inc));
    EXPECT_EQ(scr::TextRows(), 30);
    EXPECT_EQ(read.Text(1, 1, 9), "Geometry ");
    EXPECT_EQ(read.Colour(1, 1, 80), 14);
    char row2[80];
    std::snprintf(row2, sizeof row2, "%2d bodies; polar increment: %2d/%2d", c.n, c.nd, c.dd);
    // The formatted text has 33 characters; the 34th checks that a blank follows.
    EXPECT_EQ(read.Text(2, 1, 34), std::string(row2) + " ");
    // Padding to 80 columns makes the comparison cover the rest of the row, so leftover characters
    // would fail it.
    EXPECT_EQ(read.Text(3, 1, 80), std::string(c.row3).append(80 - std::strlen(c.row3), ' '));
    EXPECT_EQ(read.Text(4, 1, 80), std::string(c.row4).append(80 - std::strlen(c.row4), ' '));
    for (int row = 2; row <= 4; ++row) EXPECT_EQ(read.Colour(row, 1, 80), 7) << row;
    EXPECT_EQ(read.Colour(5, 1, 80), 0);
    // The far corner was filled with colour 4, so black here means the entire screen was cleared
    // and not just the text rows.
    EXPECT_EQ(scr::ReadPixel(639, 479), 0);
    EXPECT_EQ(scr::CursorRow(), 5);
  }
}

}  // namespace
