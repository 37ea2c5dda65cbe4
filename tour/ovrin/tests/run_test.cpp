// Scripted runs of the Ovrin program file, headless, in a folder of its own where
// no other program of the package stands, so that its hand-overs fail, or where a
// stand-in file takes the place of the program it starts.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run.h"

namespace {

using scr::testing::ProgramFolder;
using scr::testing::RunResult;
using scr::testing::Snapshot;

// A timed wait that runs out.
const std::string kWaitRunsOut = "idle\nticks 1\n";
const std::string kToHelp = kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut;
const std::string kToThanks = kToHelp + "idle\nkey Space\nidle\nkey Space\n";

TEST(OvrinRun, TheWholeRunWithItsWaitsRunningOutEndsInTheHandOverToTheReview) {
  ProgramFolder folder(ORBITS_PATH, {"Ovrin"});
  const RunResult r = folder.Run("Ovrin", "idle\nsnap title.png\nticks 1\n" + kWaitRunsOut + kWaitRunsOut +
                                              kWaitRunsOut +
                                              "idle\nsnap montage.png\nticks 1\nidle\nsnap help.png\nkey Space\n"
                                              "idle\nkey Space\nidle\nsnap thanks.png\nkey Space\n");
  // Talmec is not beside Ovrin: its start fails, reported as a failure.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "cannot start Talmec.exe: no such program file\n");
  EXPECT_EQ(r.log,
            "start Ovrin\nsnap title.png\nsnap montage.png\nsnap help.png\nsnap thanks.png\n"
            "chain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n");

  const Snapshot title = folder.Snap("title.png"), montage = folder.Snap("montage.png"),
                 help = folder.Snap("help.png"), thanks = folder.Snap("thanks.png");
  ASSERT_TRUE(title.ok());
  for (const int i : {0, 2, 4, 6}) EXPECT_EQ(title.At(i, i), 14) << i;
  EXPECT_GT(title.Count(14, 100, 100, 555, 147), 2000);  // "ALONG THE DISCOVERY"
  EXPECT_GT(title.Count(10, 40, 436, 103, 451), 30);     // "F1: Help"
  ASSERT_TRUE(montage.ok());
  for (const int c : {9, 10, 11, 12, 13, 14, 15}) EXPECT_GT(montage.Count(c, 0, 0, 639, 479), 100) << c;
  ASSERT_TRUE(help.ok());
  EXPECT_EQ(help.At(86, 106), 14);
  EXPECT_EQ(help.At(554, 326), 14);
  EXPECT_EQ(help.At(85, 105), montage.At(85, 105));
  ASSERT_TRUE(thanks.ok());
  EXPECT_GT(thanks.Count(14, 130, 16, 465, 47), 1000);  // "Acknowlegments"
  EXPECT_GT(thanks.Count(7, 0, 64, 639, 447), 5000);    // rows 5 to 28
  EXPECT_GT(thanks.Count(10, 0, 463, 63, 478), 30);     // "F1: Help"
}

TEST(OvrinRun, NavigationKeysLeaveFromEveryState) {
  ProgramFolder folder(ORBITS_PATH, {"Ovrin"});
  const std::string quisar_failed = "chain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n";
  struct Case {
    const char* where;
    std::string script;
    int status;
    std::string log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Ovrin\nend\n"},
      {"F9 on the title page", "idle\nkey F9\n", 1, "start Ovrin\n" + quisar_failed},
      {"F9 in the rosette picture", kWaitRunsOut + kWaitRunsOut + "ticks 20000\nkey F9\n", 1,
       "start Ovrin\n" + quisar_failed},
      {"F10 in the help window", kToHelp + "idle\nkey F10\n", 0, "start Ovrin\nend\n"},
      {"F9 on the acknowledgements", kToThanks + "idle\nkey F9\n", 1, "start Ovrin\n" + quisar_failed},
      {"F8 is not used", kToThanks + "idle\nkey F8\nidle\nkey F10\n", 0, "start Ovrin\nend\n"},
      {"the script runs out on the title page", "idle\n", 0, "start Ovrin\nscript-end\nend\n"},
      {"the script runs out on the acknowledgements", kToThanks, 0, "start Ovrin\nscript-end\nend\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = folder.Run("Ovrin", c.script);
    EXPECT_EQ(r.status, c.status) << c.where;
    EXPECT_EQ(r.log, c.log) << c.where;
    EXPECT_EQ(r.err, c.status ? "cannot start Quisar.exe: no such program file\n" : "") << c.where;
  }
}

// With a file in the place of the program asked for, the hand-over starts it.
// Once that program is one of the package, the package's own starts instead, in
// the same process, and the F10 that ends the script ends it.
TEST(OvrinRun, TheHandOversStartTheFileAskedFor) {
  struct Case {
    const char* file;
    std::string script;
  } cases[] = {
      {"Talmec.exe", kToThanks + "idle\nkey Space\n"},
      {"Quisar.exe", "idle\nkey F9\n"},
  };
  for (const Case& c : cases) {
    ProgramFolder folder(ORBITS_PATH, {"Ovrin"});
    folder.AddScript(c.file, "#!/bin/sh\necho " + std::string(c.file) + " > ran.txt\n");
    const std::string name = std::string(c.file).substr(0, 6);
    const RunResult r = folder.Run("Ovrin", c.script + "idle\nkey F10\n");
    EXPECT_EQ(r.status, 0) << c.file << ": " << r.err;
    EXPECT_EQ(r.log.rfind("start Ovrin\nchain " + std::string(c.file) + "\n", 0), 0u) << r.log;
    EXPECT_EQ(r.log.find("chain-failed"), std::string::npos) << r.log;
    EXPECT_TRUE(folder.Read("ran.txt") == std::string(c.file) + "\n" ||
                r.log == "start Ovrin\nchain " + std::string(c.file) + "\nstart " + name + "\nend\n")
        << c.file << "\n" << r.log;
  }
}

}  // namespace
