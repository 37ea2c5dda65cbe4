#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "screen/testing.h"
#include "screen_reader.h"
#include "skeincore/launch_search.h"

namespace {

using skeincore::CrossingEnd;
using skeincore::LaunchingParameters;
using skeincore::PolarIncrement;

// Keeps what the search shows, row by row.
struct Recorder : skeincore::LaunchSearchDisplay {
  struct Row {
    int k, it;
    double vt, va, target, angle = NAN, radius = NAN;
  };
  struct Done {
    int k, last;
    CrossingEnd how;
  };
  std::vector<Row> rows;
  std::vector<Done> done;
  int introduced = -1, tabled = -1, finished = 0;
  void Introduce(int nc) override { introduced = nc; }
  void DrawTable(int nc) override { tabled = nc; }
  void IterationStart(int k, int it, double vt, double va, double target) override {
    rows.push_back({k, it, vt, va, target});
  }
  void Observed(int k, int it, double angle, double radius) override {
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().k, k);
    EXPECT_EQ(rows.back().it, it);
    rows.back().angle = angle;
    rows.back().radius = radius;
  }
  void CrossingDone(int k, int last, CrossingEnd how) override { done.push_back({k, last, how}); }
  void Finish() override { ++finished; }
  std::vector<Row> RowsOf(int k) const {
    std::vector<Row> r;
    for (const Row& row : rows)
      if (row.k == k) r.push_back(row);
    return r;
  }
};

// A value as the table shows it, rounded to `decimals`.
double Shown(double v, int decimals) { return std::nearbyint(v * std::pow(10, decimals)) / std::pow(10, decimals); }

class LaunchSearch : public ::testing::Test {
 protected:
  void SetUp() override { scr::testing::StartHeadless(); }
  Recorder Search(int n, PolarIncrement inc, int nc) {
    Recorder rec;
    skeincore::FindLaunchingParameters(n, inc, nc, params, state, rec);
    return rec;
  }
  LaunchingParameters params{9, 9};
  skeincore::SkeinState state;
};

TEST(LaunchSearchStart, EstimatesAndCrossingAngle) {
  struct Case {
    int n, nd, dd;
    double vt, va;
  } cases[] = {
      {4, 1, 1, 0.34, 0.86},  {4, 2, 1, 0.84, 0.70}, {6, 3, 1, 0.76, 0.82},
      {4, 5, 2, 0.84, 0.70},  // 5/2 rounds to 2
      {8, 7, 2, 0.75, 0.83},  // 7/2 rounds to 4
      {16, 9, 5, 0.32, 0.86},  // 9/5 rounds to 2
  };
  for (const Case& c : cases) {
    const LaunchingParameters p = skeincore::StartEstimate(c.n, {c.nd, c.dd});
    EXPECT_NEAR(p.vt, c.vt, 1e-6) << c.n << " " << c.nd << "/" << c.dd;
    EXPECT_NEAR(p.va, c.va, 1e-6) << c.n << " " << c.nd << "/" << c.dd;
  }
  EXPECT_EQ(skeincore::StartEstimate(4, {1, 1}).vt, double(0.34f));  // single-precision constants
  EXPECT_THROW(skeincore::StartEstimate(18, {1, 1}), std::out_of_range);
  EXPECT_NEAR(skeincore::CrossingAngle(4, {1, 1}), 4.712388980385, 1e-12);
  EXPECT_NEAR(skeincore::CrossingAngle(6, {3, 1}), 3.14159265359, 1e-12);
}

