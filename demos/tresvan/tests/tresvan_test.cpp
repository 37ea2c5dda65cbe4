// Scripted headless runs of Tresvan's main flow in the test process, capturing the
// screen and the program's state at the script's snapshots.
#include "tresvan/tresvan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "demos/skeleton.h"
#include "kit/bigtext.h"
#include "pictures/planar.h"
#include "screen/program_fixture.h"

namespace {

// The screen and the program's state at a capture.
struct Shot : scr::testing::Snapshot {
  tresvan::BodyVectors x, xn;
  int step_count;
  int delay;
  scr::TrapState f1, f11, f12;
};

class Tresvan : public scr::testing::ProgramTest<Shot> {
 protected:
  // Runs the program on a script; returns the file of a hand-over that failed,
  // or "" when the program ended.
  std::string Run(const std::string& script) {
    RunMain(script, [this] { program->BraidsMain(); });
    return failed_start;
  }
  Shot Capture() override {
    const tresvan::Tresvan& p = *program;
    return {scr::testing::CurrentScreen(), p.x, p.xn, p.step_count, p.delay.value, scr::KeyState(1),
            scr::KeyState(11), scr::KeyState(12)};
  }
  // Whether a row of a shot is the whole row as the layer paints `utf8` from
  // column 1 in colour 7 on a blank row: the text, then blank cells to column 80.
  static bool RowIs(const Shot& s, int row, const std::string& utf8) { return scr::testing::RowIs(s, row, utf8); }
  static int PixelOf(const Shot& s, const std::array<double, 3>& p) {
    const tresvan::ScreenPoint q = tresvan::ToScreen(200, p);
    return s.At(static_cast<int>(std::nearbyint(q.x)), static_cast<int>(std::nearbyint(q.y)));
  }

