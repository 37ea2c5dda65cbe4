// The panel's texts and its information window: where each text goes, what the
// window draws, and the picture under it coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_testing.h"
#include "screen/program_fixture.h"

namespace {

using namespace quisar;
using namespace quisar::testing;

// Checks how a panel text becomes a window: SetPanelInfoText fills the lines and an anchor point,
// LayoutInfoWindow turns them into a box and a text position, and ShowInfoWindow draws the box,
// waits for a key and restores the picture. The layout tests compare plain numbers, while the
// drawing tests run a scripted headless screen on which F5 takes a snapshot as the window waits.
// Lines are counted as entries from 1, so entry k is lines[k - 1], and the first empty entry ends
// a text.
TEST(InfoWindow, PlacementOfEveryPanelText) {
  const struct {
    int selection;
    int x, y;
    // The row fits y / 8 less half the line count rounded up, to the nearest whole: selection 5
    // gives 254 / 8 - 8 = 23.75, so 24.
    int n, L, s;
    // Before clamping, the column fits x / 8 - (L - 1) / 2 with the half cut to a whole number:
    // selection 7 gives 20.25 - 17 = 3.25.
    double column;
    int printed;
    // The box follows from the unrounded column and the row: x1 = 8 * column - 18, y1 = 8 * s -
    // 14, x2 = 8 * (column + L) + 2, y2 = 8 * (s + n) - 2. For selection 0 that is 102, 178, 538,
    // 302.
    int x1, y1, x2, y2;
  } cases[] = {
      {0, 320, 244, 14, 52, 24, 15, 15, 102, 178, 538, 302},
      {1, 320, 324, 14, 45, 34, 18, 18, 126, 258, 506, 382},
      {2, 320, 320, 13, 49, 33, 16, 16, 110, 250, 522, 366},
      {3, 320, 320, 11, 49, 34, 16, 16, 110, 258, 522, 358},
      {4, 320, 320, 14, 47, 33, 17, 17, 118, 250, 514, 374},
      {5, 400, 254, 15, 43, 24, 29, 29, 214, 178, 578, 310},
      {6, 490, 250, 21, 35, 20, 43, 43, 326, 146, 626, 326},  // clamped from 44.25
      {7, 162, 245, 29, 36, 16, 3.25, 3, 8, 114, 316, 358},   // the box 8 pixels from the text
      {8, 240, 250, 15, 53, 23, 4, 4, 14, 170, 458, 302},
      {9, 400, 260, 26, 51, 20, 25, 25, 182, 146, 610, 366},
      {10, 480, 250, 13, 41, 24, 37, 37, 278, 178, 626, 294},  // clamped from 40
      {11, 160, 250, 13, 41, 24, 3, 3, 6, 178, 354, 294},      // clamped from 0
      {12, 160, 250, 13, 41, 24, 3, 3, 6, 178, 354, 294},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection);
    InfoLines lines{};
    InfoWindowPoint point;
    SetPanelInfoText(c.selection, lines, point);
    EXPECT_EQ(point.x, c.x);
    EXPECT_EQ(point.y, c.y);
    const InfoWindowLayout w = LayoutInfoWindow(lines, point.x, point.y);
    EXPECT_EQ(w.lines, c.n);
    EXPECT_EQ(w.width, c.L);
    EXPECT_EQ(w.row, c.s);
    // An exact comparison of doubles works here because the columns are multiples of 1/8, which
    // binary floating point holds without rounding.
    EXPECT_EQ(w.column, c.column);
    EXPECT_EQ(w.print_column, c.printed);
    EXPECT_EQ(w.x1, c.x1);
    EXPECT_EQ(w.y1, c.y1);
    EXPECT_EQ(w.x2, c.x2);
    EXPECT_EQ(w.y2, c.y2);
    // Every text opens with a blank line, and spacers are blanks, never empty.
    EXPECT_EQ(lines[0], " ");
    for (int i = 0; i < w.lines; ++i) EXPECT_FALSE(lines[i].empty()) << "entry " << i + 1;
    // The entry after the last line has to be empty, since that is what stops the line count.
    EXPECT_TRUE(lines[w.lines].empty());
  }
}

