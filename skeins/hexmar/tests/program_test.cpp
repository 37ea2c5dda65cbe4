// Scripted headless runs of the two-polygon skein programs' main flow in the test
// process, capturing the screen and the program's state at the script's snapshots.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hexmar/program.h"
#include "hexmar/tables.h"
#include "kit/bigtext.h"
#include "kit/help.h"
#include "screen/program_fixture.h"
#include "skeincore/system.h"

namespace {

// A screen captured with the program's state at the moment.
struct Shot : scr::testing::Snapshot {
  int rows = 30;
  kit::HelpLines help;
  kit::HelpWindowPoint point;
  scr::ViewportState viewport;
  int run_steps = 0, crossings = 0, stop_flag = 0, recorded = 0, delay = 0, inclination = 0;
  double rot_oz = 0;
  scr::TrapState f3 = scr::TrapState::kDisarmed;
};

// The cells of a text (UTF-8), exactly as printed at a row and column of the grid
// the shot was taken in (30 or 60 rows).
bool TextAt(const Shot& shot, int row, int column, const std::string& text, int colour) {
  return scr::testing::TextAt(shot, shot.rows, row, column, text, colour);
}

// The box of an enlarged text (UTF-8), within the screen and left of x_end.
bool BigTextAt(const Shot& shot, const std::string& text, int xs, int ys, int x, int y, int colour,
               int x_end = 640) {
  const std::string t = scr::Cp437(text);
  const auto r = scr::testing::RenderOnBlank(shot.rows, [&] { kit::DrawBigText(t, xs, ys, x, y, colour, 0); });
  return SameRect(shot, r, x, y, std::min(x_end - 1, x + xs * 8 * static_cast<int>(t.size()) - 1),
                  std::min(479, y + ys * (480 / shot.rows) - 1));
}

// The crossing label, up to the count drawn over its last pixels at (616, 464),
// and the count.
bool CrossingsAt(const Shot& shot, const std::string& label, int x, int count) {
  return BigTextAt(shot, label, 1, 1, x, 464, 7, 616) &&
         BigTextAt(shot, " " + std::to_string(count), 1, 1, 616, 464, 7);
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

const std::string kCapture = "snap capture.png\n";
// The title and common pages, to the system table.
const std::string kToTable = "idle\nkey Space\nidle\nkey Space\n";
// The delay count from 16384 down to 1.
const std::string kFastest = "key" + Repeat(" F11", 14) + "\n";

// The table's cell `cell` of a column of `rows` rows chosen, to the menu.
std::string ToMenu(int cell, int rows) {
  const int column = (cell - 1) / rows + 1, row = (cell - 1) % rows + 1;
  return kToTable + "idle\nkey" + Repeat(" Down", row) + Repeat(" Right", column - 1) + " Enter\n";
}

// The simultaneous presentation of the menu, through its two start pictures at
// the fastest speed, to its end and back to the menu.
// The F3 figure's wait ends on any key; the space bar pressed there is one of the
// keys the next space-bar wait drops.
const std::string kSimultaneous =
    "idle\nkey Enter\nidle\n" + kFastest + "key Space\nidle\nkey Space\nidle\nkey Space\nidle\nkey Space\n";

class Flow : public scr::testing::ProgramTest<Shot> {
 protected:
  void Run(int bodies, const std::string& script) {
    program = std::make_unique<hexmar::Program>(bodies);
    shots.clear();
    RunMain(script, [this] { program->Run(); });
  }
  Shot Capture() override {
    const hexmar::Program& p = *program;
    Shot s;
    s.px = scr::testing::CurrentScreen().px;
    s.rows = scr::TextRows();
    s.help = p.help_lines;
    s.point = p.help_point;
    s.viewport = scr::CurrentViewport();
    s.run_steps = p.run_steps;
    s.crossings = p.crossing_count;
    s.stop_flag = p.stop_flag;
    s.recorded = p.recorded_steps;
    s.delay = p.delay.value;
    s.inclination = p.inclination;
    s.rot_oz = p.rot_oz;
    s.f3 = scr::KeyState(3);
    return s;
  }
  const Shot& At(std::size_t i) const { return shots.at(i); }

  std::unique_ptr<hexmar::Program> program;
};

kit::HelpLines Lines(void (*setter)(kit::HelpLines&, kit::HelpWindowPoint&), kit::HelpWindowPoint& point) {
  kit::HelpLines lines(hexmar::kHelpEntries);
  setter(lines, point);
  return lines;
}

bool IsMenu(const Shot& s, int bodies) {
  return TextAt(s, 8, 19, "Simultaneous drawing for the " + std::to_string(bodies) + " bodies", 7) &&
         TextAt(s, 14, 19, "To choose another system", 7);
}

// The system table with no cell highlighted: every cell frame grey.
bool IsTableWithoutHighlight(const Shot& s, int bodies) {
  if (!TextAt(s, 2, 2, bodies == 6 ? "6 BODIES" : " 8 bodies", 14)) return false;
  const skeincore::SystemTable& t = bodies == 6 ? hexmar::HexmarSystemTable() : hexmar::OktrinSystemTable();
  for (int r = 1; r <= t.rows; ++r)
    for (int x0 : {95, 372})
      if (s.At(x0, t.frame_step * r + t.frame_offset) != 7) return false;
  return true;
}

// ---------------------------------------------------------------------------

TEST_F(Flow, HexmarPagesWithTheIntroHelp) {
  Run(6, "idle\n" + kCapture + "key F1\nidle\n" + kCapture + "key Space\nidle\nkey Space\nidle\n" + kCapture +
             "key F3\nidle\n" + kCapture + "key F10\n");
  ASSERT_EQ(shots.size(), 4u);
  const Shot& title = At(0);
  for (int i : {0, 2, 4, 6}) {
    EXPECT_EQ(title.At(i, i), 14) << i;
    EXPECT_EQ(title.At(639 - i, 479 - i), 14) << i;
  }
  EXPECT_TRUE(BigTextAt(title, "  SIMPLE 3D ORBITS", 2, 1, 270, 45, 14));
  EXPECT_TRUE(BigTextAt(title, " 6 EQUAL-MASS BODIES", 2, 1, 264, 115, 14));
  EXPECT_TRUE(TextAt(title, 10, 36, "(comparison of ortho and para skeins)", 14));
  EXPECT_TRUE(BigTextAt(title, "(ortho) or opposite spin (para).", 2, 1, 24, 276, 11));
  EXPECT_TRUE(BigTextAt(title, "by ortho or para symmetry.", 2, 1, 24, 390, 6));
  EXPECT_TRUE(TextAt(title, 28, 4, "F1:HELP", 10));
  // The six-body picture of two tracks about (140, 100), in the colours it took.
  EXPECT_GT(title.Count(10, 20, 40, 260, 160), 200);
  EXPECT_GT(title.Count(12, 20, 40, 260, 160), 200);

  // F1: the intro help centred on (320, 400), removed without a trace.
  kit::HelpWindowPoint point;
  const kit::HelpLines intro = Lines(hexmar::SetIntroKeysHelp, point);
  EXPECT_EQ(title.help, intro);
  EXPECT_EQ(title.point.x, 320);
  EXPECT_EQ(title.point.y, 400);
  const kit::HelpBox box = kit::LayoutHelpWindow(intro, 320, 400, 30, kit::kPositionedHelp);
  EXPECT_EQ(box.lines, 5);
  const Shot& help = At(1);
  EXPECT_EQ(help.At(box.x1, box.y1), 14);
  EXPECT_EQ(help.At(box.x2, box.y2), 14);
  EXPECT_GT(help.Count(14, box.x1 + 2, box.y1 + 2, box.x2 - 2, box.y2 - 2), 500);

  // F3 is not armed before the first presentation: the page stays as it is.
  const Shot& common = At(2);
  EXPECT_EQ(common.f3, scr::TrapState::kDisarmed);
  EXPECT_TRUE(BigTextAt(common, "COMMON ELEMENTS", 2, 2, 160, 30, 14));
  EXPECT_TRUE(TextAt(common, 7, 1, "Initial configuration", 14));
  EXPECT_TRUE(TextAt(common, 8, 1, "Initial configuration as regular hexagon in equatorial plane", 7));
  EXPECT_TRUE(TextAt(common, 16, 1, "     ORTHO Configuration : same spin for the 2 triangles,", 7));
  EXPECT_TRUE(TextAt(common, 24, 1, "Computation method", 14));
  EXPECT_TRUE(TextAt(common, 26, 1, "the PARA systems which are very sensitive to all variations. ", 7));
  EXPECT_TRUE(TextAt(common, 28, 1, "F1: HELP ", 10));
  EXPECT_TRUE(SameRect(common, At(3), 0, 0, 639, 479));
}

TEST_F(Flow, OktrinPages) {
  Run(8, "idle\n" + kCapture + "key Space\nidle\n" + kCapture + "key F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& title = At(0);
  for (int i : {0, 2, 4, 6}) EXPECT_EQ(title.At(i, 240), 14) << i;
  EXPECT_TRUE(BigTextAt(title, "  SIMPLE 3D ORBITS", 2, 1, 270, 60, 14));
  EXPECT_TRUE(BigTextAt(title, " 8 EQUAL-MASS BODIES", 2, 1, 262, 130, 14));
  EXPECT_TRUE(TextAt(title, 11, 36, "(comparison or ortho and para skeins)", 14));
  EXPECT_TRUE(BigTextAt(title, "spin (para).", 2, 1, 24, 272, 11));
  EXPECT_TRUE(BigTextAt(title, "systems are unstable.", 2, 1, 24, 406, 6));
  EXPECT_TRUE(BigTextAt(title, "F1: HELP", 1, 1, 24, 447, 10));
  // The eight-body picture about (134, 110), all eight colours.
  for (int c : {10, 13, 9, 14, 11, 6, 12, 15}) EXPECT_GT(title.Count(c, 20, 0, 260, 190), 50) << c;

  const Shot& common = At(1);
  EXPECT_TRUE(BigTextAt(common, "COMMON FEATURES", 2, 2, 160, 20, 14));
  EXPECT_TRUE(TextAt(common, 5, 1, "Initial configuration", 14));
  EXPECT_TRUE(TextAt(common, 6, 1, "Initial configuration is a regular octogon in equatorial plane which can be", 7));
  EXPECT_TRUE(TextAt(common, 21, 1, "number of equatorial crossings (2 to 8).", 7));
  EXPECT_TRUE(TextAt(common, 26, 1, "Despite this precaution, some systems remain unstable.", 7));
  EXPECT_TRUE(TextAt(common, 28, 1, "F1: HELP", 10));
}

TEST_F(Flow, TheTableAndTheMenuKeepTheSelectionHelp) {
  Run(6, kToTable + "idle\n" + kCapture + "key F1\nidle\n" + kCapture +
             "key Space\nkey Down Enter\nidle\n" + kCapture + "key Down Down Down Enter\nidle\n" + kCapture +
             "key F10\n");
  ASSERT_EQ(shots.size(), 4u);
  kit::HelpWindowPoint point;
  const kit::HelpLines selection = Lines(hexmar::SetSelectionKeysHelp, point);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(At(i).help, selection) << i;
    EXPECT_EQ(At(i).point.y, 380) << i;
  }
  EXPECT_TRUE(IsTableWithoutHighlight(At(0), 6));
  const kit::HelpBox box = kit::LayoutHelpWindow(selection, 320, 380, 30, kit::kPositionedHelp);
  EXPECT_EQ(box.lines, 8);
  EXPECT_EQ(At(1).At(box.x1, box.y1), 14);
  EXPECT_EQ(At(1).At(box.x2, box.y2), 14);

  // The menu of a system of two orbits.
  const Shot& menu = At(2);
  EXPECT_TRUE(BigTextAt(menu, "VISUALISATION METHOD", 2, 1, 130, 92, 14));
  EXPECT_TRUE(IsMenu(menu, 6));
  EXPECT_TRUE(TextAt(menu, 10, 19, "Successive drawing of 2 orbits", 7));
  EXPECT_TRUE(TextAt(menu, 28, 1, "F1: HELP", 10));
  EXPECT_EQ(menu.At(124, 108), 14);  // item 1 highlighted
  // Item 4: the table again, with no cell highlighted.
  EXPECT_TRUE(IsTableWithoutHighlight(At(3), 6));
}

struct Simultaneous {
  int bodies;
  int cell;
  int steps, crossings;
  const char* min_line;
  const char* max_line;
  const char* label;
  int label_x;
};

TEST_F(Flow, SimultaneousPresentationCountsCrossingsAndShowsTheRadii) {
  const Simultaneous cases[] = {
      {6, 3, 984, 2, "Rayon mini =0.9995", "Rayon maxi =1.0302", "Nombre de traversées du plan équatorial:", 300},
      {8, 4, 820, 2, "Radius mini =0.9990", "Radius maxi =1.0437", "Number of equatorial crossings:", 340},
  };
  for (const Simultaneous& c : cases) {
    SCOPED_TRACE(c.bodies);
    const int rows = c.bodies == 6 ? 5 : 7;
    // After the capture in the wait of the F3 figure, x ends that wait.
    Run(c.bodies, ToMenu(c.cell, rows) + "idle\nkey Enter\nidle\n" + kCapture + kFastest + "key Space\nidle\n" +
                      kCapture + "key x\nidle\nkey Space\nticks 30000\n" + kCapture + "idle\n" + kCapture +
                      "key F1\nidle\n" +
                      kCapture + "key Space\nidle\nkey Space\nidle\n" + kCapture + "key F10\n");
    ASSERT_EQ(shots.size(), 6u);
    kit::HelpWindowPoint point;
    const kit::HelpLines intro = Lines(hexmar::SetIntroKeysHelp, point);
    kit::HelpLines drawing(hexmar::kHelpEntries);
    hexmar::SetDrawingKeysHelp(hexmar::BuildFor(c.bodies), drawing, point);

    // The bodies marked, with the intro help in force; then the F3 figure.
    const Shot& bodies = At(0);
    EXPECT_EQ(bodies.help, intro);
    EXPECT_EQ(bodies.delay, 16384);
    EXPECT_EQ(bodies.inclination, -20);
    // The pilot marked at its start (cos pi/N, sin pi/N, 0), seen from above.
    const int px = c.bodies == 6 ? 175 : 162, py = c.bodies == 6 ? 455 : 462;
    EXPECT_GT(bodies.Count(10, px - 3, py - 3, px + 3, py + 3), 4);
    if (c.bodies == 6) {
      EXPECT_TRUE(BigTextAt(bodies, "F1: HELP", 1, 1, 0, 463, 10));
    } else {
      EXPECT_EQ(bodies.Count(0, 0, 463, 63, 478), 64 * 16);
    }
    EXPECT_GT(At(1).Count(10, 0, 240, 233, 420), bodies.Count(10, 0, 240, 233, 420) + 100);

    // During the run: the drawing help, and the label with the count so far.
    const Shot& running = At(2);
    EXPECT_EQ(running.help, drawing);
    EXPECT_EQ(running.point.y, 240);
    ASSERT_GT(running.run_steps, 0);
    ASSERT_EQ(running.stop_flag, 0);
    EXPECT_TRUE(CrossingsAt(running, c.label, c.label_x, running.crossings));

    // At its end: the closing step, the count and the radii.
    const Shot& end = At(3);
    EXPECT_EQ(end.stop_flag, 1);
    EXPECT_EQ(end.run_steps, c.steps);
    EXPECT_EQ(end.crossings, c.crossings);
    EXPECT_TRUE(CrossingsAt(end, c.label, c.label_x, c.crossings));
    EXPECT_TRUE(TextAt(end, 1, 50, c.min_line, 7));
    EXPECT_TRUE(TextAt(end, 2, 50, c.max_line, 7));
    EXPECT_TRUE(SameRect(end, bodies, 0, 463, 63, 478));  // the trails pass above the help label
    const kit::HelpBox box = kit::LayoutHelpWindow(drawing, 320, 240, 30, kit::kPositionedHelp);
    EXPECT_EQ(box.lines, 12);
    EXPECT_EQ(At(4).At(box.x1, box.y1), 14);
    EXPECT_EQ(At(4).At(box.x2, box.y2), 14);

    // The space bar: the menu, still with the drawing help.
    EXPECT_TRUE(IsMenu(At(5), c.bodies));
    EXPECT_EQ(At(5).help, drawing);
    if (c.bodies == 8) {
      EXPECT_EQ(At(5).Count(0, 0, 432, 80, 447), 81 * 16);  // no "F1: HELP" on the menu
    }
  }
}

TEST_F(Flow, SuccessivePresentationDrawsEveryBodyOnTheSamePicture) {
  // Cell 8, six simple orbits: one trail per body, 982 steps each.
  Run(6, ToMenu(8, 5) + "idle\nkey Down Enter\nticks 100\n" + kFastest +
             Repeat("idle\n" + kCapture + "key Space\n", 6) + "idle\n" + kCapture + "key F10\n");
  ASSERT_EQ(shots.size(), 7u);
  const int colour[] = {0, 10, 13, 9, 14, 11, 15};
  for (int b = 1; b <= 6; ++b) {
    SCOPED_TRACE(b);
    const Shot& s = At(b - 1);
    EXPECT_EQ(s.stop_flag, 1);
    EXPECT_EQ(s.run_steps, 982);
    EXPECT_EQ(s.crossings, 2);
    EXPECT_TRUE(CrossingsAt(s, "Nombre de traversées du plan équatorial:", 300, 2));
    EXPECT_TRUE(BigTextAt(s, "F1: HELP", 1, 1, 0, 463, 10));
    // The trails collect: bodies 1..b drawn in the perspective, the others only
    // marked.
    for (int k = 1; k <= 6; ++k) {
      const int pixels = s.Count(colour[k], 234, 0, 639, 460);
      if (k <= b) {
        EXPECT_GT(pixels, 300) << k;
      } else {
        EXPECT_LT(pixels, 40) << k;
      }
    }
  }
  EXPECT_TRUE(IsMenu(At(6), 6));
}

TEST_F(Flow, OktrinSuccessiveCountStartsAgainFromZeroAfterTenCrossings) {
  // Cell 3: ten crossings per orbit. Body 2's count reads " 0" alone over the
  // " 10" of body 1.
  Run(8, ToMenu(3, 7) + "idle\nkey Down Enter\nticks 100\n" + kFastest + "idle\n" + kCapture +
             "key Space\nticks 46250\n" + kCapture + "key F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& first = At(0);
  EXPECT_EQ(first.run_steps, 3332);
  EXPECT_EQ(first.crossings, 10);
  EXPECT_TRUE(BigTextAt(first, " 10", 1, 1, 616, 464, 7));
  const Shot& second = At(1);
  ASSERT_GT(second.run_steps, 0);
  ASSERT_EQ(second.crossings, 0);
  EXPECT_TRUE(CrossingsAt(second, "Nombre de traversées du plan équatorial:", 300, 0));
  EXPECT_EQ(second.Count(0, 632, 464, 639, 479), 8 * 16);
}

TEST_F(Flow, DrawingCountStartsAgainAndTheDelayIsSetAtEveryPresentation) {
  // F11 three times during a run, F12 at the top; the next presentation starts at
  // 16384 again.
  Run(6, ToMenu(2, 5) + "idle\nkey Enter\nidle\nkey F11 F11 F11\n" + kCapture + "key F12 F12 F12 F12\n" + kCapture +
             "key Space\nidle\nkey Space\nidle\nkey F6\nidle\nkey Enter\nidle\n" + kCapture + "key F12\n" + kCapture +
             "key F10\n");
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(At(0).delay, 2048);
  EXPECT_EQ(At(1).delay, 16384);
  EXPECT_EQ(At(2).delay, 16384);
  EXPECT_EQ(At(3).delay, 16384);
}

TEST_F(Flow, F6AndF7AbandonARunAndStayHeldUntilTheNextSetUp) {
  const std::string to_run = "idle\nkey Enter\nidle\nkey Space\nidle\nkey Space\nidle\nkey Space\nticks 60000\n";
  Run(6, ToMenu(2, 5) + to_run + "key F6\nidle\n" + kCapture + "key Enter\n" + to_run + "key F7\nidle\n" + kCapture +
             "key F6\nidle\n" + kCapture + "key F7\nidle\n" + kCapture + "key Enter\nidle\n" + kCapture + "key F10\n");
  ASSERT_EQ(shots.size(), 5u);
  EXPECT_TRUE(IsMenu(At(0), 6));
  EXPECT_EQ(At(0).stop_flag, 0);  // the run was left before its closure
  EXPECT_GT(At(0).run_steps, 0);
  EXPECT_TRUE(IsTableWithoutHighlight(At(1), 6));
  // F6, armed again by the second set-up, acts in the table: the same system.
  EXPECT_TRUE(IsMenu(At(2), 6));
  EXPECT_TRUE(TextAt(At(2), 10, 19, "Successive drawing of 2 orbits", 7));
  // F7 is held since its jump: its press waits for the next set-up, then acts.
  EXPECT_TRUE(IsMenu(At(3), 6));
  EXPECT_TRUE(IsTableWithoutHighlight(At(4), 6));
}

TEST_F(Flow, F3AfterAPresentationShowsThePolygonsOnAnyScreen) {
  // After a simultaneous run of cell 2, F3 in the menu draws the two triangles of
  // the closing positions, and the key that ends its wait only redraws the menu.
  Run(6, ToMenu(2, 5) + kSimultaneous + "idle\n" + kCapture + "key F3\nidle\n" + kCapture + "key x\nidle\n" +
             kCapture + "key F10\n");
  ASSERT_EQ(shots.size(), 3u);
  const Shot& menu = At(0);
  const Shot& figure = At(1);
  EXPECT_EQ(figure.f3, scr::TrapState::kHeld);
  int changed = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) changed += figure.At(x, y) != menu.At(x, y);
  EXPECT_GT(changed, 500);
  // Seen from above: the odd triangle, just above the plane at the closure, in
  // the darker green, and the even one below it.
  EXPECT_GT(figure.Count(2, 0, 240, 233, 420), 50);
  EXPECT_GT(figure.Count(13, 0, 240, 233, 420), 50);
  // Erased with what lay under its edges; the key that ended its wait redrew the
  // menu's frames.
  const Shot& after = At(2);
  for (int c : {2, 10, 13}) EXPECT_EQ(after.Count(c, 0, 240, 233, 420), 0) << c;
  EXPECT_EQ(after.At(124, 108), 14);
  EXPECT_EQ(after.At(476, 204), 7);
}

struct Viewer {
  int bodies;
  int cell;
  int recorded;
  std::string keys;  // after the first picture
  const char* oy_label;
  const char* oz_label;
};

TEST_F(Flow, RotationViewerTurnsTheRecordedOrbits) {
  const Viewer cases[] = {
      {6, 3, 984, "key Down Down Down\nkey Left\n", "RotOY=15°", "RotOZ=5°"},
      {8, 4, 820, "key Down Down Down\nkey Left\n", "RotOY=15°", "RotOZ=2.5°"},
      {8, 4, 820, "key Up\nkey Right Right Right\n", "RotOY=5°", "RotOZ=7.5°"},
  };
  for (const Viewer& c : cases) {
    SCOPED_TRACE(c.oz_label);
    const int rows = c.bodies == 6 ? 5 : 7;
    Run(c.bodies, ToMenu(c.cell, rows) + "idle\nkey Down Down Enter\nidle\n" + kCapture + c.keys + "idle\n" +
                      kCapture + "key F1\nidle\n" + kCapture + "key Space\nidle\nkey Space\nidle\n" + kCapture +
                      "key F10\n");
    ASSERT_EQ(shots.size(), 4u);
    const Shot& v0 = At(0);
    EXPECT_EQ(v0.rows, 60);
    EXPECT_EQ(v0.recorded, c.recorded);
    EXPECT_EQ(v0.stop_flag, 1);
    EXPECT_TRUE(v0.viewport.set);
    EXPECT_EQ(v0.viewport.x1, 234);
    EXPECT_EQ(v0.viewport.y2, 470);
    EXPECT_EQ(v0.Count(0, 234, 0, 639, 7), 406 * 8);  // no label at 0 degrees
    // One body per orbit in the viewer; the other bodies are not recorded.
    const skeincore::BodyColours colours = hexmar::BuildFor(c.bodies).BodyColours();
    const int orbits = c.bodies == 6 ? 3 : 8;
    for (int j = 1; j <= orbits; ++j) EXPECT_GT(v0.Count(colours.Of(j), 234, 8, 639, 470), 100) << j;
    if (c.bodies == 6) {
      EXPECT_EQ(v0.Count(colours.Of(4), 234, 8, 639, 470), 0);
      EXPECT_TRUE(BigTextAt(v0, "F1: HELP", 1, 1, 0, 463, 10));
    } else {
      EXPECT_EQ(v0.Count(0, 0, 463, 63, 470), 64 * 8);
    }

    const Shot& turned = At(1);
    EXPECT_TRUE(TextAt(turned, 1, 43, c.oy_label, 7));
    EXPECT_TRUE(TextAt(turned, 1, 63, c.oz_label, 7));
    EXPECT_TRUE(SameRect(turned, v0, 0, 0, 233, 479));  // the left views stay
    EXPECT_FALSE(SameRect(turned, v0, 234, 8, 639, 470));

    // The rotation help at (450, 250) in the 60-row grid, inside the viewport.
    kit::HelpLines rotation(hexmar::kHelpEntries);
    kit::HelpWindowPoint point;
    hexmar::SetRotationKeysHelp(hexmar::BuildFor(c.bodies), rotation, point);
    EXPECT_EQ(turned.help, rotation);
    EXPECT_EQ(turned.point.x, 450);
    const kit::HelpBox box = kit::LayoutHelpWindow(rotation, 450, 250, 60, kit::kPositionedHelp);
    EXPECT_EQ(box.lines, 10);
    EXPECT_GE(box.x1, 234);
    EXPECT_EQ(At(2).At(box.x1, box.y1), 14);
    EXPECT_EQ(At(2).At(box.x2, box.y2), 14);

    // The space bar: the menu on the whole screen again.
    const Shot& menu = At(3);
    EXPECT_FALSE(menu.viewport.set);
    EXPECT_EQ(menu.rows, 30);
    EXPECT_TRUE(IsMenu(menu, c.bodies));
    EXPECT_EQ(menu.Count(0, 0, 0, 123, 91), 124 * 92);
  }
}

TEST_F(Flow, TheParadeIsRecordedForTheWholeRecordAndF7LeavesTheViewerForTheWholeTable) {
  Run(6, ToMenu(1, 5) + "idle\nkey Down Down Enter\nidle\n" + kCapture + "key Left\nidle\nkey F7\nidle\n" + kCapture +
             "key F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& viewer = At(0);
  EXPECT_EQ(viewer.recorded, hexmar::kRecordedStepsMax);
  EXPECT_EQ(viewer.stop_flag, 0);
  EXPECT_GT(viewer.Count(10, 234, 8, 639, 470) + viewer.Count(13, 234, 8, 639, 470), 100);  // the circle edge on
  const Shot& table = At(1);
  EXPECT_FALSE(table.viewport.set);
  EXPECT_EQ(table.rows, 30);
  const auto fresh = scr::testing::RenderOnBlank(30, [] {
    skeincore::DrawSystemTable(hexmar::HexmarSystemTable());
    skeincore::DrawSystemCellFrames(hexmar::HexmarSystemTable(), 0);
  });
  EXPECT_TRUE(SameRect(table, fresh, 0, 0, 639, 479));
}

// ---------------------------------------------------------------------------

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
  }
  static std::vector<std::uint8_t> Band() {
    const std::uint8_t* fb = scr::Framebuffer();
    return std::vector<std::uint8_t>(fb + 464 * scr::kWidth, fb + 480 * scr::kWidth);
  }
};

// A count drawn over a longer one reads exactly as on a cleared screen.
TEST_F(Screen, ACrossingCountLeavesNothingOfALongerOne) {
  for (const int before : {10, 99, 100, 7}) {
    scr::Clear();
    hexmar::DrawCrossingCount(3);
    const auto alone = Band();
    scr::Clear();
    hexmar::DrawCrossingCount(before);
    hexmar::DrawCrossingCount(3);
    EXPECT_EQ(Band(), alone) << before;
  }
}

TEST(Builds, OnlySixAndEightBodies) {
  EXPECT_EQ(hexmar::BuildFor(6).table, &hexmar::HexmarSystemTable());
  EXPECT_EQ(hexmar::BuildFor(8).table, &hexmar::OktrinSystemTable());
  EXPECT_EQ(hexmar::BuildFor(8).BodyColours().Of(6), 6);
  EXPECT_EQ(hexmar::BuildFor(6).BodyColours().Of(6), 15);
  EXPECT_THROW(hexmar::BuildFor(4), std::out_of_range);
}

}  // namespace
