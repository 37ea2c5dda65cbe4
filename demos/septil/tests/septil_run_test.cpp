// Scripted runs of the Septil program file, headless, in a folder of its own
// where no other program of the package stands.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run_test.h"

namespace {

using scr::testing::Snapshot;

class SeptilRun : public scr::testing::ProgramRunTest {
 protected:
  SeptilRun() : ProgramRunTest(ORBITS_PATH, "Septil") {}
};

TEST_F(SeptilRun, TitleMenuStartFigureAndAnimation) {
  const int status = Start(
      "idle\nsnap title.png\nkey Space\nidle\nsnap menu.png\nkey Enter\nidle\nsnap start.png\n"
      "key Space\nticks 20000\nsnap animation.png\nkey F10\n").status;
  ASSERT_EQ(status, 0) << Read("stderr.txt");
  EXPECT_EQ(Read("events.log"),
            "start Septil\nsnap title.png\nsnap menu.png\nsnap start.png\nsnap animation.png\nend\n");

  const Snapshot title = Snap("title.png");
  ASSERT_EQ(title.px.size(), 640u * 480u);
  scr::testing::ExpectTitleFrames(title);  // four nested yellow frames
  // The title picture about (122, 124): its axes, and the start markers of the
  // colinear asteroids on the horizontal axis (the rightmost pixel of each circle
  // of radius 2).
  EXPECT_EQ(title.At(22, 124), 7);
  EXPECT_EQ(title.At(122, 21), 7);
  EXPECT_EQ(title.At(42 + 2, 124), 3);   // L3 at -79.9
  EXPECT_EQ(title.At(219 + 2, 124), 4);  // L2 at 96.7
  EXPECT_EQ(title.At(170 + 2, 124), 5);  // L1 at 48.2
  EXPECT_GT(title.Count(14, 296, 48, 560, 151), 500);  // the title in three lines
  EXPECT_GT(title.Count(11, 24, 248, 620, 343), 500);  // the description
  EXPECT_GT(title.Count(6, 24, 358, 620, 421), 500);   // the method
  EXPECT_GT(title.Count(10, 24, 432, 87, 447), 30);    // "F1: HELP" on row 28
  EXPECT_EQ(title.Count(11, 0, 0, 639, 247), 0);

  const Snapshot menu = Snap("menu.png");
  EXPECT_EQ(menu.At(0, 70), 14);
  EXPECT_EQ(menu.At(0, 210), 7);
  EXPECT_EQ(menu.At(0, 350), 7);
  EXPECT_GT(menu.Count(14, 70, 20, 453, 35), 200);  // "- Lagrange's positions -"
  EXPECT_GT(menu.Count(10, 0, 463, 63, 470), 10);   // "F1: Help"

  // Choice 1: the triangles lie on the horizontal axis; the markers of the pair
  // have a third circle.
  const Snapshot start = Snap("start.png");
  EXPECT_EQ(start.At(100, 239), 7);
  EXPECT_EQ(start.At(320, 10), 7);
  EXPECT_EQ(start.At(480, 239 - 3), 10);   // body 2 at 160
  EXPECT_EQ(start.At(304, 239 - 3), 14);   // body 1 at -16
  EXPECT_EQ(start.At(541, 239 - 2), 12);   // L2 at 221.07: radii 1 and 2 only
  EXPECT_EQ(start.At(541, 239 - 3), 0);
  EXPECT_GT(start.Count(14, 24, 72, 119, 87), 30);  // "M1=100"
  EXPECT_GT(start.Count(10, 24, 104, 119, 119), 30);  // "M2=10"

  // The animation has drawn trails away from the axis: body 2 moves down.
  const Snapshot animation = Snap("animation.png");
  EXPECT_GT(animation.Count(10, 470, 245, 490, 300), 20);
  EXPECT_GT(animation.Count(12, 530, 245, 550, 300), 5);  // L2, outside the pair
}

TEST_F(SeptilRun, NavigationKeysLeaveFromEveryState) {
  struct Case {
    const char* where;
    const char* script;
    int status;
    const char* log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Septil\nend\n"},
      {"F9 in the menu", "idle\nkey Space\nidle\nkey F9\n", 1,
       "start Septil\nchain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n"},
      {"F8 in the animation", "idle\nkey Space\nidle\nkey Enter\nidle\nkey Space\nticks 5000\nkey F8\n", 1,
       "start Septil\nchain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n"},
      {"the script runs out on the start figure", "idle\nkey Space\nidle\nkey Enter\n", 0,
       "start Septil\nscript-end\nend\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Start(c.script).status, c.status) << c.where;
    EXPECT_EQ(Read("events.log"), c.log) << c.where;
  }
}

}  // namespace
