// The panel's grid, its thumbnails and the moves of the selection.
#include <gtest/gtest.h>

#include <string>

#include "panel_testing.h"

namespace {

using namespace quisar;
using namespace quisar::testing;

// Checks the selection panel from its arithmetic to its pixels: how a key changes the selected
// cell, where the cells lie, and what DrawPanelGrid and DrawThumbnail paint. Selection 0 means no
// cell is framed, and 1 to 12 are the cells. The drawing tests render on a blank headless screen
// and count or sample colours, with each cell's corner from CellCornerOf as their origin.
TEST(Panel, MovesOfTheSelection) {
  using namespace scr::key;
  // Left and Right step by 1 and Up and Down by 4, held within 0 to 12: Up from 3 would be -1 and
  // gives 0, Down from 9 would be 13 and gives 12. Rows do not stop a sideways move, so Left from
  // 5 gives 4.
  const struct {
    int from;
    std::string key;
    int to;
  } cases[] = {
      {0, kDown, 4},   {0, kRight, 1},  {0, kUp, 0},     {0, kLeft, 0},    {1, kUp, 0},     {3, kUp, 0},
      {4, kUp, 0},     {1, kLeft, 0},   {4, kRight, 5},  {5, kLeft, 4},    {8, kRight, 9},  {9, kLeft, 8},
      {2, kDown, 6},   {7, kUp, 3},     {9, kDown, 12},  {10, kDown, 12},  {11, kDown, 12}, {12, kDown, 12},
      {12, kRight, 12}, {12, kLeft, 11}, {12, kUp, 8},   {8, kDown, 12},   {6, kRight, 7},
      // Keys that move nothing; 'H', 'P', 'K' and 'M' are the cursor codes as
      // ordinary characters.
      {6, "a", 6},     {6, "H", 6},     {6, "P", 6},     {6, "K", 6},      {6, "M", 6},     {6, kEscape, 6},
      {6, kSpace, 6},  {6, kTab, 6},    {6, kBackspace, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(MoveSelection(c.from, c.key), c.to) << c.from << " " << int(c.key.back());
  for (const int f : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
    EXPECT_EQ(MoveSelection(6, scr::key::Function(f)), 6) << "F" << f;
}

TEST(Panel, CellsTileTheScreenInRowsOfFour) {
  const struct {
    int n, x, y;
  } corners[] = {{1, 0, 0}, {4, 480, 0}, {5, 0, 160}, {7, 320, 160}, {9, 0, 320}, {12, 480, 320}};
  // Cells are 160 pixels square and numbered along the rows: cell 7 has column 6 % 4 = 2 and row 6
  // / 4 = 1, so its corner is (320, 160).
  for (const auto& c : corners) {
    EXPECT_EQ(CellCornerOf(c.n).x, c.x) << c.n;
    EXPECT_EQ(CellCornerOf(c.n).y, c.y) << c.n;
  }
}

// The pixels of one cell's two frames.
constexpr int kFramePixels = 4 * 159 + 4 * 157;

TEST(Panel, GridWithItsNumbersAndTheYellowFrameOfTheSelection) {
  // Colour 5 is used by neither frames nor numbers, so wherever it survives the grid has painted
  // nothing.
  const auto background = [] { scr::FilledBox(0, 0, 639, 479, 5); };
  for (int selection = 0; selection <= kCells; ++selection) {
    SCOPED_TRACE(selection);
    const Shot s = Render([&] {
      background();
      DrawPanelGrid(selection);
    });
    // A frame is two nested square outlines, 160 and 158 pixels wide: 636 + 628 = 1264 pixels. An
    // exact total rules out yellow anywhere else.
    EXPECT_EQ(s.Count(14, 0, 0, 639, 479), selection ? kFramePixels : 0);
    for (int n = 1; n <= kCells; ++n) {
      const CellCorner c = CellCornerOf(n);
      const int colour = n == selection ? 14 : 8;
      for (const int i : {0, 1}) {
        EXPECT_EQ(s.At(c.x + i, c.y + i), colour) << n;
        EXPECT_EQ(s.At(c.x + 159 - i, c.y + 80), colour) << n;
        EXPECT_EQ(s.At(c.x + 80, c.y + 159 - i), colour) << n;
      }
      EXPECT_EQ(s.At(c.x + 80, c.y + 80), 5) << n;  // the inside is not erased
      // Its number 8 pixels in from the corner: row 20 r - 18, column 20 k - 18.
      const int r = (n - 1) / 4 + 1, k = (n - 1) % 4 + 1;
      EXPECT_TRUE(PanelTextAt(s, 20 * r - 18, 20 * k - 18, std::to_string(n), 7)) << n;
      // The first pixel after the last digit keeps the background, so no blank is printed behind
      // the number.
      EXPECT_EQ(s.At(c.x + 8 + 8 * static_cast<int>(std::to_string(n).size()), c.y + 8), 5) << n;
    }
    // The outer boxes, grey where no cell frame covers them.
    EXPECT_EQ(s.At(2, 2), 8);
    EXPECT_EQ(s.At(637, 477), 8);
    EXPECT_EQ(s.At(2, 240), 8);
    EXPECT_EQ(s.At(3, 240), 5);
  }
}

TEST(Panel, AYellowFrameOnTheEdgeCoversTheOuterBoxAndTheNextGridPutsTheGreyBack) {
  Shot s = Render([] { DrawPanelGrid(5); });
  EXPECT_EQ(s.At(0, 240), 14);
  EXPECT_EQ(s.At(1, 240), 14);  // over the outer box
  EXPECT_EQ(s.At(2, 240), 8);
  // The second grid goes straight over the first, without clearing, so it has to repaint the old
  // yellow frame itself.
  s = Render([] {
    DrawPanelGrid(5);
    DrawPanelGrid(6);
  });
  EXPECT_EQ(s.At(0, 240), 8);
  EXPECT_EQ(s.At(1, 240), 8);
  EXPECT_EQ(s.At(159, 240), 8);  // cell 6 shares no pixel with cell 5
  EXPECT_EQ(s.At(160, 240), 14);
  EXPECT_EQ(s.At(161, 240), 14);
  EXPECT_EQ(s.Count(14, 0, 0, 639, 479), kFramePixels);
}

TEST(Panel, EachThumbnailStaysInsideItsCellFrame) {
  for (int n = 1; n <= kCells; ++n) {
    SCOPED_TRACE(n);
    const Shot s = Render([&] { DrawThumbnail(n); });
    const CellCorner c = CellCornerOf(n);
    int inside = 0;
    for (int y = 0; y < scr::kHeight; ++y)
      for (int x = 0; x < scr::kWidth; ++x) {
        // The screen starts at colour 0, so any other value was put there by the thumbnail.
        if (s.At(x, y) == 0) continue;
        const bool in = x >= c.x + 2 && x <= c.x + 157 && y >= c.y + 2 && y <= c.y + 157;
        if (in) ++inside;
        ASSERT_TRUE(in) << "pixel " << x << "," << y;
      }
    // Without this minimum, a thumbnail that draws nothing would pass the test.
    EXPECT_GT(inside, 1000);
  }
}

TEST(Panel, TheWholePanelHasNoColourOneForTheWindowFillToStopAt) {
  const Shot s = Panel(0);
  EXPECT_EQ(s.Count(1, 0, 0, 639, 479), 0);
  // Some of each picture's colours, cell by cell.
  const struct {
    // The counts are lower limits, not exact totals. Neither the grey 8 of the frames nor the 7 of
    // the numbers is listed, so the grid cannot make up for a lost picture.
    int n, colour, at_least;
  } colours[] = {
      {1, 9, 200},   {1, 10, 100}, {1, 12, 200},  {2, 14, 200}, {3, 14, 50},  {4, 13, 200},
      {5, 6, 50},    {6, 13, 300}, {7, 10, 300},  {8, 9, 300},  {9, 11, 100}, {10, 12, 100},
      {11, 10, 100}, {11, 12, 100}, {12, 15, 100},
  };
  for (const auto& c : colours) {
    const CellCorner k = CellCornerOf(c.n);
    EXPECT_GE(s.Count(c.colour, k.x + 2, k.y + 2, k.x + 157, k.y + 157), c.at_least) << c.n << " " << c.colour;
  }
}

}  // namespace
