#include <gtest/gtest.h>

#include <string>

#include "kit/bigtext.h"
#include "screen/screen.h"
#include "screen/testing.h"

namespace {

class BigText : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
  }
  static int At(int x, int y) { return scr::ReadPixel(x, y); }
};

TEST_F(BigText, ProbeTellsTheGridAndLeavesThePicture) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) scr::SetPixel(x, y, (x + y) % 16);
  for (int rows : {30, 60}) {
    scr::SetTextRows(rows);
    const kit::TextGrid g = kit::TextGridProbe();
    EXPECT_EQ(g.rows, rows);
    EXPECT_EQ(g.cell_height, rows == 30 ? 16 : 8);
    EXPECT_EQ(scr::TextColour(), 1);
    EXPECT_EQ(scr::CursorRow(), 2);
    EXPECT_EQ(scr::CursorColumn(), 1);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) ASSERT_EQ(At(x, y), (x + y) % 16);
  }
}

// The box of an enlarged text: 24 x 16 per character at 3 x 2 in the 60-row grid,
// 24 x 32 in the 30-row grid; the glyphs the font's, unlit pixels black.
TEST_F(BigText, EnlargesTheFontIntoItsWholeBox) {
  struct Case {
    int rows, xs, ys, box_w, box_h;
  } cases[] = {{60, 3, 2, 24, 16}, {30, 3, 2, 24, 32}, {30, 1, 1, 8, 16}, {60, 2, 1, 16, 8}};
  for (const auto& c : cases) {
    scr::SetTextRows(c.rows);
    scr::FilledBox(0, 0, 639, 479, 2);
    kit::DrawBigText("\xDB ", c.xs, c.ys, 100, 200, 14, 0);
    // The full block lit, the blank black, the picture kept around the box.
    EXPECT_EQ(At(100, 200), 14);
    EXPECT_EQ(At(100 + c.box_w - 1, 200 + c.box_h - 1), 14);
    EXPECT_EQ(At(100 + c.box_w, 200), 0);
    EXPECT_EQ(At(100 + 2 * c.box_w - 1, 200 + c.box_h - 1), 0);
    EXPECT_EQ(At(100 + 2 * c.box_w, 200), 2);
    EXPECT_EQ(At(99, 200), 2);
    EXPECT_EQ(At(100, 200 + c.box_h), 2);
    EXPECT_EQ(At(0, 0), 2);  // the top-left corner restored
    EXPECT_EQ(scr::TextColour(), 14);
    EXPECT_EQ(scr::CursorRow(), 2);
  }
}

// The window is never shown the top-left corner while the probe or the print of
// the text has it borrowed: whenever a present could happen, the corner holds the
// picture drawn there.
TEST_F(BigText, TheWindowNeverShowsTheBorrowedCorner) {
  const std::string text(40, 'W');
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8 * 40; ++x) scr::SetPixel(x, y, 1 + (x + y) % 15);
  long presents = 0, corrupt = 0;
  scr::testing::WatchPresents([&] {
    ++presents;
    const std::uint8_t* fb = scr::Framebuffer();
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8 * 40; ++x)
        if (fb[y * scr::kWidth + x] != 1 + (x + y) % 15) return void(++corrupt);
  });
  for (int rows : {30, 60}) {
    scr::SetTextRows(rows);
    for (int i = 0; i < 20; ++i) kit::TextGridProbe();
    kit::DrawBigText(text, 2, 2, 0, 300, 14, 0);
  }
  scr::testing::WatchPresents(nullptr);
  EXPECT_GT(presents, 10);
  EXPECT_EQ(corrupt, 0);
}

TEST_F(BigText, ATitleAtTheOriginLeavesNoStrayDot) {
  kit::DrawBigText("AB", 2, 1, 0, 0, 14, 0);
  // The dot of the probe is gone; only the enlarged glyphs remain.
  scr::testing::StartHeadless();
  scr::SetMode();
  kit::DrawBigText(" ", 2, 1, 0, 0, 14, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(At(x, y), 0);
}

TEST_F(BigText, TheCornerComesBackUnderAViewportThatExcludesIt) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) scr::SetPixel(x, y, 13);
  scr::SetViewport(234, 0, 639, 470);
  kit::TextGridProbe();
  kit::DrawBigText("AB", 1, 1, 300, 100, 14, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(At(x, y), 13) << x << "," << y;
  // The viewport stays in force: the enlarged text is clipped by it.
  kit::DrawBigText("\xDB", 2, 1, 226, 200, 14, 0);
  EXPECT_EQ(At(233, 200), 0);
  EXPECT_EQ(At(234, 200), 14);
  EXPECT_TRUE(scr::CurrentViewport().set);
}

TEST_F(BigText, FillColoursTheUnlitPixelsOfTheBox) {
  kit::DrawBigText("\xDB ", 1, 1, 10, 10, 14, 5);
  EXPECT_EQ(At(10, 10), 14);
  EXPECT_EQ(At(18, 10), 5);
  EXPECT_EQ(At(25, 25), 5);
  EXPECT_EQ(At(26, 10), 0);
}

}  // namespace
