#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "screen/program_fixture.h"

namespace {

using namespace scr::testing;

TEST(TestScreen, TextAtFindsPrintedTextAndOnlyIt) {
  StartHeadless();
  scr::SetMode();
  scr::FilledBox(0, 0, 639, 479, 2);
  scr::SetTextColour(14);
  scr::Locate(5, 10);
  scr::Print(scr::Cp437("Rayon mini é"), false);
  const Snapshot s = CurrentScreen();
  EXPECT_TRUE(TextAt(s, 5, 10, "Rayon mini é", 14));
  EXPECT_FALSE(TextAt(s, 5, 10, "Rayon maxi é", 14));
  EXPECT_FALSE(TextAt(s, 5, 10, "Rayon mini é", 7));
  EXPECT_FALSE(TextAt(s, 5, 11, "Rayon mini é", 14));
  EXPECT_TRUE(SameRect(s, s, 0, 0, 639, 479));
  // Printing left the fill outside the text cells alone.
  EXPECT_EQ(s.At(0, 0), 2);
}

// A capture runs at each snapshot of the script and presses no key: a timed wait
// runs out past it, a key read gets the script's next key; the layer's snapshot
// files go elsewhere than the working folder; once stopped, nothing is captured.
TEST(TestScreen, SnapshotsCaptureWithoutPressingAKey) {
  std::vector<int> seen;
  StartHeadless("idle\nsnap a.png\nticks 1\nidle\nsnap b.png\nsnap c.png\nkey z\n");
  {
    const ScopedCapture capture([&] { seen.push_back(scr::ReadPixel(0, 0)); });
    scr::SetMode();
    scr::SetPixel(0, 0, 5);
    EXPECT_FALSE(scr::Wait(1));
    scr::SetPixel(0, 0, 6);
    EXPECT_EQ(scr::WaitKey(), "z");
  }
  EXPECT_EQ(seen, (std::vector<int>{5, 6, 6}));
  for (const char* name : {"a.png", "b.png", "c.png"}) EXPECT_FALSE(std::filesystem::exists(name)) << name;
  StartHeadless("idle\nsnap d.png\nkey q\n");
  EXPECT_EQ(scr::WaitKey(), "q");
  EXPECT_EQ(seen.size(), 3u);
  std::filesystem::remove("d.png");
}

}  // namespace
