// Scripted runs of the Kolmar program file, headless, in a folder of its own
// where no other program of the package stands.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run_test.h"

namespace {

using scr::testing::RunResult;
using scr::testing::Snapshot;

class KolmarRun : public scr::testing::ProgramRunTest {
 protected:
  KolmarRun() : ProgramRunTest(ORBITS_PATH, "Kolmar") {}
};

TEST_F(KolmarRun, TitleMenuStartFigureAndAnimation) {
  const RunResult r = Start(
      "idle\nsnap title.png\nkey Space\nidle\nsnap menu.png\nkey Down Down\nkey Enter\nidle\nsnap start.png\n"
      "key Space\nticks 20000\nsnap animation.png\nkey F10\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log,
            "start Kolmar\nsnap title.png\nsnap menu.png\nsnap start.png\nsnap animation.png\nend\n");

  const Snapshot title = Snap("title.png");
  ASSERT_TRUE(title.ok());
  scr::testing::ExpectTitleFrames(title);  // four nested yellow frames
  // The title picture about (120, 120): its half-axes, the asteroid's start marker
  // (radius 3) at 1.36 R and its track down the axis, the final pyramid's edges.
  EXPECT_EQ(title.At(30, 120), 8);
  EXPECT_EQ(title.At(150, 90), 8);
  EXPECT_EQ(title.At(170, 120), 7);
  EXPECT_EQ(title.At(90, 150), 7);
  EXPECT_EQ(title.At(123, 16), 6);
  EXPECT_EQ(title.At(120, 13), 6);
  EXPECT_EQ(title.At(120, 200), 6);
  EXPECT_GT(title.Count(15, 8, 8, 230, 225), 200);
  EXPECT_GT(title.Count(14, 248, 40, 487, 71), 400);   // "PYRAMIDS"
  EXPECT_GT(title.Count(14, 240, 80, 615, 155), 900);  // the three lines under it
  EXPECT_GT(title.Count(11, 24, 230, 620, 341), 1000); // the description
  EXPECT_GT(title.Count(6, 24, 362, 620, 425), 500);   // the method
  EXPECT_GT(title.Count(10, 24, 447, 87, 462), 20);    // "F1: Help"
  EXPECT_EQ(title.Count(11, 0, 0, 639, 229), 0);

  const Snapshot menu = Snap("menu.png");
  EXPECT_EQ(menu.At(0, 42), 14);
  for (const int k : {2, 3, 4, 5}) EXPECT_EQ(menu.At(0, 90 * k - 48), 7) << k;
  EXPECT_GT(menu.Count(14, 90, 10, 537, 25), 300);    // "- PYRAMIDAL CONFIGURATIONS -"
  EXPECT_GT(menu.Count(7, 30, 410, 622, 465), 1000);  // the fifth choice's three lines
  EXPECT_GT(menu.Count(10, 540, 450, 603, 465), 20);  // "F1: Help"

  // The square pyramid's start figure.
  const Snapshot start = Snap("start.png");
  EXPECT_EQ(start.At(324, 15), 6);   // the asteroid at 1.4 R
  EXPECT_EQ(start.At(196, 335), 9);  // body 2 at (R, 0, 0)
  EXPECT_EQ(start.At(484, 239), 10);
  EXPECT_EQ(start.At(452, 143), 12);
  EXPECT_EQ(start.At(164, 239), 13);
  EXPECT_EQ(start.At(100, 239), 8);
  EXPECT_EQ(start.At(600, 239), 7);

  // The animation: the square has turned counter-clockwise, seen from above; the
  // asteroid has fallen down the vertical axis behind its white head.
  const Snapshot animation = Snap("animation.png");
  EXPECT_GT(animation.Count(6, 318, 16, 322, 40), 10);
  EXPECT_GT(animation.Count(15, 0, 0, 639, 479), 5);
  EXPECT_GT(animation.Count(10, 440, 160, 520, 240), 10);  // body 3 moves up-left from (480, 239)
}

TEST_F(KolmarRun, NavigationKeysLeaveFromEveryState) {
  struct Case {
    const char* where;
    const char* script;
    int status;
    const char* log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Kolmar\nend\n"},
      {"F9 in the menu", "idle\nkey Space\nidle\nkey F9\n", 1,
       "start Kolmar\nchain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n"},
      {"F8 on the start figure", "idle\nkey Space\nidle\nkey Enter\nidle\nkey F8\n", 1,
       "start Kolmar\nchain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n"},
      {"F9 in the animation", "idle\nkey Space\nidle\nkey Enter\nidle\nkey Space\nticks 5000\nkey F9\n", 1,
       "start Kolmar\nchain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n"},
      {"F6 and F7 before the first animation", "idle\nkey Space\nidle\nkey Enter\nidle\nkey F6 F7\nidle\n", 0,
       "start Kolmar\nscript-end\nend\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = Start(c.script);
    EXPECT_EQ(r.status, c.status) << c.where;
    EXPECT_EQ(r.log, c.log) << c.where;
  }
}

}  // namespace
