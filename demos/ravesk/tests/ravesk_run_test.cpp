// Scripted runs of the Ravesk program file, headless, in a folder of its own
// where no other program of the package stands.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run_test.h"

namespace {

using scr::testing::Snapshot;

class RaveskRun : public scr::testing::ProgramRunTest {
 protected:
  RaveskRun() : ProgramRunTest(ORBITS_PATH, "Ravesk") {}
};

const char kFailedPanel[] = "chain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n";

TEST_F(RaveskRun, TitlePrinciplesStartFigureAndAnimation) {
  const int status = Start(
      "idle\nsnap title.png\nkey Space\nidle\nsnap principles.png\nkey Space\nidle\nsnap start.png\n"
      "key Space\nticks 30000\nsnap animation.png\nkey F10\n").status;
  ASSERT_EQ(status, 0) << Read("stderr.txt");
  EXPECT_EQ(Read("events.log"),
            "start Ravesk\nsnap title.png\nsnap principles.png\nsnap start.png\nsnap animation.png\nend\n");

  const Snapshot title = Snap("title.png");
  ASSERT_EQ(title.px.size(), 640u * 480u);
  scr::testing::ExpectTitleFrames(title);  // four nested yellow frames
  EXPECT_GT(title.Count(13, 20, 20, 220, 220), 100);  // body 2's trail in the picture
  EXPECT_GT(title.Count(14, 300, 50, 540, 115), 600);  // the title in three lines
  EXPECT_GT(title.Count(14, 272, 144, 639, 191), 450);  // the three printed lines
  EXPECT_GT(title.Count(11, 24, 248, 631, 311), 800);  // the description
  EXPECT_GT(title.Count(6, 24, 352, 631, 415), 800);   // the method
  EXPECT_GT(title.Count(10, 24, 447, 87, 462), 30);    // "F1: Help"

  const Snapshot principles = Snap("principles.png");
  EXPECT_GT(principles.Count(14, 50, 50, 513, 65), 300);
  EXPECT_GT(principles.Count(7, 0, 112, 639, 271), 2000);
  EXPECT_EQ(principles.Count(14, 0, 0, 49, 479), 0);  // the frames are gone

  // Start figure: axes, the markers of bodies 1 (at 160, 0) and 7 (nearly
  // opposite), the outline between them, the labels of the 60-row grid.
  const Snapshot start = Snap("start.png");
  EXPECT_EQ(start.At(5, 240), 7);
  EXPECT_EQ(start.At(320, 5), 7);
  EXPECT_EQ(start.At(547, 240), 1);
  EXPECT_EQ(start.At(544, 243), 1);
  EXPECT_EQ(start.At(543, 240), 1);
  EXPECT_EQ(start.At(544, 240), 7);  // the outline runs through the marker's centre
  EXPECT_GT(start.Count(12, 0, 472, 231, 479), 60);
  EXPECT_GT(start.Count(10, 578, 472, 639, 479), 30);

  // The animation: body 1 moves down the screen leaving its trail, with a white
  // head where it has moved on since its last point.
  const Snapshot animation = Snap("animation.png");
  EXPECT_GT(animation.Count(1, 520, 244, 560, 300), 20);
  EXPECT_EQ(start.Count(1, 520, 244, 560, 300), 0);
  EXPECT_GT(animation.Count(15, 0, 0, 639, 471), 0);
}

TEST_F(RaveskRun, TheLetterFWaitsForTheSpaceBarAndStartsThePanel) {
  const int status = Start(
      "idle\nkey Space\nidle\nkey Space\nidle\nkey Space\nticks 5000\nkey f\nidle\nsnap stopped.png\n"
      "key x\nidle\nkey Space\n").status;
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Read("events.log"), std::string("start Ravesk\nsnap stopped.png\n") + kFailedPanel);
  EXPECT_EQ(Read("stderr.txt"), "cannot start Quisar.exe: no such program file\n");
}

TEST_F(RaveskRun, NavigationKeysInEveryState) {
  const std::string animation = "idle\nkey Space\nidle\nkey Space\nidle\nkey Space\nticks 5000\n";
  struct Case {
    const char* where;
    std::string script;
    int status;
    std::string log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Ravesk\nend\n"},
      {"F8 does nothing, F10 ends", "idle\nkey F8\nidle\nkey F7 F6 F3\nidle\nsnap title.png\nkey F10\n", 0,
       "start Ravesk\nsnap title.png\nend\n"},
      {"F9 on the principles page", "idle\nkey Space\nidle\nkey F9\n", 1, std::string("start Ravesk\n") + kFailedPanel},
      {"F9 on the start figure", "idle\nkey Space\nidle\nkey Space\nidle\nkey F9\n", 1,
       std::string("start Ravesk\n") + kFailedPanel},
      {"F9 in the animation", animation + "key F9\n", 1, std::string("start Ravesk\n") + kFailedPanel},
      {"F9 in the help window", animation + "key F1\nidle\nkey F9\n", 1, std::string("start Ravesk\n") + kFailedPanel},
      {"F8 and F7 in the animation, then F10", animation + "key F8 F7\nticks 5000\nkey F10\n", 0,
       "start Ravesk\nend\n"},
      {"the script runs out on the start figure", "idle\nkey Space\nidle\nkey Space\n", 0,
       "start Ravesk\nscript-end\nend\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Start(c.script).status, c.status) << c.where;
    EXPECT_EQ(Read("events.log"), c.log) << c.where;
  }
  // F8, F7, F6 and F3 left the title page as it was.
  const Snapshot title = Snap("title.png");
  EXPECT_GT(title.Count(14, 300, 50, 540, 115), 600);
}

}  // namespace
