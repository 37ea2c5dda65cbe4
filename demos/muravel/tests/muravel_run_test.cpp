// Scripted runs of the Muravel program file, headless, in a folder of its own
// where no other program of the package stands, so that its hand-overs fail, or
// where a stand-in file takes the place of the program it starts.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run_test.h"

namespace {

using scr::testing::ProgramFolder;
using scr::testing::RunResult;
using scr::testing::Snapshot;

// Holds through the waits before the orbits of a page until the program waits
// for the space bar at its end.
const std::string kToPageEnd = "ticks 1000000000\n";
// Snapshots of every page, then the space bar after the last one.
const std::string kWholeRun = "idle\nsnap title.png\nkey Space\nidle\nsnap why.png\nkey Space\n" + kToPageEnd +
                              "snap eight.png\nkey Space\n" + kToPageEnd + "snap four.png\nkey Space\n" + kToPageEnd +
                              "snap five.png\nkey Space\n";

TEST(MuravelRun, TheWholeRunEndsInStartingFerrolinWhichIsMissing) {
  ProgramFolder folder(ORBITS_PATH, {"Muravel"});
  const RunResult r = folder.Run("Muravel", kWholeRun);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "cannot start Ferrolin.exe: no such program file\n");
  EXPECT_EQ(r.log,
            "start Muravel\nsnap title.png\nsnap why.png\nsnap eight.png\nsnap four.png\nsnap five.png\n"
            "chain Ferrolin.exe\nchain-failed Ferrolin.exe no such program file\nend\n");

  const Snapshot title = folder.Snap("title.png");
  ASSERT_TRUE(title.ok());
  scr::testing::ExpectTitleFrames(title);  // four nested yellow frames
  // The picture about (150, 100) at 136 pixels per unit: four bodies in 9 to 12
  // with white heads; body 1's start marker at x = 1.1745 (pixel 310).
  for (const int c : {9, 10, 11, 12}) EXPECT_GT(title.Count(c, 8, 8, 360, 215), 300) << c;
  EXPECT_GE(title.Count(15, 8, 8, 360, 215), 4);
  EXPECT_EQ(title.At(313, 100), 9);
  EXPECT_GT(title.Count(14, 370, 80, 561, 111), 1000);                                  // "SPECULATIVES"
  EXPECT_GT(title.Count(11, 24, 220, 631, 283), 1500);                                  // the description
  EXPECT_GT(title.Count(6, 24, 328, 631, 391), 1000);                                   // the method
  EXPECT_EQ(title.Count(11, 370, 8, 631, 219) + title.Count(11, 0, 284, 639, 479), 0);  // body 3 stays left
  EXPECT_EQ(title.Count(6, 0, 0, 639, 327) + title.Count(6, 0, 392, 639, 479), 0);
  EXPECT_GT(title.Count(10, 24, 432, 87, 447), 30);  // "F1: HELP" on row 28
  EXPECT_EQ(title.Count(10, 88, 432, 639, 479), 0);

  const Snapshot why = folder.Snap("why.png");
  ASSERT_TRUE(why.ok());
  EXPECT_GT(why.Count(14, 150, 36, 437, 67), 800);  // "Why SPECULATIVES ?"
  EXPECT_GT(why.Count(7, 0, 96, 639, 367), 5000);   // rows 7 to 22
  EXPECT_EQ(why.Count(7, 0, 368, 639, 479), 0);

  const Snapshot eight = folder.Snap("eight.png");
  ASSERT_TRUE(eight.ok());
  EXPECT_EQ(eight.At(0, 100), 8);
  EXPECT_EQ(eight.At(639, 381), 8);
  for (const int c : {1, 2, 3, 15}) EXPECT_GT(eight.Count(c, 1, 101, 638, 380), c == 15 ? 3 : 1000) << c;