  std::unique_ptr<tresvan::Tresvan> program = std::make_unique<tresvan::Tresvan>();
};

const std::string kToText = "idle\nkey Space\nidle\n";
const std::string kToStart = kToText + "key Space\nidle\n";
const std::string kTwelveF11 = "key F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11\n";

TEST_F(Tresvan, TheTitlePageShowsTheBraidPictureAndItsTexts) {
  // The speed keys are not armed yet: F11 reaches the space-bar wait, which drops it.
  Run("idle\nkey F11\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot& title = shots[0];
  EXPECT_EQ(title.f1, scr::TrapState::kArmed);
  EXPECT_EQ(title.f11, scr::TrapState::kDisarmed);
  EXPECT_EQ(title.f12, scr::TrapState::kDisarmed);
  EXPECT_EQ(title.delay, 4096);
  // The picture redimensions the program's own colour and distance tables.
  EXPECT_EQ(program->body_colours, (std::vector<int>{9, 10, 12}));
  ASSERT_EQ(program->d.size(), 3u);
  EXPECT_GT(program->d[0][1], 0);

  // Left of the title and above the texts, the page is the frames and the braid
  // picture at (120, 120), 90 pixels per unit, without circles about the bodies.
  scr::testing::StartHeadless();
  demos::DrawTitleFrames();
  pictures::DrawBraid(120, 120, 90, {.body_circles = false});
  int differences = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 280; ++x) differences += title.At(x, y) != scr::ReadPixel(x, y);
  EXPECT_EQ(differences, 0);
  for (const int c : {9, 10, 12}) EXPECT_GT(title.Count(c, 8, 8, 279, 239), 300) << c;
  EXPECT_EQ(title.At(120, 120), 15);  // the origin
  for (const int a : {0, 2, 4, 6}) {
    EXPECT_EQ(title.At(a, 240), 14) << a;
    EXPECT_EQ(title.At(639 - a, 479 - a), 14) << a;
    EXPECT_EQ(title.At(a + 1, 240), 0) << a;
  }

  // "The Braids" 3 x 3 at (280, 80): 240 x 48 pixels.
  EXPECT_GT(title.Count(14, 280, 80, 519, 127), 1000);
  EXPECT_EQ(title.Count(14, 8, 8, 631, 79) + title.Count(14, 8, 128, 631, 471), 0);
  // Four description lines 2 x 1 in 11 from y = 240, three method lines in 6 from 350.
  for (const int y : {240, 264, 288, 312}) EXPECT_GT(title.Count(11, 24, y, 631, y + 15), 200) << y;
  for (const int y : {350, 374, 398}) EXPECT_GT(title.Count(6, 24, y, 631, y + 15), 200) << y;
  EXPECT_EQ(title.Count(11, 0, 0, 639, 239) + title.Count(11, 0, 328, 639, 479), 0);
  EXPECT_EQ(title.Count(6, 0, 0, 639, 349) + title.Count(6, 0, 414, 639, 479), 0);
  // "F1: HELP" printed at row 28, column 4; body 2's trail stays in the picture.
  EXPECT_GT(title.Count(10, 24, 432, 87, 447), 30);
  EXPECT_EQ(title.Count(10, 280, 0, 639, 239) + title.Count(10, 0, 240, 639, 431) + title.Count(10, 88, 432, 639, 479),
            0);
}

TEST_F(Tresvan, F1ShowsTheHelpWindowAboveTheCentreAndRemovesItWithoutATrace) {
  Run("idle\nsnap capture.png\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  const kit::HelpLines& lines = program->help_lines;
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"Bar...to remove the help window", "Bar...to proceed for next step",
                                      "F8....to return to APPROACHES", "F9....to general synoptic", "F10...END.",
                                      ""}));
  EXPECT_EQ(program->help_point.x, 320);
  EXPECT_EQ(program->help_point.y, 400);
  const kit::HelpBox b = kit::LayoutHelpWindow(lines, 320, 400, 30, kit::kPositionedHelp);
  EXPECT_EQ((std::vector<int>{b.lines, b.first_row, b.column}), (std::vector<int>{5, 22, 25}));
  EXPECT_EQ((std::vector<int>{b.x1, b.y1, b.x2, b.y2}), (std::vector<int>{182, 330, 450, 422}));

  const Shot& help = shots[1];
  EXPECT_EQ(help.f1, scr::TrapState::kHeld);
  EXPECT_EQ(help.At(182, 330), 14);
  EXPECT_EQ(help.At(450, 422), 14);
  EXPECT_EQ(help.At(183, 331), 14);
  EXPECT_EQ(help.At(184, 332), 1);  // the dotted ground
  EXPECT_GT(help.Count(14, 192, 336, 439, 415), 500);  // the five lines on rows 22 to 26
  // Outside the box the title page stands as it was.
  int changed_outside = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (x < 182 || x > 450 || y < 330 || y > 422) changed_outside += help.At(x, y) != shots[0].At(x, y);
  EXPECT_EQ(changed_outside, 0);
  EXPECT_TRUE(shots[2].px == shots[0].px);
  EXPECT_EQ(shots[2].f1, scr::TrapState::kArmed);
}

