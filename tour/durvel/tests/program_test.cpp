// Scripted headless runs of Durvel's main flow in the test process, capturing the
// screen and the program's state at the script's snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "durvel/durvel.h"
#include "kit/bigtext.h"
#include "screen/program_fixture.h"

namespace {

using scr::testing::CurrentScreen;
using scr::testing::RenderOnBlank;
using scr::testing::SameRect;
using scr::testing::Snapshot;
using scr::testing::TextAt;

// The screen with the step, the state of F6 and the help lines at the capture.
struct Shot : Snapshot {
  int step = 0;
  scr::TrapState f6 = scr::TrapState::kDisarmed;
  bool f6_pending = false;
  kit::HelpLines help;
};

// A commentary line: the text and its blanks up to the panel's 38 columns.
bool PanelLineAt(const Snapshot& shot, int row, int column, const std::string& text) {
  std::string t = text;
  const std::size_t width = scr::Cp437(text).size();
  t.append(38 - width, ' ');
  return TextAt(shot, row, column, t, 7);
}

bool BigTextAt(const Snapshot& shot, const std::string& text, int xs, int ys, int x, int y, int colour) {
  const std::string t = scr::Cp437(text);
  const Snapshot r = RenderOnBlank([&] { kit::DrawBigText(t, xs, ys, x, y, colour, 0); });
  return SameRect(shot, r, x, y, x + xs * 8 * static_cast<int>(t.size()) - 1, y + ys * 16 - 1);
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Methods page to the frame's wait, and on to the first commentary wait (step 200).
const std::string kToFrame = "idle\nkey Space\nidle\n";
const std::string kToStep200 = kToFrame + "key Space\nidle\n";
// At a wait: capture, then the space bar.
const std::string kShotAndOn = "snap capture.png\nkey Space\nidle\n";

class Durvel : public scr::testing::ProgramTest<Shot> {
 protected:
  void Run(const std::string& script) {
    program = std::make_unique<durvel::Durvel>();
    shots.clear();
    RunMain(script, [this] { program->MethodMain(); });
  }
  Shot Capture() override {
    return {CurrentScreen(), program->step, scr::KeyState(6), scr::KeyPending(6), program->help_lines};
  }

  std::unique_ptr<durvel::Durvel> program;
};

kit::HelpLines Lines(std::initializer_list<std::string_view> text) {
  kit::HelpLines h(18);
  kit::SetHelpLines(h, text);
  return h;
}

const kit::HelpLines kIntroHelp =
    Lines({"Bar...to remove the help window", "Bar...to proceed to next step", "F8....return to APPROACHES",
           "F9....shortcut towards the SYNOPTIC", "F10...END"});
const kit::HelpLines kComparisonHelp =
    Lines({"Bar...to remove the help window", "Bar...to proceed to next step", "F6....to begin again the comparison",
           "F8....return to APPROACHES", "F9....to go to SYNOPTIC", "F10...END"});

TEST_F(Durvel, MethodsPageWithItsHelpWindow) {
  Run("idle\nsnap capture.png\nidle\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  const Shot page = shots[0];
  const Shot help = shots[1];
  EXPECT_EQ(page.help, kIntroHelp);
  EXPECT_EQ(page.f6, scr::TrapState::kDisarmed);

  EXPECT_TRUE(BigTextAt(page, "7-METHODS FOR COMPUTATION", 2, 1, 0, 0, 14));
  struct Line {
    int row;
    const char* text;
    int colour;
  } lines[] = {
      {3, "General method", 14},
      {4, "-to consider the bodies, one by one, by circular permutation, and for each one:", 7},
      {8, "         -to compute the coordinate variation in this direction.", 7},
      {10, "Symmetric method", 14},
      {11, "-to consider one pilot body:", 7},
      {20, "     -to pass from cylindrical coordinates to Cartesian coordinates.", 7},
      {23, "in such a case, it is faster (duration ~n instead of n²) and rounding errors", 7},
      {26, "Comparison of the 2 methods", 14},
      {28, "configuration. The advantage of symmetric computation is very important in the ", 7},
  };
  for (const Line& l : lines) EXPECT_TRUE(TextAt(page, l.row, 1, l.text, l.colour)) << l.row;
  for (const int row : {2, 9, 21, 25}) EXPECT_TRUE(TextAt(page, row, 1, std::string(80, ' '), 7)) << row;
  EXPECT_TRUE(BigTextAt(page, "case of 3D systems such as the SKEINS which are operating with 2 polygonal", 1, 1, 2,
                        447, 7));
  EXPECT_TRUE(BigTextAt(page, "configurations.", 1, 1, 1, 463, 7));

  // Durvel's window: centred, five lines of at most 35 characters, one outline,
  // the ground dotted in colour 6; removed without a trace.
  const kit::HelpBox box = kit::LayoutHelpWindow(kIntroHelp, 320, 240, 30, durvel::kHelpForm);
  EXPECT_EQ(box.x1, 166);
  EXPECT_EQ(box.y1, 170);
  EXPECT_EQ(box.x2, 466);
  EXPECT_EQ(box.y2, 262);
  EXPECT_EQ(help.At(166, 170), 14);
  EXPECT_EQ(help.At(466, 262), 14);
  EXPECT_EQ(help.At(167, 171), 6);  // no inner outline, a dot
  EXPECT_EQ(help.At(168, 171), 0);
  EXPECT_EQ(help.Count(1, 166, 170, 466, 262), 0);
  EXPECT_GT(help.Count(6, 166, 170, 466, 262), 10000);
  EXPECT_GT(help.Count(14, 184, 176, 464, 255), 1000);
  EXPECT_EQ(shots[2].px, page.px);
}

TEST_F(Durvel, TheFrameOfTheComparison) {
  Run(kToFrame + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot& s = shots[0];
  EXPECT_EQ(s.step, 0);
  EXPECT_EQ(s.f6, scr::TrapState::kDisarmed);  // armed only when the run is ready
  EXPECT_EQ(s.help, kIntroHelp);

  for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {320, 0}, {0, 240}})
    EXPECT_EQ(s.At(x, y), 7) << x << "," << y;
  // The divider stops at the counter's box, which stands empty.
  for (const int y : {0, 44, 45, 65, 66, 300, 479}) EXPECT_EQ(s.At(319, y), 7) << y;
  for (const int y : {46, 55, 64}) EXPECT_EQ(s.At(319, y), 0) << y;
  for (const auto& [x, y] : {std::pair{259, 45}, {373, 45}, {259, 65}, {373, 65}, {300, 45}, {259, 55}})
    EXPECT_EQ(s.At(x, y), 7) << x << "," << y;
  EXPECT_EQ(s.Count(0, 260, 46, 372, 64), 113 * 19);
  EXPECT_TRUE(BigTextAt(s, "General", 2, 2, 100, 10, 14));
  EXPECT_TRUE(BigTextAt(s, "Symmetric", 2, 2, 420, 10, 14));

  // Body 1 at (150, 0) and body 4 at (18.1, 148.9), y downwards, in their colours:
  // the arms of their marks that no polygon edge crosses.
  for (const int x0 : {160, 480}) {
    EXPECT_EQ(s.At(x0 + 151, 200), 1) << x0;
    EXPECT_EQ(s.At(x0 + 18, 350), 4) << x0;
    EXPECT_EQ(s.At(x0 + 150, 199), 7) << x0;  // the edge to body 13 leaves upwards
    // The middle of the edge from body 1 to body 2.
    EXPECT_GT(s.Count(7, x0 + 140, 233, x0 + 142, 236), 0) << x0;
  }
  // Nothing inside the polygons yet.
  EXPECT_EQ(s.Count(0, 60, 100, 260, 300), 201 * 201);
  EXPECT_EQ(s.Count(0, 380, 100, 580, 300), 201 * 201);
}

TEST_F(Durvel, TheCommentaryPausesAtItsStepsAndKeepsTheRowsItDoesNotName) {
  Run(kToStep200 + Repeat(kShotAndOn, 7));
  ASSERT_EQ(shots.size(), 7u);
  const int expected_steps[] = {200, 800, 980, 1790, 2100, 3000, 3000};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(shots[i].step, expected_steps[i]) << i;
    EXPECT_EQ(shots[i].f6, scr::TrapState::kArmed) << i;
    EXPECT_EQ(shots[i].help, kComparisonHelp) << i;
  }
  EXPECT_EQ(failed_start, "Quisar.exe");  // after the last space bar

  // The counter, its digits after a blank.
  EXPECT_TRUE(TextAt(shots[0], 4, 34, "Step n°: 200", 12));
  EXPECT_TRUE(TextAt(shots[3], 4, 34, "Step n°: 1790", 12));
  EXPECT_GT(shots[0].Count(7, 259, 45, 373, 65), 2 * 113);  // its box still stands

  struct Rows {
    std::vector<std::string> left;   // rows 23 to 28
    std::vector<std::string> right;  // rows 23 to 26
  };
  const Rows seen[] = {
      // Step 200: the lines of step 1.
      {{"Rounding errors (10^-15) create random", "errors in position of each body and",
        "irregularities in distances between", "the bodies.", "", "These errors are not yet visible."},
       {"Similar rounding errors create random", "errors in position of the pilot body",
        "but do not create irregularities in", "distances between the bodies."}},
      // Step 800: those of step 200 over the first four left rows only.
      {{"These irregularities in distances are", "further amplified by the attraction",
        "law because of its form ( 1/d²).", "", "", "These errors are not yet visible."},
       {"Similar rounding errors create random", "errors in position of the pilot body",
        "but do not create irregularities in", "distances between the bodies."}},
      // Step 980: those of step 800.
      {{"Rounding errors become relatively more", "important when distances are smaller",
        "and irregularities on the numerical", "values are growing.", "", "These errors are not yet visible."},
       {"The algebraic sum of irregularities is", "less than the sum of their absolute",
        "values ( < 10^-12 ) and far too small", "to be visible on a graphic."}},
      // Step 1790: those of step 980.
      {{"Irregularities in symmetry are growing", "by auto amplification ( 1 / d² ) and",
        "are now reaching 10^-3 or even 10^-2.", "", "Closures of the ellipses are showing", "various gaps."},
       {"As symmetry is fully preserved, all", "ellipses are showing exactly the same", "gap before closure.",
        ""}},
      // Step 2100: those of step 1790; the right row 26 stays empty.
      {{"Near apogee, the low speeds render the", "bodies more sensitive to cumulative",
        "errors and some trajectories are", "becoming erratic.", "", ""},
       {"The second revolution begins exactly", "as the first one.", "", ""}},
  };
  for (int i = 0; i < 5; ++i) {
    for (int r = 0; r < 6; ++r)
      EXPECT_TRUE(PanelLineAt(shots[i], 23 + r, 2, seen[i].left[r])) << expected_steps[i] << " left row " << 23 + r;
    for (int r = 0; r < 4; ++r)
      EXPECT_TRUE(PanelLineAt(shots[i], 23 + r, 42, seen[i].right[r])) << expected_steps[i] << " right row " << 23 + r;
  }
  // At step 3000 the right panel holds the lines of step 2100; at the end the
  // key lines in colour 10 stand on row 28.
  const std::string right_2100[] = {"", "The whole system would remain stable", "over many revolutions.", ""};
  for (const int i : {5, 6})
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(PanelLineAt(shots[i], 23 + r, 42, right_2100[r])) << i << " row " << 23 + r;
  EXPECT_TRUE(PanelLineAt(shots[5], 28, 42, ""));
  EXPECT_TRUE(TextAt(shots[6], 28, 2, "F1...Help", 10));
  EXPECT_TRUE(TextAt(shots[6], 28, 42, "F8...to read again APPROACHES", 10));
  EXPECT_TRUE(TextAt(shots[6], 28, 71, "         ", 7));  // not padded: blank as before

  // The tracks: up to step 980 the left bodies run as the right ones to the
  // pixel; by step 1790 they have drifted apart, at the end they are scattered.
  auto differing = [](const Shot& s) {
    int n = 0;
    for (int y = 66; y <= 351; ++y)
      for (int x = 1; x <= 318; ++x) n += s.At(x, y) != s.At(x + 320, y);
    return n;
  };
  EXPECT_EQ(differing(shots[2]), 0);  // step 980
  EXPECT_GT(differing(shots[3]), 100);  // step 1790
  EXPECT_GT(differing(shots[6]), 5000);
}

TEST_F(Durvel, TheHelpWindowInTheComparisonReturnsToItWithoutATrace) {
  Run(kToStep200 + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot plain = shots[0];

  Run(kToFrame + "key Space\nticks 6000\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& help = shots[0];
  EXPECT_GT(help.step, 1);
  EXPECT_LT(help.step, 200);
  const kit::HelpBox box = kit::LayoutHelpWindow(kComparisonHelp, 320, 240, 30, durvel::kHelpForm);
  EXPECT_EQ(box.x1, 166);
  EXPECT_EQ(box.y1, 170);
  EXPECT_EQ(box.x2, 466);
  EXPECT_EQ(box.y2, 278);
  EXPECT_EQ(help.At(166, 278), 14);
  EXPECT_EQ(help.At(167, 277), 6);
  // Inside the outline: glyphs in colour 14 on a ground dotted in colour 6 where
  // x + y is even.
  for (int y = 171; y < 278; ++y)
    for (int x = 167; x < 466; ++x) {
      const int c = help.At(x, y);
      ASSERT_TRUE(c == 14 || c == ((x + y) % 2 == 0 ? 6 : 0)) << x << "," << y << ": " << c;
    }
  EXPECT_GT(help.Count(14, 184, 176, 464, 271), 1500);
  EXPECT_EQ(shots[1].step, 200);
  EXPECT_EQ(shots[1].px, plain.px);
}

}  // namespace

namespace {

TEST_F(Durvel, F6BeginsTheComparisonAgainAndIsArmedAgainOnlyAfterTheSpaceBar) {
  Run(kToFrame + "snap capture.png\n" +                                // 0: the first frame
      "key Space\nidle\nsnap capture.png\n" +                          // 1: step 200
      Repeat("key Space\nidle\n", 4) +                       // the wait of step 2100
      "key Space\nticks 26000\nsnap capture.png\nkey F6\nidle\n" +     // 2: running; F6
      "snap capture.png\n" +                                           // 3: the frame again
      "idle\nkey F6\nidle\nsnap capture.png\n" +                       // 4: F6 in its wait
      "key Space\nidle\nsnap capture.png\n" +                          // 5: the frame once more
      "key Space\nidle\nsnap capture.png\nkey F10\n");                 // 6: step 200
  ASSERT_EQ(shots.size(), 7u);
  EXPECT_GT(shots[2].step, 2300);
  EXPECT_LT(shots[2].step, 2700);
  EXPECT_EQ(shots[2].f6, scr::TrapState::kArmed);

  // Cleared, the start frame drawn anew, the counter back to nothing.
  EXPECT_EQ(shots[3].step, 0);
  EXPECT_EQ(shots[3].px, shots[0].px);
  EXPECT_EQ(shots[3].f6, scr::TrapState::kHeld);
  EXPECT_FALSE(shots[3].f6_pending);
  // A press in the wait is remembered ...
  EXPECT_EQ(shots[4].f6, scr::TrapState::kHeld);
  EXPECT_TRUE(shots[4].f6_pending);
  // ... and acts as soon as the space bar arms the key: the frame once more.
  EXPECT_EQ(shots[5].step, 0);
  EXPECT_EQ(shots[5].px, shots[0].px);
  EXPECT_EQ(shots[5].f6, scr::TrapState::kHeld);
  EXPECT_FALSE(shots[5].f6_pending);
  // The run counts from 1 again and draws as the first one did.
  EXPECT_EQ(shots[6].step, 200);
  EXPECT_EQ(shots[6].f6, scr::TrapState::kArmed);
  EXPECT_EQ(shots[6].px, shots[1].px);
}

TEST_F(Durvel, F6BeforeTheFirstRunIsDroppedAndAfterTheLastOneBeginsAgain) {
  Run("idle\nkey F6\nidle\nkey Space\nidle\nkey F6\nidle\nsnap capture.png\n" +  // 0: F6 on the page and the frame
      std::string("key Space\nidle\nsnap capture.png\n") +                       // 1: the run goes on to step 200
      Repeat("key Space\nidle\n", 6) + "snap capture.png\n" +                    // 2: the end
      "key F6\nidle\nsnap capture.png\nkey F10\n");                              // 3: F6 there
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[0].step, 0);
  EXPECT_EQ(shots[0].f6, scr::TrapState::kDisarmed);
  EXPECT_FALSE(shots[0].f6_pending);
  EXPECT_EQ(shots[1].step, 200);
  EXPECT_EQ(shots[2].step, 3000);
  EXPECT_TRUE(TextAt(shots[2], 28, 2, "F1...Help", 10));
  EXPECT_EQ(shots[3].step, 0);
  EXPECT_EQ(shots[3].px, shots[0].px);
  EXPECT_EQ(failed_start, "");  // no hand-over
}

TEST_F(Durvel, HundredRestartsBehaveAsTheFirst) {
  Run(kToFrame + "key Space\nidle\nsnap capture.png\n" + Repeat("key F6\nidle\nkey Space\nticks 700\n", 100) +
      "key F6\nidle\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].step, 200);
  EXPECT_EQ(shots[1].px, shots[0].px);
}

}  // namespace
