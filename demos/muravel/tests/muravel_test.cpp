// Scripted headless runs of Muravel's main flow in the test process, capturing the
// screen and the program's state at the script's snapshots.
#include "muravel/muravel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kit/help.h"
#include "screen/program_fixture.h"

namespace {

// The screen and the program's state at a capture.
struct Shot : scr::testing::Snapshot {
  muravel::OrbitState orbit;
  kit::HelpLines help;
  int row, column;
  scr::TrapState f1, f7;
  bool f7_pending;
  // The pixel of a body's start in the orbit loaded at the time of the shot.
  int StartPixel(int body, int cx, int cy) const {
    const muravel::ScreenPoint p = muravel::ToScreen(orbit, cx, cy, orbit.x0[body - 1]);
    return At(static_cast<int>(std::nearbyint(p.x)), static_cast<int>(std::nearbyint(p.y)));
  }
};

// From the title page through the page on the name to the wait before the first
// orbit of the figure-eight page.
const std::string kToFigureEight = "idle\nkey Space\nidle\nkey Space\nidle\n";
// Holds through the waits before the orbits until the program waits for the
// space bar again (a page of orbits takes a few million pumps).
const std::string kToPageEnd = "ticks 1000000000\n";
// From the title page to the end of the figure-eight page.
const std::string kFigureEightDrawn = kToFigureEight + kToPageEnd;

class Muravel : public scr::testing::ProgramTest<Shot> {
 protected:
  // Runs the program on a script; returns the file of a hand-over that failed,
  // or "" when the program ended.
  std::string Run(const std::string& script) {
    program = std::make_unique<muravel::Muravel>();
    shots.clear();
    RunMain(script, [this] { program->SpeculativesMain(); });
    return failed_start;
  }
  Shot Capture() override {
    const muravel::Muravel& p = *program;
    return {scr::testing::CurrentScreen(), p.orbit, p.help_lines, p.row, p.column, scr::KeyState(1),
            scr::KeyState(7), scr::KeyPending(7)};
  }
  // The screen at the end of the figure-eight page of an undisturbed run.
  std::vector<std::uint8_t> UndisturbedFigureEight() {
    Run(kFigureEightDrawn + "snap capture.png\nkey F10\n");
    return shots.at(0).px;
  }
  // Whether a row of a shot is the whole row as the layer paints `utf8` from
  // column 1 in colour 7 on a blank row: the text, then blank cells to column 80.
  static bool RowIs(const Shot& s, int row, const std::string& utf8) { return scr::testing::RowIs(s, row, utf8); }
  static kit::HelpBox Box(const Shot& s) { return kit::LayoutHelpWindow(s.help, 320, 240, 30, kit::kCentredHelp); }

