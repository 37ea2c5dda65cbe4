// Scripted headless runs of Pelvane's main flow in the test process, capturing the
// screen and the program's state at the script's snapshots.
#include "pelvane/pelvane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/bigtext.h"
#include "screen/program_fixture.h"

namespace {

using pelvane::Cell;
using pelvane::GridCell;
using pelvane::kRosettes;

// The screen (empty past the fixture's `screens`) and the program's state at a
// capture.
struct Shot : scr::testing::Snapshot {
  pelvane::RosetteBodies bodies;
  int selection, turns, revolutions, closures;
  double scale;
  int cx, cy;
  int delay;
  scr::TrapState f7;
  bool f7_pending;
  kit::HelpLines help;
  std::uint64_t pumps;
  // The rosette being drawn, known by its scale (every asteroid starts at its own x).
  int Rosette(double reach) const {
    for (int n = 1; n <= kRosettes; ++n)
      if (scale == reach / pelvane::RosetteTable(n).asteroid_x) return n;
    return 0;
  }
};

// The pixels of a screen in the box of `text` enlarged xs x ys at (x, y).
std::vector<std::uint8_t> Region(const scr::testing::Snapshot& s, const std::string& text, int xs, int ys, int x,
                                 int y) {
  std::vector<std::uint8_t> box;
  for (int j = y; j < y + 16 * ys; ++j)
    for (int i = x; i < x + 8 * xs * static_cast<int>(text.size()); ++i) box.push_back(s.At(i, j));
  return box;
}
// The pixels of an enlarged text drawn alone on a cleared screen, in its box.
std::vector<std::uint8_t> Rendered(const std::string& text, int xs, int ys, int x, int y, int colour) {
  const scr::testing::Snapshot alone =
      scr::testing::RenderOnBlank([&] { kit::DrawBigText(text, xs, ys, x, y, colour, 0); });
  return Region(alone, text, xs, ys, x, y);
}

class Pelvane : public scr::testing::ProgramTest<Shot> {
 protected:
  // Runs the program; returns the file of a program start that failed, if any.
  std::string Run(const std::string& script) {
    RunMain(script, [this] { program->RosettesMain(); });
    return failed_start;
  }
  Shot Capture() override {
    const pelvane::Pelvane& p = *program;
    scr::testing::Snapshot screen;
    if (shots.size() < screens) screen = scr::testing::CurrentScreen();
    return {std::move(screen), p.bodies, p.selection, p.turns, p.revolutions, p.closures, p.scale, p.cx,
            p.cy, p.delay.value, scr::KeyState(7), scr::KeyPending(7), p.help_lines, scr::g_pump_count};
  }
  void AfterCapture() override {
    // A key typed at the capture ends a wait the program is in; the big view
    // never reads it, and a full queue drops it.
    if (press_after_capture) scr::testing::Press("x");
  }
  // The cell frames as they stand in a shot: the selected one yellow, the others
  // grey, two boxes each.
  static void ExpectFrames(const Shot& s, int selected, const std::string& what) {
    for (int n = 1; n <= kRosettes; ++n) {
      const Cell c = GridCell(n);
      const int colour = n == selected ? 14 : 7;
      EXPECT_EQ(s.At(c.x0, c.y0), colour) << what << ", cell " << n;
      EXPECT_EQ(s.At(c.x0 + 1, c.y0 + 80), colour) << what << ", cell " << n;
      EXPECT_EQ(s.At(c.x0 + 158, c.y0 + 158), colour) << what << ", cell " << n;
      EXPECT_EQ(s.At(c.x0 + 80, c.y0 + 157), colour) << what << ", cell " << n;
    }
  }