TEST_F(LaunchSearch, FourBodiesOneToOne) {
  const Recorder rec = Search(4, {1, 1}, 4);
  EXPECT_EQ(rec.introduced, 4);
  EXPECT_EQ(rec.tabled, 4);
  EXPECT_EQ(rec.finished, 1);
  const auto first = rec.RowsOf(1);
  ASSERT_EQ(first.size(), 3u);
  const double expected[3][3] = {{0.3400, 0.8600, 4.709}, {0.3398, 0.8602, 4.710}, {0.3396, 0.8602, 4.711}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(first[i].it, i);
    EXPECT_DOUBLE_EQ(Shown(first[i].vt, 4), expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(Shown(first[i].va, 4), expected[i][1]) << i;
    EXPECT_DOUBLE_EQ(Shown(first[i].angle, 3), expected[i][2]) << i;
    EXPECT_DOUBLE_EQ(Shown(first[i].target, 3), 4.712) << i;
  }
  const auto third = rec.RowsOf(3);
  ASSERT_EQ(third.size(), 4u);
  EXPECT_DOUBLE_EQ(Shown(third[3].target, 3), 14.137);
  EXPECT_DOUBLE_EQ(Shown(third[3].vt, 4), 0.3401);
  EXPECT_DOUBLE_EQ(Shown(third[3].va, 4), 0.8604);
  EXPECT_DOUBLE_EQ(Shown(third[3].angle, 3), 14.138);
  ASSERT_EQ(rec.done.size(), 2u);
  EXPECT_EQ(rec.done[0].how, CrossingEnd::kConverged);
  EXPECT_EQ(rec.done[1].how, CrossingEnd::kConverged);
  EXPECT_EQ(rec.done[1].last, 3);
  EXPECT_DOUBLE_EQ(Shown(params.vt, 6), 0.340069);
  EXPECT_DOUBLE_EQ(Shown(params.va, 6), 0.860392);
}

TEST_F(LaunchSearch, SingleCrossingSearches) {
  struct Case {
    int n, nd, dd;
    double start_vt, start_va;
    int last_iteration;
    double vt, va;
  } cases[] = {
      {6, 3, 1, 0.76, 0.82, 12, 0.717816, 0.750176},
      {4, 2, 1, 0.84, 0.70, 18, 0.742431, 0.694695},
  };
  for (const Case& c : cases) {
    const Recorder rec = Search(c.n, {c.nd, c.dd}, 2);
    ASSERT_EQ(rec.rows.size(), static_cast<std::size_t>(c.last_iteration + 1)) << c.n;
    EXPECT_NEAR(rec.rows[0].vt, c.start_vt, 1e-6);
    EXPECT_NEAR(rec.rows[0].va, c.start_va, 1e-6);
    ASSERT_EQ(rec.done.size(), 1u);
    EXPECT_EQ(rec.done[0].how, CrossingEnd::kConverged);
    EXPECT_EQ(rec.done[0].last, c.last_iteration);
    EXPECT_DOUBLE_EQ(Shown(params.vt, 6), c.vt) << c.n;
    EXPECT_DOUBLE_EQ(Shown(params.va, 6), c.va) << c.n;
  }
  // 6 bodies 3/1 ends on its target: angle 3.142 on 3.142, radius 1.001.
  const Recorder rec = Search(6, {3, 1}, 2);
  EXPECT_DOUBLE_EQ(Shown(rec.rows.back().angle, 3), 3.142);
  EXPECT_DOUBLE_EQ(Shown(rec.rows.back().target, 3), 3.142);
  EXPECT_DOUBLE_EQ(Shown(rec.rows.back().radius, 3), 1.001);
}

// A function key that jumps away in the middle of the search leaves the factors
// as they stood: the program's menu then starts from them.
TEST_F(LaunchSearch, AJumpAwayLeavesTheFactorsAsTheyStand) {
  struct Away {};
  scr::testing::StartHeadless("ticks 3000\nkey F6\n");
  scr::AttachHandler(6, [](void*) { throw scr::JumpTo<Away>{}; });
  scr::Arm(6);
  Recorder rec;
  EXPECT_THROW(skeincore::FindLaunchingParameters(4, {1, 1}, 4, params, state, rec), scr::JumpTo<Away>);
  ASSERT_FALSE(rec.rows.empty());
  EXPECT_EQ(rec.finished, 0);
  EXPECT_EQ(params.vt, rec.rows.back().vt);
  EXPECT_EQ(params.va, rec.rows.back().va);
}

// ---------------------------------------------------------------------------
// The search's own rules, on evaluations made to order.

// A linear crossing map: angle = target + ga (vt - vt0) + ha (va - va0) + offset.
struct Linear {
  double target_per_k, vt0, va0, ga, ha, gr, hr, angle_offset, radius_offset;
  void operator()(int k, double vt, double va, double& angle, double& radius) const {
    angle = k * target_per_k + angle_offset + ga * (vt - vt0) + ha * (va - va0);
    radius = 1 + radius_offset + gr * (vt - vt0) + hr * (va - va0);
  }
};

TEST_F(LaunchSearch, ACrossingBeyondTheIterationsKeepsItsLastCorrection) {
  // Far from the target: each correction is damped below 0.1 / (N k).
  const double t = skeincore::CrossingAngle(4, {1, 1});
  const Linear far{t, 0, 0, 1, 0.2, 0.1, 1, 50, 0};
  Recorder rec;
  skeincore::SearchLaunchingParameters(4, {1, 1}, 2, params, far, rec);
  ASSERT_EQ(rec.rows.size(), 41u);
  EXPECT_EQ(rec.rows.back().it, 40);
  ASSERT_EQ(rec.done.size(), 1u);
  EXPECT_EQ(rec.done[0].how, CrossingEnd::kIterationLimit);
  EXPECT_EQ(rec.done[0].last, 40);
  EXPECT_LT(params.vt, rec.rows.back().vt);  // iteration 40's correction applied after its row
  for (std::size_t i = 1; i < rec.rows.size(); ++i) {
    EXPECT_LT(std::fabs(rec.rows[i].vt - rec.rows[i - 1].vt), 0.1 / 4);
    EXPECT_GT(std::fabs(rec.rows[i].vt - rec.rows[i - 1].vt), 0.1 / 4 / 2 * 0.999);  // halved at most to half the bound
  }
}

TEST_F(LaunchSearch, AnAbandonedCrossingHandsItsValuesOn) {
  // 4 bodies at 5/1 start at VT = 2.34, beyond the bound of 2: every crossing is
  // abandoned after its first correction and the next one starts from there.
  const double t = skeincore::CrossingAngle(4, {5, 1});
  const Linear map{t, 0, 0, 1, 0.2, 0.1, 1, 0.5, 0.5};
  Recorder rec;
  skeincore::SearchLaunchingParameters(4, {5, 1}, 4, params, map, rec);
  ASSERT_EQ(rec.done.size(), 2u);
  EXPECT_EQ(rec.done[0].k, 1);
  EXPECT_EQ(rec.done[0].how, CrossingEnd::kAbandoned);
  EXPECT_EQ(rec.done[1].k, 3);
  EXPECT_EQ(rec.done[1].how, CrossingEnd::kAbandoned);
  ASSERT_EQ(rec.rows.size(), 2u);
  EXPECT_NEAR(rec.rows[0].vt, 2.34, 1e-6);
  EXPECT_LT(rec.rows[1].vt, rec.rows[0].vt);
  EXPECT_LT(params.vt, rec.rows[1].vt);
  EXPECT_GT(params.vt, 2);
}

// Where the arithmetic would divide by zero or leave the damping loop without end,
// the search stops with the program's run-time error.
TEST_F(LaunchSearch, DivisionGuards) {
  const double t = skeincore::CrossingAngle(4, {1, 1});
  const skeincore::LaunchingParameters start = skeincore::StartEstimate(4, {1, 1});
  struct Case {
    const char* what;
    skeincore::CrossingEvaluation evaluate;
    std::size_t rows_before;
  } cases[] = {
      // The crossing ignores VA: both derivatives in VA are 0, the determinant too.
      {"singular system",
       [](int k, double vt, double, double& angle, double& radius) {
         angle = 10 * vt + k;
         radius = 2 * vt;
       },
       1},
      // The angle hits its target exactly at the start while the radius misses: the
      // next increment of VT is 0.
      {"zero increment", Linear{t, start.vt, start.va, 1, 0.2, 0.1, 1, 0, 0.5}, 2},
      // Derivatives so small that the correction overflows.
      {"non-finite correction",
       [t](int k, double vt, double va, double& angle, double& radius) {
         angle = k * t + 1e300 + 1e-300 * vt;
         radius = 1 + 1e-300 * va;
         (void)k;
       },
       1},
  };
  for (const Case& c : cases) {
    Recorder rec;
    EXPECT_THROW(skeincore::SearchLaunchingParameters(4, {1, 1}, 4, params, c.evaluate, rec), skeincore::SkeinRunTimeError)
        << c.what;
    EXPECT_EQ(rec.rows.size(), c.rows_before) << c.what;
    EXPECT_EQ(rec.finished, 0) << c.what;
  }
  Recorder rec;
  EXPECT_THROW(skeincore::SearchLaunchingParameters(4, {1, 0}, 4, params, Linear{}, rec), skeincore::SkeinRunTimeError);
  // The error is one that a trap of std::exception catches.
  try {
    skeincore::SearchLaunchingParameters(4, {1, 1}, 4, params, cases[0].evaluate, rec);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Division by zero"), std::string::npos) << e.what();
  }
}

// ---------------------------------------------------------------------------
// The table on the screen.

class SearchTable : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
    read_ = std::make_unique<skeincore::testing::ScreenReader>();
  }
  std::string Text(int row, int column, int length) const { return read_->Text(row, column, length); }
  std::string Row(int row) const {
    std::string s = Text(row, 1, 80);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  static int Colour(int row, int column, int length) { return skeincore::testing::ScreenReader::Colour(row, column, length); }
  // The fields of a table row but the radius: crossing, iteration, VT, VA, observed
  // and target angle. The frame's column lines pass between them.
  std::string Fields(int row) const {
    return Text(row, 5, 2) + "|" + Text(row, 16, 2) + "|" + Text(row, 25, 7) + "|" + Text(row, 40, 7) + "|" +
           Text(row, 52, 7) + "|" + Text(row, 62, 7);
  }
  std::unique_ptr<skeincore::testing::ScreenReader> read_;
};

