// For the tests of program files: the fixture of their scripted runs (headless,
// in a folder of its own where only the named programs of the package stand) and
// the check of a title page's frames.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "screen/program_run.h"

namespace scr::testing {

class ProgramRunTest : public ::testing::Test {
 protected:
  // `binary`: the package executable; the folder holds `program` alone, or the
  // programs named.
  ProgramRunTest(const std::string& binary, const std::string& program) : ProgramRunTest(binary, program, {program}) {}
  ProgramRunTest(const std::string& binary, const std::string& program, std::initializer_list<std::string> programs)
      : program_(program), folder(binary, programs) {}

  // Runs the program with `script`.
  RunResult Start(const std::string& script) { return folder.Run(program_, script); }
  std::string Read(const std::string& name) const { return folder.Read(name); }
  Snapshot Snap(const std::string& name) const { return folder.Snap(name); }

  const std::string program_;
  ProgramFolder folder;
};

// A title page's four nested yellow frames, two pixels apart at the edge of the
// screen: their corners, and black between them.
inline void ExpectTitleFrames(const Snapshot& title) {
  for (const int a : {0, 2, 4, 6}) {
    EXPECT_EQ(title.At(a, a), 14) << a;
    EXPECT_EQ(title.At(639 - a, 479 - a), 14) << a;
    EXPECT_EQ(title.At(a + 1, a + 1), 0) << a;
  }
}

}  // namespace scr::testing
