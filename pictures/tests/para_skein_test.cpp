/*
 * Checks the four-, six- and eight-body skein pictures by their step counts and by the pixels they
 * leave on a headless screen. The helpers clear the screen, run a drawing passed as a lambda and
 * return a copy of the pixels, which the tests then count by colour, bound or compare pixel by
 * pixel. The screen is shared, so pictures drawn without a clear between them pile up, which one
 * test uses on purpose. Tests of the title forms also look at the colour table that the caller
 * hands in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pictures/para_skein.h"
#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"

namespace {

using pictures::ParaSkein4Form;
using pictures::ParaSkein6Form;
using pictures::ParaSkein8Form;

class ParaSkein : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
  }
  using Screen = std::vector<std::uint8_t>;
  static Screen Shot() { return scr::testing::CurrentScreen().px; }
  // Takes the drawing as a callable so that the clear comes before it and the copy after it. Shots
  // held by a test therefore stay unchanged when later pictures are drawn.
  template <class Draw>
  static Screen OnClearScreen(Draw draw) {
    scr::Clear();
    draw();
    return Shot();
  }
  static int At(const Screen& s, int x, int y) { return s[y * scr::kWidth + x]; }
  static long Count(const Screen& s, int colour) { return std::count(s.begin(), s.end(), colour); }
  // Counts pixels of any colour but 0, so a pixel painted black on purpose is not seen as lit.
  static long Lit(const Screen& s) { return s.size() - Count(s, 0); }
  // The lit pixels' bounding box.
  struct Box {
    // Starts inverted, so that the first lit pixel sets all four edges. On a blank screen it stays
    // that way, with x2 below x1.
    int x1 = scr::kWidth, y1 = scr::kHeight, x2 = -1, y2 = -1;
  };
  static Box Bounds(const Screen& s) {
    Box b;
    for (int i = 0; i < scr::kWidth * scr::kHeight; ++i)
      if (s[i]) {
        const int x = i % scr::kWidth, y = i / scr::kWidth;
        b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y), b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
      }
    return b;
  }
  // Lit pixels of `with` missing from `without` and the reverse.
  static void Compare(const Screen& with, const Screen& without, long& only_with, long& only_without) {
    // Both counts start from zero here, so a test can reuse its two variables. The screens must
    // have the same size, since the loop runs over the first and indexes both. A pixel lit in both
    // with different colours counts in neither.
    only_with = only_without = 0;
    for (std::size_t i = 0; i < with.size(); ++i) {
      only_with += with[i] && !without[i];
      only_without += without[i] && !with[i];
    }
  }
};

TEST_F(ParaSkein, SixBodyFormsCloseAfterTheirKnownSteps) {
  skeincore::BodyColours hexmar;
  struct Case {
    const char* name;
    ParaSkein6Form form;
    int steps;
  } cases[] = {
      {"approaches", ParaSkein6Form::Approaches(), 982},
      {"panel", ParaSkein6Form::Panel(), 974},
      {"title", ParaSkein6Form::Title(&hexmar), 974},
  };
  // The screen is not cleared between the forms because only the returned step count matters here.
  for (const auto& c : cases) EXPECT_EQ(pictures::DrawParaSkein6(320, 240, 100, c.form), c.steps) << c.name;
}

TEST_F(ParaSkein, SixBodyOrbitThatDoesNotCloseIsDrawnAsFarAsItsRecordingHolds) {
  // Launched between the table's systems, the orbit does not come back near its
  // start within the recording: it stops at the last slot and draws it all.
  ParaSkein6Form open = ParaSkein6Form::Panel();
  // These two values replace the panel's launch, while its tracks and circles stay, so the shot
  // can be compared with the closed panel picture.
  open.vt = 0.5;
  open.va = 0.9;
  const Screen shown = OnClearScreen([&] { EXPECT_EQ(pictures::DrawParaSkein6(320, 240, 100, open), 4000); });
  const Screen closed = OnClearScreen([] { pictures::DrawParaSkein6(320, 240, 100, ParaSkein6Form::Panel()); });
  // The open orbit runs for 4000 steps against 974 for the closed one and does not retrace itself
  // early, so it must light more pixels. This would fail if the recording were dropped when no
  // closing step is found.
  EXPECT_GT(Lit(shown), Lit(closed));
}

TEST_F(ParaSkein, EightBodyPictureEndsWithTheClosingStep) {
  // The same 838 is expected for sizes 72 and 106 and for both forms: size and place affect the
  // drawing, not the orbit.
  EXPECT_EQ(pictures::DrawParaSkein8(559, 400, 72), 838);
  skeincore::BodyColours oktrin;
  EXPECT_EQ(pictures::DrawParaSkein8(134, 110, 106, ParaSkein8Form::Title(&oktrin)), 838);
}

TEST_F(ParaSkein, FourBodyPictureRunsItsFixedSteps) {
  EXPECT_EQ(pictures::DrawParaSkein4(239, 400, 75), 700);
}

TEST_F(ParaSkein, TracksInTheirColoursAndNothingElse) {
  struct Case {
    const char* name;
    Screen screen;
    std::vector<int> colours;
  } cases[] = {
      {"four", OnClearScreen([] { pictures::DrawParaSkein4(320, 240, 120); }), {12, 10}},
      {"six, six tracks", OnClearScreen([] { pictures::DrawParaSkein6(320, 240, 120, ParaSkein6Form::Approaches()); }),
       {9, 10, 11, 12, 13, 14}},
      {"six, two tracks", OnClearScreen([] { pictures::DrawParaSkein6(320, 240, 120); }), {10, 12}},
      {"eight", OnClearScreen([] { pictures::DrawParaSkein8(320, 240, 100); }), {10, 13, 9, 14, 11, 6, 12, 15}},
  };
  // Each shot was taken on its own cleared screen while the table above was filled, so the order
  // of the cases has no effect on the counts.
  for (const auto& c : cases) {
    long in_colours = 0;
    for (const int colour : c.colours) {
      EXPECT_GT(Count(c.screen, colour), 50) << c.name << ", colour " << colour;
      in_colours += Count(c.screen, colour);
    }
    // If the listed colours add up to all lit pixels, no other colour was used. This needs each
    // colour to appear once in its list, since a repeated one would be counted twice.
    EXPECT_EQ(in_colours, Lit(c.screen)) << c.name;
  }
}

TEST_F(ParaSkein, FixedScaleOfTheTitleForms) {
  skeincore::BodyColours host;
  // The title forms must ignore the 7. The shots are compared as whole screens, colours included,
  // so even one pixel of difference from scale 100 fails.
  const Screen title4 = OnClearScreen([&] { pictures::DrawParaSkein4(132, 100, 7, ParaSkein4Form::Title(&host)); });
  const Screen scale4 = OnClearScreen([] { pictures::DrawParaSkein4(132, 100, 100); });
  EXPECT_EQ(title4, scale4);
  const Screen title6 = OnClearScreen([&] { pictures::DrawParaSkein6(140, 100, 7, ParaSkein6Form::Title(&host)); });
  const Screen scale6 = OnClearScreen([] { pictures::DrawParaSkein6(140, 100, 100); });
  EXPECT_EQ(title6, scale6);
  // The orbits lie about the unit circle: the picture spans about two scales.
  const Box b = Bounds(scale6);
  // With scale 100 the expected width is 2 x 100 = 200 about x = 140. The margins are wide because
  // the paths only follow the unit circle roughly.
  EXPECT_NEAR(b.x2 - b.x1, 200, 30);
  EXPECT_NEAR((b.x1 + b.x2) / 2.0, 140, 15);
}

TEST_F(ParaSkein, TitleFormsSetTheHostsColourTable) {
  // Filling the table with 1 makes untouched entries visible: the form has to write 0 for bodies
  // without a track, not just set the two colours it draws with.
  skeincore::BodyColours host = skeincore::BodyColours::PerBody({1, 1, 1, 1, 1, 1, 1, 1});
  host.modulo = 7;
  pictures::DrawParaSkein4(132, 100, 0, ParaSkein4Form::Title(&host));
  EXPECT_EQ(host.Of(1), 12);
  EXPECT_EQ(host.Of(2), 10);
  EXPECT_EQ(host.Of(3), 0);
  EXPECT_EQ(host.Of(4), 0);
  EXPECT_EQ(host.Of(7), 0);
  // The table is filled again because the zeros left by the four-body form would otherwise satisfy
  // the checks on entries 3 and up, even if the six-body form wrote nothing there.
  host = skeincore::BodyColours::PerBody({1, 1, 1, 1, 1, 1, 1, 1});
  pictures::DrawParaSkein6(140, 100, 0, ParaSkein6Form::Title(&host));
  EXPECT_EQ(host.Of(1), 10);
  EXPECT_EQ(host.Of(2), 12);
  for (int i = 3; i <= 8; ++i) EXPECT_EQ(host.Of(i), 0) << i;
  host = skeincore::BodyColours::PerBody({1, 1, 1, 1, 1, 1, 1, 1});
  const Screen shown = OnClearScreen([&] { pictures::DrawParaSkein8(134, 110, 106, ParaSkein8Form::Title(&host)); });
  const int expected[] = {10, 13, 9, 14, 11, 6, 12, 15};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(host.Of(i), expected[i - 1]) << i;
  // No pixel in colour 1 means that the drawing used the new entries and not those it found in the
  // table.
  EXPECT_EQ(Count(shown, 1), 0);
}

TEST_F(ParaSkein, NearSideCirclesOnlyInTheFormsThatHaveThem) {
  long only_with, only_without;
  // The two shots may be taken in either order, as C++ does not fix the order of arguments. That
  // does no harm, since each one clears the screen first and returns its own copy.
  Compare(OnClearScreen([] { pictures::DrawParaSkein4(320, 240, 120, ParaSkein4Form::Panel()); }),
          OnClearScreen([] { pictures::DrawParaSkein4(320, 240, 120, ParaSkein4Form::Approaches()); }), only_with,
          only_without);
  EXPECT_GT(only_with, 500);
  EXPECT_EQ(only_without, 0);
  ParaSkein6Form two_without = ParaSkein6Form::Panel();
  // Switching off one field of the panel form keeps the two tracks the same. The approaches form
  // would not do here, because it draws six tracks and the difference would no longer be the
  // circles alone.
  two_without.body_circles = false;
  Compare(OnClearScreen([] { pictures::DrawParaSkein6(320, 240, 120); }),
          OnClearScreen([&] { pictures::DrawParaSkein6(320, 240, 120, two_without); }), only_with, only_without);
  EXPECT_GT(only_with, 500);
  EXPECT_EQ(only_without, 0);
}

TEST_F(ParaSkein, FarSideIsDottedOnEvenRows) {
  // Without circles every lit pixel is a point of a path: the far side leaves the
  // odd rows empty, so odd rows hold fewer points than even ones.
  const Screen four = OnClearScreen([] { pictures::DrawParaSkein4(320, 240, 120, ParaSkein4Form::Approaches()); });
  const Screen six = OnClearScreen([] { pictures::DrawParaSkein6(320, 240, 120, ParaSkein6Form::Approaches()); });
  // A near side with 1000 points on odd and 1000 on even rows, plus a far side with 1000 on even
  // rows, gives 2000 against 1000. The test asks for a quarter more on even rows, which leaves
  // room for paths that are not split evenly.
  for (const Screen* s : {&four, &six}) {
    long even = 0, odd = 0;
    for (int i = 0; i < scr::kWidth * scr::kHeight; ++i)
      if ((*s)[i]) ((i / scr::kWidth) % 2 == 0 ? even : odd)++;
    EXPECT_GT(odd, 0);
    EXPECT_GT(even, odd + odd / 4);
  }
}

TEST_F(ParaSkein, LeaveEveryPixelTheyDoNotSetAndKeepTheMode) {
  const Screen clean4 = OnClearScreen([] { pictures::DrawParaSkein4(239, 400, 75); });
  const Screen clean6 = OnClearScreen([] { pictures::DrawParaSkein6(480, 360, 120, ParaSkein6Form::Approaches()); });
  const Screen clean8 = OnClearScreen([] { pictures::DrawParaSkein8(559, 400, 72); });
  scr::SetTextRows(60);  // setting the mode again keeps the grid and the picture
  scr::FilledBox(0, 0, 639, 479, 8);
  scr::Locate(3, 3);
  // The drawing order has to match the nested choice below, which looks at the eight-body shot
  // first and the four-body shot last. The places and sizes equal those of the shots above.
  pictures::DrawParaSkein4(239, 400, 75);
  pictures::DrawParaSkein6(480, 360, 120, ParaSkein6Form::Approaches());
  pictures::DrawParaSkein8(559, 400, 72);
  EXPECT_EQ(scr::TextRows(), 60);
  const Screen over = Shot();
  for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) {
    // Where the pictures overlap the later one wins.
    const int expected = clean8[i] ? clean8[i] : clean6[i] ? clean6[i] : clean4[i] ? clean4[i] : 8;
    ASSERT_EQ(over[i], expected) << i % scr::kWidth << "," << i / scr::kWidth;
  }
}

TEST_F(ParaSkein, RecordSlotZeroIsNeverDrawnAtTheCentre) {
  // A centre far from the paths: the replayed pictures leave it and its
  // surroundings alone (an unwritten slot 0 would show there as a point).
  const Screen four = OnClearScreen([] { pictures::DrawParaSkein4(320, 240, 120); });
  const Screen six = OnClearScreen([] { pictures::DrawParaSkein6(320, 240, 120); });
  // Looks at the 5 x 5 block around (320, 240), so a stray point is caught even when it is drawn
  // slightly off the centre.
  for (const Screen* s : {&four, &six})
    for (int y = 238; y <= 242; ++y)
      for (int x = 318; x <= 322; ++x) EXPECT_EQ(At(*s, x, y), 0) << x << "," << y;
}

// An empty tag that gives the jump a type of its own, so the expectations below accept this
// exception and not another one thrown while drawing.
struct Abandon {};
void JumpAway(void*) { throw scr::JumpTo<Abandon>{}; }

TEST_F(ParaSkein, FunctionKeysActWhileTheyCompute) {
  scr::AttachHandler(9, JumpAway);
  scr::Arm(9);
  scr::testing::Press(scr::key::Function(9));
  EXPECT_THROW(pictures::DrawParaSkein6(320, 240, 100), scr::JumpTo<Abandon>);
  // The throw left the previous picture unfinished, so each picture gets its own arming and its
  // own key press. The handler attached at the start is the same for all three.
  scr::Arm(9);
  scr::testing::Press(scr::key::Function(9));
  EXPECT_THROW(pictures::DrawParaSkein4(320, 240, 100), scr::JumpTo<Abandon>);
  scr::Arm(9);
  scr::testing::Press(scr::key::Function(9));
  EXPECT_THROW(pictures::DrawParaSkein8(320, 240, 100), scr::JumpTo<Abandon>);
}

}  // namespace
