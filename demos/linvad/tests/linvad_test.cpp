// Scripted headless runs of Linvad's main flow in the test process, capturing the
// screen and the program's state at the script's snapshots.
#include "linvad/linvad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "screen/program_fixture.h"

namespace {

// The screen and the program's state at a capture.
struct Shot : scr::testing::Snapshot {
  double m[3];
  linvad::BodyVectors x, xn, x0, v0;
  linvad::Box box;
  linvad::Fit fit;
  linvad::ScaleRunResult scale_run;
  long drawn_steps;
  int delay;
  scr::TrapState f1, f7;
};

class Linvad : public scr::testing::ProgramTest<Shot> {
 protected:
  // Runs the program on a script; returns the file of a hand-over that failed,
  // or "" when the program ended.
  std::string Run(const std::string& script) {
    RunMain(script, [this] { program->LinearConfigurationsMain(); });
    return failed_start;
  }
  Shot Capture() override {
    const linvad::Linvad& p = *program;
    return {scr::testing::CurrentScreen(),
            {p.m[0], p.m[1], p.m[2]}, p.x, p.xn, p.x0, p.v0, p.box, p.fit, p.scale_run, p.drawn_steps,
            p.delay.value, scr::KeyState(1), scr::KeyState(7)};
  }
  // The whole row as the layer paints `utf8` from column 1 in colour 7 on a blank
  // row: the text, then blank cells to column 80.
  static void ExpectRow(const Shot& s, int row, const std::string& utf8) {
    EXPECT_TRUE(scr::testing::RowIs(s, row, utf8)) << "row " << row << " is not \"" << utf8 << "\"";
  }

  std::unique_ptr<linvad::Linvad> program = std::make_unique<linvad::Linvad>();
};

// From the title page to the entry page, which waits for the mass of body 2.
const std::string kToEntry = "idle\nkey Space\nidle\n";
std::string Type(const std::string& number) { return "text " + number + "\nkey Enter\nidle\n"; }
std::string Entries(std::initializer_list<const char*> numbers) {
  std::string s;
  for (const char* n : numbers) s += Type(n);
  return s;
}

TEST_F(Linvad, MassOfBodyTwoOutsideItsRangeOrNoNumberIsAskedAgain) {
  struct Case {
    const char* accepted;
    double mass;
  } cases[] = {{"1.5", 1.5}, {"3.5", 3.5}};
  for (const Case& c : cases) {
    program = std::make_unique<linvad::Linvad>();
    shots.clear();
    Run(kToEntry + Type("1.49") + "snap capture.png\n" + Type("3.51") + Type("x2") + Type("3.5123456789") + "snap capture.png\n" +
        Type(c.accepted) + "snap capture.png\nkey F10\n");
    ASSERT_EQ(shots.size(), 3u) << c.accepted;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(shots[i].m[1], 0.0) << c.accepted;
      // The prompt stands alone on its row: nothing of the refused entry is left.
      ExpectRow(shots[i], 7, "Enter mass for body n°2 (from 1.5 to 3.5):");
    }
    EXPECT_EQ(shots[2].m[0], 1.0);
    EXPECT_EQ(shots[2].m[1], c.mass);
    ExpectRow(shots[2], 6, "Mass of body n°1 is taken as unit:                  1");
    ExpectRow(shots[2], 3, "N.B. F1 is suspended");
  }
}