  std::unique_ptr<pelvane::Pelvane> program = std::make_unique<pelvane::Pelvane>();
  std::size_t screens = SIZE_MAX;  // shots beyond this many keep no screen
  bool press_after_capture = false;
};

// Holds until the program blocks waiting for a key, like idle, but also ends, to
// fail the test rather than hang it, if the program goes on drawing.
const std::string kUntilBlocked = "ticks 3000000\n";
// From the title page to the selection loop under the drawn grid.
const std::string kToSelection = "idle\nkey Space\nidle\n";
// After Enter in the selection loop: past the set-up of the big view, whose keys
// are then armed, into its slow drawing (some 75 ticks a step).
const std::string kIntoBigView = "ticks 50000\n";

TEST_F(Pelvane, TheGridFramesTheSelectionAndTheCursorKeysMoveItByTheirRule) {
  Run(kToSelection + "snap capture.png\n"
      "key Right\nidle\nkey Up\nidle\nsnap capture.png\n"              // 2, then Up leaves it at 2
      "key Right Right\nidle\nkey Up\nidle\nsnap capture.png\n"        // 4, then Up gives 0
      "key Up\nidle\nsnap capture.png\n"                               // Up from 0 gives 4
      "key Left\nidle\nkey Up\nidle\nsnap capture.png\n"               // 3, Up gives 1
      "key Up\nidle\nsnap capture.png\n"                               // Up from 1 gives 3
      "key Down Down Right\nidle\nkey Right\nidle\nsnap capture.png\n"  // 7, 11, 12; Right on 12
      "key Space\nkey q\nkey Tab\nkey F2\nidle\nsnap capture.png\n"    // keys that change nothing
      "key F10\n");
  ASSERT_EQ(shots.size(), 8u);
  const int expected[] = {1, 2, 0, 4, 1, 3, 0, 0};
  for (std::size_t i = 0; i < shots.size(); ++i) {
    EXPECT_EQ(shots[i].selection, expected[i]) << "shot " << i;
    ExpectFrames(shots[i], expected[i], "shot " + std::to_string(i));
  }
  // Every cell holds its rosette: the asteroid's colour inside every frame.
  for (int n = 1; n <= kRosettes; ++n) {
    const Cell c = GridCell(n);
    EXPECT_GT(shots[0].Count(13, c.x0 + 2, c.y0 + 2, c.x0 + 156, c.y0 + 156), 100) << n;
    EXPECT_GT(shots[0].Count(10, c.x0 + 2, c.y0 + 2, c.x0 + 156, c.y0 + 156), 20) << n;
    // The asteroid starts 76 pixels right of the cell centre.
    EXPECT_GT(shots[0].Count(13, c.x0 + 79 + 75, c.y0 + 78, c.x0 + 79 + 77, c.y0 + 81), 0) << n;
  }
  EXPECT_EQ(shots[0].Rosette(pelvane::kCellReach), 12);  // the last one drawn from selection 1
  EXPECT_EQ(shots[0].revolutions, shots[0].turns);      // a cell ends after exactly its turns
}

TEST_F(Pelvane, EnterWithNoRosetteSelectedStartsFerrolin) {
  EXPECT_EQ(Run(kToSelection + "key Left\nidle\nkey Enter\n"), "Ferrolin.exe");
  EXPECT_EQ(program->selection, 0);
}

TEST_F(Pelvane, WithSelectionFiveTheGridDrawsFiveToTwelveThenOneToFour) {
  // To the big view of rosette 5, then F7 draws the grid from the selection;
  // a shot every 500 ticks follows the cells as they are drawn.
  std::string script = kToSelection + "key Right Right Right Right\nidle\nkey Enter\n" + kIntoBigView + "key F7\n";
  for (int i = 0; i < 400; ++i) script += "ticks 500\nsnap capture.png\n";
  screens = 1;
  Run(script + "key F10\n");
  std::vector<int> order;
  for (const Shot& s : shots) {
    const int n = s.Rosette(pelvane::kCellReach);
    ASSERT_NE(n, 0);
    const Cell c = GridCell(n);
    EXPECT_EQ(s.cx, c.x0 + 79);
    EXPECT_EQ(s.cy, c.y0 + 79);
    if (order.empty() || order.back() != n) order.push_back(n);
  }
  EXPECT_EQ(order, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4}));
  // While rosette 5 is drawn it alone is framed, in yellow; cell 1 comes later.
  const Shot& first = shots.front();
  ASSERT_EQ(first.Rosette(pelvane::kCellReach), 5);
  EXPECT_EQ(first.At(GridCell(5).x0, GridCell(5).y0), 14);
  EXPECT_EQ(first.At(GridCell(5).x0 + 1, GridCell(5).y0 + 1), 14);
  EXPECT_EQ(first.At(GridCell(6).x0, GridCell(6).y0), 0);
  EXPECT_EQ(first.At(GridCell(1).x0, GridCell(1).y0), 0);
}

TEST_F(Pelvane, Rosette9FillsItsCellForTwelveRevolutions) {
  // Shots while rosette 9 is drawn in the grid: the revolution count runs up to
  // 11 before the next cell begins.
  std::string script = "idle\nkey Space\n";
  for (int i = 0; i < 60; ++i) script += "ticks 1500\nsnap capture.png\n";
  Run(script + "idle\nkey F10\n");
  int most = -1;
  for (const Shot& s : shots)
    if (s.Rosette(pelvane::kCellReach) == 9) {
      EXPECT_EQ(s.turns, 12);
      most = std::max(most, s.revolutions);
    }
  EXPECT_EQ(most, 11);
}

