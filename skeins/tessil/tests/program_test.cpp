// Tessil's main flow run in the test process on scripted keys, capturing the
// screen and the program's state at the script's snapshots; the pictures of texts are compared with the same texts
// drawn by the layer afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/bigtext.h"
#include "kit/help.h"
#include "screen/program_fixture.h"
#include "skeincore/three_view.h"
#include "tessil/program.h"

namespace {

using scr::testing::TextAt;
using skeincore::SkeinView;
using skeincore::ThreeViewLayout;

// A screen captured with the program's state at the moment.
struct Shot : scr::testing::Snapshot {
  int run_steps = 0, crossing_count = 0, closing_step = 0, delay = 0;
  int inclination = 0, rot_oz = 0, rows = 0;
  scr::ViewportState viewport;
  std::string help_first;
  kit::HelpWindowPoint help_point;
  skeincore::BodyPositions positions{};
  scr::TrapState f6 = scr::TrapState::kDisarmed;
  int record_x1_0 = -1, record_last = -1;
};

// A line of the help window: its glyphs in yellow on the blue-dotted ground.
bool HelpTextAt(const Shot& shot, int rows, int row, int column, const std::string& text) {
  const auto r = scr::testing::RenderOnBlank(rows, [&] {
    scr::SetTextColour(14);
    scr::Locate(row, column);
    scr::Print(text, false);
  });
  const int h = 480 / rows;
  for (int y = (row - 1) * h; y < row * h; ++y)
    for (int x = (column - 1) * 8; x < (column - 1 + static_cast<int>(text.size())) * 8; ++x) {
      const int want = r.At(x, y) == 14 ? 14 : (x + y) % 2 == 0 ? 1 : 0;
      if (shot.At(x, y) != want) return false;
    }
  return true;
}

// An enlarged text 1 x 1 at a pixel in the 30-row grid.
bool BigTextAt(const Shot& shot, const std::string& text, int x, int y, int colour) {
  const auto r = scr::testing::RenderOnBlank(30, [&] { kit::DrawBigText(scr::Cp437(text), 1, 1, x, y, colour, 0); });
  return SameRect(shot, r, x, y, std::min(639, x + 8 * static_cast<int>(text.size()) - 1), std::min(479, y + 15));
}

// Through the title page and the page of the initial configuration to the table.
const std::string kToTable = "idle\nkey Space\nidle\nkey Space\nidle\n";

// From the table to the menu on cell c (the first key highlights cell 1).
std::string ChooseCell(int c) {
  std::string s = "key Down\n";
  for (int r = 1; r < (c - 1) % 5 + 1; ++r) s += "key Down\n";
  if (c > 5) s += "key Right\n";
  return s + "key Enter\nidle\n";
}

// Menu item 1..4 from the menu.
std::string ChooseItem(int item) {
  std::string s;
  for (int i = 1; i < item; ++i) s += "key Down\n";
  return s + "key Enter\nidle\n";
}

const std::string kFastest = "key F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11\n";
// The start pictures of the simultaneous presentation: bodies, tetrahedron, bodies.
const std::string kStartPictures = "key Space\nidle\nkey Space\nidle\nkey Space\n";

class TessilFlow : public scr::testing::ProgramTest<Shot> {
 protected:
  void Run(const std::string& script) {
    RunMain(script, [this] { program->Run(); });
  }
  Shot Capture() override {
    const tessil::Program& p = *program;
    Shot s;
    s.px = scr::testing::CurrentScreen().px;
    s.run_steps = p.run_steps;
    s.crossing_count = p.crossing_count;
    s.closing_step = p.watch.closing_step;
    s.delay = p.delay.value;
    s.inclination = p.inclination;
    s.rot_oz = p.rot_oz;
    s.rows = scr::TextRows();
    s.viewport = scr::CurrentViewport();
    s.help_first = p.help_lines.at(0);
    s.help_point = p.help_point;
    s.positions = p.state.positions;
    s.f6 = scr::KeyState(6);
    if (p.orbit_record.orbits() > 0) {
      s.record_x1_0 = p.orbit_record.X(1, 0);
      s.record_last = p.orbit_record.last();
    }
    return s;
  }

