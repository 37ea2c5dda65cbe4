// The four bodies without a screen: the launch from the square, the Euler step
// over all pairs, the closure of every system of the table and its radii; then the
// table's contents and the tetrahedron of the F3 key on the headless screen.
#include "tessil/four_body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kit/geometry.h"
#include "screen/program_fixture.h"

namespace {

using skeincore::SkeinKind;
using tessil::FourBodyState;
using tessil::kBodies;

// Returns a fresh state by value, so each test steps its own copy. Only positions and velocities
// are set here; the step-start copies and pair distances get their values from AdvanceFourBodies.
FourBodyState Launch(const skeincore::SkeinSystem& s) {
  FourBodyState st;
  tessil::SetFourBodyInitialConditions(s.kind, s.tangential_factor, s.ascensional_factor, st.positions, st.velocities);
  return st;
}

// Takes the cell number counted from 1, as the tests' messages do: cell 8 is cells[7]. at() throws
// on a number outside the table.
const skeincore::SkeinSystem& Cell(int c) { return tessil::TessilSystemTable().cells.at(c - 1).system; }

TEST(FourBodyLaunch, SquareAndSpeedsOfBothKinds) {
  // The speed of a circular orbit of radius 1 for four unit masses: the two neighbours at distance
  // sqrt(2) pull inwards with sqrt(2)/2 together, the opposite body with 1/4, and v * v equals
  // that sum, 0.9571.
  const double vc = std::sqrt((2 * std::sqrt(2.0) + 1) / 4);
  EXPECT_NEAR(vc, 0.97832, 1e-5);
  for (const SkeinKind kind : {SkeinKind::kOrtho, SkeinKind::kPara}) {
    FourBodyState st;
    // Whatever a previous run left is overwritten.
    for (int i = 1; i <= kBodies; ++i)
      for (int k = 1; k <= 3; ++k) st.positions[i][k] = st.velocities[i][k] = 7;
    tessil::SetFourBodyInitialConditions(kind, 0.5, 0.25, st.positions, st.velocities);
    // Row 0 is a filler, because bodies are numbered from 1.
    const double square[5][2] = {{}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 1; i <= kBodies; ++i) {
      const std::string what = std::string(skeincore::KindName(kind)) + " body " + std::to_string(i);
      EXPECT_NEAR(st.positions[i][1], square[i][0], 1e-11) << what;
      EXPECT_NEAR(st.positions[i][2], square[i][1], 1e-11) << what;
      EXPECT_EQ(st.positions[i][3], 0) << what;
      // Bodies 1 and 3 rise, 2 and 4 sink.
      EXPECT_DOUBLE_EQ(st.velocities[i][3], (i % 2 == 1 ? 0.25 : -0.25) * vc) << what;
      // Counter-clockwise seen from above: (x, y) x (vx, vy) > 0; the second
      // diagonal of a para system turns clockwise.
      const double spin = st.positions[i][1] * st.velocities[i][2] - st.positions[i][2] * st.velocities[i][1];
      // At radius 1 the spin equals the tangential speed, so its sign alone tells the two kinds
      // apart: 0.5 * vc = 0.489, negative for bodies 2 and 4 of a para system.
      const bool clockwise = kind == SkeinKind::kPara && i % 2 == 0;
      EXPECT_NEAR(spin, clockwise ? -0.5 * vc : 0.5 * vc, 1e-11) << what;
      EXPECT_NEAR(std::hypot(st.velocities[i][1], st.velocities[i][2]), 0.5 * vc, 1e-15) << what;
    }
  }
}

TEST(FourBodyStep, PairwiseForcesConserveMomentumAndUseTheStepStart) {
  FourBodyState st = Launch(Cell(8));
  tessil::AdvanceFourBodies(st);
  // One step by hand from the launch: acceleration, then velocity, then position.
  FourBodyState start = Launch(Cell(8));
  for (int i = 1; i <= kBodies; ++i)
    for (int k = 1; k <= 3; ++k) {
      double acc = 0;
      for (int j = 1; j <= kBodies; ++j) {
        if (j == i) continue;
        double d2 = 0;
        for (int m = 1; m <= 3; ++m) d2 += (start.positions[j][m] - start.positions[i][m]) * (start.positions[j][m] - start.positions[i][m]);
        const double d = std::sqrt(d2);
        // The sum runs over j in ascending order and in this exact form, since the results are
        // compared bit for bit; another order could round differently.
        acc = acc + (start.positions[j][k] - start.positions[i][k]) / (d * d * d);
      }
      // The time step is the float 0.01f widened to double, which is not the double 0.01. Writing
      // 0.01 here would break the exact comparison.
      const double v = acc * double(0.01f) + start.velocities[i][k];
      EXPECT_EQ(st.velocities[i][k], v) << i << "," << k;
      // The position moves with the velocity just computed, not with the one at the start of the
      // step.
      EXPECT_EQ(st.positions[i][k], v * double(0.01f) + start.positions[i][k]) << i << "," << k;
      EXPECT_EQ(st.step_start_positions[i][k], start.positions[i][k]);
      EXPECT_EQ(st.step_start_velocities[i][k], start.velocities[i][k]);
    }
  EXPECT_EQ(st.pair_distances[1][1], 0);
  // The distances belong to the start of the step: the opposite bodies are still exactly a
  // diameter apart, which the moved positions would miss by far more than 1e-12.
  EXPECT_NEAR(st.pair_distances[1][3], 2, 1e-12);
  EXPECT_NEAR(st.pair_distances[2][1], std::sqrt(2.0), 1e-12);
  EXPECT_EQ(st.pair_distances[2][4], st.pair_distances[4][2]);
  // Equal and opposite pulls: the total momentum stays zero over a whole orbit.
  for (int s = 0; s < 1255; ++s) tessil::AdvanceFourBodies(st);
  // The masses are equal, so the plain sum of the velocities stands for the momentum.
  for (int k = 1; k <= 3; ++k) {
    double p = 0;
    for (int i = 1; i <= kBodies; ++i) p += st.velocities[i][k];
    EXPECT_NEAR(p, 0, 1e-12) << k;
  }
}

// crossings_at_closure stays -1 until the orbit closes, which keeps "not closed yet" apart from a
// closure with 0 crossings.
struct RunResult {
  int closing_step = 0, end_step = 0, crossings_at_closure = -1, crossings = 0;
  double radius_min = 0, radius_max = 0;
};

// The simultaneous run of a cell: crossings of body 1 counted as the program does.
RunResult Simultaneous(int cell) {
  FourBodyState st = Launch(Cell(cell));
  tessil::ClosureWatch watch;
  RunResult r;
  bool over = false;
  while (!over) {
    tessil::AdvanceFourBodies(st);
    // The strict comparison leaves out a step that starts or ends exactly at height 0. The launch
    // from the plane is therefore no crossing, and the flat circle of cell 1 counts none.
    if (st.positions[1][3] * st.step_start_positions[1][3] < 0) ++r.crossings;
    over = watch.Update(st.positions[1]);
    // Taken after the crossing test, so a crossing on the closing step itself is included. The
    // check for a negative value keeps the first count while the run goes on.
    if (watch.closed && r.crossings_at_closure < 0) r.crossings_at_closure = r.crossings;
    if (watch.steps_done > 5000) break;  // no system runs this long
  }
  r.closing_step = watch.closing_step;
  r.end_step = watch.steps_done;
  // The watch keeps squared radii; the roots are taken once, at the end.
  r.radius_min = std::sqrt(watch.radius_min2);
  r.radius_max = std::sqrt(watch.radius_max2);
  return r;
}

TEST(SimultaneousRun, EverySystemClosesOnItsStepAndRunsThirtyMore) {
  // Crossings are those up to the closure. The 30 further steps can add one: cell 2 has 1 here,
  // while the program's test expects 2 at the end of its run.
  const struct {
    int closing, crossings;
  } expected[] = {{633, 0}, {646, 1}, {1292, 3}, {371, 1}, {278, 1}, {669, 3}, {636, 1}, {1241, 3}, {488, 1}, {431, 1}};
  for (int c = 1; c <= 10; ++c) {
    const RunResult r = Simultaneous(c);
    EXPECT_EQ(r.closing_step, expected[c - 1].closing) << "cell " << c;
    EXPECT_EQ(r.end_step, expected[c - 1].closing + 30) << "cell " << c;
    EXPECT_EQ(r.crossings_at_closure, expected[c - 1].crossings) << "cell " << c;
  }
}

TEST(SimultaneousRun, RadiiOfTheRowsBelowTheUnitRadius) {
  EXPECT_NEAR(Simultaneous(4).radius_min, 0.406, 0.0005);
  EXPECT_NEAR(Simultaneous(5).radius_min, 0.196, 0.0005);
  // These bodies start at radius 1 with less than the circular speed, so they fall inwards and the
  // start is nearly their greatest distance.
  for (int c : {4, 5}) EXPECT_LT(Simultaneous(c).radius_max, 1.003) << c;
}

TEST(ClosureWatch, NothingClosesInTheFirstHundredSteps) {
  tessil::ClosureWatch watch;
  // The start point itself, (1, 0, 0) after the unused entry 0. Its distance from the start is 0,
  // so only the step count can hold the closure back.
  const skeincore::BodyPosition at_start = {0, 1, 0, 0};
  for (int s = 1; s <= 100; ++s) {
    EXPECT_FALSE(watch.Update(at_start));
    EXPECT_FALSE(watch.closed) << s;
  }
  EXPECT_FALSE(watch.Update({0, 1.0999, 0, 0}));  // 101: within 0.1
  EXPECT_TRUE(watch.closed);
  EXPECT_EQ(watch.closing_step, 101);
  // Steps 102 to 130 return false and step 131, the 30th after the closure, ends the run. Being
  // far from the start no longer matters once the orbit is closed.
  for (int s = 102; s < 131; ++s) EXPECT_FALSE(watch.Update({0, 5, 0, 0})) << s;  // 30 steps drawn on
  EXPECT_TRUE(watch.Update({0, 5, 0, 0}));
  // 31 is the number of steps from 101 to 131 with both ends included.
  EXPECT_EQ(watch.extra_steps, 31);
  EXPECT_EQ(watch.radius_max2, 25);
  EXPECT_EQ(watch.radius_min2, 1);

  // A real run is near its start during those steps: 0.1 is 10 steps away.
  FourBodyState st = Launch(Cell(2));
  tessil::AdvanceFourBodies(st);
  const auto& p = st.positions[1];
  // Both sides are squares: 0.01 is the limit 0.1 squared. One step covers about 0.01, so its
  // square is near 0.0001.
  EXPECT_LT((p[1] - 1) * (p[1] - 1) + p[2] * p[2] + p[3] * p[3], 0.01);
}

TEST(TrivialCircle, StaysInThePlaneAndItsFixedRunsStopShortOfATurn) {
  FourBodyState st = Launch(Cell(1));
  double turned = 0, last = 0;
  for (int s = 1; s <= Cell(1).step_count; ++s) {
    tessil::AdvanceFourBodies(st);
    // Exact zero is right here: without any vertical speed or height difference, no term of the
    // force can produce a height.
    for (int i = 1; i <= kBodies; ++i) ASSERT_EQ(st.positions[i][3], 0) << s;
    double a;
    kit::PolarAngle(st.positions[1][2], st.positions[1][1], a);
    // Adds the counter-clockwise advance since the last step. When the angle passes from just
    // under a full turn back to 0, a turn is added: from 6.28 to 0.005 gives 0.0082.
    turned += a >= last ? a - last : a + kit::kTwoPi - last;
    last = a;
  }
  // 500 steps of 0.01 at speed 0.978 turn about 4.89 radians, or 0.78 of a turn; the closure comes
  // only at step 633.
  EXPECT_GT(turned, 0.7 * kit::kTwoPi);
  EXPECT_LT(turned, kit::kTwoPi);
  EXPECT_EQ(Simultaneous(1).crossings, 0);
}

TEST(SystemTable, TenSystemsInTheirCells) {
  const skeincore::SystemTable& t = tessil::TessilSystemTable();
  ASSERT_EQ(t.cells.size(), 10u);
  EXPECT_EQ(t.rows, 5);
  EXPECT_EQ(t.title, "4 BODIES");
  EXPECT_EQ(t.para_header, "PARA SYSTEMS ");
  EXPECT_FALSE(t.printed_help_label);
  EXPECT_FALSE(t.refused_enter_redraws);
  const struct {
    SkeinKind kind;
    double t, a;
    int orbits, steps;
  } cells[] = {
      {SkeinKind::kOrtho, 1, 0, 1, 500},
      {SkeinKind::kOrtho, double(0.7417f), double(0.694f), 4, 800},
      {SkeinKind::kOrtho, double(0.341f), double(0.86f), 1, 1310},
      {SkeinKind::kOrtho, double(0.56f), double(0.557f), 4, 400},
      {SkeinKind::kOrtho, double(0.42f), double(0.449f), 4, 300},
      {SkeinKind::kPara, double(0.6962f), double(0.6453f), 2, 700},
      {SkeinKind::kPara, double(0.4586f), double(0.888f), 4, 680},
      {SkeinKind::kPara, double(0.217181f), double(0.88f), 2, 1255},
      {SkeinKind::kPara, double(0.39f), double(0.8096f), 4, 500},
      {SkeinKind::kPara, double(0.35f), 0.763405, 4, 500},
  };
  for (int c = 1; c <= 10; ++c) {
    const auto& cell = t.cells[c - 1];
    EXPECT_EQ(cell.system.kind, cells[c - 1].kind) << c;
    // Compared exactly, so the expected values must be widened from float just where the table's
    // are; the ascensional factor of cell 10 is a plain double.
    EXPECT_EQ(cell.system.tangential_factor, cells[c - 1].t) << c;
    EXPECT_EQ(cell.system.ascensional_factor, cells[c - 1].a) << c;
    EXPECT_EQ(cell.system.orbit_count, cells[c - 1].orbits) << c;
    EXPECT_EQ(cell.system.step_count, cells[c - 1].steps) << c;
    EXPECT_TRUE(cell.selectable) << c;
    // Stops the test before lines[3] is read below. A cell with less to say still has four lines,
    // the last one empty as in cell 1.
    ASSERT_EQ(cell.lines.size(), 4u) << c;
    for (const auto& line : cell.lines) EXPECT_EQ(line.colour, 7) << c;
  }
  EXPECT_EQ(t.cells[2].lines[3].text, "From side (45°): a pear");
  EXPECT_EQ(t.cells[0].lines[3].text, "");
  ASSERT_EQ(t.row_labels.size(), 5u);
  for (const auto& label : t.row_labels) {
    ASSERT_EQ(label.size(), 4u);
    EXPECT_EQ(label[0].text, "  POLAR");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(label[i].colour, 14);
    EXPECT_EQ(label[3].colour, 9);  // the radius line
  }
  EXPECT_EQ(t.row_labels[2].back().text, "radius=1");
  // Rows count from 0 here, so this is the row of cells 4 and 9; cell 4 comes down to a radius of
  // 0.406.
  EXPECT_EQ(t.row_labels[3].back().text, "radius<1");
  EXPECT_EQ(t.row_labels[4].back().text, "radius<<1");
  EXPECT_EQ(t.row_labels[4][1].text, "INCREMENT");
  EXPECT_EQ(t.row_labels[1][2].text, "  (PI)");
}

// The tetrahedron of the start square in the three views, then erased.
TEST(Tetrahedron, JoinsEveryPairInTheThreeViewsAndErasesItsLines) {
  // DrawTetrahedron waits for the space bar while the figure is up, so the script takes its
  // snapshot during that wait and then presses the key.
  scr::testing::StartHeadless("idle\nsnap capture.png\nkey Space\n");
  scr::testing::Snapshot shown;
  const scr::testing::ScopedCapture capture([&] { shown = scr::testing::CurrentScreen(); });
  scr::SetMode();
  scr::Clear();
  FourBodyState st = Launch(Cell(6));
  // A trail under the diagonals is erased with them.
  for (int x = 100; x <= 140; ++x) scr::SetPixel(x, 360, 10);
  tessil::DrawTetrahedron(st.positions, -20);
  // Without a snapshot the picture would be empty, and the pixel reads below would have nothing to
  // read.
  ASSERT_EQ(shown.px.size(), std::size_t(scr::kWidth) * scr::kHeight);
  // From above: the square (120, 470), (230, 360), (120, 250), (10, 360) with its
  // diagonals; in front all on the row 120; the perspective tilted by 20 degrees:
  // body 1 at (440, 305), body 2 at (630, 240), body 3 at (440, 175), body 4 at (250, 240).
  const int lit[][2] = {{120, 360}, {120, 470}, {175, 415}, {65, 305}, {120, 300}, {10, 120}, {230, 120},
                        {440, 305}, {440, 175}, {440, 240}, {630, 240}, {345, 272}, {535, 208}, {345, 208}};
  // Corners and points along the edges: (175, 415), for example, is the middle of the edge from
  // body 1 at (120, 470) to body 2 at (230, 360).
  for (const auto& p : lit) EXPECT_EQ(shown.At(p[0], p[1]), 7) << p[0] << "," << p[1];
  EXPECT_EQ(shown.At(120, 121), 0);
  // Just outside the square seen from above, whose edge between bodies 2 and 3 passes x = 175 at y
  // = 305.
  EXPECT_EQ(shown.At(175, 300), 0);
  // The live screen after the call, not the snapshot. Erasing leaves black and does not bring back
  // the trail that lay under the lines.
  for (int y = 0; y < scr::kHeight; ++y)
    for (int x = 0; x < scr::kWidth; ++x) ASSERT_EQ(scr::ReadPixel(x, y), 0) << x << "," << y;
}

}  // namespace
