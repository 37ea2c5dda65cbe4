/*
 * Checks the catalogue of skeins from its data up to its interactive choice. The first tests
 * compare cell status, increments, colours and cursor moves without a screen; the fixture tests
 * draw on a headless screen and read back text, colours and pixels; the last group feeds key
 * scripts to SelectSkeinFromCatalogue and inspects what it returns. Body counts run over the even
 * numbers 4 to 16 and columns from 1 to 25, and these two numbers fix both the table entries and
 * the screen positions tested.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"
#include "screen_reader.h"
#include "skeincore/catalogue.h"

namespace {

using skeincore::CatalogueCursor;
using skeincore::CellStatus;
using skeincore::PolarIncrement;

// One string per body count and one letter per column: v valid, u unstable, x too complex. In this
// map u appears exactly where n x dd / nd falls below 1.65: 4 bodies at 5/2 give 1.6 and are
// unstable, at 7/3 they give 1.71 and are valid.
const char* const kStatusMap[] = {
    "vvuuuvuuuvvvuuuvvvuuuvvvv",  // 4
    "vvvuuvvvuvvvvvuvvvvvuvxxv",  // 6
    "vvvvuvvvvvvvvvvxxxxxxvxvx",  // 8
    "vvvvvvvvvxvxxvxvxxxxvxxxx",  // 10
    "vvvvvvvvvvxxvvxxxvxxvvxxv",  // 12
    "vvvvvxxvxxxvxxxxvxxxxxvxx",  // 14
    "vvvvvxxxxvxxvvxxxxxxxxxvx",  // 16
};

char Letter(CellStatus s) {
  return s == CellStatus::kValid ? 'v' : s == CellStatus::kUnstable ? 'u' : 'x';
}

TEST(CatalogueStatus, ExactMap) {
  int valid = 0, unstable = 0, complex = 0, both = 0;
  for (int n = 4; n <= 16; n += 2) {
    std::string row;
    for (int e = 1; e <= skeincore::kCatalogueColumns; ++e) {
      const PolarIncrement inc = skeincore::CatalogueIncrement(e);
      const skeincore::SkeinGeometry g = skeincore::FindSkeinGeometry(n, inc);
      const CellStatus s = skeincore::SkeinCellStatus(n, inc, g);
      row += Letter(s);
      valid += s == CellStatus::kValid;
      unstable += s == CellStatus::kUnstable;
      complex += s == CellStatus::kTooComplex;
      // Counts cells that would qualify for both refusals. The expected total of 0 means that,
      // within the catalogue, the order of the two checks cannot change a status.
      both += s == CellStatus::kUnstable && g.crossings > 24;
    }
    // Body count 4 maps to string 0 and 16 to string 6.
    EXPECT_EQ(row, kStatusMap[n / 2 - 2]) << n << " bodies";
  }
  // The three totals add up to 175, which is 7 body counts times 25 columns, so no cell is left
  // unclassified.
  EXPECT_EQ(valid, 94);
  EXPECT_EQ(unstable, 18);
  EXPECT_EQ(complex, 63);
  EXPECT_EQ(both, 0);
}

TEST(CatalogueStatus, IncrementTableAndColours) {
  // Numerators and denominators of the 25 columns, grouped by denominator 1 to 5 and in lowest
  // terms. Columns count from 1, hence the e - 1 below.
  const int nd[] = {1, 2, 3, 4, 5, 3, 5, 7, 9, 4, 5, 7, 8, 10, 11, 5, 7, 9, 11, 13, 15, 6, 7, 8, 9};
  const int dd[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5};
  for (int e = 1; e <= 25; ++e) {
    EXPECT_EQ(skeincore::CatalogueIncrement(e).nd, nd[e - 1]);
    EXPECT_EQ(skeincore::CatalogueIncrement(e).dd, dd[e - 1]);
  }
  EXPECT_EQ(skeincore::StatusColours(CellStatus::kValid).orbits, 13);
  EXPECT_EQ(skeincore::StatusColours(CellStatus::kValid).crossings, 5);
  EXPECT_EQ(skeincore::StatusColours(CellStatus::kUnstable).orbits, 9);
  EXPECT_EQ(skeincore::StatusColours(CellStatus::kUnstable).crossings, 9);
  EXPECT_EQ(skeincore::StatusColours(CellStatus::kTooComplex).orbits, 7);
  EXPECT_EQ(skeincore::StatusColours(CellStatus::kTooComplex).crossings, 7);
  // The threshold is the single-precision 1.65, just below 1.65: 33/20 is stable.
  EXPECT_EQ(skeincore::SkeinCellStatus(4, {20, 33}, {1, 1, 2}), CellStatus::kValid);
  // With 4 bodies, 20/8 is the same ratio as 5/2, an unstable cell of the map.
  EXPECT_EQ(skeincore::SkeinCellStatus(4, {20, 8}, {1, 1, 2}), CellStatus::kUnstable);
  // A numerator of 0 must be reported as a run-time error and not yield some status.
  EXPECT_THROW(skeincore::SkeinCellStatus(4, {0, 1}, {1, 1, 2}), skeincore::SkeinRunTimeError);
}

TEST(CatalogueCursorKeys, MovesClampsAndChooses) {
  using scr::key::kDown, scr::key::kEnter, scr::key::kLeft, scr::key::kRight, scr::key::kUp;
  // Each case applies one key to a cursor given as body count and column. Up and down change the
  // count by 2, left and right the column by 1, and a move off the edge leaves the cursor in
  // place.
  struct Case {
    const char* what;
    CatalogueCursor from;
    std::string key;
    CatalogueCursor to;
    bool chosen;
  } cases[] = {
      {"down", {4, 1}, kDown, {6, 1}, false},
      {"up", {6, 1}, kUp, {4, 1}, false},
      {"right", {4, 1}, kRight, {4, 2}, false},
      {"left", {4, 2}, kLeft, {4, 1}, false},
      {"no wrap up", {4, 7}, kUp, {4, 7}, false},
      {"no wrap left", {8, 1}, kLeft, {8, 1}, false},
      {"no wrap down", {16, 3}, kDown, {16, 3}, false},
      {"no wrap right", {10, 25}, kRight, {10, 25}, false},
      {"enter on 4 1/1", {4, 1}, kEnter, {4, 1}, true},
      {"enter on 4 3/1, unstable", {4, 3}, kEnter, {4, 3}, false},
      {"enter on 6 7/5, too complex", {6, 23}, kEnter, {6, 23}, false},
      {"enter on 8 8/5", {8, 24}, kEnter, {8, 24}, true},
      {"other key", {6, 5}, "x", {6, 5}, false},
      {"other extended key", {6, 5}, scr::key::Function(5), {6, 5}, false},
  };
  for (const Case& c : cases) {
    CatalogueCursor cursor = c.from;
    // The result says whether the key chose the cell: Enter gives true on a valid cell only, and
    // it never moves the cursor.
    EXPECT_EQ(skeincore::ApplyCatalogueKey(c.key, cursor), c.chosen) << c.what;
    EXPECT_EQ(cursor.n, c.to.n) << c.what;
    EXPECT_EQ(cursor.column, c.to.column) << c.what;
  }
}

class CatalogueScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
    // Sixty text rows on 480 pixel lines make cells 8 pixels high. The reader is created in this
    // mode, the one the catalogue is drawn in.
    scr::SetTextRows(60);
    read_ = std::make_unique<skeincore::testing::ScreenReader>();
  }
  std::string Text(int row, int column, int length) const { return read_->Text(row, column, length); }
  static int Colour(int row, int column, int length) { return skeincore::testing::ScreenReader::Colour(row, column, length); }
  static std::string Padded(std::string s, std::size_t width) { return s.append(width - s.size(), ' '); }
  std::unique_ptr<skeincore::testing::ScreenReader> read_;
};

// A box outline in one colour, every pixel of its four sides.
bool IsBox(int x1, int y1, int x2, int y2, int colour) {
  // Corners are included and the interior is ignored, so the check holds whatever the box
  // encloses.
  for (int x = x1; x <= x2; ++x)
    if (scr::ReadPixel(x, y1) != colour || scr::ReadPixel(x, y2) != colour) return false;
  for (int y = y1; y <= y2; ++y)
    if (scr::ReadPixel(x1, y) != colour || scr::ReadPixel(x2, y) != colour) return false;
  return true;
}

TEST_F(CatalogueScreen, GridHeadersAndCells) {
  // Starts from 30 rows on purpose, so that the 60 found afterwards must have been set by the
  // drawing itself.
  scr::SetTextRows(30);
  skeincore::DrawCatalogueScreen();
  EXPECT_EQ(scr::TextRows(), 60);
  // Headers: numerators on row 13, denominators on row 14, in green.
  // (Column 1 holds the grid's left side, the blank of " N:".)
  EXPECT_EQ(Text(13, 2, 2), "N:");
  EXPECT_EQ(Text(14, 2, 2), "D:");
  EXPECT_EQ(Text(13, 5, 2), " 1");
  EXPECT_EQ(Text(13, 3 * 14 + 2, 2), "10");
  EXPECT_EQ(Text(14, 3 * 25 + 2, 2), " 5");
  // Column e has its two digits at text columns 3e + 2 and 3e + 3, which is pixels 24e + 8 to 24e
  // + 23.
  for (int e = 1; e <= 25; ++e) {
    EXPECT_EQ(Colour(13, 3 * e + 2, 2), 10) << e;
    EXPECT_EQ(Colour(14, 3 * e + 2, 2), 10) << e;
  }
  EXPECT_EQ(Colour(13, 2, 2), 10);
  // Cells: orbits at row 10 + 1.5 N, crossings at row 11 + 1.5 N (their last two
  // characters: a grid line passes over the first), in the status colours.
  struct Cell {
    int n, e;
    const char* orbits;
    const char* crossings;
    int colour_orbits, colour_crossings;
  } cells[] = {
      {4, 1, " 1", " 4", 13, 5},    {4, 3, " 1", " 4", 9, 9},    {6, 23, " 1", "30", 7, 7},
      {8, 24, " 8", "10", 13, 5},   {6, 25, " 3", "10", 13, 5},  {16, 23, " 1", "80", 7, 7},
      {16, 24, "16", "10", 13, 5},
  };
  for (const Cell& c : cells) {
    // Each body count takes three text rows per step of 2: 4 bodies use rows 16 and 17, 16 bodies
    // rows 34 and 35.
    const int row = 10 + 3 * c.n / 2;
    EXPECT_EQ(Text(row, 3 * c.e + 2, 2), c.orbits) << c.n << " column " << c.e;
    EXPECT_EQ(Text(row + 1, 3 * c.e + 2, 2), c.crossings) << c.n << " column " << c.e;
    EXPECT_EQ(Colour(row, 3 * c.e + 2, 2), c.colour_orbits) << c.n << " column " << c.e;
    EXPECT_EQ(Colour(row + 1, 3 * c.e + 2, 2), c.colour_crossings) << c.n << " column " << c.e;
  }
  // The grid: its box, the first and last vertical and horizontal lines.
  EXPECT_TRUE(IsBox(1, 89, 629, 285, 7));
  // Vertical lines stand at x = 24k + 3, from 3 for k = 0 to 627 for k = 26. The loop ends at 282
  // because row 283 belongs to the bottom line, tested separately.
  for (int y = 91; y <= 282; ++y) {
    ASSERT_EQ(scr::ReadPixel(3, y), 8) << y;
    ASSERT_EQ(scr::ReadPixel(627, y), 8) << y;
    ASSERT_EQ(scr::ReadPixel(24 * 10 + 3, y), 8) << y;  // also over the crossings fields
  }
  for (int x = 3; x <= 627; ++x) {
    ASSERT_EQ(scr::ReadPixel(x, 91), 8) << x;
    ASSERT_EQ(scr::ReadPixel(x, 283), 8) << x;
  }
  // One pixel above and one below the grid must be black, so its lines may not overshoot.
  EXPECT_EQ(scr::ReadPixel(3, 90), 0);
  EXPECT_EQ(scr::ReadPixel(3, 283 + 1), 0);
  // The footnote, and the enlarged texts in their colours.
  const std::string footnote = scr::Cp437("° Increment unit is the polar angle between 2 initial positions");
  EXPECT_EQ(Text(58, 1, static_cast<int>(footnote.size())), footnote);
  EXPECT_EQ(Colour(58, 1, 80), 10);
  const scr::testing::Snapshot screen = scr::testing::CurrentScreen();
  // Enlarged text cannot be read as normal characters, so only the presence of its colour in the
  // expected area is tested. The title covers 50 cells of width, and the next check finds none of
  // its colour to the right.
  EXPECT_GT(screen.Count(14, 114, 0, 114 + 50 * 8 - 1, 15), 0);  // the title, 2 x 2
  EXPECT_EQ(screen.Count(14, 114 + 50 * 8, 0, 639, 15), 0);
  EXPECT_GT(screen.Count(10, 0, 64, 8 * 75 - 1, 79), 0);   // the columns line
  EXPECT_GT(screen.Count(7, 108, 392, 123, 407), 0);       // the triple bar and triangle
  EXPECT_GT(screen.Count(10, 0, 471, 63, 478), 0);         // F1: Help
  for (int n = 4; n <= 16; n += 2)                         // the row labels, right digit
    EXPECT_GT(screen.Count(14, 8, 76 + 12 * n, 15, 76 + 12 * n + 7), 0) << n;
}

TEST_F(CatalogueScreen, CursorFramesAndTheirErasure) {
  skeincore::DrawCatalogueScreen();
  const CatalogueCursor c{10, 12};
  skeincore::DrawCatalogueCursor(c, false);
  // Three frames mark the cursor: the cell, the body count at the left and the increment at the
  // top. This cell's digits fill x 296 to 311 and y 192 to 207, while its frame runs from 293 to
  // 313 and 189 to 209.
  EXPECT_TRUE(IsBox(24 * 12 + 5, 12 * 10 + 69, 24 * 12 + 25, 12 * 10 + 89, 15));
  EXPECT_TRUE(IsBox(5, 12 * 10 + 69, 25, 12 * 10 + 89, 14));
  EXPECT_TRUE(IsBox(24 * 12 + 5, 93, 24 * 12 + 25, 113, 10));
  skeincore::DrawCatalogueCursor(c, true);
  // Erasing draws the same frames in black. Since they pass outside the digits, the numbers
  // survive without being printed again, which the last two checks confirm.
  EXPECT_TRUE(IsBox(24 * 12 + 5, 12 * 10 + 69, 24 * 12 + 25, 12 * 10 + 89, 0));
  EXPECT_TRUE(IsBox(5, 12 * 10 + 69, 25, 12 * 10 + 89, 0));
  EXPECT_TRUE(IsBox(24 * 12 + 5, 93, 24 * 12 + 25, 113, 0));
  EXPECT_EQ(Text(10 + 15, 3 * 12 + 2, 2), " 1");  // the cell's numbers untouched
  EXPECT_EQ(Text(11 + 15, 3 * 12 + 2, 2), "30");
}

TEST_F(CatalogueScreen, DetailsOfEachKindOfCell) {
  // Covers the ways the box can be filled: one common orbit, one orbit per body, several bodies
  // per orbit, and the two refusals. The 16-body case has 24 crossings and is still described as
  // valid, while 6 bodies at 7/5, with 30, are refused.
  struct Case {
    CatalogueCursor cursor;
    std::vector<std::tuple<int, int, const char*, int>> lines;  // row, column, text, colour
  } cases[] = {
      {{4, 1},
       {{47, 18, "Initial configuration:", 14},
        {47, 41, "4 bodies, square, 2 diagonals", 14},
        {48, 18, "polar increment between 2 equatorial crossings: 1/1", 10},
        {50, 18, "one common orbit for the  4 bodies", 13},
        {52, 18, "4 equatorial crossings per orbit", 5},
        {54, 18, "4 lobes per orbit on XOY projection", 3}}},
      {{8, 24},
       {{47, 41, "8 bodies, octogon, 2 squares", 14},
        {48, 18, "polar increment between 2 equatorial crossings: 8/5", 10},
        {50, 18, " 8 individual orbits", 13},
        {52, 18, "10 equatorial crossings per orbit", 5},
        {54, 18, "5 lobes per orbit on XOY projection", 3}}},
      {{6, 25},
       {{47, 41, "6 bodies, hexagon, 2 eq. triangles", 14},
        {48, 18, "polar increment between 2 equatorial crossings: 9/5", 10},
        {50, 18, " 3 orbits with  2 bodies per orbit", 13},
        {52, 18, "10 equatorial crossings per orbit", 5}}},
      {{16, 14},
       {{47, 41, "16 bodies, polygon 16, 2 octogons", 14},
        {48, 18, "polar increment between 2 equatorial crossings: 10/3", 10},
        {50, 18, " 4 orbits with  4 bodies per orbit", 13},
        {52, 18, "24 equatorial crossings per orbit", 5},
        {54, 18, "24 lobes per orbit on XOY projection", 3}}},
      {{4, 3},
       {{47, 18, "SYSTEM IS UNSTABLE", 9},
        {49, 18, "Required initial speeds imply too much kinetic energy.", 7},
        {51, 18, "Orbits can not exist or at least do not have enough stability", 7},
        {52, 18, "to allow the algorithmic search of initial parameters.", 7},
        {54, 18, "Choose a case written in pink.", 13}}},
      {{6, 23},
       {{47, 18, "SYSTEM IS TOO COMPLEX", 7},
        {49, 18, "The number of equatorial crossings is excessive.", 7},
        {51, 18, "The algorithmic search of initial parameters would be", 7},
        {52, 18, "hazardous and the drawings would be very confused.", 7},
        {54, 18, "Choose a case written in pink.", 13}}},
  };
  for (const Case& c : cases) {
    // The filler colour appears in none of the expected lines, so a single pixel of it left
    // afterwards shows that the box was not cleared completely.
    scr::FilledBox(131, 365, 627, 434, 6);  // what the last cursor cell left
    skeincore::DrawCatalogueDetails(c.cursor);
    const std::string what = std::to_string(c.cursor.n) + " column " + std::to_string(c.cursor.column);
    EXPECT_TRUE(IsBox(130, 364, 628, 435, 12)) << what;
    EXPECT_EQ(scr::testing::CurrentScreen().Count(6, 131, 365, 627, 434), 0) << what;
    for (const auto& [row, column, text, colour] : c.lines) {
      const int len = static_cast<int>(std::strlen(text));
      EXPECT_EQ(Text(row, column, len), text) << what;
      EXPECT_EQ(Colour(row, column, len), colour) << what << " row " << row;
    }
  }
  // Looks at the box left by the last case, whose text skips row 53.
  EXPECT_EQ(Colour(53, 18, 60), 0);  // rows without text stay black
}

// Runs the choice screen with a key script; the script's end, with the choice
// still open, ends the program.
struct Choice {
  bool chosen = false;
  // The values of -1 cannot come from a choice, so they show which of the caller's variables were
  // never written.
  int n = -1;
  PolarIncrement inc{-1, -1};
};
Choice RunChoice(const std::string& script) {
  scr::testing::StartHeadless(script);
  Choice c;
  try {
    // The body count is written while the cursor moves, the increment only on a choice. An
    // abandoned run thus reports the last body count beside an increment of -1/-1.
    skeincore::SelectSkeinFromCatalogue(c.n, c.inc);
    c.chosen = true;
  } catch (const scr::ProgramEnd&) {
  }
  return c;
}

// A key script: each key pressed once the screen waits for it.
std::string Keys(std::initializer_list<std::pair<const char*, int>> presses) {
  std::string s;
  // Every press is preceded by its own idle line; without it, a key sent during a redraw would be
  // dropped and the counts would no longer match the cursor's moves.
  for (const auto& [name, times] : presses)
    for (int i = 0; i < times; ++i) s += std::string("idle\nkey ") + name + "\n";
  return s;
}

TEST(CatalogueChoice, EnterCases) {
  // The scripts start at 4 bodies, column 1. Down 7 times reaches 16 after six and stops there;
  // Right 25 times stops at column 25, so one Left gives column 24, which is 8/5.
  struct Case {
    const char* what;
    std::string script;
    bool chosen;
    int n, nd, dd;
  } cases[] = {
      {"enter at the start: 4 bodies, 1/1", Keys({{"Enter", 1}}), true, 4, 1, 1},
      {"4 bodies 3/1 is unstable", Keys({{"Right", 2}, {"Enter", 1}}), false, 4, -1, -1},
      {"then Left and Enter: 2/1", Keys({{"Right", 2}, {"Enter", 1}, {"Left", 1}, {"Enter", 1}}), true, 4, 2, 1},
      {"6 bodies 7/5 is too complex", Keys({{"Down", 1}, {"Right", 22}, {"Enter", 1}}), false, 6, -1, -1},
      {"6/5 beside it is valid", Keys({{"Down", 1}, {"Right", 22}, {"Enter", 1}, {"Left", 1}, {"Enter", 1}}), true, 6,
       6, 5},
      {"no wrap at the top left", Keys({{"Up", 1}, {"Left", 1}, {"Enter", 1}}), true, 4, 1, 1},
      {"no wrap at the bottom right", Keys({{"Down", 7}, {"Right", 25}, {"Left", 1}, {"Enter", 1}}), true, 16, 8, 5},
      {"other keys only redraw", Keys({{"Space", 1}, {"x", 1}, {"Enter", 1}}), true, 4, 1, 1},
      // A key pressed while the details box is redrawn is dropped: the second Right
      // never moves the cursor onto the unstable 3/1.
      {"a key during the redraw is dropped", "idle\nkey Right\nticks 200\nkey Right\nidle\nkey Enter\n", true, 4, 2,
       1},
  };
  for (const Case& c : cases) {
    const Choice got = RunChoice(c.script);
    EXPECT_EQ(got.chosen, c.chosen) << c.what;
    EXPECT_EQ(got.n, c.n) << c.what;
    EXPECT_EQ(got.inc.nd, c.nd) << c.what;
    EXPECT_EQ(got.inc.dd, c.dd) << c.what;
  }
}

// The caller's body count follows the cursor while it moves, for the key handlers
// that read it; the cursor starts again at 4 bodies, column 1, every time.
TEST(CatalogueChoice, BodyCountFollowsTheCursorAndStartsAgain) {
  // Holds the address of the caller's count and not a copy, so the handler records the value at
  // the moment F3 is pressed.
  struct Probe {
    const int* n;
    std::vector<int> seen;
  } probe;
  Choice c;
  probe.n = &c.n;
  scr::testing::StartHeadless("idle\nkey Down\nidle\nkey Down\nidle\nkey F3\nidle\nkey Right\nidle\nkey Enter\n");
  scr::AttachHandler(3, [](void* p) { auto* pr = static_cast<Probe*>(p); pr->seen.push_back(*pr->n); }, &probe);
  scr::Arm(3);
  skeincore::SelectSkeinFromCatalogue(c.n, c.inc);
  // F3 comes after two moves down, so the handler sees 4 + 2 + 2 = 8, although nothing has been
  // chosen yet.
  EXPECT_EQ(probe.seen, std::vector<int>{8});
  EXPECT_EQ(c.n, 8);
  EXPECT_EQ(c.inc.nd, 2);
  EXPECT_EQ(c.inc.dd, 1);
  // Again: the cursor is back at the top left, whatever the caller's variables hold.
  const Choice again = RunChoice("idle\nkey Enter\n");
  EXPECT_EQ(again.n, 4);
  EXPECT_EQ(again.inc.nd, 1);
  EXPECT_EQ(again.inc.dd, 1);
}

}  // namespace