TEST_F(Linvad, MassOfBodyThreeIsBoundedByTheMassOfBodyTwo) {
  struct Case {
    const char* m2;
    const char* prompt;
    std::vector<const char*> refused;
    const char* accepted;
    double mass;
  } cases[] = {
      {"2", "Enter mass for body n°3 (from 3.1 to  7.9):", {"3.1", "7.9", "3.09"}, "3.11", 3.11},
      {"2", "Enter mass for body n°3 (from 3.1 to  7.9):", {"7.91"}, "7.89", 7.89},
      // The bound 2.425 shows rounded to its template, and refuses what it shows.
      {"1.55", "Enter mass for body n°3 (from 2.4 to  6.1):", {"2.4"}, "2.43", 2.43},
      {"3.5", "Enter mass for body n°3 (from 5.4 to 13.9):", {"5.35", "13.9"}, "13.89", 13.89},
  };
  for (const Case& c : cases) {
    program = std::make_unique<linvad::Linvad>();
    shots.clear();
    std::string script = kToEntry + Type(c.m2) + "snap capture.png\n";
    for (const char* r : c.refused) script += Type(r) + "snap capture.png\n";
    Run(script + Type(c.accepted) + "snap capture.png\nkey F10\n");
    ASSERT_EQ(shots.size(), c.refused.size() + 2) << c.m2 << " " << c.accepted;
    for (std::size_t i = 0; i + 1 < shots.size(); ++i) {
      EXPECT_EQ(shots[i].m[2], 0.0) << c.accepted;
      ExpectRow(shots[i], 8, c.prompt);
    }
    EXPECT_EQ(shots.back().m[2], c.mass) << c.accepted;
  }
}

TEST_F(Linvad, SpeedAndTangentAreBoundedAndGiveTheStartVelocities) {
  Run(kToEntry + Entries({"1.5", "3"}) + "snap capture.png\n" + Entries({"1.99", "3.01", "2"}) + "snap capture.png\n" +
      Entries({"0.6", "0.9"}) + "snap capture.png\n" + Type("0.61") + "key F10\n");
  ASSERT_EQ(shots.size(), 3u);
  // The positions of masses 1, 1.5, 3 after Newton's method.
  ExpectRow(shots[0], 15, "     Body n°1: M1 = 1.00, X1 =  -2.857");
  ExpectRow(shots[0], 16, "     Body n°2: M2 = 1.50, X2 =  -1.000");
  ExpectRow(shots[0], 17, "     Body n°3: M3 = 3.00, X3 =  +1.452");
  ExpectRow(shots[0], 21, "Enter one value for speed (from 2 to 3)");
  EXPECT_NEAR(shots[0].x0[0][0], -2.856863735, 1e-9);
  EXPECT_NEAR(shots[0].x0[2][0], 1.452287912, 1e-9);
  ExpectRow(shots[1], 22, "Enter tangent of speed vector (from 0.6 to 0.9)");
  ExpectRow(shots[2], 22, "Enter tangent of speed vector (from 0.6 to 0.9)");
  EXPECT_EQ(shots[2].v0[0][0], 0.0);  // not yet set
  // 0.61 accepted: body 1 starts at (-2, -2 x 0.61), the others in proportion.
  const linvad::Linvad& p = *program;
  EXPECT_EQ(p.v0[0][0], -2.0);
  EXPECT_DOUBLE_EQ(p.v0[0][1], -1.22);
  EXPECT_NEAR(p.v0[2][0], 2 / 2.856863735 * 1.452287912, 1e-9);
}

TEST_F(Linvad, SpeedsTwoAndThreeAreAccepted) {
  for (const char* speed : {"2", "3"}) {
    program = std::make_unique<linvad::Linvad>();
    shots.clear();
    Run(kToEntry + Entries({"1.5", "3", speed}) + "snap capture.png\nkey F10\n");
    ASSERT_EQ(shots.size(), 1u);
    ExpectRow(shots[0], 21, std::string("Enter one value for speed (from 2 to 3)") + std::string(13, ' ') + speed);
  }
}