TEST_F(Tresvan, TheTextPageTellsWhereTheBraidsComeFrom) {
  Run(kToText + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot& text = shots[0];
  EXPECT_GT(text.Count(14, 200, 0, 359, 31), 400);  // "The Braids" 2 x 2 at (200, 0)
  EXPECT_EQ(text.Count(14, 0, 32, 639, 479) + text.Count(14, 0, 0, 199, 31) + text.Count(14, 360, 0, 639, 31), 0);
  const int empty = 16 * 640;  // the pixels of a blank row, all in colour 0
  struct Row {
    int row;
    const char* text;
  } rows[] = {
      {5, "of the orbits but to the aspect of the graphics of coordinates vs time utilized"},
      {6, "to study the orbits' topology."},
      {9, "is the integral of the Lagrangian (difference between kinetic energy and"},
      {10, "potential energy) as a function of time."},
      {12, "Its study was not limited to gravitation with a potential = m * (d^-1) but"},
      {13, "was more generaly considering any potential like  m * (d^a). "},
      {15, "In case of gravitation, this precursor discovered 8-shaped orbits and also"},
      {16, "the very strange system reported hereafter."},
  };
  std::vector<int> blank;  // the pixels in colour 0 of each of these rows
  for (const int row : {3, 4, 7, 8, 11, 14, 17, 28, 30})
    blank.push_back(text.Count(0, 0, (row - 1) * 16, 639, row * 16 - 1));
  EXPECT_EQ(blank[0], empty);  // row 3
  EXPECT_GT(text.Count(7, 0, 48, 639, 63), 1000);   // row 4, the article
  EXPECT_GT(text.Count(7, 0, 112, 639, 127), 800);  // row 8, the approach
  for (const int i : {2, 5, 7, 8}) EXPECT_EQ(blank[i], empty) << i;  // rows 7, 11, 14 empty; 17 on
  EXPECT_EQ(text.Count(7, 0, 256, 639, 479), 0);
  for (const Row& r : rows) EXPECT_TRUE(RowIs(text, r.row, r.text)) << r.row;
}

TEST_F(Tresvan, TheStartPictureShowsTheStartPointsAndTheCentreMarks) {
  // F11 on the text page is not armed yet and changes nothing.
  Run(kToText + "key F11\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot& start = shots[0];
  EXPECT_EQ(start.f11, scr::TrapState::kArmed);
  EXPECT_EQ(start.f12, scr::TrapState::kArmed);
  EXPECT_EQ(start.delay, 4096);
  EXPECT_EQ(start.step_count, 0);
  for (const auto& p : start.x) EXPECT_EQ(p, (std::array<double, 3>{0, 0, 0}));
  const int x[3] = {520, 333, 107}, colour[3] = {9, 10, 12};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(start.At(x[i], 240), colour[i]) << i;  // point and circle of radius 1
    EXPECT_EQ(start.At(x[i] + 1, 240), colour[i]) << i;
    EXPECT_EQ(start.At(x[i], 239), colour[i]) << i;
    EXPECT_EQ(start.Count(colour[i], 0, 0, 639, 479), start.Count(colour[i], x[i] - 1, 239, x[i] + 1, 241)) << i;
  }
  // The white heads of the cleared positions lie under the yellow centre of mass.
  EXPECT_EQ(start.At(320, 240), 14);
  EXPECT_EQ(start.At(321, 240), 14);
  EXPECT_EQ(start.Count(15, 0, 0, 639, 479), 0);
  EXPECT_EQ(start.Count(14, 0, 0, 639, 479), start.Count(14, 319, 239, 321, 241));
  const int lit = start.Count(0, 0, 0, 639, 479);
  EXPECT_EQ(640 * 480 - lit, 4 * start.Count(9, 0, 0, 639, 479));  // four equal marks, nothing else
}

TEST_F(Tresvan, The3111StepsAreDrawnWithTrailsAndWhiteHeadsThenFerrolinIsStarted) {
  const std::string failed = Run(kToStart + kTwelveF11 + "key Space\nidle\nsnap capture.png\nkey Space\n");
  EXPECT_EQ(failed, "Ferrolin.exe");
  ASSERT_EQ(shots.size(), 1u);
  const Shot& end = shots[0];
  EXPECT_EQ(end.delay, 1);
  EXPECT_EQ(end.step_count, 3111);
  EXPECT_NEAR(end.x[0][0], 0.997194583, 1e-8);
  EXPECT_NEAR(end.x[0][1], 0.002415541, 1e-8);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PixelOf(end, end.xn[i]), 15) << i;
  EXPECT_EQ(end.At(320, 240), 14);  // the centre of mass, drawn after the origin
  EXPECT_EQ(end.Count(15, 0, 0, 639, 479), 3 * 5);  // three heads of a point and four neighbours
  // Trails in the body colours over the span x 107 to 535, y 27 to 454, widened
  // by the circles.
  for (const int c : {9, 10, 12}) {
    EXPECT_GT(end.Count(c, 0, 0, 639, 479), 1000) << c;
    EXPECT_EQ(end.Count(c, 0, 0, 105, 479) + end.Count(c, 537, 0, 639, 479), 0) << c;
    EXPECT_EQ(end.Count(c, 0, 0, 639, 25) + end.Count(c, 0, 456, 639, 479), 0) << c;
  }
  int left = 0, right = 0, top = 0, bottom = 0;
  for (const int c : {9, 10, 12}) {
    left += end.Count(c, 106, 0, 106, 479);
    right += end.Count(c, 536, 0, 536, 479);
    top += end.Count(c, 0, 26, 639, 26);
    bottom += end.Count(c, 0, 455, 639, 455);
  }
  EXPECT_GT(left * right * top * bottom, 0);
}