TEST(SearchTableFrame, EndRow) {
  EXPECT_EQ(skeincore::SearchTableBottom(4), 226);
  EXPECT_EQ(skeincore::SearchTableBottom(2), 210);
  EXPECT_EQ(skeincore::SearchTableBottom(24), 386);
  EXPECT_EQ(skeincore::SearchTableRow(1), 13);
  EXPECT_EQ(skeincore::SearchTableRow(3), 14);
  EXPECT_EQ(skeincore::SearchTableRow(23), 24);
}

TEST_F(SearchTable, FourBodiesOneToOneOnTheScreen) {
  LaunchingParameters p;
  skeincore::SkeinState state;
  skeincore::FindLaunchingParameters(4, {1, 1}, 4, p, state);
  EXPECT_EQ(Row(6), "Laounching parameters");
  EXPECT_EQ(Colour(6, 1, 80), 14);
  EXPECT_EQ(Row(7), "Optimisation will be performed on odd equatorial crossings ( from 1 to 3 )");
  EXPECT_EQ(Row(8), "by using 4 partial derivatives of polar angle and polar radius versus");
  EXPECT_EQ(Row(9), "tangential speed and ascensional speed.");
  for (int row = 7; row <= 9; ++row) EXPECT_EQ(Colour(row, 1, 80), 7) << row;
  // The last iteration of each crossing stays on its row.
  EXPECT_EQ(Fields(13), " 1| 2| 0.3396| 0.8602|  4.711|  4.712");
  EXPECT_EQ(Fields(14), " 3| 3| 0.3401| 0.8604| 14.138| 14.137");
  EXPECT_EQ(Colour(13, 1, 80), 7);
  for (int y = 227; y < 240; ++y)  // below the frame, no third row
    for (int x = 0; x < 640; ++x) ASSERT_EQ(scr::ReadPixel(x, y), 0) << x << "," << y;
  // The frame: box to y = 226, the heading line and the six column lines.
  for (int x = 0; x <= 639; ++x) {
    ASSERT_EQ(scr::ReadPixel(x, 153), 7) << x;
    ASSERT_EQ(scr::ReadPixel(x, 188), 7) << x;
    ASSERT_EQ(scr::ReadPixel(x, 226), 7) << x;
  }
  for (int x : {0, 86, 166, 279, 403, 482, 564, 639})
    for (int y = 153; y <= 226; ++y) ASSERT_EQ(scr::ReadPixel(x, y), 7) << x << "," << y;
  EXPECT_EQ(scr::ReadPixel(86, 227), 0);
  EXPECT_EQ(Row(26), "Memorisation under parametric form");
  EXPECT_EQ(Colour(26, 1, 80), 14);
  EXPECT_EQ(Row(27), "Wait a while during memorisation of a virtual drawing under the parametric form");
  EXPECT_EQ(Row(28), "{ x(t), y(t), z(t) } for a faster presentation with rotation.");
  EXPECT_EQ(Colour(27, 1, 80), 7);
  EXPECT_EQ(Colour(28, 1, 80), 7);
  // "F1: Aide" at (0, 463) and the headings in grey.
  int green = 0, grey = 0;
  for (int y = 463; y <= 478; ++y)
    for (int x = 0; x < 64; ++x) green += scr::ReadPixel(x, y) == 10;
  for (int y = 156; y <= 186; ++y)
    for (int x = 1; x < 86; ++x) grey += scr::ReadPixel(x, y) == 7;
  EXPECT_GT(green, 0);
  EXPECT_GT(grey, 0);
}

TEST_F(SearchTable, SingleCrossingMessage) {
  skeincore::LaunchSearchTable table;
  table.Introduce(2);
  EXPECT_EQ(Row(7), scr::Cp437("Parameters will be obtained through optimisation of equatorial crossing n°1"));
  table.DrawTable(2);
  for (int x : {0, 86, 639}) EXPECT_EQ(scr::ReadPixel(x, 210), 7);
  EXPECT_EQ(scr::ReadPixel(86, 211), 0);
  table.IterationStart(1, 12, 0.7178164, -0.75, 3.14159265359);
  table.Observed(1, 12, 123.4567, 12.5);  // wider than the radius field
  EXPECT_EQ(Fields(13), " 1|12| 0.7178|-0.7500|123.457|  3.142");
  EXPECT_EQ(Text(13, 74, 7), "%12.500");
}

}  // namespace
