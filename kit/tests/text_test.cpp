/*
 * Checks number trimming by exact strings, and the UTF-8 helpers by the pixels they leave on a
 * blank screen.
 */
#include <gtest/gtest.h>

#include "kit/bigtext.h"
#include "kit/text.h"
#include "screen/screen.h"
#include "screen/test_screen.h"

namespace {

TEST(PageText, NumberWithoutBlankDropsOnlyTheSignBlank) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"}, {12, "12"}, {2.5, "2.5"}, {-3, "-3"}, {-0.25, "-0.25"}, {0.001, "0.001"}};
  for (const auto& c : cases) EXPECT_EQ(kit::NumberWithoutBlank(c.value), c.text) << c.value;
}

TEST(PageText, PrintAtAndBigTextConvertUtf8) {
  // "é" is one code page 437 cell: the text after it stays in its column.
  const scr::testing::Snapshot printed = scr::testing::RenderOnBlank([] { kit::PrintAt(3, 5, "é1", 12); });
  EXPECT_TRUE(scr::testing::TextAt(printed, 3, 5, "é1", 12));
  // Row 3, column 5 starts at pixel (32, 32) and two cells end at 47; outside them every pixel
  // must stay black.
  EXPECT_EQ(printed.Count(0, 0, 0, 639, 479), 640 * 480 - printed.Count(12, 32, 32, 47, 47));
  const scr::testing::Snapshot big = scr::testing::RenderOnBlank([] { kit::DrawBigTextUtf8("°C", 2, 1, 10, 20, 14); });
  // The literal is split because C would otherwise be read as another hex digit of the escape.
  const scr::testing::Snapshot drawn =
      scr::testing::RenderOnBlank([] { kit::DrawBigText("\xf8" "C", 2, 1, 10, 20, 14, 0); });
  // Two cells of 8 pixels, doubled, span x 10 to 41.
  EXPECT_GT(big.Count(14, 10, 20, 41, 35), 0);
  EXPECT_EQ(big.px, drawn.px);
}

}  // namespace