  std::unique_ptr<tessil::Program> program = std::make_unique<tessil::Program>();
};

// The end of the simultaneous presentation of every cell: the orbit closed, 30 more
// steps drawn, the count of crossings at the bottom right and the radii.
TEST_F(TessilFlow, SimultaneousRunOfEveryCellEndsThirtyStepsAfterItsClosureWithItsCountAndRadii) {
  const struct {
    int closing, crossings;
    const char *min, *max;
  } cells[] = {
      {633, 0, "0.9952", "1.0049"}, {646, 2, "0.9956", "1.0152"}, {1292, 4, "0.8418", "1.0004"},
      {371, 2, "0.4060", "1.0006"}, {278, 2, "0.1961", "1.0019"}, {669, 4, "0.9807", "1.0028"},
      {636, 2, "0.9963", "1.0066"}, {1241, 4, "0.8242", "1.0016"}, {488, 2, "0.6811", "1.0002"},
      {431, 2, "0.5477", "1.0001"},
  };
  for (int c = 1; c <= 10; ++c) {
    program = std::make_unique<tessil::Program>();
    shots.clear();
    Run(kToTable + ChooseCell(c) + ChooseItem(1) + kFastest + kStartPictures + "idle\nsnap capture.png\n");
    ASSERT_EQ(shots.size(), 1u) << c;
    const Shot& s = shots[0];
    EXPECT_EQ(s.closing_step, cells[c - 1].closing) << c;
    EXPECT_EQ(s.run_steps, cells[c - 1].closing + 30) << c;
    EXPECT_EQ(s.crossing_count, cells[c - 1].crossings) << c;
    EXPECT_EQ(s.delay, 1) << c;
    EXPECT_TRUE(BigTextAt(s, "Number of equatorial crossings:", 340, 464, 7)) << c;
    EXPECT_TRUE(BigTextAt(s, scr::NumberText(cells[c - 1].crossings), 616, 464, 7)) << c;
    EXPECT_TRUE(TextAt(s, 30, 1, 50, std::string("Radius mini =") + cells[c - 1].min, 7)) << c;
    EXPECT_TRUE(TextAt(s, 30, 2, 50, std::string("Radius maxi =") + cells[c - 1].max, 7)) << c;
    EXPECT_EQ(s.help_first, "F3: to see the tetrahedron...spacing bar after.") << c;
  }
}

TEST_F(TessilFlow, SimultaneousStartPicturesThenTheTrailsOfTheFourBodies) {
  Run(kToTable + ChooseCell(7) + ChooseItem(1) + "snap capture.png\nkey Space\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\n" +
      kFastest + "key Space\nidle\nsnap capture.png\n");
  ASSERT_EQ(shots.size(), 4u);
  // The bodies marked at their start, the intro help in force.
  const Shot& bodies = shots[0];
  EXPECT_EQ(bodies.help_first, "Spacing bar: to withdraw this window.");
  EXPECT_EQ(bodies.help_point.y, 400);
  EXPECT_EQ(bodies.At(120, 470), 9);   // body 1 from above at (1, 0, 0)
  EXPECT_EQ(bodies.At(230, 360), 10);  // body 2
  EXPECT_EQ(bodies.At(120, 250), 12);  // body 3
  EXPECT_EQ(bodies.At(10, 360), 14);   // body 4
  EXPECT_EQ(bodies.At(440, 305), 9);   // in the perspective, tilted by 20 degrees
  EXPECT_EQ(bodies.At(175, 415), 0);
  // The tetrahedron over them, then erased; the bodies are marked again.
  EXPECT_EQ(shots[1].At(175, 415), 7);
  EXPECT_EQ(shots[2].At(175, 415), 0);
  EXPECT_EQ(shots[2].Count(7, 0, 0, 639, 479), 0);
  // The run: every body's trail in its colour, in the three views.
  const Shot& end = shots[3];
  for (const int colour : {9, 10, 12, 14}) {
    EXPECT_GT(end.Count(colour, 0, 240, 239, 479), 200) << colour;  // from above
    EXPECT_GT(end.Count(colour, 0, 0, 239, 239), 200) << colour;    // in front
    EXPECT_GT(end.Count(colour, 240, 0, 639, 479), 400) << colour;  // perspective
  }
}

TEST_F(TessilFlow, SuccessiveBodiesEachRunTheirStepsAndWaitForAnyKeyWhichStaysPending) {
  // The waits after bodies 1..3 end on x, the last on Down: the menu then reads
  // them, and only Down moves it.
  Run(kToTable + ChooseCell(5) + "key Down\nkey Enter\nticks 100\n" + kFastest +
      "idle\nsnap capture.png\nkey x\nidle\nsnap capture.png\nkey x\nidle\nsnap capture.png\nkey x\nidle\nkey Down\n" +
      "idle\nsnap capture.png\n");
  ASSERT_EQ(shots.size(), 4u);
  // The count of body 1's crossings in 300 steps, drawn beside its label.
  tessil::FourBodyState st;
  const auto& sys = tessil::TessilSystemTable().cells[4].system;
  tessil::SetFourBodyInitialConditions(sys.kind, sys.tangential_factor, sys.ascensional_factor, st.positions,
                                       st.velocities);
  int crossings = 0;
  for (int s = 0; s < 300; ++s) {
    tessil::AdvanceFourBodies(st);
    crossings += st.positions[1][3] * st.step_start_positions[1][3] < 0;
  }
  const int colours[] = {9, 10, 12, 14};
  for (int b = 1; b <= 3; ++b) {
    const Shot& s = shots[b - 1];
    EXPECT_EQ(s.run_steps, 300) << b;
    EXPECT_EQ(s.crossing_count, crossings) << b;
    EXPECT_TRUE(BigTextAt(s, "Number of equatorial crossings:", 350, 463, 7)) << b;
    EXPECT_TRUE(BigTextAt(s, scr::NumberText(crossings), 616, 464, 7)) << b;
    // The trails of bodies 1..b stay on the picture; the others are only marked.
    for (int k = 1; k <= 4; ++k) {
      const int n = s.Count(colours[k - 1], 0, 240, 239, 479);
      if (k <= b)
        EXPECT_GT(n, 150) << b << " " << k;
      else
        EXPECT_LT(n, 30) << b << " " << k;
    }
  }
  // The menu, whose frame the pending Down has moved to item 2.
  const Shot& menu = shots[3];
  EXPECT_TRUE(TextAt(menu, 30, 8, 19, "Simultaneous drawing for the 4 bodies", 7));
  EXPECT_TRUE(TextAt(menu, 30, 10, 19, "Successive drawing of 4 orbits", 7));
  EXPECT_EQ(menu.At(124, 108), 7);
  EXPECT_EQ(menu.At(124, 140), 14);
  EXPECT_EQ(menu.help_first, "To make a selection:");
}

TEST_F(TessilFlow, RotationRecordsThenTurnsTheOrbitsAndTheSpaceBarGivesTheMenu) {
  Run(kToTable + ChooseCell(6) + ChooseItem(3) + "snap capture.png\nkey Down Down Down Left\nidle\nsnap capture.png\n" +
      "key Space\nidle\nsnap capture.png\n");
  ASSERT_EQ(shots.size(), 3u);
  const Shot& viewer = shots[0];
  EXPECT_EQ(viewer.rows, 60);
  EXPECT_TRUE(viewer.viewport.set);
  EXPECT_EQ(viewer.viewport.x1, 234);
  EXPECT_EQ(viewer.viewport.y2, 470);
  EXPECT_EQ(viewer.run_steps, 700);
  EXPECT_EQ(viewer.record_last, 700);
  EXPECT_EQ(viewer.record_x1_0, 0);  // entry 0 is never written
  EXPECT_EQ(viewer.help_first, "The 2 views on the left ars statics.");
  EXPECT_EQ(viewer.help_point.x, 450);
  // Two orbits recorded (bodies 1 and 2): their views on the left and their replay
  // on the right; bodies 3 and 4 are drawn nowhere.
  for (const int colour : {9, 10}) {
    EXPECT_GT(viewer.Count(colour, 0, 0, 233, 479), 300) << colour;
    EXPECT_GT(viewer.Count(colour, 234, 0, 639, 470), 300) << colour;
  }
  EXPECT_EQ(viewer.Count(12, 0, 0, 639, 479) + viewer.Count(14, 0, 0, 639, 479), 0);
  // No label before a turn.
  EXPECT_EQ(viewer.Count(7, 234, 0, 639, 7), 0);

  const Shot& turned = shots[1];
  EXPECT_EQ(turned.inclination, -15);
  EXPECT_EQ(turned.rot_oz, 5);
  EXPECT_TRUE(TextAt(turned, 60, 1, 43, "RotOY=15°", 7));
  EXPECT_TRUE(TextAt(turned, 60, 1, 63, "RotOZ=5°", 7));
  EXPECT_FALSE(SameRect(viewer, turned, 234, 8, 639, 470));
  EXPECT_TRUE(SameRect(viewer, turned, 0, 0, 233, 479));  // the left views stay

  const Shot& menu = shots[2];
  EXPECT_FALSE(menu.viewport.set);
  EXPECT_EQ(menu.rows, 30);
  EXPECT_TRUE(TextAt(menu, 30, 10, 19, "Successive drawing of 2 orbits", 7));
  EXPECT_EQ(menu.Count(9, 0, 0, 639, 479), 0);  // the left views are gone
}

TEST_F(TessilFlow, F7FromTheViewerShowsTheTableOnTheWholeScreen) {
  Run(kToTable + ChooseCell(3) + ChooseItem(3) + "key F7\nidle\nsnap capture.png\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot& table = shots[0];
  EXPECT_FALSE(table.viewport.set);
  EXPECT_EQ(table.rows, 30);
  EXPECT_TRUE(TextAt(table, 30, 2, 2, "4 BODIES", 14));
  for (const int x : {0, 95, 372}) EXPECT_EQ(table.At(x, 0), 7) << x;  // the header frames
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(table.At(95, 80 * r - 22), 7) << r;  // no cell highlighted
    EXPECT_EQ(table.At(372, 80 * r - 22), 7) << r;
    EXPECT_EQ(table.At(0, 80 * r - 22), 7) << r;
  }
  EXPECT_TRUE(TextAt(table, 30, 21, 2, "INCREMENT", 14));
  EXPECT_TRUE(TextAt(table, 30, 28, 2, "radius<<1", 9));
  EXPECT_TRUE(TextAt(table, 30, 15, 14, "One common orbit with", 7));
  EXPECT_TRUE(TextAt(table, 30, 18, 14, "From side (45°): a pear", 7));
  EXPECT_TRUE(TextAt(table, 30, 5, 49, "TWO 3D CRESCENTS", 7));
  EXPECT_TRUE(BigTextAt(table, "F1: HELP", 0, 463, 10));
  EXPECT_EQ(table.help_first, "To make a selection:");
  EXPECT_EQ(table.f6, scr::TrapState::kArmed);
}

TEST_F(TessilFlow, DrawingKeysActOnlyFromTheFirstPresentationOn) {
  // In the first table F3, F6, F7 and F11 are not armed: they reach the key read
  // like any key that is no arrow, and the first one highlights cell 1.
  Run(kToTable + "key F3 F6 F7 F11\nidle\nsnap capture.png\nkey Right\nkey Enter\nidle\nsnap capture.png\n" + ChooseItem(1) +
      "key Space\nidle\nkey Space\nidle\nkey Space\nticks 3000\nkey F7\nidle\nkey F3\nidle\nsnap capture.png\n");
  ASSERT_EQ(shots.size(), 3u);
  const Shot& table = shots[0];
  EXPECT_EQ(table.At(95, 58), 14);  // cell 1 highlighted
  EXPECT_EQ(table.At(372, 58), 7);
  EXPECT_EQ(table.Count(7, 0, 60, 639, 479) - table.Count(7, 0, 60, 94, 479), shots[0].Count(7, 95, 60, 639, 479));
  EXPECT_EQ(table.delay, 16384);
  EXPECT_EQ(table.f6, scr::TrapState::kDisarmed);
  // Cell 6 accepted: its menu.
  EXPECT_TRUE(TextAt(shots[1], 30, 10, 19, "Successive drawing of 2 orbits", 7));
  // After the first presentation F3 draws the tetrahedron over the table (which
  // F7 brought back) and waits for the space bar.
  const Shot& figure = shots[2];
  EXPECT_GT(figure.Count(7, 240, 100, 639, 420), 200);
  EXPECT_EQ(figure.f6, scr::TrapState::kArmed);
}

TEST_F(TessilFlow, F3InTheRunShowsTheTetrahedronOfTheCurrentPositionsThenTheRunGoesOn) {
  Run(kToTable + ChooseCell(2) + ChooseItem(1) + kStartPictures + "ticks 20000\nkey F3\nidle\nsnap capture.png\n" +
      "key Space\nticks 20000\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& figure = shots[0];
  ASSERT_GT(figure.run_steps, 10);
  // The edge from body 1 to body 3 at its middle, in each view.
  for (const SkeinView view : {SkeinView::kAbove, SkeinView::kFront, SkeinView::kPerspective}) {
    const auto a = ThreeViewLayout::Project(view, figure.positions[1], -20);
    const auto b = ThreeViewLayout::Project(view, figure.positions[3], -20);
    int lit = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) lit += figure.At((a.ix + b.ix) / 2 + dx, (a.iy + b.iy) / 2 + dy) == 7;
    EXPECT_GT(lit, 0) << static_cast<int>(view);
  }
  // Erased after the space bar; the run went on.
  const Shot& later = shots[1];
  EXPECT_GT(later.run_steps, figure.run_steps);
  EXPECT_EQ(later.Count(7, 0, 16, 639, 455), 0);
}

TEST_F(TessilFlow, F6BeginsTheSameSystemAgainAndTheSpeedKeysWorkFromTheSetUp) {
  Run(kToTable + ChooseCell(9) + ChooseItem(1) + "key F11 F11 F11\nsnap capture.png\nkey F12 F12 F12 F12 F12\nsnap capture.png\n" +
      kStartPictures + "ticks 30000\nkey F6\nidle\nsnap capture.png\nkey Enter\nidle\nsnap capture.png\n");
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[0].delay, 2048);
  EXPECT_EQ(shots[1].delay, 16384);  // not above 16384
  // F6 in the run: the menu, F6 held until the next set-up.
  EXPECT_TRUE(TextAt(shots[2], 30, 10, 19, "Successive drawing of 4 orbits", 7));
  EXPECT_EQ(shots[2].f6, scr::TrapState::kHeld);
  EXPECT_GT(shots[2].run_steps, 0);
  // The same system from its start again, at the start speed.
  const Shot& again = shots[3];
  EXPECT_EQ(again.run_steps, 0);
  EXPECT_EQ(again.delay, 16384);
  EXPECT_EQ(again.f6, scr::TrapState::kArmed);
  EXPECT_EQ(again.positions[1][1], 1);
  EXPECT_EQ(again.positions[3][1], -1);
  EXPECT_EQ(again.At(120, 470), 9);
}

