/*
 * Checks the skein calculation first as bare numbers, then through the screens that choose a
 * system and a presentation. The numeric tests launch a SkeinState with SetSystemInitialConditions
 * and drive it with AdvanceSystem, which saves the step start, moves the bodies and may raise the
 * caller's stop flag. Body and component indices start at 1, and so do cell numbers, while the
 * `cells` vector starts at 0. The screen tests share a fixture that opens a headless screen; they
 * queue their keys before calling a menu, then read texts and pixels back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "hexmar/pages.h"
#include "hexmar/tables.h"
#include "kit/geometry.h"
#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"
#include "screen_reader.h"
#include "skeincore/system.h"

namespace {

using skeincore::SkeinKind;
using skeincore::SkeinState;
using skeincore::SkeinSystem;

// Totals of one run; both include the step that raised the stop flag.
struct RunResult {
  int steps = 0;
  int crossings = 0;
};

// A run as the programs make it, without drawing: cleared state, launch, steps
// until the one that sets the stop flag (or `limit` steps).
RunResult RunToClosure(int n, const SkeinSystem& system, int limit = 10000) {
  SkeinState s;
  // Clearing zeroes components 1 to 3 of bodies 1 to n and of the velocities, so the launch that
  // follows must come after it.
  skeincore::ClearSystemState(n, s);
  skeincore::SetSystemInitialConditions(n, system.tangential_factor, system.ascensional_factor, s.positions,
                                        s.pilot_velocity);
  RunResult result;
  // AdvanceSystem raises this flag but does not lower it, so it has to start false or the loop
  // would not make a single step.
  bool stop = false;
  while (stop == 0 && result.steps < limit) {
    skeincore::AdvanceSystem(n, system.kind, s, stop);
    ++result.steps;
    // The step leaves its starting positions in step_start_positions, so the pair describes the
    // step just made. Counting before the loop condition is tested again includes the closing
    // crossing.
    if (skeincore::PilotCrossedEquator(s.step_start_positions, s.positions)) ++result.crossings;
  }
  return result;
}

// Both tables' cell 1, the parade, is left out, and so are Oktrin cells 10, 12 and 14, which the
// table marks as not selectable. A pilot launched upwards first crosses the plane downwards and
// closes on an upward crossing, which is why each expected crossing count is even.
TEST(SkeinSystemStep, EveryTableSystemButTheParadeClosesAfterItsKnownSteps) {
  struct Case {
    int n;
    const skeincore::SystemTable& table;
    int cell, steps, crossings;
  };
  const auto& hexmar = hexmar::HexmarSystemTable();
  const auto& oktrin = hexmar::OktrinSystemTable();
  const Case cases[] = {
      {6, hexmar, 2, 1869, 6},  {6, hexmar, 3, 984, 2},   {6, hexmar, 4, 3271, 6},  {6, hexmar, 5, 2774, 6},
      {6, hexmar, 6, 974, 6},   {6, hexmar, 7, 2068, 6},  {6, hexmar, 8, 982, 2},   {6, hexmar, 9, 3173, 6},
      {6, hexmar, 10, 2727, 6}, {8, oktrin, 2, 1677, 6},  {8, oktrin, 3, 3332, 10}, {8, oktrin, 4, 820, 2},
      {8, oktrin, 5, 3684, 8},  {8, oktrin, 6, 1759, 4},  {8, oktrin, 7, 2924, 8},  {8, oktrin, 8, 785, 8},
      {8, oktrin, 9, 838, 4},   {8, oktrin, 11, 819, 2},  {8, oktrin, 13, 1734, 4},
  };
  for (const Case& c : cases) {
    // Cell numbers are those shown to the user, so cell 2 is element 1 of the vector.
    const RunResult r = RunToClosure(c.n, c.table.cells[c.cell - 1].system);
    // Compared exactly: a change in step size, rounding or launching factors that moves the
    // closure by one step shows up here. A run that does not close reports the limit, 10000.
    EXPECT_EQ(r.steps, c.steps) << c.n << " bodies, cell " << c.cell;
    EXPECT_EQ(r.crossings, c.crossings) << c.n << " bodies, cell " << c.cell;
  }
}

TEST(SkeinSystemStep, TheParadeStaysInThePlaneAndNeverCloses) {
  for (const int n : {6, 8}) {
    const auto& table = n == 6 ? hexmar::HexmarSystemTable() : hexmar::OktrinSystemTable();
    SkeinState s;
    // Tangential factor 1 with ascensional factor 0 gives the pilot the full circular speed and no
    // vertical speed.
    skeincore::SetSystemInitialConditions(n, 1, 0, s.positions, s.pilot_velocity);
    bool stop = false;
    for (int step = 0; step < 5000; ++step) {
      skeincore::AdvanceSystem(n, table.cells[0].system.kind, s, stop);
      // Exact zero is expected, not a small number: nothing in a flat system pulls out of the
      // plane. ASSERT ends the test at the first bad step instead of reporting thousands.
      ASSERT_EQ(s.positions[1][3], 0) << n << " bodies, step " << step;
      ASSERT_FALSE(skeincore::PilotCrossedEquator(s.step_start_positions, s.positions));
    }
    // Closure needs a step from below the plane to above it, which a height of 0 cannot give.
    EXPECT_EQ(stop, 0);
    // It keeps to the unit circle (the polygon turns as a rigid parade).
    EXPECT_NEAR(std::hypot(s.positions[1][1], s.positions[1][2]), 1, 5e-3);
  }
}

TEST(SkeinSystemStep, FirstStepNeverClosesAndTheFlagIsNeverCleared) {
  // Oktrin cell 9 closes within a few hundred steps of the start point.
  const SkeinSystem system = hexmar::OktrinSystemTable().cells[8].system;
  SkeinState s;
  skeincore::SetSystemInitialConditions(8, system.tangential_factor, system.ascensional_factor, s.positions,
                                        s.pilot_velocity);
  bool stop = false;
  skeincore::AdvanceSystem(8, system.kind, s, stop);
  // The launch point lies in the plane and the first step rises from it. Starting at exactly 0 is
  // not a crossing, so the run cannot close on its own launch although the pilot is still next to
  // the start point.
  EXPECT_EQ(s.step_start_positions[1][3], 0);
  EXPECT_GT(s.positions[1][3], 0);
  EXPECT_FALSE(skeincore::PilotCrossedEquator(s.step_start_positions, s.positions));
  EXPECT_EQ(stop, 0);
  // Raised by hand before a step that does not close the orbit: the flag must come back still
  // raised. A caller that starts another run has to lower it itself.
  stop = true;
  skeincore::AdvanceSystem(8, system.kind, s, stop);
  EXPECT_EQ(stop, 1);
}

TEST(SkeinSystemStep, ClosureNeedsAnUpwardCrossingNearTheStartPoint) {
  const int n = 6;
  skeincore::BodyPositions start{}, now{};
  // The pilot's launch point, at angle pi/n: for six bodies about (0.866, 0.5).
  const double cx = std::cos(kit::kPi / n), cy = std::sin(kit::kPi / n);
  start[1] = {0, cx, cy, -0.001};
  // Off by 0.05 in x and in y: 0.0025 + 0.0025 = 0.005, within the squared distance of 0.01.
  now[1] = {0, cx + 0.05, cy + 0.05, 0.001};
  EXPECT_TRUE(skeincore::SystemClosureTest(n, start, now));
  now[1][1] = cx + 0.09;  // 0.0081 + 0.0025 > 0.01
  EXPECT_FALSE(skeincore::SystemClosureTest(n, start, now));
  now[1] = {0, cx, cy, 0.001};
  start[1][3] = 0;  // from the plane: no crossing
  EXPECT_FALSE(skeincore::SystemClosureTest(n, start, now));
  start[1][3] = 0.002;  // above to above
  EXPECT_FALSE(skeincore::SystemClosureTest(n, start, now));
  // The pilot is back at the exact start point here, so the direction of the crossing alone
  // decides the refusal.
  start[1][3] = 0.001;  // downwards
  now[1][3] = -0.001;
  EXPECT_FALSE(skeincore::SystemClosureTest(n, start, now));
}

TEST(SkeinSystemStep, LaunchOnThePolygonTurnedByHalfItsAngle) {
  struct Case {
    int n;
    // Speed at which the polygon turns rigidly on the unit circle. Its square equals a quarter of
    // the sum of 1/sin(k pi/n) for k from 1 to n - 1: for n = 6, (4 + 2.3094 + 1)/4 = 1.82735,
    // whose root is 1.3518.
    double circular_speed;
  } cases[] = {{6, 1.351795202384816}, {8, 1.67477}};
  for (const auto& c : cases) {
    SkeinState s;
    // A marker that no launch coordinate on the unit circle can equal, so entries the launch does
    // not write can be recognised afterwards.
    for (auto& body : s.positions) body.fill(-7);
    const double t = 0.6, a = 0.7;
    skeincore::SetSystemInitialConditions(c.n, t, a, s.positions, s.pilot_velocity);
    for (int i = 1; i <= c.n; ++i) {
      // For six bodies this gives 30, 90, 150 degrees and so on; for eight, 22.5, 67.5 and so on.
      const double angle = (2 * i - 1) * kit::kPi / c.n;
      EXPECT_NEAR(s.positions[i][1], std::cos(angle), 1e-11) << c.n << "/" << i;
      EXPECT_NEAR(s.positions[i][2], std::sin(angle), 1e-11) << c.n << "/" << i;
      EXPECT_EQ(s.positions[i][3], 0);
    }
    EXPECT_EQ(s.positions[c.n + 1][1], -7);  // bodies beyond n are left alone
    // Component 0 is unused padding in the arrays, and the launch must not write it.
    EXPECT_EQ(s.positions[1][0], -7);
    // Tangential, counter-clockwise, of t vc; upwards a vc.
    const double vx = s.pilot_velocity[1], vy = s.pilot_velocity[2];
    // A zero dot product with the radius means that the speed is purely tangential; the positive
    // cross product on the next line fixes the sense of turning.
    EXPECT_NEAR(vx * s.positions[1][1] + vy * s.positions[1][2], 0, 1e-11);
    EXPECT_GT(s.positions[1][1] * vy - s.positions[1][2] * vx, 0);
    // The looser tolerance matches the eight-body speed, given to five decimals. For n = 8 the
    // expected value is 0.6 * 1.67477 = 1.004862.
    EXPECT_NEAR(std::hypot(vx, vy), t * c.circular_speed, 5e-6);
    EXPECT_NEAR(s.pilot_velocity[3], a * c.circular_speed, 5e-6);
  }
}

TEST(SkeinSystemStep, OrthoKeepsBothPolygonsTurningTogether) {
  for (const int n : {6, 8}) {
    const auto& table = n == 6 ? hexmar::HexmarSystemTable() : hexmar::OktrinSystemTable();
    const SkeinSystem system = table.cells[3].system;  // an ortho skein
    ASSERT_EQ(system.kind, SkeinKind::kOrtho);
    SkeinState s;
    skeincore::SetSystemInitialConditions(n, system.tangential_factor, system.ascensional_factor, s.positions,
                                          s.pilot_velocity);
    bool stop = false;
    for (int step = 1; step <= 400; ++step) {
      skeincore::AdvanceSystem(n, system.kind, s, stop);
      // Looks at every fiftieth step, eight times in all, which still reveals a drift that builds
      // up along the run.
      if (step % 50 != 0) continue;
      const auto& p1 = s.positions[1];
      const double r = std::hypot(p1[1], p1[2]);
      double theta;
      kit::PolarAngle(p1[2], p1[1], theta);
      for (int m = 2; m <= n; ++m) {
        const auto& p = s.positions[m];
        // Odd bodies share the pilot's height and even ones have its opposite. Heights are
        // compared exactly, while radius and angle get a rounding margin.
        EXPECT_EQ(p[3], m % 2 == 1 ? p1[3] : -p1[3]) << n << "/" << m;
        EXPECT_NEAR(std::hypot(p[1], p[2]), r, 1e-14);
        double angle;
        kit::PolarAngle(p[2], p[1], angle);
        // Body m must lead the pilot by m - 1 steps of 2 pi/n. The remainder folds away whole
        // turns: with n = 6, m = 2, the pilot at 350 degrees and the body at 50, 50 - 350 - 60 =
        // -360 becomes 0.
        const double offset = std::remainder(angle - theta - (m - 1) * 2 * kit::kPi / n, 2 * kit::kPi);
        EXPECT_NEAR(offset, 0, 1e-12) << n << "/" << m;
      }
    }
  }
}

TEST(SkeinSystemStep, ParaMirrorsTheOddPolygonAboutTheXAxis) {
  for (const int n : {6, 8}) {
    const auto& table = n == 6 ? hexmar::HexmarSystemTable() : hexmar::OktrinSystemTable();
    // The ortho cells fill the first `rows` elements and the para cells follow. Hexmar has 5 rows,
    // so this is element 6, cell 7; Oktrin has 7, so element 8, cell 9.
    const SkeinSystem system = table.cells[table.rows + 1].system;  // the second para cell
    ASSERT_EQ(system.kind, SkeinKind::kPara);
    SkeinState s;
    skeincore::SetSystemInitialConditions(n, system.tangential_factor, system.ascensional_factor, s.positions,
                                          s.pilot_velocity);
    bool stop = false;
    for (int step = 1; step <= 600; ++step) {
      skeincore::AdvanceSystem(n, system.kind, s, stop);
      const auto& p1 = s.positions[1];
      for (int q = 2; q <= n; q += 2) {
        // Pairs each even body with an odd one: for n = 6, 2 with 5, 4 with 3 and 6 with 1. This
        // works because n is even; an odd n would pair even with even.
        const auto& odd = s.positions[n - q + 1];
        ASSERT_EQ(s.positions[q][1], odd[1]) << n << "/" << q;
        // Changing a sign does not round, so the mirror image must match to the last bit.
        ASSERT_EQ(s.positions[q][2], -odd[2]) << n << "/" << q;
        ASSERT_EQ(s.positions[q][3], -p1[3]) << n << "/" << q;
      }
      for (int m = 3; m < n; m += 2) {
        ASSERT_EQ(s.positions[m][3], p1[3]);
        ASSERT_NEAR(std::hypot(s.positions[m][1], s.positions[m][2]), std::hypot(p1[1], p1[2]), 1e-14);
      }
    }
    // Body n is the pilot's image: the even polygon turns the other way.
    double pilot_angle, image_angle;
    kit::PolarAngle(s.positions[1][2], s.positions[1][1], pilot_angle);
    kit::PolarAngle(s.positions[n][2], s.positions[n][1], image_angle);
    // Mirror angles add up to nothing or to a whole turn, for example 30 and 330 degrees, and the
    // remainder brings both to 0.
    EXPECT_NEAR(std::remainder(pilot_angle + image_angle, 2 * kit::kPi), 0, 1e-12);
  }
}

TEST(SkeinSystemStep, TheStepLeavesItsStepStartInputsAlone) {
  const SkeinSystem system = hexmar::HexmarSystemTable().cells[6].system;
  SkeinState s;
  skeincore::SetSystemInitialConditions(6, system.tangential_factor, system.ascensional_factor, s.positions,
                                        s.pilot_velocity);
  bool stop = false;
  for (int i = 0; i < 10; ++i) skeincore::AdvanceSystem(6, system.kind, s, stop);
  // The start and the distances are prepared before the copy is taken, so that SymmetricSystemStep
  // is the one call between the copy and the comparisons.
  skeincore::SaveStepStart(6, s);
  skeincore::ComputeDistancesFromPilot(6, s.step_start_positions, s.pilot_distances);
  const SkeinState before = s;
  skeincore::SymmetricSystemStep(6, system.kind, s, stop);
  EXPECT_EQ(s.step_start_positions, before.step_start_positions);
  EXPECT_EQ(s.step_start_velocity, before.step_start_velocity);
  EXPECT_EQ(s.pilot_distances, before.pilot_distances);
  // Shows that the step did move the pilot; without it, a step that did nothing would pass the
  // equalities above.
  EXPECT_NE(s.positions[1], before.positions[1]);
  // Bodies beyond n are not touched.
  EXPECT_EQ(s.positions[7], before.positions[7]);
}

TEST(SkeinSystemState, SaveAndClearTouchOnlyBodiesOneToN) {
  SkeinState s;
  // Each entry encodes its own place as 10 * body + component: 63 is body 6, component 3. A
  // misplaced copy would therefore be visible.
  for (int i = 0; i <= skeincore::kMaxBodies; ++i)
    for (int k = 0; k <= 3; ++k) s.positions[i][k] = 10 * i + k;
  s.pilot_velocity = {-1, 1, 2, 3};
  skeincore::SaveStepStart(6, s);
  EXPECT_EQ(s.step_start_positions[6][3], 63);
  // Body 7 held 71 in `positions`, so a 0 here shows that saving stopped at n.
  EXPECT_EQ(s.step_start_positions[7][1], 0);
  EXPECT_EQ(s.step_start_positions[1][0], 0);
  // The padding entry stays 0 and does not take over the -1 of the pilot's velocity.
  EXPECT_EQ(s.step_start_velocity, (skeincore::PilotVector{0, 1, 2, 3}));
  skeincore::ClearSystemState(6, s);
  for (int i = 1; i <= 6; ++i)
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(s.positions[i][k], 0);
      EXPECT_EQ(s.step_start_positions[i][k], 0);
    }
  EXPECT_EQ(s.positions[7][1], 71);
  EXPECT_EQ(s.positions[3][0], 30);
  EXPECT_EQ(s.pilot_velocity, (skeincore::PilotVector{-1, 0, 0, 0}));
  EXPECT_EQ(s.step_start_velocity, (skeincore::PilotVector{0, 0, 0, 0}));
}

TEST(SkeinSystemState, BodyCountMustBeEvenAndFitTheArrays) {
  SkeinState s;
  // Zero is too small, 5 and 7 are odd, and kMaxBodies + 2 is even but too large, so each reason
  // for refusal is met on its own.
  for (const int n : {0, 5, 7, skeincore::kMaxBodies + 2}) {
    EXPECT_THROW(skeincore::SaveStepStart(n, s), std::out_of_range) << n;
    EXPECT_THROW(skeincore::ParaSymmetry(n, 1, s.positions), std::out_of_range) << n;
    EXPECT_THROW(skeincore::SetSystemInitialConditions(n, 1, 0, s.positions, s.pilot_velocity), std::out_of_range) << n;
  }
  // The upper limit is inclusive.
  EXPECT_NO_THROW(skeincore::SetSystemInitialConditions(skeincore::kMaxBodies, 1, 0, s.positions, s.pilot_velocity));
}

TEST(SkeinSystemTables, CellsHoldTheirLaunchingFactorsInTheirPrecision) {
  const auto& hexmar = hexmar::HexmarSystemTable();
  ASSERT_EQ(hexmar.cells.size(), 10u);
  // Widening 0.983f does not give the double 0.983. Dropping the suffix in the table would shift
  // the launch slightly, and with it the orbit.
  EXPECT_EQ(hexmar.cells[1].system.tangential_factor, double(0.983f));
  EXPECT_EQ(hexmar.cells[6].system.tangential_factor, double(0.642655f));
  EXPECT_EQ(hexmar.cells[6].system.ascensional_factor, 0.7830113);  // a double literal
  EXPECT_EQ(hexmar.cells[8].system.tangential_factor, 0.394867825);
  EXPECT_EQ(hexmar.cells[9].system.ascensional_factor, 0.867403925);
  EXPECT_EQ(hexmar.cells[7].system.orbit_count, 6);
  const auto& oktrin = hexmar::OktrinSystemTable();
  ASSERT_EQ(oktrin.cells.size(), 14u);
  EXPECT_EQ(oktrin.cells[8].system.ascensional_factor, double(0.7171775f));
  for (int cell = 1; cell <= 14; ++cell) {
    const bool unstable = cell == 10 || cell == 12 || cell == 14;
    EXPECT_EQ(oktrin.cells[cell - 1].selectable, !unstable) << cell;
    // Cells are numbered down the ortho column first, so Oktrin's 7 is the last ortho cell and 8
    // the first para cell.
    EXPECT_EQ(oktrin.cells[cell - 1].system.kind, cell <= 7 ? SkeinKind::kOrtho : SkeinKind::kPara) << cell;
  }
  EXPECT_EQ(skeincore::KindName(SkeinKind::kOrtho), "Ortho");
  EXPECT_EQ(skeincore::KindName(SkeinKind::kPara), "Para");
}

TEST(SkeinSystemTables, CursorKeys) {
  using skeincore::TableKey;
  const auto& hexmar = hexmar::HexmarSystemTable();
  const auto& oktrin = hexmar::OktrinSystemTable();
  struct Case {
    const skeincore::SystemTable& table;
    std::vector<std::string> keys;
    int cell;
    TableKey last;
  } cases[] = {
      {hexmar, {scr::key::kRight}, 1, TableKey::kMoved},
      {hexmar, {scr::key::kRight, scr::key::kRight}, 6, TableKey::kMoved},
      {oktrin, {scr::key::kRight, scr::key::kRight}, 8, TableKey::kMoved},
      {hexmar, {"x"}, 1, TableKey::kMoved},  // any key highlights at least cell 1
      {hexmar, {scr::key::kUp, scr::key::kUp}, 1, TableKey::kMoved},
      {hexmar, {scr::key::kEnter}, 0, TableKey::kRefused},
      {hexmar, std::vector<std::string>(9, scr::key::kDown), 5, TableKey::kMoved},
      {oktrin, std::vector<std::string>(9, scr::key::kDown), 7, TableKey::kMoved},
      {hexmar, {scr::key::kDown, scr::key::kDown, scr::key::kRight, scr::key::kRight, scr::key::kLeft}, 2,
       TableKey::kMoved},
      {hexmar, {scr::key::kDown, scr::key::kEnter}, 1, TableKey::kAccepted},
      {oktrin, {scr::key::kRight, scr::key::kRight, scr::key::kDown, scr::key::kDown, scr::key::kEnter}, 0,
       TableKey::kRefused},  // cell 10 is unstable: the highlight goes
      {oktrin,
       {scr::key::kRight, scr::key::kRight, scr::key::kDown, scr::key::kDown, scr::key::kEnter, scr::key::kDown},
       11, TableKey::kMoved},
      {oktrin, {scr::key::kRight, scr::key::kRight, scr::key::kEnter}, 8, TableKey::kAccepted},
  };
  for (const auto& c : cases) {
    // A fresh cursor highlights nothing, and the first key other than Enter just brings up cell 1.
    // In Hexmar, Down, Down, Right, Right, Left thus goes 1, 2, 7, 7, 2. Moves stop at the edges
    // and do not wrap. After a refused unstable cell the cell number is 0 but the place is
    // remembered: from Oktrin's cell 10, Down leads to 11.
    skeincore::SystemCursor cursor;
    TableKey last = TableKey::kMoved;
    for (const auto& key : c.keys) last = skeincore::ApplySystemTableKey(c.table, key, cursor);
    EXPECT_EQ(cursor.cell, c.cell) << c.keys.size() << " keys";
    EXPECT_EQ(last, c.last) << c.keys.size() << " keys";
  }
  // Hexmar ignores a refused Enter: the highlight stays.
  skeincore::SystemCursor cursor{1, 1, 0};
  EXPECT_EQ(skeincore::ApplySystemTableKey(hexmar, scr::key::kEnter, cursor), TableKey::kRefused);
  EXPECT_EQ(cursor.row, 1);
}

// Gives each screen test a fresh headless screen with 30 text rows, and helpers that read it back
// by text cell or by pixel.
class SkeinSystemScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
    scr::SetTextRows(30);
    read_ = std::make_unique<skeincore::testing::ScreenReader>();
  }
  std::string Text(int row, int column, int length) const { return read_->Text(row, column, length); }
  static int Colour(int row, int column, int length) { return skeincore::testing::ScreenReader::Colour(row, column, length); }
  static int At(int x, int y) { return scr::ReadPixel(x, y); }
  // The colour of a three-box frame whose outer box starts at (x, y), read on its
  // top edges; -1 when the three boxes differ.
  static int FrameColour(int x, int y) {
    // Reads ten pixels in from the corner. The fourth line down must have another colour, so a
    // band thicker than three lines also gives -1.
    const int c = At(x + 10, y);
    return At(x + 10, y + 1) == c && At(x + 10, y + 2) == c && At(x + 10, y + 3) != c ? c : -1;
  }
  // Queues the keys in advance. A menu that still waits for a key when the queue is empty ends
  // with scr::ProgramEnd, so a test that expects a normal return must end its keys with an
  // accepted Enter.
  static void PressAll(std::initializer_list<std::string> keys) {
    for (const auto& k : keys) scr::testing::Press(k);
  }
  // Held by pointer because it is created in SetUp, after the screen mode and text rows are set,
  // and not together with the fixture.
  std::unique_ptr<skeincore::testing::ScreenReader> read_;
};

TEST_F(SkeinSystemScreen, CrossingCountDrawnOnlyWhenItChanges) {
  skeincore::BodyPositions start{}, now{};
  int count = 11;
  start[1][3] = 0;
  now[1][3] = 0.1;
  skeincore::CountEquatorialCrossings(start, now, count);  // from the plane: nothing
  EXPECT_EQ(count, 11);
  // The count is already 11, yet nothing is on the screen: drawing happens on a crossing, not on
  // each call.
  EXPECT_EQ(Colour(30, 78, 3), 0);
  start[1][3] = 0.1;
  now[1][3] = -0.1;
  skeincore::CountEquatorialCrossings(start, now, count);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(Text(30, 78, 3), " 12");
  EXPECT_EQ(Colour(30, 78, 3), 7);
  // The enlarged text paints its box: a shorter count leaves nothing behind.
  count = 2;
  start[1][3] = -0.1;
  now[1][3] = 0.1;
  skeincore::CountEquatorialCrossings(start, now, count);
  EXPECT_EQ(Text(30, 78, 2), " 3");
  EXPECT_EQ(Text(30, 80, 1), "2");  // " 12" was three characters wide
  now[1][3] = -0.2;
  skeincore::CountEquatorialCrossings(start, now, count);
  EXPECT_EQ(count, 3);  // below to below
}

TEST_F(SkeinSystemScreen, HexmarTableAcceptsTheHighlightedCell) {
  // The -1 values cannot be mistaken for those of a table cell, so the checks below show that the
  // fields were really written.
  SkeinSystem chosen{SkeinKind::kOrtho, -1, -1, -1, -1};
  // The first Enter is refused because nothing is highlighted; then Right gives cell 1, Right 6,
  // Down 7, and Enter accepts it.
  PressAll({scr::key::kEnter, scr::key::kRight, scr::key::kRight, scr::key::kDown, scr::key::kEnter});
  EXPECT_EQ(skeincore::SelectSkeinSystem(hexmar::HexmarSystemTable(), chosen), 7);
  EXPECT_EQ(chosen.kind, SkeinKind::kPara);
  EXPECT_EQ(chosen.tangential_factor, double(0.642655f));
  EXPECT_EQ(chosen.ascensional_factor, 0.7830113);
  EXPECT_EQ(chosen.orbit_count, 2);
  // The texts and frames as the table shows them.
  EXPECT_EQ(Text(2, 2, 8), "6 BODIES");
  EXPECT_EQ(Colour(2, 2, 8), 14);
  EXPECT_EQ(Text(5, 2, 9), "  POLAR  ");
  EXPECT_EQ(Text(13, 2, 8), "(2*Pi/3)");
  EXPECT_EQ(Colour(13, 2, 8), 14);
  EXPECT_EQ(Text(10, 14, 16), "Indian wristband");
  EXPECT_EQ(Colour(10, 14, 16), 14);
  EXPECT_EQ(Text(13, 14, 7), "  orbit");
  EXPECT_EQ(Colour(11, 14, 20), 7);
  EXPECT_EQ(Text(15, 49, 17), "Six simple orbits");
  // "F1: HELP" enlarged at (0, 463): 8 characters of 8 x 16 pixels.
  const scr::testing::Snapshot screen = scr::testing::CurrentScreen();
  EXPECT_GT(screen.Count(10, 0, 463, 63, 478), 40);
  // Equal counts for the label's box and for the whole screen mean that colour 10 appears nowhere
  // else.
  EXPECT_EQ(screen.Count(10, 0, 0, 639, 479), screen.Count(10, 0, 463, 63, 478));
  // Cell 7 (para, row 2) framed in yellow, the others and the fixed frames grey.
  EXPECT_EQ(FrameColour(372, 80 * 2 - 22), 14);
  // Frames start at x = 95 for ortho and x = 372 for para, and their tops lie at 80 * row - 22, so
  // row 2 is at 138.
  EXPECT_EQ(FrameColour(95, 80 * 2 - 22), 7);
  EXPECT_EQ(FrameColour(372, 80 * 5 - 22), 7);
  EXPECT_EQ(FrameColour(0, 80 * 3 - 22), 7);
  EXPECT_EQ(FrameColour(95, 0), 7);
  EXPECT_EQ(At(95 + 267, 80 * 5 - 22 + 72), 7);  // bottom right corner of cell 5
}

TEST_F(SkeinSystemScreen, NothingIsWrittenUntilACellIsAccepted) {
  SkeinSystem chosen{SkeinKind::kOrtho, -1, -1, -1, -1};
  PressAll({scr::key::kEnter, scr::key::kDown});  // then the keys run out
  // The wait for a third key ends the program by exception, and the caller's system must still
  // hold its old values.
  EXPECT_THROW(skeincore::SelectSkeinSystem(hexmar::HexmarSystemTable(), chosen), scr::ProgramEnd);
  EXPECT_EQ(chosen.tangential_factor, -1);
  EXPECT_EQ(chosen.orbit_count, -1);
  EXPECT_EQ(FrameColour(95, 80 - 22), 14);  // Down highlighted cell 1
}

TEST_F(SkeinSystemScreen, OktrinTableRefusesUnstableCellsAndRedrawsWithoutHighlight) {
  SkeinSystem chosen;
  // Cell 10 (para, row 3) is unstable: Enter takes the highlight away.
  PressAll({scr::key::kRight, scr::key::kRight, scr::key::kDown, scr::key::kDown, scr::key::kEnter});
  EXPECT_THROW(skeincore::SelectSkeinSystem(hexmar::OktrinSystemTable(), chosen), scr::ProgramEnd);
  // Tops of the seven rows, 48 apart, from 58 to 346. All fourteen frames must be grey again, the
  // refused cell's included.
  for (int r = 1; r <= 7; ++r)
    for (const int x : {95, 372}) EXPECT_EQ(FrameColour(x, 48 * r + 10), 7) << r << "," << x;
  EXPECT_EQ(Text(2, 2, 9), " 8 bodies");
  EXPECT_EQ(Text(11, 49, 12), "8 lobe orbit");
  // Text rows are 16 pixels high, so row 11 starts at 160, inside the frame of table row 3 at 154.
  // The unstable cell is written in colour 8, its selectable neighbour below in 7.
  EXPECT_EQ(Colour(11, 49, 12), 8);
  EXPECT_EQ(Colour(12, 49, 8), 8);
  EXPECT_EQ(Text(14, 49, 19), "8 individual orbits");
  EXPECT_EQ(Colour(14, 49, 19), 7);
  EXPECT_EQ(Text(23, 2, 9), "INCREMT=7");
  EXPECT_EQ(Text(28, 1, 8), "F1: HELP");
  EXPECT_EQ(Colour(28, 1, 8), 10);
  // Down then highlights cell 11, and Enter takes it.
  scr::Clear();
  PressAll({scr::key::kRight, scr::key::kRight, scr::key::kDown, scr::key::kDown, scr::key::kEnter,
            scr::key::kDown, scr::key::kEnter});
  // The table call begins with a new cursor, so the whole path of keys is repeated, refusal
  // included, before Down reaches cell 11.
  EXPECT_EQ(skeincore::SelectSkeinSystem(hexmar::OktrinSystemTable(), chosen), 11);
  EXPECT_EQ(chosen.tangential_factor, double(0.56036f));
  EXPECT_EQ(chosen.orbit_count, 8);
  EXPECT_EQ(FrameColour(372, 48 * 4 + 10), 14);
}

TEST_F(SkeinSystemScreen, PresentationMenu) {
  int choice = 0;
  scr::testing::Press(scr::key::kEnter);
  // With an orbit count of 1 the second item speaks of the common orbit; larger counts, tried
  // below, name the number of orbits.
  skeincore::ChooseVisualisationMethod(hexmar::BuildFor(6).menu, 1, choice);
  EXPECT_EQ(choice, 1);
  EXPECT_EQ(Text(8, 19, 37), "Simultaneous drawing for the 6 bodies");
  EXPECT_EQ(Text(10, 19, 28), "Drawing of the common orbit ");
  EXPECT_EQ(Text(12, 19, 34), "Presentation with spatial rotation");
  EXPECT_EQ(Text(14, 19, 24), "To choose another system");
  EXPECT_EQ(Text(20, 1, 67), scr::Cp437("     on the right, perspective view with OZ rotated 20° frontwards."));
  EXPECT_EQ(Text(24, 1, 30), "either around OY or around OZ.");
  EXPECT_EQ(Colour(18, 1, 45), 7);
  EXPECT_EQ(Text(28, 1, 8), "F1: HELP");
  EXPECT_EQ(Colour(28, 1, 8), 10);
  // Item frames are 32 pixels apart, at 32 * item + 76: item 1 at 108, item 2 at 140.
  EXPECT_EQ(At(200, 108), 14);  // item 1 framed in yellow
  EXPECT_EQ(At(200, 140), 7);

  struct Case {
    skeincore::VisualisationMenuForm form;
    int orbits;
    std::vector<std::string> keys;
    int choice;
    const char* row10;
  } cases[] = {
      {hexmar::BuildFor(8).menu, 8, {scr::key::kDown, scr::key::kDown}, 3,
       "Successive drawing of 8 orbits"},
      {skeincore::VisualisationMenuForm{4, 136, 86, false}, 2, {scr::key::kUp, "x"}, 1,  // the four-body form
       "Successive drawing of 2 orbits"},
      {hexmar::BuildFor(6).menu, 6, std::vector<std::string>(6, scr::key::kDown), 4,
       "Successive drawing of 6 orbits"},
  };
  // Not const, because the closing Enter is appended to each key list here.
  for (auto& c : cases) {
    c.keys.push_back(scr::key::kEnter);
    for (const auto& k : c.keys) scr::testing::Press(k);
    // `choice` still holds the previous result, but the menu starts at item 1 regardless: after a
    // 3, Up and an ignored key give 1. Six Downs stop at 4, the last item.
    skeincore::ChooseVisualisationMethod(c.form, c.orbits, choice);
    EXPECT_EQ(choice, c.choice) << c.row10;
    // Reads one column beyond the text, so that remains of a longer line would be noticed.
    EXPECT_EQ(Text(10, 19, 31), std::string(c.row10) + " ");
    EXPECT_EQ(Text(8, 48, 8), std::to_string(c.form.bodies) + " bodies");
    // The form without a help label follows one that drew it, so a 0 here also shows that the
    // earlier menu was wiped.
    EXPECT_EQ(Colour(28, 1, 8), c.form.help_label ? 10 : 0);
    EXPECT_EQ(At(200, 32 * c.choice + 76), 14);
  }
}

}  // namespace