TEST(InfoWindow, PlacementIsKeptOnTheScreen) {
  // A text with no empty entry among 1..39: 38 lines, the width taken over 1..39.
  InfoLines full{};
  for (std::string& l : full) l = "abc";
  // The two lengths differ so that the width tells how far the scan went: 60 means entry 39 was
  // measured, 70 would mean entry 40 was too.
  full[38] = std::string(60, 'x');  // entry 39, not shown
  full[39] = std::string(70, 'y');  // entry 40, never scanned
  const InfoWindowLayout w = LayoutInfoWindow(full, 320, 240);
  EXPECT_EQ(w.lines, 38);
  EXPECT_EQ(w.width, 60);
  EXPECT_EQ(w.row, 11);
  EXPECT_EQ(w.column, 11);

  InfoLines short_text{};
  // Two lines with a width of 20, so the right-hand limit is column 58 (58 + 20 - 1 = 77) and the
  // lowest first row is 56.
  short_text[0] = std::string(20, 'a');
  short_text[1] = "b";
  const struct {
    int x, y;
    int row;
    double column;
  } clamps[] = {
      {320, 240, 29, 31},
      {320, -2000, 2, 31},     // never above row 2
      {320, 2000, 56, 31},     // the last line on row 57
      {-2000, 240, 29, 3},     // never left of column 3
      {2000, 240, 29, 58},     // the longest line ends in column 77
      {323, 240, 29, 31.375},  // a fraction of a column stays
      {324, 240, 29, 31.5},
  };
  for (const auto& c : clamps) {
    const InfoWindowLayout l = LayoutInfoWindow(short_text, c.x, c.y);
    EXPECT_EQ(l.row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(l.column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(l.x1, static_cast<int>(8 * c.column) - 18) << c.x << "," << c.y;
  }
  // The pair tells rounding to even from rounding half up, which would print the second text in
  // column 33.
  EXPECT_EQ(LayoutInfoWindow(short_text, 324, 240).print_column, 32);  // 31.5 to the even
  EXPECT_EQ(LayoutInfoWindow(short_text, 332, 240).print_column, 32);  // 32.5 to the even
}

TEST(InfoWindow, TextsKeepTheirCharactersAndTheirReferencesTheirWidths) {
  EXPECT_EQ(TextOf(0)[1], "               OPERATING PROCEDURE");
  EXPECT_EQ(TextOf(0)[13], "F10: END.");
  // The literal is split after \xF8 because a hex escape takes in each hex digit that follows, and
  // the 4 would become part of it.
  EXPECT_EQ(TextOf(5)[4], " in case n\xF8" "4,");  // ° is code 248
  EXPECT_EQ(TextOf(5)[8], "If massive bodies are on a common circular ");
  EXPECT_EQ(TextOf(8)[3], "Gravitation law is  F = G * m * m'/ d\xFD  and");  // ² is code 253
  EXPECT_EQ(TextOf(9)[12], "  minimising the Lagrangian action integral cf n\xF8" "8.");
  EXPECT_EQ(TextOf(9)[21], "  minimum of Lagrangian integral of action in ");
  EXPECT_EQ(TextOf(10)[1], " 10-ORTHO AND PARA SKEINS WITH 4 BODIES");
  EXPECT_EQ(TextOf(11)[1], " 11-ORTHO AND PARA SKEINS WITH 6 BODIES");
  EXPECT_EQ(TextOf(12)[1], " 12-ORTHO AND PARA SKEINS WITH 8 BODIES");
  for (const int s : {10, 11, 12}) EXPECT_EQ(TextOf(s)[12], "O.Vardelle 1998 (ortho), 2000 (para)") << s;
  EXPECT_EQ(TextOf(7)[28], "  on a pseudo-sphere.");

  const struct {
    int selection, entry;
    // Length matters beyond the wording, as the longest line sets the window's width: the 45 of
    // text 1 and the 49 of texts 2 and 3 are the L values of the placement table.
    std::size_t length;
    std::string part;  // how the line ends
  } references[] = {
      {1, 13, 45, ": algebraic approach"},
      {2, 12, 49, ": algebraic approach"},
      {3, 10, 49, ": algebraic approach"},
      {6, 19, 20, "(1966):"},
      {7, 15, 32, "and col (1983): general"},
      {7, 25, 35, "(2000):"},
      {8, 8, 47, "(1993)  considered the generalised form"},
      {9, 6, 44, "Lagrange"},
      {9, 11, 47, "(1993) considering the generalised form"},
      {9, 15, 36, "(1999): "},
      {9, 19, 40, "(1999): double 8 with 4 bodies."},
      {9, 21, 48, "(1999, 2000): Numerical research for the"},
  };
  for (const auto& r : references) {
    const std::string line = TextOf(r.selection)[r.entry - 1];
    EXPECT_EQ(line.size(), r.length) << r.selection << "/" << r.entry << ": " << line;
    EXPECT_TRUE(line.ends_with(r.part)) << r.selection << "/" << r.entry << ": " << line;
  }
  // Entry 10 of text 3 and entry 12 of text 2 are the same reference, so a change to one has to be
  // made to both.
  EXPECT_EQ(TextOf(3)[9], TextOf(2)[11]);
  // The scientist of the generalised law is named alike in both texts.
  EXPECT_EQ(TextOf(8)[7].substr(0, 8), TextOf(9)[10].substr(0, 8));
}

TEST(InfoWindow, OnlyTheOrthoSkeinsReachEntries28And29AndTheyNeverShowElsewhere) {
  InfoLines lines{};
  InfoWindowPoint point;
  // Text 7 must be loaded first: its 29 lines put something in entries 28 and 29 for the later
  // texts to leave behind.
  SetPanelInfoText(7, lines, point);
  EXPECT_EQ(LayoutInfoWindow(lines, point.x, point.y).lines, 29);
  for (int s = 0; s <= 12; ++s) {
    if (s == 7) continue;
    // The same array is reused on purpose. The longest other text has 26 lines and ends at an
    // empty entry 27, so the leftovers stay out of reach; LayoutOf, which starts from a fresh
    // array, must give the same layout.
    SetPanelInfoText(s, lines, point);
    EXPECT_EQ(lines[27], "  ortho skein with 4 pseudo-circles") << s;  // left as they were
    EXPECT_EQ(lines[28], "  on a pseudo-sphere.") << s;
    EXPECT_EQ(LayoutInfoWindow(lines, point.x, point.y), LayoutOf(s)) << s;
  }
}

// A background of every colour but 1, which bounds the window's fills.
void DrawBackground() {
  // The remainder keeps the values within 2 to 15: pixel (10, 10) gives 70 + 30 + 20 = 120, 120 %
  // 14 = 8, colour 10. The product term breaks up the regular stripes, so a displaced restore
  // shows.
  for (int y = 0; y < scr::kHeight; ++y)
    for (int x = 0; x < scr::kWidth; ++x) scr::SetPixel(x, y, 2 + (7 * x + 3 * y + x * y / 5) % 14);
}

// `shown` is filled only if the script presses F5; `after` is taken once the window has closed.
struct WindowRun {
  Shot shown;
  Shot after;
  std::string key;
};

// Shows the window over the background; the script's snapshot captures it while it
// waits.
WindowRun ShowOver(const InfoLines& lines, int x, int y, const std::string& script) {
  WindowRun run;
  scr::testing::StartHeadless(script);
  scr::SetMode();
  scr::SetTextRows(60);
  const scr::testing::ScopedCapture capture([&] { run.shown = CurrentScreen(); });
  scr::AttachHandler(1, nullptr);
  scr::Arm(1);
  DrawBackground();
  run.key = ShowInfoWindow(lines, x, y);
  run.after = CurrentScreen();
  return run;
}

TEST(InfoWindow, DrawnOverThePictureAndRemovedWithoutATrace) {
  const Shot background = Render(DrawBackground);
  for (int s = 0; s <= 12; ++s) {
    SCOPED_TRACE(s);
    InfoLines lines{};
    InfoWindowPoint point;
    SetPanelInfoText(s, lines, point);
    const InfoWindowLayout w = LayoutInfoWindow(lines, point.x, point.y);
    const WindowRun run = ShowOver(lines, point.x, point.y, "idle\nsnap capture.png\nkey q\n");
    EXPECT_EQ(run.key, "q");
    EXPECT_EQ(run.after.px, background.px);

    const Shot& shown = run.shown;
    ASSERT_FALSE(shown.px.empty());
    EXPECT_TRUE(SameOutside(shown, background, w.x1, w.y1, w.x2, w.y2));
    // The double yellow frame, then black with the text in colour 7.
    for (const int i : {0, 1}) {
      EXPECT_EQ(shown.Count(14, w.x1 + i, w.y1 + i, w.x2 - i, w.y1 + i), w.x2 - w.x1 + 1 - 2 * i);
      EXPECT_EQ(shown.Count(14, w.x1 + i, w.y2 - i, w.x2 - i, w.y2 - i), w.x2 - w.x1 + 1 - 2 * i);
      EXPECT_EQ(shown.Count(14, w.x1 + i, w.y1 + i, w.x1 + i, w.y2 - i), w.y2 - w.y1 + 1 - 2 * i);
      EXPECT_EQ(shown.Count(14, w.x2 - i, w.y1 + i, w.x2 - i, w.y2 - i), w.y2 - w.y1 + 1 - 2 * i);
    }
    const int inside = (w.x2 - w.x1 - 3) * (w.y2 - w.y1 - 3);
    EXPECT_EQ(shown.Count(0, w.x1 + 2, w.y1 + 2, w.x2 - 2, w.y2 - 2) +
                  shown.Count(7, w.x1 + 2, w.y1 + 2, w.x2 - 2, w.y2 - 2),
              inside);
    for (int k = 1; k <= w.lines; ++k)
      EXPECT_TRUE(PanelTextAt(shown, w.row + k - 1, w.print_column, lines[k - 1], 7)) << "line " << k;
  }
}

TEST(InfoWindow, AnyKeyThatReachesTheKeyReadClosesItAndIsReturned) {
  const InfoLines lines = TextOf(4);
  const struct {
    const char* script;
    std::string key;
  } cases[] = {
      {"idle\nkey Enter\n", "\r"},
      {"idle\nkey Down\n", scr::key::kDown},
      {"idle\nkey Esc\n", "\x1b"},
      {"idle\nkey F9\n", scr::key::Function(9)},  // not trapped: it reaches the key read
      {"idle\nkey F1\nidle\nkey F1 F1\nidle\nkey Left\n", scr::key::kLeft},  // F1 swallowed
  };
  for (const auto& c : cases) {
    // The script's key is compared with what the window returns, so an F1 that got through would
    // come back in place of Left.
    const WindowRun run = ShowOver(lines, 320, 320, c.script);
    EXPECT_EQ(run.key, c.key) << c.script;
    EXPECT_EQ(run.after.px, Render(DrawBackground).px) << c.script;
  }
}

}  // namespace
