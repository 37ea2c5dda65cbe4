// The title page, the pages of principles and the help lines, in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/bigtext.h"
#include "kit/help.h"
#include "norvath/pages.h"
#include "norvath/program.h"
#include "screen/program_fixture.h"

namespace {

using Setter = void (*)(kit::HelpLines&);

TEST(HelpLines, EachScreenShowsAllItsLinesInTheHelpWindow) {
  struct Case {
    const char* screen;
    Setter set;
    int lines;
    const char* last;
  } cases[] = {
      {"general", norvath::SetGeneralHelp, 5, "F10...END."},
      {"catalogue", norvath::SetCatalogueHelp, 11, "F10...END."},
      {"preparation", norvath::SetPreparationHelp, 6, "F10...END."},
      {"presentation menu", norvath::SetPresentationMenuHelp, 9, "F10...END."},
      {"drawing", norvath::SetDrawingHelp, 11, "F10...END."},
      {"rotation", norvath::SetRotationHelp, 13, "F10...END."},
  };
  for (const auto& c : cases) {
    // Filled after the longest setter: nothing of it may remain.
    kit::HelpLines lines(norvath::kHelpEntries);
    norvath::SetRotationHelp(lines);
    c.set(lines);
    for (int rows : {30, 60}) {
      const kit::HelpBox box = kit::LayoutHelpWindow(lines, 320, 240, rows, norvath::kHelpForm);
      EXPECT_EQ(box.lines, c.lines) << c.screen;
      EXPECT_GE(box.x1, 0) << c.screen;
      EXPECT_LE(box.x2, 639) << c.screen;
    }
    EXPECT_EQ(lines[c.lines - 1], c.last) << c.screen;
    for (int i = c.lines; i < norvath::kHelpEntries; ++i) EXPECT_EQ(lines[i], "") << c.screen << " entry " << i + 1;
  }
  kit::HelpLines menu(norvath::kHelpEntries);
  norvath::SetPresentationMenuHelp(menu);
  EXPECT_EQ(menu[7], "F9....to synoptic panel");
  kit::HelpLines catalogue(norvath::kHelpEntries);
  norvath::SetCatalogueHelp(catalogue);
  EXPECT_EQ(catalogue[3], "     -its polar incr\x82ment (green frame).");  // é in code page 437
}

bool RowEmpty(const scr::testing::Snapshot& frame, int row) {
  return std::all_of(frame.px.begin() + (row - 1) * 16 * scr::kWidth, frame.px.begin() + row * 16 * scr::kWidth,
                     [](std::uint8_t c) { return c == 0; });
}

TEST(Principles, SixPagesInTheirRowsWithNothingOnTheBottomRows) {
  std::string script;
  for (int p = 0; p < 6; ++p) script += "idle\nsnap capture.png\nkey Space\n";
  scr::testing::StartHeadless(script);
  // The screen at every space-bar wait, where the script takes a snapshot.
  std::vector<scr::testing::Snapshot> frames;
  const scr::testing::ScopedCapture capture([&] { frames.push_back(scr::testing::CurrentScreen()); });
  scr::SetMode();
  scr::SetTextRows(60);  // the pages switch to the 30-row grid themselves
  scr::FilledBox(0, 0, 639, 479, 4);
  norvath::ShowSkeinPrinciples();
  ASSERT_EQ(frames.size(), 6u);
  EXPECT_EQ(scr::TextRows(), 30);
  const int text_rows[] = {26, 4, 20, 15, 23, 24};
  for (int p = 1; p <= 6; ++p) {
    const auto& f = frames[p - 1];
    SCOPED_TRACE(p);
    EXPECT_GT(f.Count(14, 0, 0, 639, 15), 50);  // heading
    EXPECT_TRUE(RowEmpty(f, 2));
    const int last = 2 + text_rows[p - 1];
    EXPECT_FALSE(RowEmpty(f, 3));
    EXPECT_FALSE(RowEmpty(f, last));
    for (int row = last + 1; row <= 28; ++row) EXPECT_TRUE(RowEmpty(f, row)) << row;
    // Rows 3..28 hold text in colour 7 only.
    EXPECT_EQ(f.Count(7, 0, 32, 639, 28 * 16 - 1) + f.Count(0, 0, 32, 639, 28 * 16 - 1), 640 * 26 * 16);
    // The bottom rows: only "F1: Help" at (0, 463), and not on page 2.
    const int label = f.Count(10, 0, 463, 63, 478);
    if (p == 2)
      EXPECT_EQ(label, 0);
    else
      EXPECT_GT(label, 20);
    EXPECT_EQ(f.Count(0, 0, 448, 639, 479) + label, 640 * 32);
  }
  // Page 3 quotes its words on one row.
  EXPECT_TRUE(scr::testing::TextAt(frames[2], 14, 1, "leading quickly to explosion", 7));
}

TEST(TitlePage, FramesPictureAndTextsOverTheScreenAsItStands) {
  scr::testing::StartHeadless();
  scr::SetMode();
  skeincore::BodyColours colours = skeincore::CatalogueColours();
  norvath::ShowSkeinTitlePage(colours);
  const scr::testing::Snapshot f = scr::testing::CurrentScreen();
  for (int i : {0, 2, 4, 6}) {
    EXPECT_EQ(f.px[i * 640 + 320], 14) << i;          // top edge of frame i
    EXPECT_EQ(f.px[(479 - i) * 640 + 320], 14) << i;  // bottom edge
    EXPECT_EQ(f.px[240 * 640 + i], 14) << i;           // left edge
    EXPECT_EQ(f.px[240 * 640 + 639 - i], 14) << i;     // right edge
    EXPECT_EQ(f.px[(i + 1) * 640 + 320], 0) << i;      // a gap between the frames
  }
  // The skein picture about (120, 114) in the skein colours, left of the titles.
  int picture = 0;
  for (int c : {10, 13, 14, 15, 9, 12}) picture += f.Count(c, 10, 20, 235, 210);
  EXPECT_GT(picture, 500);
  EXPECT_GT(f.Count(14, 268, 40, 268 + 32 * 16, 55), 100);  // "   ORTHO SKEINS"
  EXPECT_GT(f.Count(11, 16, 220, 16 + 33 * 16, 235), 200);  // the description
  EXPECT_GT(f.Count(6, 13, 372, 16 + 35 * 16, 435), 300);    // the integration method
  EXPECT_GT(f.Count(10, 16, 447, 16 + 63, 462), 20);         // "F1: Help"
}

}  // namespace