TEST_F(TessilFlow, EachScreenHasItsHelpLinesAndWindow) {
  Run("idle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F1\nidle\nsnap capture.png\nkey Space\n" +
      ChooseCell(4) + "snap capture.png\n" + ChooseItem(1) + "snap capture.png\n" + kStartPictures +
      "ticks 5000\nkey F1\nidle\nsnap capture.png\nkey Space\nkey F6\nidle\n" + ChooseItem(3) + "key F1\nidle\nsnap capture.png\n");
  ASSERT_EQ(shots.size(), 8u);
  struct Case {
    const char* where;
    const char* first;
    int x, y;
  } cases[] = {
      {"title", "Spacing bar: to withdraw this window.", 320, 400},
      {"initial configuration", "Spacing bar: to withdraw this window.", 320, 400},
      {"table", "To make a selection:", 320, 380},
      {"table help", "To make a selection:", 320, 380},
      {"menu", "To make a selection:", 320, 380},
      {"presentation's start", "Spacing bar: to withdraw this window.", 320, 400},
      {"run help", "F3: to see the tetrahedron...spacing bar after.", 320, 240},
      {"viewer help", "The 2 views on the left ars statics.", 450, 250},
  };
  for (int i = 0; i < 8; ++i) {
    const Shot& s = shots[i];
    EXPECT_EQ(s.help_first, cases[i].first) << cases[i].where;
    EXPECT_EQ(s.help_point.x, cases[i].x) << cases[i].where;
    EXPECT_EQ(s.help_point.y, cases[i].y) << cases[i].where;
  }
  // The initial configuration page.
  EXPECT_TRUE(TextAt(shots[1], 30, 1, 1, "Initial Configuration:", 14));
  EXPECT_TRUE(TextAt(shots[1], 30, 2, 1, "a square in the equatorial (horizontal) plane.", 7));
  EXPECT_TRUE(TextAt(shots[1], 30, 24, 1, "Radius < 1", 14));
  EXPECT_TRUE(BigTextAt(shots[1], "F1: HELP", 0, 463, 10));
  // The windows: eight selection lines about (320, 380) in the 30-row grid, ten
  // rotation lines about (450, 250) in the 60-row grid.
  struct Window {
    int shot, rows;
  } windows[] = {{3, 30}, {6, 30}, {7, 60}};
  for (const Window& w : windows) {
    const Shot& s = shots[w.shot];
    kit::HelpLines lines(tessil::kHelpEntries);
    kit::HelpWindowPoint point;
    if (w.shot == 3) tessil::SetSelectionKeysHelp(lines, point);
    if (w.shot == 6) tessil::SetDrawingKeysHelp(lines, point);
    if (w.shot == 7) tessil::SetRotationKeysHelp(lines, point);
    const kit::HelpBox box = kit::LayoutHelpWindow(lines, point.x, point.y, w.rows, kit::kPositionedHelp);
    EXPECT_EQ(s.At(box.x1, box.y1), 14) << w.shot;
    EXPECT_EQ(s.At(box.x2, box.y2), 14) << w.shot;
    EXPECT_EQ(s.At(box.x1 + 1, box.y2 - 1), 14) << w.shot;
    EXPECT_TRUE(HelpTextAt(s, w.rows, box.first_row, box.column, lines[0])) << w.shot;
  }
}

}  // namespace