TEST_F(Linvad, AMassOfTenOrMoreOverflowsItsField) {
  Run(kToEntry + Entries({"3.5", "13"}) + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  ExpectRow(shots[0], 16, "     Body n°2: M2 = 3.50, X2 =  -1.000");
  const std::string third = scr::Using("     Body n°3: M3 = #.##, X3 = +##.###", {13.0, shots[0].x0[2][0]});
  EXPECT_NE(third.find("M3 = %13.00,"), std::string::npos) << third;
  ExpectRow(shots[0], 17, third);
}

TEST_F(Linvad, F1IsSuspendedOnTheEntryPageAndShowsTheHelpDuringTheScaleRun) {
  Run(kToEntry + "snap capture.png\nkey F1\nidle\nsnap capture.png\n" + Entries({"1.5", "3", "2"}) + "text 0.61\nkey Enter\n" +
      "ticks 1500\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 4u);
  // On the entry page F1 changes nothing and is not typed into the field.
  EXPECT_EQ(shots[0].f1, scr::TrapState::kDisarmed);
  EXPECT_TRUE(shots[0].px == shots[1].px);
  EXPECT_EQ(program->m[1], 1.5);

  // During the scale run: the help window, centred, over the entry page.
  const Shot& help = shots[2];
  EXPECT_EQ(help.f1, scr::TrapState::kHeld);
  EXPECT_EQ(help.scale_run.steps, 0);  // not yet ended
  EXPECT_LT(help.box.x_min, -2.85);    // but under way
  const kit::HelpBox b = kit::LayoutHelpWindow(program->help_lines, 320, 240, 30, kit::kCentredHelp);
  EXPECT_EQ(b.lines, 5);
  EXPECT_EQ((std::vector<int>{b.x1, b.y1, b.x2, b.y2}), (std::vector<int>{182, 170, 450, 262}));
  EXPECT_EQ(help.At(b.x1, b.y1), 14);
  EXPECT_EQ(help.At(b.x2 - 1, b.y2 - 1), 14);
  EXPECT_EQ(help.At(b.x1 + 2, b.y1 + 2), 1);  // the dotted ground
  ExpectRow(help, 22, "Enter tangent of speed vector (from 0.6 to 0.9)" + std::string(5, ' ') + "0.61");
  EXPECT_GT(help.Count(10, 0, 368, 639, 383), 100);  // "Wait for a while ..." on row 24

  // The space bar removed the window and the run went on to the start picture.
  EXPECT_EQ(shots[3].scale_run.steps, 4007);
  EXPECT_EQ(shots[3].fit.scale, 118);
  EXPECT_EQ(shots[3].f1, scr::TrapState::kArmed);
}

// The fit of a box widened by the scale runs of the given entries in turn.
linvad::Fit FitAfter(std::initializer_list<std::array<double, 4>> entries) {
  linvad::Box box;
  for (const auto& e : entries) {
    const double m[3] = {1, e[0], e[1]};
    linvad::BodyVectors x = demos::MakeBodyVectors(3), v = x, xn = x, vn = x;
    linvad::DistanceTable d = demos::MakeDistanceTable(3);
    linvad::ColinearPositions(m, linvad::SolveEulerEquation(1, e[0], e[1]).s, x);
    linvad::ColinearVelocities(x, e[2], e[3], v);
    linvad::ScaleRun(m, x, v, d, xn, vn, box, [] {});
  }
  return linvad::FitDrawing(box);
}

int Pixel(const Shot& s, const linvad::Fit& f, const std::array<double, 3>& p) {
  const linvad::ScreenPoint q = linvad::ToScreen(f.origin_x, f.origin_y, f.scale, p);
  return s.At(static_cast<int>(std::nearbyint(q.x)), static_cast<int>(std::nearbyint(q.y)));
}

TEST_F(Linvad, TheFittedTurnIsDrawnStepForStepAndHandsOverToFerrolin) {
  // F3 has no handler here: like any key it ends the wait of the start picture.
  const std::string failed =
      Run(kToEntry + Entries({"1.5", "3", "2", "0.61"}) + "snap capture.png\nkey F3\nidle\nsnap capture.png\nkey Space\n");
  EXPECT_EQ(failed, "Ferrolin.exe");
  ASSERT_EQ(shots.size(), 2u);

  // The start picture on a cleared screen.
  const Shot& start = shots[0];
  EXPECT_EQ(start.scale_run.steps, 4007);
  EXPECT_FALSE(start.scale_run.escaped);
  EXPECT_EQ(start.fit.origin_x, 424);
  EXPECT_EQ(start.fit.origin_y, 318);
  EXPECT_EQ(start.fit.scale, 118);
  EXPECT_EQ(start.delay, 512);
  EXPECT_EQ(start.drawn_steps, 0);
  EXPECT_EQ(start.At(424, 316), 14);  // the centre of mass, circles 1 and 2 ...
  EXPECT_EQ(start.At(424, 317), 14);
  EXPECT_EQ(start.At(424, 318), 7);  // ... crossed by the axis drawn after them
  EXPECT_EQ(start.At(30, 318), 7);  // the axis
  EXPECT_EQ(start.At(610, 318), 7);
  EXPECT_EQ(start.At(29, 318), 0);
  EXPECT_EQ(start.At(611, 318), 0);
  // Bodies at -2.857, -1 and 1.452 times 118 pixels from the origin.
  const int body_x[3] = {87, 306, 595}, colour[3] = {9, 10, 12};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(start.At(body_x[i], 318), colour[i]) << i;
    EXPECT_EQ(start.At(body_x[i], 316), colour[i]) << i;
    EXPECT_EQ(start.At(body_x[i], 315), 0) << i;
  }
  EXPECT_EQ(start.Count(7, 0, 0, 639, 317) + start.Count(7, 0, 319, 639, 479), 0);  // the entry page is gone

  // The drawn turn ends on the same step as the scale run, body 1 just across
  // the axis, every body back near its start under a white head.
  const Shot& end = shots[1];
  EXPECT_EQ(end.drawn_steps, 4007);
  EXPECT_GT(end.x[0][1], 0);
  EXPECT_LT(end.xn[0][1], 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Pixel(end, end.fit, end.xn[i]), 15) << i;
    EXPECT_NEAR(end.xn[i][0], end.x0[i][0], 0.01) << i;
  }
  // Trails in the body colours; body 1's reaches the left edge of the box.
  for (int i = 0; i < 3; ++i) EXPECT_GT(end.Count(colour[i], 0, 0, 639, 479), 300) << i;
  const int left = static_cast<int>(linvad::ToScreen(424, 318, 118, {end.box.x_min, 0, 0}).x);
  EXPECT_GT(end.Count(9, left - 2, 0, left + 2, 479), 0);
  EXPECT_EQ(end.Count(9, 0, 0, left - 3, 479), 0);
}