TEST_F(Pelvane, TheBigViewShowsTheLabelsOfRosette3) {
  Run(kToSelection + "key Right Right\nidle\nkey Enter\n" + kIntoBigView + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot s = shots[0];
  EXPECT_EQ(s.turns, 1);
  EXPECT_EQ(s.scale, 230.0 / double(129.0009f));
  EXPECT_EQ(s.cx, 400);
  EXPECT_EQ(s.cy, 240);
  EXPECT_EQ(s.delay, 16384);
  // The asteroid starts 230 pixels right of the centre; its points have circles.
  EXPECT_GE(s.Count(13, 629, 239, 631, 242), 5);
  struct Label {
    const char* text;
    int y, colour;
  } labels[] = {{"RANG: 1", 16, 7},   {"M1= 100", 112, 14}, {"R1=-10", 136, 14}, {"M2= 10", 256, 10},
                {"R2= 100", 280, 10}, {"M3= 0", 400, 13},   {"R3= 129", 424, 13}};
  std::vector<std::vector<std::uint8_t>> shown;
  for (const Label& l : labels) shown.push_back(Region(s, l.text, 2, 1, 0, l.y));
  const auto f1 = Region(s, "F1: Help", 1, 1, 0, 463);
  for (std::size_t i = 0; i < std::size(labels); ++i)
    EXPECT_EQ(shown[i], Rendered(labels[i].text, 2, 1, 0, labels[i].y, labels[i].colour)) << labels[i].text;
  EXPECT_EQ(f1, Rendered("F1: Help", 1, 1, 0, 463, 10));
}

TEST_F(Pelvane, Rosette6StopsAtItsFirstClosureAfterTwoRevolutionsThenRunsOnWithoutDelay) {
  // Rosette 6 (turns 2), a shot every 2000 ticks; the key typed at the shot taken
  // in the closure's wait ends it.
  press_after_capture = true;
  std::string script = kToSelection + "key Right Right Right Right Right\nidle\nkey Enter\n";
  for (int i = 0; i < 150; ++i) script += "ticks 2000\nsnap capture.png\n";
  Run(script + "key F10\n");
  const Shot* first[8] = {};  // the first and last shots of each revolution count
  const Shot* last[8] = {};
  for (const Shot& s : shots)
    if (s.revolutions < 8 && s.Rosette(pelvane::kBigReach) == 6) {
      if (!first[s.revolutions]) first[s.revolutions] = &s;
      last[s.revolutions] = &s;
    }
  for (int r = 0; r < 8; ++r) ASSERT_NE(first[r], nullptr) << r;
  const pelvane::Closure c = pelvane::FirstClosure(6);
  // The shot in the closure's wait: the last one on the closure's step, when its
  // counters have been drawn.
  const Shot* in_wait = nullptr;
  for (const Shot& s : shots)
    if (s.revolutions == 2 && s.bodies.xn[2][0] == c.bodies.xn[2][0] && s.bodies.xn[2][1] == c.bodies.xn[2][1])
      in_wait = &s;
  ASSERT_NE(in_wait, nullptr);
  const Shot& between = *last[1];
  const Shot& closure = *in_wait;
  EXPECT_EQ(between.turns, 2);
  EXPECT_EQ(between.closures, 0);
  EXPECT_EQ(closure.closures, 1);
  EXPECT_EQ(first[7]->closures, 3);
  // The wait comes on the step of the first closure, before it is accepted.
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(closure.bodies.xn[i][k], c.bodies.xn[i][k]);
      EXPECT_EQ(closure.bodies.x[i][k], c.bodies.x[i][k]);
    }
  // Before the closure every step has its busy delay; afterwards none.
  const double slow = double(first[2]->pumps - first[1]->pumps);
  const double fast = double(first[7]->pumps - first[3]->pumps) / 4;
  EXPECT_GT(slow, 2 * fast);

  const std::vector<std::uint8_t> shown[] = {
      Region(between, "Orb: 1", 2, 2, 8, 160), Region(between, "Orb: 1", 2, 2, 8, 304),
      Region(between, "Orb: 0", 2, 2, 8, 448), Region(closure, "Orb: 2", 2, 2, 8, 160),
      Region(closure, "Orb: 1", 2, 2, 8, 448)};
  // The closure label covers "F1: Help" but for its first 8 pixel columns.
  const int f1_left = closure.Count(10, 0, 463, 7, 470), f1_right = closure.Count(10, 8, 463, 63, 470);
  EXPECT_EQ(shown[0], Rendered("Orb: 1", 2, 2, 8, 160, 14));
  EXPECT_EQ(shown[1], Rendered("Orb: 1", 2, 2, 8, 304, 10));
  EXPECT_EQ(shown[2], Rendered("Orb: 0", 2, 2, 8, 448, 13));
  EXPECT_EQ(shown[3], Rendered("Orb: 2", 2, 2, 8, 160, 14));
  EXPECT_EQ(shown[4], Rendered("Orb: 1", 2, 2, 8, 448, 13));
  EXPECT_GT(f1_left, 0);
  EXPECT_EQ(f1_right, 0);
}

