/*
 * Pins down the text layer by exact pixels, bytes and strings, from glyph tables and cursor
 * movement to number formatting and typed entry. Tests that draw or read keys use the Text
 * fixture, whose SetUp starts a headless screen and then sets the mode. The others only compare
 * tables and returned values, so they start no screen.
 */
#include <gtest/gtest.h>

#include "../font_data.h"
#include "screen/screen.h"
#include "screen/testing.h"

namespace {

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
  }
};

TEST(Fonts, TheDotSeparatesTheTwoGrids) {
  // The 8x16 dot is blank in its upper eight rows, while the 8x8 dot has ink within its eight, so
  // a dot tells the two fonts apart.
  for (int row = 0; row < 8; ++row) EXPECT_EQ(scr::kFont8x16['.'][row], 0) << row;
  int lit = 0;
  for (int row = 0; row < 8; ++row) lit += scr::kFont8x8['.'][row] != 0;
  EXPECT_GT(lit, 0);
  for (int row = 0; row < 16; ++row) EXPECT_EQ(scr::kFont8x16[0xDB][row], 0xFF);
  for (int row = 0; row < 8; ++row) EXPECT_EQ(scr::kFont8x8[' '][row], 0);
}

TEST_F(Text, EachCharacterPaintsItsWholeCell) {
  scr::FilledBox(0, 0, 639, 479, 9);
  scr::Locate(3, 5);
  scr::SetTextColour(14);
  scr::Print("\xDB ", false);
  // Cell (row 3, column 5) spans x 32..39, y 32..47: all lit; the blank all black.
  for (int y = 32; y < 48; ++y)
    for (int x = 32; x < 48; ++x) EXPECT_EQ(scr::ReadPixel(x, y), x < 40 ? 14 : 0);
  EXPECT_EQ(scr::ReadPixel(31, 32), 9);
  EXPECT_EQ(scr::CursorRow(), 3);
  EXPECT_EQ(scr::CursorColumn(), 7);
  // With 60 rows a cell is 480 / 60 = 8 pixels high, so row 60 covers y 472..479 and the earlier
  // fill must survive at y 471.
  scr::SetTextRows(60);
  scr::Locate(60, 80);
  scr::Print("\xDB", false);
  EXPECT_EQ(scr::ReadPixel(639, 479), 14);
  EXPECT_EQ(scr::ReadPixel(632, 472), 14);
  EXPECT_EQ(scr::ReadPixel(632, 471), 9);
}

TEST_F(Text, AFullRowAndALineEndMoveOneRowDown) {
  scr::Locate(4, 1);
  // The 80th character and the line end together move down one row, not two.
  scr::Print(std::string(80, 'x'), true);
  EXPECT_EQ(scr::CursorRow(), 5);
  EXPECT_EQ(scr::CursorColumn(), 1);
  scr::Locate(4, 79);
  scr::Print("abc", false);  // wraps to the next row
  EXPECT_EQ(scr::CursorRow(), 5);
  EXPECT_EQ(scr::CursorColumn(), 2);
  scr::Locate(30, 1);
  scr::Print("last", true);  // nothing scrolls
  EXPECT_EQ(scr::CursorRow(), 30);
}

TEST(Cp437, MapsAccentsToSingleBytes) {
  // The literal is split because e is a hex digit and would otherwise extend the \x82 escape.
  EXPECT_EQ(scr::Cp437("Nombre de traversées"), "Nombre de travers\x82" "es");
  EXPECT_EQ(scr::Cp437("è°²"), "\x8A\xF8\xFD");
  EXPECT_EQ(scr::Cp437("n°2").size(), 3u);
  EXPECT_EQ(scr::Cp437("\xE2\x82\xAC"), "?");  // no euro sign in the code page
}

TEST(Numbers, TextHasABlankWhereTheSignWouldStand) {
  EXPECT_EQ(scr::NumberText(12), " 12");
  EXPECT_EQ(scr::NumberText(-3), "-3");
  EXPECT_EQ(scr::NumberText(0), " 0");
  EXPECT_EQ(scr::NumberText(1.5), " 1.5");
  EXPECT_EQ(scr::NumberText(100), " 100");
  // Halves go to the even neighbour.
  EXPECT_EQ(scr::RoundToInt(2.5), 2);
  EXPECT_EQ(scr::RoundToInt(3.5), 4);
  EXPECT_EQ(scr::RoundToInt(-2.5), -2);
}

TEST(Numbers, TemplatesRoundRightAlignAndShowTheSign) {
  struct Case {
    const char* templ;
    double value;
    const char* out;
  } cases[] = {
      {"##", 4, " 4"},
      {"##", 16, "16"},
      {"##.####", 0.340069, " 0.3401"},
      {"###.###", -1.2346, " -1.235"},
      {"+##.###", -3.110562682, " -3.111"},
      {"+##.###", 1.703520894, " +1.704"},
      {"#.##", 1.555, "1.55"},  // the binary value lies below the half
      {"#.##", 10.5, "%10.50"},
      {"Rayon mini =#.####", 0.99912, "Rayon mini =0.9991"},
  };
  // A value too wide for its field gets a leading %: 10.5 needs two integer digits where #.## has
  // one.
  for (const auto& c : cases) EXPECT_EQ(scr::Using(c.templ, {c.value}), c.out) << c.templ;
  EXPECT_EQ(scr::Using("## bodies; polar increment: ##/##", {6, 3, 1}), " 6 bodies; polar increment:  3/ 1");
}

TEST_F(Text, TypedEntryEchoesAndAsksAgainAfterANonNumber) {
  // Starts again with a key script: Backspace turns 2.5 into 2. and the typed 75 completes 2.75.
  scr::testing::StartHeadless("text abc\nkey Enter\ntext 2.5\nkey Backspace\ntext 75\nkey Enter\n");
  scr::SetMode();
  scr::Locate(7, 53);
  const double v = scr::InputNumber();
  EXPECT_EQ(v, 2.75);
  EXPECT_EQ(scr::CursorRow(), 8);
  // The refused "abc" was erased; the echo of the accepted entry stands at column 53.
  const int y = 6 * 16 + 8;
  // Columns 53..56 hold the four characters of 2.75; y 104 runs through row 7, which spans
  // 96..111.
  int lit = 0;
  for (int x = 52 * 8; x < 56 * 8; ++x) lit += scr::ReadPixel(x, y) != 0;
  EXPECT_GT(lit, 0);
  for (int x = 56 * 8; x < 60 * 8; ++x) EXPECT_EQ(scr::ReadPixel(x, y), 0);
}

}  // namespace
