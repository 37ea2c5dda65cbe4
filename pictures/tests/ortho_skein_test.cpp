/*
 * Checks the skein picture through its returned step count and the pixels it leaves on a headless
 * screen. Most tests draw one form on a cleared screen, keep a copy of the pixels and compare it
 * with another form, another scale or a filled background. The screen is shared by all drawings in
 * a test, so a shot has to be taken before the next clear. The last test leaves a drawing half way
 * through a key handler.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pictures/ortho_skein.h"
#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"

namespace {

using pictures::OrthoSkeinForm;

class OrthoSkein : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
  }
  static std::vector<std::uint8_t> Screen() { return scr::testing::CurrentScreen().px; }
  static std::vector<std::uint8_t> DrawnOnClearScreen(int x0, int y0, int s, const OrthoSkeinForm& form) {
    scr::Clear();
    pictures::DrawOrthoSkein(x0, y0, s, form);
    return Screen();
  }
  // The lit columns' distance from x0 at its widest.
  static int HalfWidth(const std::vector<std::uint8_t>& screen, int x0) {
    // Takes the larger of the two sides, whatever the row: lit columns from 250 to 380 about x0 =
    // 320 give 70. A blank screen gives 0.
    int half = 0;
    for (int i = 0; i < scr::kWidth * scr::kHeight; ++i)
      if (screen[i]) half = std::max(half, std::abs(i % scr::kWidth - x0));
    return half;
  }
};

TEST_F(OrthoSkein, EveryFormEndsWithTheStepThatClosesItsOrbit) {
  // The title form writes through this pointer while drawing, so the table has to outlive the loop
  // over the cases.
  skeincore::BodyColours norvath;
  struct Case {
    const char* name;
    int x0, y0, s;
    OrthoSkeinForm form;
    int steps;
  } cases[] = {
      {"panel", 399, 240, 73, OrthoSkeinForm::Panel(), 2611},
      {"approaches", 500, 256, 110, OrthoSkeinForm::Approaches(), 2611},
      {"four bodies", 500, 380, 100, OrthoSkeinForm::FourBody(), 531},
      {"montage", 320, 280, 0, OrthoSkeinForm::Montage(), 2611},
      {"title", 120, 114, 0, OrthoSkeinForm::Title(&norvath), 2611},
  };
  for (const auto& c : cases) {
    scr::Clear();
    EXPECT_EQ(pictures::DrawOrthoSkein(c.x0, c.y0, c.s, c.form), c.steps) << c.name;
  }
}

TEST_F(OrthoSkein, NearSideCirclesOnlyInTheFormsThatHaveThem) {
  const auto with = DrawnOnClearScreen(320, 240, 100, OrthoSkeinForm::Panel());
  const auto without = DrawnOnClearScreen(320, 240, 100, OrthoSkeinForm::Approaches());
  int only_with = 0, odd_rows_without = 0;
  for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) {
    // The circles may only add pixels: whatever the plain form lights must be lit here too, though
    // its colour is not compared.
    ASSERT_FALSE(without[i] && !with[i]) << i % scr::kWidth << "," << i / scr::kWidth;
    only_with += with[i] && !without[i];
    odd_rows_without += without[i] && (i / scr::kWidth) % 2 == 1;
  }
  EXPECT_GT(only_with, 1000);
  EXPECT_GT(odd_rows_without, 0);  // the near side is solid on every row
}

TEST_F(OrthoSkein, LeavesEveryPixelItDoesNotSet) {
  const auto clean = DrawnOnClearScreen(399, 240, 73, OrthoSkeinForm::Panel());
  // A non-black background also exposes pixels that the picture sets to 0, which a cleared screen
  // would hide.
  scr::FilledBox(0, 0, 639, 479, 8);
  // Called without a form, so the comparison with the panel shot also pins the default.
  pictures::DrawOrthoSkein(399, 240, 73);
  const auto over = Screen();
  for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) ASSERT_EQ(over[i], clean[i] ? clean[i] : 8) << i;
  // Body colours 10, 13, 14, 15, 9, 12 for bodies 1..6.
  for (const int colour : {10, 13, 14, 15, 9, 12}) EXPECT_NE(std::count(clean.begin(), clean.end(), colour), 0) << colour;
  EXPECT_EQ(std::count(clean.begin(), clean.end(), 11), 0);
}

TEST_F(OrthoSkein, FixedScalesOfTheMontageAndTitleForms) {
  const int panel = HalfWidth(DrawnOnClearScreen(320, 240, 100, OrthoSkeinForm::Panel()), 320);
  const int montage = HalfWidth(DrawnOnClearScreen(320, 240, 7, OrthoSkeinForm::Montage()), 320);
  // The montage scale is 190 / 2.2, about 86.4, so a half width of 100 at scale 100 shrinks to
  // about 86. The 7 passed as size would give a far smaller picture if it were used.
  EXPECT_NEAR(montage, panel * 190 / 2.2 / 100, 1.5);
  // 190 x value / 2 is the scale 95 in all but rounding.
  skeincore::BodyColours host;
  const auto title = DrawnOnClearScreen(120, 114, 7, OrthoSkeinForm::Title(&host));
  const auto scale95 = DrawnOnClearScreen(120, 114, 95, OrthoSkeinForm::Panel());
  int differ = 0;
  for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) differ += title[i] != scale95[i];
  EXPECT_LT(differ, 10);
}

TEST_F(OrthoSkein, TitleFormSetsTheHostsColourTableAndDrawsWithIt) {
  // Colour 1 is not a body colour in the catalogue, so an entry left unset, or a drawing made with
  // the old table, shows up in the checks below.
  skeincore::BodyColours host = skeincore::BodyColours::PerBody({1, 1, 1, 1, 1, 1});
  host.modulo = 7;
  const auto title = DrawnOnClearScreen(120, 114, 0, OrthoSkeinForm::Title(&host));
  const auto catalogue = skeincore::CatalogueColours();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(host.entry[i], catalogue.entry[i]) << i;
  EXPECT_EQ(std::count(title.begin(), title.end(), 1), 0);
  EXPECT_NE(std::count(title.begin(), title.end(), 10), 0);
}

struct Abandon {};
void JumpAway(void*) { throw scr::JumpTo<Abandon>{}; }

TEST_F(OrthoSkein, FunctionKeysActWhileItDraws) {
  scr::AttachHandler(9, JumpAway);
  scr::Arm(9);
  // The key is already waiting when the drawing starts, so the exception can only come out if the
  // drawing serves keys while it runs.
  scr::testing::Press(scr::key::Function(9));
  EXPECT_THROW(pictures::DrawOrthoSkein(399, 240, 73), scr::JumpTo<Abandon>);
}

}  // namespace
