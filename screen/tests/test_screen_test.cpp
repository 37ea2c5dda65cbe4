/*
 * Checks the text matcher itself: one accented line is printed, then a snapshot is queried with
 * the right arguments and with wording, colour or column wrong, one at a time.
 */
#include <gtest/gtest.h>

#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"

namespace {

using namespace scr::testing;

TEST(TestScreen, TextAtFindsPrintedTextAndOnlyIt) {
  StartHeadless();
  scr::SetMode();
  scr::FilledBox(0, 0, 639, 479, 2);
  scr::SetTextColour(14);
  scr::Locate(5, 10);
  scr::Print(scr::Cp437("Rayon mini é"), false);
  const Snapshot s = CurrentScreen();
  EXPECT_TRUE(TextAt(s, 5, 10, "Rayon mini é", 14));
  EXPECT_FALSE(TextAt(s, 5, 10, "Rayon maxi é", 14));
  EXPECT_FALSE(TextAt(s, 5, 10, "Rayon mini é", 7));
  EXPECT_FALSE(TextAt(s, 5, 11, "Rayon mini é", 14));
  EXPECT_TRUE(SameRect(s, s, 0, 0, 639, 479));
  // Printing left the fill outside the text cells alone.
  EXPECT_EQ(s.At(0, 0), 2);
}

}  // namespace
