// Scripted runs of the Tresvan program file, headless, in a folder of its own
// where no other program of the package stands, so that its hand-overs fail, or
// where a stand-in file takes the place of the program it starts.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run.h"

namespace {

using scr::testing::ProgramFolder;
using scr::testing::RunResult;
using scr::testing::Snapshot;

// The drawing at the fastest speed keeps the runs short.
const std::string kTwelveF11 = "key F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11\n";
// The first three presses of the space bar leave the title, the text and the start picture, and
// the fourth starts the hand-over. The F11 presses wait for the start picture because the program
// sets its delay to 4096 just before drawing it, which would undo an earlier change of speed.
const std::string kWholeRun = "idle\nsnap title.png\nkey Space\nidle\nsnap text.png\nkey Space\nidle\nsnap start.png\n" +
                              kTwelveF11 + "key Space\nidle\nsnap end.png\nkey Space\n";

// The whole log of a run whose hand-over fails. It fits only scripts without snapshots, since each
// snap adds a line of its own.
std::string Failed(const std::string& file) {
  return "start Tresvan\nchain " + file + "\nchain-failed " + file + " no such program file\nend\n";
}

TEST(TresvanRun, TheWholeRunEndsInStartingFerrolinWhichIsMissing) {
  ProgramFolder folder(ORBITS_PATH, {"Tresvan"});
  const RunResult r = folder.Run("Tresvan", kWholeRun);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "cannot start Ferrolin.exe: no such program file\n");
  EXPECT_EQ(r.log,
            "start Tresvan\nsnap title.png\nsnap text.png\nsnap start.png\nsnap end.png\n"
            "chain Ferrolin.exe\nchain-failed Ferrolin.exe no such program file\nend\n");

  const Snapshot title = folder.Snap("title.png");
  ASSERT_TRUE(title.ok());
  EXPECT_EQ(title.At(6, 6), 14);
  EXPECT_EQ(title.At(120, 120), 15);
  for (const int c : {9, 10, 12}) EXPECT_GT(title.Count(c, 8, 8, 279, 239), 300) << c;
  // Ten characters, 8 pixels wide and 16 high, enlarged three times: 240 by 48 pixels from (280,
  // 80).
  EXPECT_GT(title.Count(14, 280, 80, 519, 127), 1000);  // "The Braids"
  EXPECT_GT(title.Count(11, 24, 240, 631, 327), 1500);
  EXPECT_GT(title.Count(6, 24, 350, 631, 413), 1000);
  EXPECT_GT(title.Count(10, 24, 432, 87, 447), 30);

  const Snapshot text = folder.Snap("text.png");
  ASSERT_TRUE(text.ok());
  EXPECT_GT(text.Count(14, 200, 0, 359, 31), 400);
  // Text rows are 16 pixels high, so row 4 begins at y = 3 * 16 = 48 and row 16 ends at y = 255.
  EXPECT_GT(text.Count(7, 0, 48, 639, 255), 5000);  // rows 4 to 16
  EXPECT_EQ(text.Count(7, 0, 256, 639, 479), 0);

  const Snapshot start = folder.Snap("start.png");
  ASSERT_TRUE(start.ok());
  // Start positions 1, 0.065 and -1.065 at 200 pixels per unit from x = 320 give 520, 333 and 107.
  EXPECT_EQ(start.At(520, 240), 9);
  EXPECT_EQ(start.At(333, 240), 10);
  EXPECT_EQ(start.At(107, 240), 12);
  EXPECT_EQ(start.At(320, 240), 14);
  // Four marks of 5 pixels each: three start positions and the centre of mass, which hides the
  // heads beneath it.
  EXPECT_EQ(start.Count(0, 0, 0, 639, 479), 640 * 480 - 20);

  const Snapshot end = folder.Snap("end.png");
  ASSERT_TRUE(end.ok());
  EXPECT_EQ(end.At(320, 240), 14);
  // 3 * 5 pixels; the white origin does not count, as the yellow mark covers it.
  EXPECT_EQ(end.Count(15, 0, 0, 639, 479), 15);      // three white heads
  EXPECT_EQ(end.Count(15, 516, 237, 524, 243), 5);   // body 1's near its start
  // The bodies' pixels span x 107 to 535 and y 27 to 454; the window is one pixel wider on each
  // side for the arms of the marks.
  for (const int c : {9, 10, 12}) EXPECT_GT(end.Count(c, 106, 26, 536, 455), 1000) << c;
}

TEST(TresvanRun, AFerrolinStandingBesideTheProgramIsStartedInItsPlace) {
  ProgramFolder folder(ORBITS_PATH, {"Tresvan"});
  folder.AddScript("Ferrolin.exe", "#!/bin/sh\necho started > ferrolin.txt\n");
  const RunResult r = folder.Run("Tresvan", kWholeRun);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(folder.Read("ferrolin.txt"), "started\n");
  EXPECT_EQ(r.log,
            "start Tresvan\nsnap title.png\nsnap text.png\nsnap start.png\nsnap end.png\nchain Ferrolin.exe\nend\n");
}

TEST(TresvanRun, NavigationKeysLeaveFromEveryScreen) {
  ProgramFolder folder(ORBITS_PATH, {"Tresvan"});
  const std::string to_start = "idle\nkey Space\nidle\nkey Space\nidle\n";
  // A fixed number of ticks stops the script in mid-drawing; idle would hold it until the drawing
  // is over and the program waits for a key.
  const std::string to_drawing = to_start + kTwelveF11 + "key Space\nticks 20000\n";
  struct Case {
    const char* where;
    std::string script;
    int status;
    std::string log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Tresvan\nend\n"},
      {"F9 in the title picture", "ticks 5000\nkey F9\n", 1, Failed("Quisar.exe")},
      {"F8 on the text page", "idle\nkey Space\nidle\nkey F8\n", 1, Failed("Talmec.exe")},
      {"F9 on the start picture", to_start + "key F9\n", 1, Failed("Quisar.exe")},
      {"F8 in the drawing", to_drawing + "key F8\n", 1, Failed("Talmec.exe")},
      {"F10 in the help window over the drawing", to_drawing + "key F1\nidle\nkey F10\n", 0, "start Tresvan\nend\n"},
      {"F9 after the drawing", to_start + kTwelveF11 + "key Space\nidle\nkey F9\n", 1, Failed("Quisar.exe")},
      {"the script runs out on the text page", "idle\nkey Space\n", 0, "start Tresvan\nscript-end\nend\n"},
  };
  // The cases share one folder, which holds no other program, so F8 and F9 end with status 1 and
  // the name of the program they tried to start, while F10 and a script that runs out end with
  // status 0.
  for (const Case& c : cases) {
    const RunResult r = folder.Run("Tresvan", c.script);
    EXPECT_EQ(r.status, c.status) << c.where;
    EXPECT_EQ(r.log, c.log) << c.where;
  }
}

}  // namespace
