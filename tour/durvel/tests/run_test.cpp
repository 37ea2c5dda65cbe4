// Scripted headless runs of the Durvel program file, in a folder of its own with
// stand-ins for the programs it starts.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run_test.h"

namespace {

using scr::testing::RunResult;
using scr::testing::Snapshot;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Past the methods page, the frame and the six commentary waits, to the wait
// after the last step; and past it.
const std::string kToLastWait = Repeat("idle\nkey Space\n", 8) + "idle\n";
const std::string kToEnd = kToLastWait + "key Space\n";

class DurvelRun : public scr::testing::ProgramRunTest {
 protected:
  DurvelRun() : ProgramRunTest(ORBITS_PATH, "Durvel") {}
  void SetUp() override {
    // The programs Durvel starts: stand-ins that record their start.
    for (const std::string name : {"Talmec", "Quisar"})
      folder.AddScript(name, "#!/bin/sh\necho " + name + " > started.txt\n");
  }

  RunResult Start(const std::string& script) {
    folder.Remove("started.txt");
    return ProgramRunTest::Start(script);
  }

  // The log up to the hand-over to `program`, which then ran: the stand-in
  // beside Durvel, or the package's own program when the build has one, started
  // in the same process and ended by the F10 that the script ends with.
  void ExpectHandOver(const RunResult& r, const std::string& before, const std::string& program,
                      const std::string& where) {
    const std::string head = before + "chain " + program + ".exe\n";
    ASSERT_EQ(r.log.substr(0, head.size()), head) << where << "\n" << r.log;
    const std::string rest = r.log.substr(head.size());
    if (rest.rfind("start " + program + "\n", 0) == 0) {
      EXPECT_EQ(rest, "start " + program + "\nend\n") << where;
      EXPECT_EQ(r.status, 0) << where;
      return;
    }
    EXPECT_EQ(rest, "end\n") << where;
    EXPECT_EQ(r.status, 0) << where;
    EXPECT_EQ(Read("started.txt"), program + "\n") << where;
  }
};

TEST_F(DurvelRun, FromTheMethodsPageToTheSynopticPanel) {
  const RunResult r = Start("idle\nsnap page.png\nkey Space\nidle\nsnap frame.png\nkey Space\n" +
                            Repeat("idle\nkey Space\n", 6) + "idle\nsnap end.png\nkey Space\nidle\nkey F10\n");
  ExpectHandOver(r, "start Durvel\nsnap page.png\nsnap frame.png\nsnap end.png\n", "Quisar", "the tour");

  const Snapshot page = Snap("page.png");
  ASSERT_EQ(page.px.size(), 640u * 480u);
  EXPECT_GT(page.Count(14, 0, 0, 399, 15), 300);   // the title, 2 x 1
  EXPECT_GT(page.Count(14, 0, 32, 111, 47), 100);  // "General method"
  EXPECT_GT(page.Count(7, 0, 448, 639, 479), 500);  // the two bottom lines
  EXPECT_EQ(page.Count(7, 0, 0, 639, 31), 0);

  const Snapshot frame = Snap("frame.png");
  EXPECT_EQ(frame.At(0, 0), 7);
  EXPECT_EQ(frame.At(319, 300), 7);
  EXPECT_EQ(frame.At(319, 55), 0);
  EXPECT_EQ(frame.At(311, 200), 1);  // body 1 of each panel
  EXPECT_EQ(frame.At(631, 200), 1);

  const Snapshot end = Snap("end.png");
  EXPECT_GT(end.Count(12, 264, 48, 367, 63), 100);  // "Step n°: 3000"
  EXPECT_GT(end.Count(10, 8, 432, 79, 447), 50);    // "F1...Help"
  EXPECT_GT(end.Count(10, 328, 432, 559, 447), 150);  // "F8...to read again APPROACHES"
}

TEST_F(DurvelRun, NavigationKeysLeaveFromEveryScreen) {
  // Some 90 steps into the comparison, before its first commentary wait.
  const std::string in_comparison = Repeat("idle\nkey Space\n", 2) + "ticks 6000\n";
  struct Case {
    const char* where;
    std::string script;
    const char* program;  // started, or null when the program just ends
  } cases[] = {
      {"F8 on the methods page", "idle\nkey F8\n", "Talmec"},
      {"F9 on the methods page", "idle\nkey F9\n", "Quisar"},
      {"F9 on the frame", "idle\nkey Space\nidle\nkey F9\n", "Quisar"},
      {"F8 in the middle of the comparison", in_comparison + "key F8\n", "Talmec"},
      {"F9 in the middle of the comparison", in_comparison + "key F9\n", "Quisar"},
      {"F8 in the last wait", kToLastWait + "key F8\n", "Talmec"},
      {"F10 in the help window of the comparison", in_comparison + "key F1\nidle\nkey F10\n", nullptr},
      {"F10 at a commentary wait", Repeat("idle\nkey Space\n", 3) + "idle\nkey F10\n", nullptr},
  };
  for (const Case& c : cases) {
    const RunResult r = Start(c.program ? c.script + "idle\nkey F10\n" : c.script);
    if (c.program) {
      ExpectHandOver(r, "start Durvel\n", c.program, c.where);
    } else {
      EXPECT_EQ(r.status, 0) << c.where;
      EXPECT_EQ(r.log, "start Durvel\nend\n") << c.where;
    }
  }
}

TEST_F(DurvelRun, AMissingSynopticPanelEndsTheProgramWithTheFailure) {
  folder.Remove("Quisar");
  const RunResult r = Start(kToEnd);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.log, "start Durvel\nchain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n");
  EXPECT_EQ(Read("stderr.txt"), "cannot start Quisar.exe: no such program file\n");
}

TEST_F(DurvelRun, TheScriptRunningOutEndsTheProgram) {
  const RunResult r = Start("idle\nkey Space\nidle\nkey Space\nidle\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log, "start Durvel\nscript-end\nend\n");
}

}  // namespace
