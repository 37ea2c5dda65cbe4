// The program's own pieces in-process: the memory budget and its probe, the
// crossing label, the viewer's keys and labels.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

#include "norvath/program.h"
#include "screen/screen.h"
#include "screen/testing.h"

namespace {

using norvath::MemoryBudget;
using norvath::ProbeArray;

TEST(MemoryProbe, FindsTheFirstRowCountThatDoesNotFit) {
  struct Case {
    long taken_rows;  // rows of the budget in use before the probe
    int free_kb;
  } cases[] = {
      {0, 601},    // nothing else in use: no allocation fails
      {100, 501},  // rows 0..500 fit, rows 0..501 do not
      {590, 11},   // rows 0..10 fit, rows 0..11 do not
  };
  for (const auto& c : cases) {
    MemoryBudget budget;
    budget.Take(c.taken_rows * MemoryBudget::kRowBytes);
    ProbeArray probe(budget);
    EXPECT_EQ(norvath::MemoryProbe(probe), c.free_kb) << c.taken_rows;
    EXPECT_EQ(probe.rows(), 11) << c.taken_rows;  // set back to rows 0..10
    EXPECT_EQ(budget.used(), (c.taken_rows + 11) * MemoryBudget::kRowBytes) << c.taken_rows;
  }
}

// The rotation is offered when the recording needs at most 601 - 10 KB; every
// recording so offered fits beside the probe array at rows 0..10.
TEST(MemoryProbe, EveryOfferedRecordingFitsTheBudget) {
  for (int orbits = 1; orbits <= 16; ++orbits) {
    const double kb_per_step = 6 * orbits / 1000.0;
    long steps = 1;
    while ((steps + 1) * kb_per_step <= 601 - 10) ++steps;
    MemoryBudget budget;
    ProbeArray probe(budget);
    EXPECT_EQ(norvath::MemoryProbe(probe), 601);
    const long bytes = 3L * 2 * orbits * (steps + 1);  // records 0..steps
    EXPECT_NO_THROW(budget.Take(bytes)) << orbits << " orbits, " << steps << " steps";
  }
  MemoryBudget budget;
  ProbeArray probe(budget);
  norvath::MemoryProbe(probe);
  EXPECT_THROW(budget.Take(MemoryBudget::kCapacity), std::bad_alloc);
}

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    scr::testing::StartHeadless();
    scr::SetMode();
    scr::SetTextRows(60);
  }
  std::vector<std::uint8_t> Band(int y1, int y2) const {
    const std::uint8_t* fb = scr::Framebuffer();
    return std::vector<std::uint8_t>(fb + y1 * scr::kWidth, fb + (y2 + 1) * scr::kWidth);
  }
};

// A shorter count drawn over a longer one leaves exactly the picture of the
// shorter label alone.
TEST_F(Screen, AShorterCrossingLabelLeavesNothingOfALongerOne) {
  norvath::CrossingLabel fresh;
  fresh.Draw(7);
  const auto alone = Band(472, 479);
  struct Case {
    std::vector<int> before;
  } cases[] = {{{12}}, {{123, 45}}, {{3, 9, 10, 11}}, {{}}};
  for (const auto& c : cases) {
    scr::Clear();
    norvath::CrossingLabel label;
    for (int n : c.before) label.Draw(n);
    label.Draw(7);
    EXPECT_EQ(Band(472, 479), alone) << c.before.size();
  }
  // The label stands at (270, 472) in colour 7, eight pixels high.
  int lit = 0;
  for (int x = 270; x < 270 + 32 * 8; ++x)
    for (int y = 472; y < 480; ++y) lit += scr::ReadPixel(x, y) == 7;
  EXPECT_GT(lit, 100);
  for (int x = 0; x < 270; ++x) EXPECT_EQ(scr::ReadPixel(x, 475), 0);
}

TEST(Viewer, KeysTurnTheAnglesBySteps) {
  struct Case {
    std::string key;
    int oy, oz;
  } cases[] = {
      {scr::key::kDown, -5, 0}, {scr::key::kUp, 5, 0},   {scr::key::kRight, 0, -5},
      {scr::key::kLeft, 0, 5},  {scr::key::kEnter, 0, 0}, {"x", 0, 0},
      {scr::key::Function(2), 0, 0},
  };
  for (const auto& c : cases) {
    int oy = 0, oz = 0;
    norvath::TurnViewer(c.key, oy, oz);
    EXPECT_EQ(oy, c.oy);
    EXPECT_EQ(oz, c.oz);
  }
  // Not bounded, but 16-bit integers: past their range a trapped run-time error.
  int oy = 32765, oz = -32765;
  norvath::TurnViewer(scr::key::kDown, oy, oz);
  EXPECT_EQ(oy, 32760);
  EXPECT_THROW(norvath::TurnViewer(scr::key::kRight, oy, oz), std::overflow_error);
  EXPECT_THROW((oy = 32765, norvath::TurnViewer(scr::key::kUp, oy, oz)), std::overflow_error);
}

TEST(Viewer, LabelsShowTheAbsoluteAngleAndTheDegreeSign) {
  EXPECT_EQ(norvath::RotationLabel("OY", 5), "Rot OY=5\xF8");
  EXPECT_EQ(norvath::RotationLabel("OY", -5), "Rot OY=5\xF8");
  EXPECT_EQ(norvath::RotationLabel("OZ", -360), "Rot OZ=360\xF8");
}

}  // namespace