  std::unique_ptr<muravel::Muravel> program;
};

// Cells of the orbit pages: orbit, row, column, box, centre, reduced scale and
// offset.
struct Cell {
  int orbit, row, column;
  int xa, ya, xb, yb;
  int cx, cy;
  int scale, offset;
};
constexpr Cell kFourBodyCells[] = {
    {2, 1, 1, 0, 120, 213, 240, 106, 180, 72, 0},      {3, 1, 2, 213, 120, 426, 240, 320, 180, 96, -17},
    {4, 1, 3, 426, 120, 639, 240, 532, 180, 101, -17}, {5, 2, 1, 0, 240, 213, 470, 106, 355, 80, -4},
    {6, 2, 2, 213, 240, 426, 470, 320, 355, 123, -24}, {7, 2, 3, 426, 240, 639, 470, 532, 355, 141, -4},
};
constexpr Cell kFiveBodyCells[] = {
    {8, 1, 1, 0, 32, 160, 98, 80, 65, 45, 0},          {9, 1, 2, 160, 32, 320, 98, 240, 65, 58, 10},
    {10, 1, 3, 320, 32, 480, 98, 400, 65, 50, 2},      {11, 1, 4, 480, 32, 639, 98, 560, 65, 47, -1},
    {12, 2, 1, 0, 98, 160, 190, 80, 144, 62, 8},       {13, 2, 2, 160, 98, 320, 190, 240, 144, 53, -1},
    {14, 2, 3, 320, 98, 480, 190, 400, 144, 79, -1},   {15, 2, 4, 480, 98, 639, 190, 560, 144, 73, -14},
    {16, 3, 1, 0, 190, 160, 312, 80, 251, 70, 18},     {17, 3, 2, 160, 190, 320, 312, 240, 251, 54, 3},
    {18, 3, 3, 320, 190, 480, 312, 400, 251, 69, -14}, {19, 3, 4, 480, 190, 639, 312, 560, 251, 60, 11},
    {20, 4, 1, 0, 312, 160, 479, 80, 396, 61, 8},      {21, 4, 2, 160, 312, 320, 479, 240, 396, 76, 14},
    {22, 4, 3, 320, 312, 480, 479, 400, 396, 78, -1},  {23, 4, 4, 480, 312, 639, 479, 560, 396, 86, -14},
};
// The closure step of each orbit, 1 to 23.
constexpr int kClosureSteps[24] = {0,     31395, 12583, 3138, 15693, 12557, 6281,  6269, 7524,  9403,  7523, 12535,
                                   12537, 12563, 6270,  6276, 12528, 10035, 10058, 8363, 18841, 16734, 2508, 6278};

// Passes the waits before `count` orbits with a key that the space-bar wait
// drops later.
std::string PassOrbitWaits(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "idle\nkey x\n";
  return s;
}

// Checks the shot taken in the wait before a cell's orbit: its grey box, the
// start markers about its centre, the scale and offset reduced.
void ExpectCellStart(const Shot& s, const Cell& c, int bodies) {
  const std::string where = "orbit " + std::to_string(c.orbit);
  EXPECT_EQ(s.row, c.row) << where;
  EXPECT_EQ(s.column, c.column) << where;
  EXPECT_EQ(s.orbit.n, bodies) << where;
  EXPECT_EQ(s.orbit.reduced_scale, c.scale) << where;
  EXPECT_EQ(s.orbit.reduced_offset, c.offset) << where;
  const int mx = (c.xa + c.xb) / 2, my = (c.ya + c.yb) / 2;
  for (const auto& [x, y] : {std::pair{c.xa, c.ya}, std::pair{c.xb, c.yb}, std::pair{c.xa, my}, std::pair{c.xb, my},
                             std::pair{mx, c.ya}, std::pair{mx, c.yb}})
    EXPECT_EQ(s.At(x, y), 8) << where << " box at " << x << "," << y;
  for (int b = 1; b <= bodies; ++b) EXPECT_EQ(s.StartPixel(b, c.cx, c.cy), b) << where << " body " << b;
}

TEST_F(Muravel, AWholeRunThroughThePagesEndsInStartingFerrolin) {
  std::string script = "idle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey Space\n";  // title, page on the name
  script += "idle\nsnap capture.png\n" + kToPageEnd + "snap capture.png\nkey Space\n";            // figure eight
  // At the waits between the orbits: a capture, and the wait runs out.
  for (int i = 0; i < 6; ++i) script += "idle\nsnap capture.png\nticks 1\n";
  script += kToPageEnd + "snap capture.png\nkey Space\n";
  for (int i = 0; i < 16; ++i) script += "idle\nsnap capture.png\nticks 1\n";
  script += kToPageEnd + "snap capture.png\nkey Space\n";
  EXPECT_EQ(Run(script), "Ferrolin.exe");
  ASSERT_EQ(shots.size(), 2u + 2 + 7 + 17);

  // The title page: F7 attached but not armed; the title help.
  const Shot& title = shots[0];
  EXPECT_EQ(title.f1, scr::TrapState::kArmed);
  EXPECT_EQ(title.f7, scr::TrapState::kDisarmed);
  EXPECT_EQ(title.help[0], "Bar....to withdraw first the help window");
  EXPECT_EQ(title.help[4], "F10....END.");
  EXPECT_EQ(title.help[5], "");
  EXPECT_EQ(title.help.size(), 20u);

  // The page on the name: the title help still in force, F7 not armed yet.
  const Shot& why = shots[1];
  EXPECT_EQ(why.help, title.help);
  EXPECT_EQ(why.f7, scr::TrapState::kDisarmed);
  EXPECT_GT(why.Count(14, 150, 36, 150 + 18 * 16 - 1, 36 + 31), 800);  // "Why SPECULATIVES ?"
  EXPECT_EQ(why.Count(14, 0, 68, 639, 479), 0);

  // The figure eight: start markers about (319, 239) at 280 pixels per unit, in
  // the grey box, then the closed orbit with a white head per body.
  const Shot& eight_start = shots[2];
  EXPECT_EQ(eight_start.f7, scr::TrapState::kArmed);
  EXPECT_EQ(eight_start.help[0], "This 8 shaped orbit with 3 same mass bodies is the");
  EXPECT_EQ(eight_start.help[8], "F10....END.");
  EXPECT_EQ(eight_start.help[9], "");
  EXPECT_EQ(eight_start.orbit.reduced_scale, 280);
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(eight_start.StartPixel(b, 319, 239), b) << b;
  EXPECT_EQ(eight_start.At(620, 239), 1);      // body 1 at x = 1.076
  EXPECT_EQ(eight_start.At(620 + 3, 239), 1);  // its circle of radius 3
  for (const auto& [x, y] : {std::pair{0, 100}, std::pair{639, 381}, std::pair{320, 100}, std::pair{0, 240}})
    EXPECT_EQ(eight_start.At(x, y), 8) << x << "," << y;
  EXPECT_GT(eight_start.Count(14, 176, 20, 176 + 13 * 24 - 1, 51), 800);  // "with 3 bodies"
  const Shot& eight = shots[3];
  EXPECT_EQ(eight.orbit.steps, 31395);
  EXPECT_GT(eight.Count(1, 0, 101, 639, 380), 1000);
  EXPECT_GT(eight.Count(2, 0, 101, 639, 380), 1000);
  EXPECT_GT(eight.Count(3, 0, 101, 639, 380), 1000);
  EXPECT_EQ(eight.Count(1, 0, 0, 639, 99) + eight.Count(1, 0, 382, 639, 479), 0);  // inside the box
  for (int b = 0; b < 3; ++b) {
    const muravel::ScreenPoint p = muravel::ToScreen(eight.orbit, 319, 239, eight.orbit.step.xn[b]);
    EXPECT_EQ(eight.At(static_cast<int>(std::nearbyint(p.x)), static_cast<int>(std::nearbyint(p.y))), 15) << b;
  }

  // The 4-body page: six cells in turn, each shot in the wait before its orbit,
  // which also shows the closure step of the orbit before.
  for (int i = 0; i < 6; ++i) {
    const Shot& s = shots[4 + i];
    ExpectCellStart(s, kFourBodyCells[i], 4);
    EXPECT_EQ(s.orbit.steps, kClosureSteps[kFourBodyCells[i].orbit - 1]);
    EXPECT_EQ(s.help[0], "The 6 orbits with 4 bodies as identified by research");
    EXPECT_EQ(Box(s).lines, 13);  // all 13 lines show
  }
  const Shot& four = shots[10];
  EXPECT_EQ(four.orbit.steps, kClosureSteps[7]);
  EXPECT_GT(four.Count(14, 176, 60, 176 + 13 * 24 - 1, 91), 800);  // "with 4 bodies"
  EXPECT_EQ(four.Count(14, 0, 0, 639, 59), 0);
  EXPECT_EQ(four.Count(5, 0, 0, 639, 479), 0);  // no fifth body yet
  for (int c = 1; c <= 4; ++c) EXPECT_GT(four.Count(c, 0, 120, 639, 470), 1000) << c;

  // The 5-body page: sixteen cells under its title at the top.
  for (int i = 0; i < 16; ++i) {
    const Shot& s = shots[11 + i];
    ExpectCellStart(s, kFiveBodyCells[i], 5);
    EXPECT_EQ(s.orbit.steps, kClosureSteps[kFiveBodyCells[i].orbit - 1]);
    EXPECT_EQ(s.help[0], "The 16 orbits with 4 bodies among the 19 identified by");
    EXPECT_EQ(s.help[1], "research are presented on the same view.");
    EXPECT_EQ(Box(s).lines, 13);
  }
  const Shot& five = shots[27];
  EXPECT_EQ(five.orbit.steps, kClosureSteps[23]);
  EXPECT_GT(five.Count(14, 176, 0, 176 + 13 * 24 - 1, 31), 800);  // "with 5 bodies"
  EXPECT_EQ(five.At(0, 32), 8);
  EXPECT_EQ(five.At(639, 479), 8);
  for (int c = 1; c <= 5; ++c) EXPECT_GT(five.Count(c, 0, 32, 639, 479), 1000) << c;

  // The page on the name, line for line from row 7 (the 3rd, 6th and 12th empty).
  const char* lines[] = {
      "The approach through FUNCTIONS OF ENERGY ( as for these SPECULATIVES ) and",
      "the approach through geometry ( as for the SKEINS ) are quite different.",
      "",
      "In case of the SKEINS, systems are more or less visualised before starting",
      "computation and even before being sure that they do exist.",
      "",
      "In case of the approach through FUNCTIONS OF ENERGY, the first step is to get",
      "mathematical evidence for the existence of one particular orbit, then to",
      "get initial parameters and....to enter in deep speculation about the topology",
      "of this orbit: this topology will remain speculative as long as the drawing by",
      "the computer is not completed.",
      "",
      "The approach through FUNCTIONS OF ENERGY having allowed the discovery of a",
      "large number of 2D orbits, the challenge now would be to apply the same",
      "approach in case of 3D orbits because the geometric approach works only for",
      "systems with a high degree of symmetry.",
      "",
  };
  for (int i = 0; i < 17; ++i) EXPECT_TRUE(RowIs(why, 7 + i, lines[i])) << "row " << 7 + i;
}

TEST_F(Muravel, F7IsNotArmedOnTheFirstPassThroughTheTitleAndTheNamePage) {
  Run("idle\nkey F7\nkey Space\nidle\nkey F7\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  // The presses of F7 reached the key reads and were dropped: the pages went on.
  EXPECT_EQ(shots[0].f7, scr::TrapState::kDisarmed);
  EXPECT_GT(shots[0].Count(14, 150, 36, 437, 67), 800);
  EXPECT_EQ(shots[1].f7, scr::TrapState::kArmed);
  EXPECT_EQ(shots[1].orbit.n, 3);
  EXPECT_EQ(shots[1].StartPixel(1, 319, 239), 1);
}

// F7 from any page of orbits leads back to the page on the name, with the help
// of the page left; the figure eight drawn next is the same as the first one.
TEST_F(Muravel, F7BeginsThePagesAgainAndNothingOfTheAbandonedRunShows) {
  const std::vector<std::uint8_t> eight = UndisturbedFigureEight();
  Run("idle\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  const std::vector<std::uint8_t> why = shots.at(0).px;

  struct Case {
    const char* where;
    std::string script;
    const char* help;
    int abandoned_orbit, closure_body;
  } cases[] = {
      {"in the wait before the figure eight", kToFigureEight + "key F7\n",
       "This 8 shaped orbit with 3 same mass bodies is the", 1, 1},
      {"in the middle of the figure eight", kToFigureEight + "ticks 200000\nkey F7\n",
       "This 8 shaped orbit with 3 same mass bodies is the", 1, 1},
      {"in the help window over the figure eight", kToFigureEight + "ticks 100000\nkey F1\nidle\nkey F7\n",
       "This 8 shaped orbit with 3 same mass bodies is the", 1, 1},
      {"at the end of the figure-eight page", kFigureEightDrawn + "key F7\n",
       "This 8 shaped orbit with 3 same mass bodies is the", 1, 1},
      {"in the second orbit of 4 bodies",
       kFigureEightDrawn + "key Space\n" + PassOrbitWaits(2) + "ticks 20000\nkey F7\n",
       "The 6 orbits with 4 bodies as identified by research", 3, 2},
      {"in the tenth orbit of 5 bodies",
       kFigureEightDrawn + "key Space\n" + kToPageEnd + "key Space\n" + PassOrbitWaits(10) + "ticks 20000\nkey F7\n",
       "The 16 orbits with 4 bodies among the 19 identified by", 17, 5},
      {"at the end of the 5-body page",
       kFigureEightDrawn + "key Space\n" + kToPageEnd + "key Space\n" + kToPageEnd + "key F7\n",
       "The 16 orbits with 4 bodies among the 19 identified by", 23, 3},
  };
  for (const Case& c : cases) {
    Run(c.script + "idle\nsnap capture.png\nkey Space\n" + kToPageEnd + "snap capture.png\nkey F10\n");
    ASSERT_EQ(shots.size(), 2u) << c.where;
    const Shot& again = shots[0];
    EXPECT_TRUE(again.px == why) << c.where;
    EXPECT_EQ(again.help[0], c.help) << c.where;
    EXPECT_EQ(again.f7, scr::TrapState::kHeld) << c.where;
    EXPECT_EQ(again.f1, scr::TrapState::kArmed) << c.where;
    EXPECT_EQ(again.orbit.n, c.abandoned_orbit == 1 ? 3 : c.abandoned_orbit <= 7 ? 4 : 5) << c.where;
    EXPECT_EQ(again.orbit.closure_body, c.closure_body) << c.where;
    EXPECT_TRUE(shots[1].px == eight) << c.where;
    EXPECT_EQ(shots[1].orbit.steps, 31395) << c.where;
    EXPECT_EQ(shots[1].f7, scr::TrapState::kArmed) << c.where;
  }
}

TEST_F(Muravel, ASecondF7DuringTheNamePageActsRightAfterItsSpaceBar) {
  Run(kToFigureEight + "key F7\nidle\nkey F7\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  // Back on the page on the name with the second press remembered.
  EXPECT_EQ(shots[0].f7, scr::TrapState::kHeld);
  EXPECT_TRUE(shots[0].f7_pending);
  // Its space bar armed F7, which begins the pages once more.
  EXPECT_TRUE(shots[1].px == shots[0].px);
  EXPECT_EQ(shots[1].f7, scr::TrapState::kHeld);
  EXPECT_FALSE(shots[1].f7_pending);
  // The next space bar leads to the figure eight.
  EXPECT_EQ(shots[2].f7, scr::TrapState::kArmed);
  EXPECT_EQ(shots[2].StartPixel(1, 319, 239), 1);
  EXPECT_EQ(shots[2].orbit.n, 3);
}

// F1 over a drawing: the help window of the page, then the picture back and the
// orbit going on where it was; the page ends as if F1 had not been pressed.
TEST_F(Muravel, F1DuringAnOrbitShowsTheHelpAndTheOrbitGoesOn) {
  const std::vector<std::uint8_t> eight = UndisturbedFigureEight();
  Run(kToFigureEight + "ticks 200000\nsnap capture.png\nkey F1\nidle\nsnap capture.png\nkey Space\n" + kToPageEnd + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  const Shot &before = shots[0], &window = shots[1], &end = shots[2];
  EXPECT_GT(before.orbit.steps, 1000);
  EXPECT_LE(window.orbit.steps - before.orbit.steps, 1);  // at the next statement
  EXPECT_EQ(window.f1, scr::TrapState::kHeld);
  const kit::HelpBox b = Box(window);
  EXPECT_EQ(b.lines, 9);
  EXPECT_EQ(window.At(b.x1, b.y1), 14);
  EXPECT_EQ(window.At(b.x2, b.y2), 14);
  EXPECT_EQ(window.At(b.x1 + 1, b.y1 + 1), 14);
  EXPECT_GT(window.Count(14, b.x1 + 2, b.y1 + 2, b.x2 - 2, b.y2 - 2), 1000);  // the text
  EXPECT_TRUE(end.px == eight);
  EXPECT_EQ(end.orbit.steps, 31395);
}

TEST_F(Muravel, TheHelpWindowsOfThePages) {
  // The title help on the page on the name; the 13 lines of the 4-body page.
  Run("idle\nkey Space\nidle\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nkey Space\n" + kToPageEnd +
      "key Space\nidle\nkey F1\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot &title_help = shots[0], &four_help = shots[1];
  EXPECT_EQ(title_help.At(150, 170), 14);
  EXPECT_EQ(title_help.At(490, 262), 14);
  EXPECT_EQ(title_help.At(151, 171), 14);                    // the inner outline
  EXPECT_EQ(title_help.At(153, 173), 1);                     // the dotted ground
  EXPECT_GT(title_help.Count(14, 168, 176, 487, 191), 100);  // line 1 on row 12
  EXPECT_GT(title_help.Count(14, 168, 240, 255, 255), 20);   // "F10....END." on row 16

  EXPECT_EQ(four_help.At(86, 106), 14);
  EXPECT_EQ(four_help.At(554, 326), 14);
  EXPECT_GT(four_help.Count(14, 104, 304, 191, 319), 20);  // "F10....END." on row 20, the 13th line
  EXPECT_EQ(four_help.orbit.n, 4);
}

TEST_F(Muravel, FunctionKeysWithoutATrapAreOrdinaryKeys) {
  const std::vector<std::uint8_t> eight = UndisturbedFigureEight();
  Run(kToFigureEight + "key F11\nticks 100000\nkey F2 F3 F4 F6 F11 F12\n" + kToPageEnd +
      "snap capture.png\nkey F12 F3\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_TRUE(shots[0].px == eight);
  EXPECT_EQ(shots[0].orbit.steps, 31395);
  // Dropped by the space-bar wait: the page stays.
  EXPECT_TRUE(shots[1].px == eight);
  for (const int f : {2, 3, 4, 6, 11, 12}) EXPECT_EQ(scr::KeyState(f), scr::TrapState::kDisarmed) << f;
}

}  // namespace