TEST_F(Linvad, AfterF7TheDrawingIsFittedToTheBoxOfBothRuns) {
  Run(kToEntry + Entries({"1.5", "3", "3", "0.89"}) + "snap capture.png\nkey F7\nidle\nsnap capture.png\n" +
      Entries({"3.5", "13.89", "2", "2.42"}) + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  const linvad::Fit first = FitAfter({{1.5, 3, 3, 0.89}});
  const linvad::Fit both = FitAfter({{1.5, 3, 3, 0.89}, {3.5, 13.89, 2, 2.42}});
  const linvad::Fit alone = FitAfter({{3.5, 13.89, 2, 2.42}});
  EXPECT_EQ(shots[0].fit.scale, first.scale);
  EXPECT_EQ(shots[0].fit.origin_x, first.origin_x);

  // F7 on the start picture: a new entry page, F7 armed again, F1 suspended.
  EXPECT_EQ(shots[1].f7, scr::TrapState::kArmed);
  EXPECT_EQ(shots[1].f1, scr::TrapState::kDisarmed);
  ExpectRow(shots[1], 7, "Enter mass for body n°2 (from 1.5 to 3.5):");
  EXPECT_EQ(shots[1].Count(0, 0, 112, 639, 127), 16 * 640);  // row 8 blank
  EXPECT_EQ(shots[1].Count(9, 0, 0, 639, 479), 0);

  // The second, smaller turn is drawn at the scale of both, not centred.
  const Shot& second = shots[2];
  EXPECT_EQ(second.fit.scale, both.scale);
  EXPECT_EQ(second.fit.origin_x, both.origin_x);
  EXPECT_EQ(second.fit.origin_y, both.origin_y);
  EXPECT_LT(both.scale, alone.scale);
  EXPECT_EQ(second.m[2], 13.89);
  for (int i = 0; i < 3; ++i) EXPECT_NE(Pixel(second, second.fit, second.x0[i]), 0) << i;
}

TEST_F(Linvad, F7LeavesTheDrawnTurnOrTheEntryPageForANewEntry) {
  Run(kToEntry + Entries({"1.5", "3", "2", "0.61"}) + "key Space\nticks 3000\nkey F7\nidle\nsnap capture.png\n" +
      Type("2") + "key F7\nidle\nsnap capture.png\n" + Entries({"2", "4", "2", "0.8"}) + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_GT(shots[0].drawn_steps, 0);
  EXPECT_LT(shots[0].drawn_steps, 4007);
  EXPECT_EQ(shots[0].Count(9, 0, 0, 639, 479), 0);      // the trails are gone
  EXPECT_GT(shots[0].Count(14, 140, 0, 427, 15), 100);  // "INITIAL PARAMETERS"
  // F7 while body 3's mass is asked: the entry starts again from body 2.
  ExpectRow(shots[1], 7, "Enter mass for body n°2 (from 1.5 to 3.5):");
  EXPECT_EQ(shots[1].Count(0, 0, 112, 639, 127), 16 * 640);  // row 8 blank
  EXPECT_EQ(shots[1].f7, scr::TrapState::kArmed);
  // The third entry runs as any other.
  EXPECT_EQ(shots[2].m[1], 2.0);
  EXPECT_EQ(shots[2].m[2], 4.0);
  EXPECT_NEAR(shots[2].x0[0][0], -2.533002996, 1e-9);
  EXPECT_GT(shots[2].scale_run.steps, 0);
}

TEST_F(Linvad, TheEntryPageReadsOnlyTheKeysTypedOnIt) {
  // An x typed with the space bar that ends the title page stays in the queue
  // until the entry page drops it; numbers typed ahead between the fields of the
  // page still fill them.
  Run("idle\nkey Space x\nidle\nsnap capture.png\ntext 1.5\nkey Enter\ntext 3\nkey Enter\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  ExpectRow(shots[0], 7, "Enter mass for body n°2 (from 1.5 to 3.5):");
  EXPECT_EQ(shots[1].m[1], 1.5);
  EXPECT_EQ(shots[1].m[2], 3.0);

  // The x that lets the start picture go on stays queued through the turn; after
  // F7 the new entry page starts with an empty field all the same.
  program = std::make_unique<linvad::Linvad>();
  shots.clear();
  Run(kToEntry + Entries({"1.5", "3", "2", "0.61"}) + "key x\nticks 3000\nkey F7\nidle\nsnap capture.png\n" + Type("2") +
      "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_GT(shots[0].drawn_steps, 0);  // F7 came during the drawn turn
  ExpectRow(shots[0], 7, "Enter mass for body n°2 (from 1.5 to 3.5):");
  EXPECT_EQ(shots[1].m[1], 2.0);
}

TEST_F(Linvad, WhenTheScaleRunEndedOnAnEscapeTheDrawnTurnStopsWhereItStopped) {
  // Far outside the admissible speeds: no turn to complete, the bodies fly apart.
  scr::testing::StartHeadless();
  linvad::Linvad& p = *program;
  p.m[0] = 1, p.m[1] = 1.5, p.m[2] = 3;
  linvad::ColinearPositions(p.m, linvad::SolveEulerEquation(1, 1.5, 3).s, p.x0);
  linvad::ColinearVelocities(p.x0, 20, 0.61, p.v0);
  demos::CopyBodyState(p.x0, p.v0, p.x, p.v);
  p.RunScale();
  ASSERT_TRUE(p.scale_run.escaped);
  p.FitToScreen();
  p.DrawTurn();
  EXPECT_EQ(p.drawn_steps, p.scale_run.steps);
  EXPECT_LT(p.xn[0][0], -10);
}

}  // namespace