TEST_F(Pelvane, TheSpeedKeysActInTheBigViewAndEveryBigViewStartsAt16384) {
  Run(kToSelection + "key Enter\n" + kIntoBigView + "key F11 F11 F11\nticks 500\nsnap capture.png\n" +
      "key F12 F12 F12 F12 F12\nticks 500\nsnap capture.png\n" + "key F11\nkey F6\n" + kIntoBigView + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].delay, 2048);
  EXPECT_EQ(shots[1].delay, 16384);
  EXPECT_EQ(shots[2].delay, 16384);
}

TEST_F(Pelvane, F6BeginsTheSameRosetteAgainOnAClearedScreen) {
  Run(kToSelection + "key Right Right\nidle\nkey Enter\n" + kIntoBigView + "key F11 F11 F11 F11\nticks 30000\n" +
      "snap capture.png\nkey F6\n" + kIntoBigView + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_GT(shots[0].Count(13, 160, 0, 639, 479), 500);
  const Shot& again = shots[1];
  EXPECT_EQ(again.Rosette(pelvane::kBigReach), 3);
  EXPECT_EQ(again.revolutions, 0);
  EXPECT_EQ(again.delay, 16384);
  // The state is that of a fresh run of rosette 3 a few steps in.
  pelvane::RosetteBodies ref;
  int turns = 0;
  double scale = 0;
  ASSERT_TRUE(pelvane::SetUpRosette(3, pelvane::kBigReach, turns, ref, scale));
  int steps = 0;
  for (; steps < 600 && ref.x[2][1] != again.bodies.x[2][1]; ++steps) {
    pelvane::RosetteStep(ref);
    pelvane::AcceptRosetteStep(ref);
  }
  ASSERT_LT(steps, 600);
  EXPECT_EQ(ref.x[2][0], again.bodies.x[2][0]);
  // Only the points of those steps are on the cleared screen: a point and a
  // circle of 8 pixels per step for the asteroid.
  const int asteroid = again.Count(13, 160, 0, 639, 479);
  EXPECT_GT(asteroid, 0);
  EXPECT_LE(asteroid, 9 * (steps + 1));
}

TEST_F(Pelvane, F4ClearsTheDrawingRightOfTheLabelsAndTheDrawingGoesOn) {
  // A shot before F4 and one after the clear has been done and a few steps drawn.
  // Rosette 9 draws slowly for twelve revolutions; F4 comes between its first
  // and second. The clear takes some 230000 ticks; about 100 slow steps follow.
  Run(kToSelection + "key Down Down\nidle\nkey Enter\n" + kIntoBigView + "ticks 60000\nsnap capture.png\nkey F4\n" +
      "ticks 240000\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& before = shots[0];
  const Shot& after = shots[1];
  int lit_before = 0, lit_after = 0, gone = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 160; x < 640; ++x) {
      lit_before += before.At(x, y) != 0;
      lit_after += after.At(x, y) != 0;
      gone += before.At(x, y) != 0 && after.At(x, y) == 0;
    }
  EXPECT_GT(lit_before, 4000);
  EXPECT_GT(gone, lit_before * 8 / 10);
  EXPECT_GT(lit_after, 0);  // the drawing goes on, on the cleared area
  EXPECT_LT(lit_after, lit_before / 4);
  // The labels stay, and so do the counters of the interrupted drawing.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 160; ++x) ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << "," << y;
  EXPECT_EQ(before.revolutions, 1);
  EXPECT_EQ(after.revolutions, 1);
}

TEST_F(Pelvane, F4DuringTheGridClearsTheRightColumnsAndTheGridGoesOn) {
  // After a first big view F4 is armed in the grid too; the capture runs inside F4's
  // handler and tells which cell was being drawn.
  Run(kToSelection + "key Enter\n" + kIntoBigView + "key F7\nticks 20000\nkey F4\nsnap capture.png\n" + kUntilBlocked +
      "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const int at_clear = shots[0].Rosette(pelvane::kCellReach);
  ASSERT_GE(at_clear, 3);
  ASSERT_LE(at_clear, 11);
  const Shot& end = shots[1];
  for (int n = 1; n <= kRosettes; ++n) {
    const Cell c = GridCell(n);
    const int inside = end.Count(13, c.x0 + 2, c.y0 + 2, c.x0 + 156, c.y0 + 156);
    if (n < at_clear && c.x0 >= 160) {
      EXPECT_EQ(inside, 0) << "cell " << n << " cleared";
    } else if (n > at_clear) {
      EXPECT_GT(inside, 100) << "cell " << n << " drawn after";
    }
  }
  EXPECT_GT(end.Count(13, 2, 2, 156, 156), 100);  // cell 1, left of the cleared area
  ExpectFrames(end, 1, "selection loop");
}

TEST_F(Pelvane, F7GoesBackToTheGridFromTheCurrentSelectionAndASecondF7IsRemembered) {
  Run(kToSelection + "key Down\nidle\nkey Enter\n" + kIntoBigView + "key F7\nidle\nsnap capture.png\n"  // grid from 5
      "key F7\nkey Right\nidle\nsnap capture.png\n"        // remembered; the selection moves to 6
      "key Enter\n" + kUntilBlocked + "snap capture.png\n"  // the big view gives way to the grid at once
      "key F10\n");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].selection, 5);
  EXPECT_EQ(shots[0].f7, scr::TrapState::kHeld);
  ExpectFrames(shots[0], 5, "grid after F7");
  EXPECT_TRUE(shots[1].f7_pending);
  ExpectFrames(shots[1], 6, "F7 remembered");
  EXPECT_EQ(shots[2].selection, 6);
  EXPECT_EQ(shots[2].f7, scr::TrapState::kHeld);
  EXPECT_FALSE(shots[2].f7_pending);
  ExpectFrames(shots[2], 6, "grid again");
  EXPECT_EQ(shots[2].Rosette(pelvane::kCellReach), 5);  // the last cell drawn from 6 is 5
}