  // Grey cell borders shared by neighbours, orbits in the body colours.
  const Snapshot four = folder.Snap("four.png");
  ASSERT_TRUE(four.ok());
  EXPECT_GT(four.Count(14, 176, 60, 487, 91), 800);  // "with 4 bodies"
  EXPECT_EQ(four.At(213, 121), 8);
  EXPECT_EQ(four.At(426, 469), 8);
  EXPECT_EQ(four.At(1, 470), 8);
  EXPECT_EQ(four.Count(5, 0, 0, 639, 479), 0);
  const Snapshot five = folder.Snap("five.png");
  ASSERT_TRUE(five.ok());
  EXPECT_GT(five.Count(14, 176, 0, 487, 31), 800);  // "with 5 bodies"
  EXPECT_EQ(five.At(0, 32), 8);
  EXPECT_EQ(five.At(639, 479), 8);
  for (const int c : {1, 2, 3, 4, 5}) EXPECT_GT(five.Count(c, 0, 32, 639, 479), 2000) << c;
}

TEST(MuravelRun, AFerrolinStandingBesideTheProgramIsStartedInItsPlace) {
  ProgramFolder folder(ORBITS_PATH, {"Muravel"});
  folder.AddScript("Ferrolin.exe", "#!/bin/sh\necho started > ferrolin.txt\n");
  const RunResult r = folder.Run("Muravel", kWholeRun);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(folder.Read("ferrolin.txt"), "started\n");
  EXPECT_EQ(r.log,
            "start Muravel\nsnap title.png\nsnap why.png\nsnap eight.png\nsnap four.png\nsnap five.png\n"
            "chain Ferrolin.exe\nend\n");
}

TEST(MuravelRun, NavigationKeysLeaveFromEveryPage) {
  ProgramFolder folder(ORBITS_PATH, {"Muravel"});
  const std::string to_eight = "idle\nkey Space\nidle\nkey Space\n";
  const std::string to_five = to_eight + kToPageEnd + "key Space\n" + kToPageEnd + "key Space\n";
  auto failed = [](const std::string& file) {
    return "start Muravel\nchain " + file + "\nchain-failed " + file + " no such program file\nend\n";
  };
  struct Case {
    const char* where;
    std::string script;
    int status;
    std::string log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Muravel\nend\n"},
      {"F9 in the title picture", "ticks 5000\nkey F9\n", 1, failed("Quisar.exe")},
      {"F8 on the page on the name", "idle\nkey Space\nidle\nkey F8\n", 1, failed("Talmec.exe")},
      {"F9 in the wait before the figure eight", to_eight + "idle\nkey F9\n", 1, failed("Quisar.exe")},
      {"F8 in an orbit of 4 bodies", to_eight + kToPageEnd + "key Space\nidle\nkey x\nticks 30000\nkey F8\n", 1,
       failed("Talmec.exe")},
      {"F10 in the help window over the 5-body page", to_five + "idle\nkey x\nticks 3000\nkey F1\nidle\nkey F10\n", 0,
       "start Muravel\nend\n"},
      {"F9 at the end of the 5-body page", to_five + kToPageEnd + "key F9\n", 1, failed("Quisar.exe")},
      {"the script runs out in the wait before an orbit", to_eight, 0, "start Muravel\nscript-end\nend\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = folder.Run("Muravel", c.script);
    EXPECT_EQ(r.status, c.status) << c.where;
    EXPECT_EQ(r.log, c.log) << c.where;
  }
}

// F8 and F9 start the files asked for when they stand beside the program. Once
// that program is one of the package, the package's own starts instead, in the
// same process, and the F10 that ends the script ends it.
TEST(MuravelRun, TheNavigationKeysStartTheFilesAskedFor) {
  for (const char* file : {"Talmec.exe", "Quisar.exe"}) {
    ProgramFolder folder(ORBITS_PATH, {"Muravel"});
    folder.AddScript(file, "#!/bin/sh\necho " + std::string(file) + " > ran.txt\n");
    const std::string key = std::string(file) == "Talmec.exe" ? "F8" : "F9";
    const RunResult r = folder.Run("Muravel", "idle\nkey Space\nidle\nkey Space\n" + kToPageEnd + "key " + key +
                                                  "\nidle\nkey F10\n");
    EXPECT_EQ(r.status, 0) << file << ": " << r.err;
    const std::string head = "start Muravel\nchain " + std::string(file) + "\n";
    if (r.log == head + "start " + std::string(file).substr(0, 6) + "\nend\n") continue;
    EXPECT_EQ(r.log, head + "end\n") << file;
    EXPECT_EQ(folder.Read("ran.txt"), std::string(file) + "\n");
  }
}

}  // namespace
