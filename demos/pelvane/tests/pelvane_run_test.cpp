// Scripted runs of the Pelvane program file, headless, in a folder of its own
// where no other program of the package stands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "screen/program_run_test.h"

namespace {

using scr::testing::Snapshot;

// Pixels of a colour in the box whose distance from (cx, cy) lies outside [r1, r2].
int OutsideRing(const Snapshot& s, int colour, double cx, double cy, double r1, double r2, int x1, int y1, int x2,
                int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const double r = std::hypot(x - cx, y - cy);
      n += s.At(x, y) == colour && (r < r1 || r > r2);
    }
  return n;
}

class PelvaneRun : public scr::testing::ProgramRunTest {
 protected:
  PelvaneRun() : ProgramRunTest(ORBITS_PATH, "Pelvane") {}
};

// Title page, grid, and the big view of rosette 1 up to its first closure, where
// it waits for a key.
const char kToClosure[] = "idle\nsnap title.png\nkey Space\nidle\nsnap grid.png\nkey Enter\nidle\nsnap closure.png\n";

TEST_F(PelvaneRun, TitleGridAndBigViewToTheFirstClosure) {
  const int status = Start(std::string(kToClosure) + "key F10\n").status;
  ASSERT_EQ(status, 0) << Read("stderr.txt");
  EXPECT_EQ(Read("events.log"), "start Pelvane\nsnap title.png\nsnap grid.png\nsnap closure.png\nend\n");

  const Snapshot title = Snap("title.png");
  ASSERT_EQ(title.px.size(), 640u * 480u);
  scr::testing::ExpectTitleFrames(title);  // four nested yellow frames
  // The rosette picture about (130, 116), positions divided by 1.45: body 2 on a
  // circle of 69 pixels, body 1 on one of 7, the asteroid within 104 pixels.
  EXPECT_GT(title.Count(10, 30, 16, 230, 216), 300);
  EXPECT_EQ(OutsideRing(title, 10, 130, 116, 67.5, 70.5, 0, 0, 639, 400), 0);
  EXPECT_GT(title.Count(13, 26, 12, 234, 220), 1000);
  EXPECT_EQ(title.Count(13, 240, 0, 639, 479), 0);
  EXPECT_GT(title.Count(14, 320, 100, 511, 131), 500);  // "ROSETTES" 3 x 2
  EXPECT_GT(title.Count(11, 24, 224, 620, 311), 800);   // the description
  EXPECT_GT(title.Count(6, 24, 344, 620, 407), 600);    // the method
  EXPECT_GT(title.Count(10, 24, 432, 87, 447), 30);     // "F1: Help" on row 28
  EXPECT_EQ(title.Count(11, 0, 0, 639, 223) + title.Count(11, 0, 312, 639, 479), 0);

  // The grid: twelve double frames, cell 1 in yellow; every cell holds its rosette.
  const Snapshot grid = Snap("grid.png");
  for (int n = 1; n <= 12; ++n) {
    const int x0 = 160 * ((n - 1) % 4), y0 = 160 * ((n - 1) / 4);
    const int frame = n == 1 ? 14 : 7;
    EXPECT_EQ(grid.At(x0, y0), frame) << n;
    EXPECT_EQ(grid.At(x0 + 1, y0 + 1), frame) << n;
    EXPECT_EQ(grid.At(x0 + 158, y0 + 158), frame) << n;
    EXPECT_EQ(grid.At(x0 + 2, y0 + 2), 0) << n;
    EXPECT_EQ(grid.At(x0 + 159, y0 + 159), 0) << n;  // the gap between cells
    EXPECT_GT(grid.Count(13, x0 + 2, y0 + 2, x0 + 156, y0 + 156), 100) << n;
  }

  // Rosette 1 large: scale 230 / 196, body 2 on a circle of 117 pixels about
  // (400, 240) with circles of radius 1, the asteroid out to 230 pixels.
  const Snapshot big = Snap("closure.png");
  EXPECT_GT(big.Count(10, 160, 0, 639, 479), 1500);
  EXPECT_EQ(OutsideRing(big, 10, 400, 240, 114.0, 121.0, 160, 0, 639, 479), 0);
  EXPECT_GT(big.Count(13, 626, 230, 639, 250), 5);
  EXPECT_EQ(big.Count(13, 632, 0, 639, 479), 0);
  EXPECT_GT(big.Count(7, 0, 16, 111, 31), 50);     // "RANG: 1"
  EXPECT_GT(big.Count(14, 8, 160, 103, 191), 100);  // "Orb: 1" after the one revolution
  EXPECT_GT(big.Count(13, 8, 448, 103, 479), 100);
}

TEST_F(PelvaneRun, EnterWithNoRosetteSelectedFailsToStartAMissingFerrolin) {
  const int status = Start("idle\nkey Space\nidle\nkey Left\nidle\nkey Enter\n").status;
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Read("stderr.txt"), "cannot start Ferrolin.exe: no such program file\n");
  EXPECT_EQ(Read("events.log"),
            "start Pelvane\nchain Ferrolin.exe\nchain-failed Ferrolin.exe no such program file\nend\n");
}

TEST_F(PelvaneRun, AFerrolinStandingBesideTheProgramIsStartedInItsPlace) {
  folder.AddScript("Ferrolin.exe", "#!/bin/sh\necho started > ferrolin.txt\n");
  // Up from 4 reaches selection 0.
  const int status = Start("idle\nkey Space\nidle\nkey Right Right Right\nkey Up\nidle\nkey Enter\n").status;
  EXPECT_EQ(status, 0) << Read("stderr.txt");
  EXPECT_EQ(Read("ferrolin.txt"), "started\n");
  EXPECT_EQ(Read("events.log"), "start Pelvane\nchain Ferrolin.exe\nend\n");
}

TEST_F(PelvaneRun, NavigationKeysLeaveFromEveryScreen) {
  struct Case {
    const char* where;
    std::string script;
    int status;
    const char* log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Pelvane\nend\n"},
      {"F9 during the grid", "idle\nkey Space\nticks 20000\nkey F9\n", 1,
       "start Pelvane\nchain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n"},
      {"F8 in the selection loop", "idle\nkey Space\nidle\nkey F8\n", 1,
       "start Pelvane\nchain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n"},
      {"F10 at full speed after the closure",
       std::string(kToClosure) + "key Space\nticks 50000\nkey F10\n", 0,
       "start Pelvane\nsnap title.png\nsnap grid.png\nsnap closure.png\nend\n"},
      {"the script runs out in the selection loop", "idle\nkey Space\nidle\nkey Down\n", 0,
       "start Pelvane\nscript-end\nend\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Start(c.script).status, c.status) << c.where;
    EXPECT_EQ(Read("events.log"), c.log) << c.where;
  }
}

}  // namespace