TEST_F(Pelvane, TheKeyThatLetsTheClosureGoOnDoesNotChooseInTheSelectionLoop) {
  // Enter ends the closure's wait of rosette 1 and stays pending; after F7 the
  // selection loop waits all the same.
  Run(kToSelection + "key Enter\n" + kUntilBlocked + "key Enter\n" + kIntoBigView + "key F7\n" + kUntilBlocked +
      "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(shots[0].Rosette(pelvane::kCellReach), 0);
  ExpectFrames(shots[0], 1, "selection loop after the closure");
  EXPECT_EQ(shots[0].help[0], "Select one ROSETTE by moving the yellow");
}

TEST_F(Pelvane, F6WithNoRosetteSelectedDoesNothing) {
  // F6, armed since the first big view, on selection 0 in the selection loop.
  EXPECT_EQ(Run(kToSelection + "key Enter\n" + kIntoBigView + "key F7\nidle\nkey Left\nidle\nkey F6\nidle\nsnap capture.png\n"
                "key Enter\n"),
            "Ferrolin.exe");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].selection, 0);
  ExpectFrames(shots[0], 0, "F6 on selection 0");
  EXPECT_EQ(scr::KeyState(6), scr::TrapState::kArmed);
}

TEST_F(Pelvane, TheHelpOfTheBigViewShowsThirteenOfItsFourteenLines) {
  Run(kToSelection + "key Enter\n" + kIntoBigView + "key F1\nidle\nsnap capture.png\nkey Space\nticks 2000\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  ASSERT_EQ(shots[0].help[13], "F10: END.");
  const kit::HelpBox box = kit::LayoutHelpWindow(shots[0].help, 320, 240, 30, kit::kCentredHelp);
  EXPECT_EQ(box.lines, 13);
  EXPECT_EQ(shots[0].At(box.x1, box.y1), 14);
  EXPECT_EQ(shots[0].At(box.x2, box.y2), 14);
  // "F9:  return to SYNOPTIC." is the last line shown; no line below it.
  const int last_row_y = (box.first_row + 12 - 1) * 16;
  EXPECT_GT(shots[0].Count(14, box.x1 + 2, last_row_y, box.x2 - 2, last_row_y + 15), 20);
  EXPECT_EQ(shots[0].Count(14, box.x1 + 2, last_row_y + 16, box.x2 - 2, box.y2 - 2), 0);
  // Removed, the window leaves the drawing as it was, which then goes on.
  EXPECT_EQ(shots[1].Count(1, box.x1, box.y1, box.x2, box.y2), 0);
}

}  // namespace
