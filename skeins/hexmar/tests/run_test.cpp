// Scripted runs of the Hexmar and Oktrin program files, headless, in a folder of
// their own where no other program of the package stands, so that their
// hand-overs fail, or where a stand-in file takes the place of the program they
// start.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run.h"

namespace {

using scr::testing::ProgramFolder;
using scr::testing::RunResult;
using scr::testing::Snapshot;

const std::string kToTable = "idle\nkey Space\nidle\nkey Space\n";
// The first system of the table and the simultaneous presentation, past its two
// start pictures, into the run.
const std::string kIntoRun = kToTable + "idle\nkey Down Down Enter\nidle\nkey Enter\n"
                                        "idle\nkey Space\nidle\nkey Space\nidle\nkey Space\nticks 40000\n";
const std::string kToViewer = kToTable + "idle\nkey Down Down Enter\nidle\nkey Down Down Enter\nidle\n";

std::string Failed(const std::string& file) {
  return "chain " + file + "\nchain-failed " + file + " no such program file\nend\n";
}

TEST(TwoPolygonRun, NavigationKeysLeaveFromEveryState) {
  struct Case {
    const char* where;
    std::string script;
    const char* file;  // the program asked for, or none
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", nullptr},
      {"F9 on the title page", "idle\nkey F9\n", "Quisar.exe"},
      {"F8 on the common page", "idle\nkey Space\nidle\nkey F8\n", "Talmec.exe"},
      {"F10 in the help window of the table", kToTable + "idle\nkey F1\nidle\nkey F10\n", nullptr},
      {"F8 in the middle of a drawing", kIntoRun + "key F8\n", "Talmec.exe"},
      {"F9 in the rotation viewer", kToViewer + "key F9\n", "Quisar.exe"},
  };
  for (const char* program : {"Hexmar", "Oktrin"}) {
    ProgramFolder folder(ORBITS_PATH, {program});
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program) + ", " + c.where);
      const RunResult r = folder.Run(program, c.script);
      const std::string start = "start " + std::string(program) + "\n";
      if (c.file) {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.log, start + Failed(c.file));
        EXPECT_EQ(r.err, "cannot start " + std::string(c.file) + ": no such program file\n");
      } else {
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.log, start + "end\n");
        EXPECT_EQ(r.err, "");
      }
    }
  }
}

TEST(TwoPolygonRun, TheScriptRunningOutEndsTheProgramAtItsWait) {
  ProgramFolder folder(ORBITS_PATH, {"Hexmar", "Oktrin"});
  for (const char* program : {"Hexmar", "Oktrin"}) {
    const RunResult r = folder.Run(program, kToTable + "idle\nsnap table.png\n");
    EXPECT_EQ(r.status, 0) << program;
    EXPECT_EQ(r.log, "start " + std::string(program) + "\nsnap table.png\nscript-end\nend\n") << program;
    const Snapshot table = folder.Snap("table.png");
    ASSERT_TRUE(table.ok()) << program;
    EXPECT_GT(table.Count(14, 120, 10, 360, 41), 500) << program;  // "ORTHO SYSTEMS"
  }
}

// With a file in the place of the program asked for, the hand-over starts it.
TEST(TwoPolygonRun, TheHandOversStartTheFileAskedFor) {
  struct Case {
    const char* file;
    std::string script;
  } cases[] = {
      {"Talmec.exe", kIntoRun + "key F8\n"},
      {"Quisar.exe", kToViewer + "key F9\n"},
  };
  for (const char* program : {"Hexmar", "Oktrin"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program) + " to " + c.file);
      ProgramFolder folder(ORBITS_PATH, {program});
      folder.AddScript(c.file, "#!/bin/sh\necho " + std::string(c.file) + " > ran.txt\n");
      const RunResult r = folder.Run(program, c.script + "idle\nkey F10\n");
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.log.rfind("start " + std::string(program) + "\nchain " + c.file + "\n", 0), 0u) << r.log;
      EXPECT_EQ(r.log.find("chain-failed"), std::string::npos) << r.log;
      const std::string name = std::string(c.file).substr(0, 6);
      EXPECT_TRUE(folder.Read("ran.txt") == std::string(c.file) + "\n" ||
                  r.log == "start " + std::string(program) + "\nchain " + c.file + "\nstart " + name + "\nend\n")
          << r.log;
    }
  }
}

}  // namespace