TEST_F(Tresvan, F11AndF12HalveAndDoubleTheDelayWithinOneTo16384) {
  Run(kToStart + "key Space\nticks 300\nkey F11\nsnap capture.png\n" + kTwelveF11 + "snap capture.png\n" +
      "key F12 F12 F12 F12 F12 F12 F12 F12 F12 F12 F12 F12 F12 F12 F12\nsnap capture.png\n" + kTwelveF11 + "key F11 F11\n" +
      "snap capture.png\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 5u);
  EXPECT_EQ(shots[0].delay, 2048);
  EXPECT_EQ(shots[1].delay, 1);      // 13 halvings: the last leaves 1
  EXPECT_EQ(shots[2].delay, 16384);  // 15 doublings: the last leaves 16384
  EXPECT_EQ(shots[3].delay, 1);      // 14 halvings from 16384
  EXPECT_GT(shots[0].step_count, 0);
  EXPECT_LT(shots[3].step_count, 3111);  // all within the drawing
  EXPECT_EQ(shots[4].step_count, 3111);  // which went on to its end
  EXPECT_EQ(shots[4].delay, 1);
}

TEST_F(Tresvan, F1DuringTheDrawingShowsTheHelpWindowAndTheDrawingGoesOn) {
  Run(kToStart + kTwelveF11 + "key Space\nticks 20000\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& help = shots[0];
  EXPECT_GT(help.step_count, 0);
  EXPECT_LT(help.step_count, 3111);
  EXPECT_EQ(help.At(182, 330), 14);
  EXPECT_EQ(help.At(184, 332), 1);
  EXPECT_GT(help.Count(14, 192, 336, 439, 415), 500);
  EXPECT_EQ(shots[1].step_count, 3111);
  EXPECT_EQ(shots[1].Count(1, 182, 330, 450, 422), 0);  // no dot left
}

TEST_F(Tresvan, F8DuringTheDrawingLeavesBeforeItEnds) {
  EXPECT_EQ(Run(kToStart + kTwelveF11 + "key Space\nticks 20000\nkey F8\n"), "Talmec.exe");
  EXPECT_GT(program->step_count, 0);
  EXPECT_LT(program->step_count, 3111);
}

// The centre-of-mass mark goes through the bodies' mapping: off the origin it stands
// where the mean of the drawn bodies is.
TEST_F(Tresvan, TheCentreOfMassMarkStandsAtTheMeanOfTheDrawnBodies) {
  scr::testing::StartHeadless();
  scr::SetMode();
  tresvan::Tresvan& p = *program;
  p.scale = 200;
  p.body_colours = {9, 10, 12};
  const tresvan::BodyVectors xa{{0.5, 0.25, 0}, {0.7, 0.25, 0}, {0.9, 0.25, 0}};
  const tresvan::BodyVectors xb{{0.5, 0.3, 0}, {0.7, 0.3, 0}, {0.9, 0.3, 0}};
  p.DrawBraidStep(xa, xb);
  EXPECT_EQ(scr::ReadPixel(460, 300), 14);  // (0.7, 0.3): the head of body 2 lies under it
  EXPECT_EQ(scr::ReadPixel(461, 300), 14);
  EXPECT_EQ(scr::ReadPixel(420, 300), 15);  // heads of bodies 1 and 3
  EXPECT_EQ(scr::ReadPixel(500, 300), 15);
  EXPECT_EQ(scr::ReadPixel(420, 290), 9);   // trails
  EXPECT_EQ(scr::ReadPixel(460, 290), 10);
  EXPECT_EQ(scr::ReadPixel(500, 290), 12);
  EXPECT_EQ(scr::ReadPixel(320, 240), 15);  // the origin
  EXPECT_EQ(scr::ReadPixel(321, 241), 0);
}

}  // namespace
