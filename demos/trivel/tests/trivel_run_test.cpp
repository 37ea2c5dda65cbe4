// Scripted runs of the Trivel program file, headless, in a folder of its own
// where no other program of the package stands.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run_test.h"

namespace {

using scr::testing::RunResult;
using scr::testing::Snapshot;

class TrivelRun : public scr::testing::ProgramRunTest {
 protected:
  TrivelRun() : ProgramRunTest(ORBITS_PATH, "Trivel") {}
};

const char* kMissing = "chain-failed Ferrolin.exe no such program file\n";

TEST_F(TrivelRun, TitleMenuStartFigureAndAnimation) {
  const RunResult r = Start(
      "idle\nsnap title.png\nkey Space\nidle\nsnap menu.png\nkey Down Down\nkey Enter\nidle\nsnap start.png\n"
      "key Space\nidle\nsnap triangle.png\nkey x\nticks 60000\nsnap animation.png\nkey F10\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log,
            "start Trivel\nsnap title.png\nsnap menu.png\nsnap start.png\nsnap triangle.png\nsnap animation.png\n"
            "end\n");

  const Snapshot title = folder.Snap("title.png");
  ASSERT_TRUE(title.ok());
  scr::testing::ExpectTitleFrames(title);  // four nested yellow frames
  // The title picture about (120, 120): the ends of its dark grey axes, the
  // start markers of bodies 1 and 2 (top pixels of their circles of radius 3),
  // the white centre of mass, the trails in 14, 10, 12 and the final triangle.
  EXPECT_EQ(title.At(22, 120), 8);
  EXPECT_EQ(title.At(222, 120), 8);
  EXPECT_EQ(title.At(120, 218), 8);
  EXPECT_EQ(title.At(120, 17), 14);   // body 1's marker at (120, 20)
  EXPECT_EQ(title.At(207, 167), 10);  // body 2's at (206.6, 170)
  EXPECT_EQ(title.At(132, 99), 15);   // the centre of mass at (12.4, 21.4)
  for (const int c : {14, 10, 12}) EXPECT_GT(title.Count(c, 8, 8, 239, 239), 200) << c;
  EXPECT_GT(title.Count(7, 8, 8, 239, 239), 100);
  // The texts: title, description, method and "F1: HELP" on row 28.
  EXPECT_GT(title.Count(14, 294, 40, 631, 155), 2500);
  EXPECT_GT(title.Count(11, 24, 234, 631, 321), 1500);
  EXPECT_GT(title.Count(6, 24, 350, 631, 411), 1000);
  EXPECT_GT(title.Count(10, 24, 432, 87, 447), 30);
  EXPECT_EQ(title.Count(11, 0, 0, 639, 233), 0);

  const Snapshot menu = folder.Snap("menu.png");
  EXPECT_EQ(menu.At(0, 151), 14);
  EXPECT_EQ(menu.At(0, 251), 7);
  EXPECT_EQ(menu.At(0, 351), 7);
  EXPECT_EQ(menu.At(639, 442), 7);
  EXPECT_GT(menu.Count(14, 0, 0, 607, 31), 1500);  // "- CONFIGURATIONS FROM LAGRANGE-EULER -"
  EXPECT_GT(menu.Count(10, 0, 463, 63, 470), 10);  // "F1: Help"

  // The third experience: axes, markers, labels and the centre of mass off the
  // origin; then the triangle.
  const Snapshot start = folder.Snap("start.png");
  EXPECT_EQ(start.At(10, 239), 8);
  EXPECT_EQ(start.At(320, 470), 8);
  EXPECT_EQ(start.At(630, 239), 7);
  EXPECT_EQ(start.At(320, 5), 7);
  EXPECT_EQ(start.At(320, 36), 9);
  EXPECT_EQ(start.At(493, 336), 10);
  EXPECT_EQ(start.At(147, 336), 12);
  EXPECT_EQ(start.At(253, 256), 15);
  EXPECT_GT(start.Count(10, 504, 344, 583, 375), 120);  // "M2=60"
  EXPECT_EQ(start.Count(7, 330, 60, 480, 230), 0);
  const Snapshot triangle = folder.Snap("triangle.png");
  EXPECT_GT(triangle.Count(7, 330, 60, 480, 230), 100);

  // Three trails of different sizes about the centre of mass, heads in white.
  const Snapshot animation = folder.Snap("animation.png");
  for (const int c : {1, 2, 4}) EXPECT_GT(animation.Count(c, 0, 0, 639, 479), 100) << c;
  EXPECT_GE(animation.Count(15, 0, 0, 639, 479), 15);
}

TEST_F(TrivelRun, TheLetterQInTheMenuStartsFerrolin) {
  // Missing: a clean failure, with its line on stderr and a failure status.
  RunResult r = Start("idle\nkey Space\nidle\nkey Q\nidle\nkey q\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "cannot start Ferrolin.exe: no such program file\n");
  EXPECT_EQ(r.log, std::string("start Trivel\nchain Ferrolin.exe\n") + kMissing + "end\n");

  // Standing beside the program: started in its place. Upper-case Q did nothing.
  folder.AddScript("Ferrolin.exe", "#!/bin/sh\necho started > ferrolin.txt\n");
  r = Start("idle\nkey Space\nidle\nkey Q\nidle\nsnap menu.png\nkey q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(folder.Read("ferrolin.txt"), "started\n");
  EXPECT_EQ(r.log, "start Trivel\nsnap menu.png\nchain Ferrolin.exe\nend\n");
  EXPECT_EQ(folder.Snap("menu.png").At(0, 151), 14);
}

TEST_F(TrivelRun, NavigationKeysLeaveFromEveryState) {
  struct Case {
    const char* where;
    const char* script;
    int status;
    std::string log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Trivel\nend\n"},
      {"F9 in the menu", "idle\nkey Space\nidle\nkey F9\n", 1,
       "start Trivel\nchain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n"},
      {"F8 on the start figure", "idle\nkey Space\nidle\nkey Enter\nidle\nkey F8\n", 1,
       "start Trivel\nchain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n"},
      {"F8 in the animation", "idle\nkey Space\nidle\nkey Enter\nidle\nkey Space\nidle\nkey x\nticks 5000\nkey F8\n", 1,
       "start Trivel\nchain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n"},
      {"the script runs out on the triangle", "idle\nkey Space\nidle\nkey Enter\nidle\nkey Space\n", 0,
       "start Trivel\nscript-end\nend\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = Start(c.script);
    EXPECT_EQ(r.status, c.status) << c.where;
    EXPECT_EQ(r.log, c.log) << c.where;
  }
}

}  // namespace
