// Scripted runs of the Linvad program file, headless, in a folder of its own
// where no other program of the package stands.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run_test.h"

namespace {

using scr::testing::Snapshot;

class LinvadRun : public scr::testing::ProgramRunTest {
 protected:
  LinvadRun() : ProgramRunTest(ORBITS_PATH, "Linvad") {}
};

// From the title page through an entry of masses 1, 1.5, 3, speed 2 and tangent
// 0.61 to the start picture.
const char* kToStart =
    "idle\nsnap title.png\nkey Space\nidle\n"
    "text 1.5\nkey Enter\nidle\ntext 3\nkey Enter\nidle\ntext 2\nkey Enter\nidle\n"
    "text 0.61\nkey Enter\nidle\nsnap start.png\n";

TEST_F(LinvadRun, AWholeRunEndsInStartingFerrolinWhichIsMissing) {
  const int status = Start(std::string(kToStart) + "key Space\nidle\nsnap end.png\nkey Space\n").status;
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Read("events.log"),
            "start Linvad\nsnap title.png\nbeep\nsnap start.png\nsnap end.png\nchain Ferrolin.exe\n"
            "chain-failed Ferrolin.exe no such program file\nend\n");
  EXPECT_EQ(Read("stderr.txt"), "cannot start Ferrolin.exe: no such program file\n");

  const Snapshot title = Snap("title.png");
  ASSERT_EQ(title.px.size(), 640u * 480u);
  scr::testing::ExpectTitleFrames(title);  // four nested yellow frames
  // The colinear picture about (240, 120) at 48 pixels per unit: its centre
  // marks and axis, the bodies' trails in 9, 10 and 12 with white heads.
  EXPECT_EQ(title.At(240, 118), 14);
  EXPECT_EQ(title.At(30, 120), 7);
  EXPECT_EQ(title.At(349, 120), 7);
  for (const int c : {9, 10, 12}) EXPECT_GT(title.Count(c, 8, 8, 399, 199), 300) << c;
  EXPECT_GE(title.Count(15, 8, 8, 399, 199), 5);
  // The texts over it: title in yellow, description, method, computation, F1.
  EXPECT_GT(title.Count(14, 270, 30, 621, 61), 1000);
  EXPECT_GT(title.Count(14, 302, 80, 605, 111), 1000);
  EXPECT_GT(title.Count(14, 400, 130, 607, 161), 700);
  EXPECT_GT(title.Count(11, 24, 200, 631, 303), 1000);
  EXPECT_GT(title.Count(10, 24, 324, 631, 383), 700);
  EXPECT_GT(title.Count(12, 24, 404, 631, 441), 400);
  EXPECT_GT(title.Count(10, 24, 450, 87, 465), 30);  // "F1: HELP"
  EXPECT_EQ(title.Count(10, 88, 450, 631, 471), 0);

  const Snapshot start = Snap("start.png");
  EXPECT_EQ(start.At(424, 316), 14);
  EXPECT_EQ(start.At(30, 318), 7);
  EXPECT_EQ(start.At(87, 316), 9);
  EXPECT_EQ(start.At(306, 316), 10);
  EXPECT_EQ(start.At(595, 316), 12);

  // After the turn: three closed orbits, nothing drawn outside the fitted box.
  const Snapshot end = Snap("end.png");
  EXPECT_GT(end.Count(9, 0, 0, 639, 479), 300);
  EXPECT_GT(end.Count(10, 0, 0, 639, 479), 300);
  EXPECT_GT(end.Count(12, 0, 0, 639, 479), 300);
  EXPECT_EQ(end.Count(9, 0, 0, 639, 200) + end.Count(9, 0, 380, 639, 479), 0);
}

TEST_F(LinvadRun, AFerrolinStandingBesideTheProgramIsStartedInItsPlace) {
  folder.AddScript("Ferrolin.exe", "#!/bin/sh\necho started > ferrolin.txt\n");
  const int status = Start(std::string(kToStart) + "key Space\nidle\nkey Space\n").status;
  EXPECT_EQ(status, 0) << Read("stderr.txt");
  EXPECT_EQ(Read("ferrolin.txt"), "started\n");
  EXPECT_EQ(Read("events.log"),
            "start Linvad\nsnap title.png\nbeep\nsnap start.png\nchain Ferrolin.exe\nend\n");
}

TEST_F(LinvadRun, NavigationKeysLeaveFromEveryScreen) {
  struct Case {
    const char* where;
    std::string script;
    int status;
    const char* log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Linvad\nend\n"},
      {"F9 on the entry page", "idle\nkey Space\nidle\ntext 2\nkey F9\n", 1,
       "start Linvad\nchain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n"},
      {"F8 during the scale run", std::string(kToStart).substr(0, std::string(kToStart).rfind("idle\nsnap")) +
           "ticks 1000\nkey F8\n", 1,
       "start Linvad\nsnap title.png\nchain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n"},
      {"F10 in the drawn turn", std::string(kToStart) + "key Space\nticks 5000\nkey F10\n", 0,
       "start Linvad\nsnap title.png\nbeep\nsnap start.png\nend\n"},
      {"the script runs out on the start picture", kToStart, 0,
       "start Linvad\nsnap title.png\nbeep\nsnap start.png\nscript-end\nend\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Start(c.script).status, c.status) << c.where;
    EXPECT_EQ(Read("events.log"), c.log) << c.where;
  }
}

}  // namespace
