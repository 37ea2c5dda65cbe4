// Seeded random key scripts (random_script.h) through programs whose runs once
// hung, working on with a full key queue that they did not read (Septil, Trivel,
// Kolmar, Pelvane), or stopped at a wait with the queue full (Pelvane, Norvath).
// Each must end within a minute, by its F10 or by the failed start of
// "Ferrolin.exe". tools/random-scripts.sh runs many seeds through every program.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "random_script.h"
#include "screen/program_run.h"

namespace {

using scr::testing::ProgramFolder;
using scr::testing::RunResult;

struct Case {
  const char* program;
  unsigned seed;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.program << " seed " << c.seed; }

class RandomScripts : public ::testing::TestWithParam<Case> {};

TEST_P(RandomScripts, EndWithinAMinute) {
  ProgramFolder folder(ORBITS_PATH, {});
  std::istringstream names(ORBITS_PROGRAMS);
  for (std::string n; names >> n;) std::filesystem::create_symlink("orbits", folder.dir() / n);
  const RunResult r = folder.Run(GetParam().program, orbits::testing::RandomPairScript(GetParam().seed),
                                 "timeout -k 5 60 env ORBITS_HEADLESS=1");
  const bool ferrolin = r.status == 1 && r.err == "cannot start Ferrolin.exe: no such program file\n";
  EXPECT_TRUE(r.status == 0 || ferrolin) << "status " << r.status << "\n" << r.err;
  if (!ferrolin) {
    EXPECT_EQ(r.err, "");
  }
  EXPECT_TRUE(r.log.ends_with("end\n")) << r.log;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomScripts,
                         ::testing::Values(Case{"Septil", 5}, Case{"Septil", 9}, Case{"Trivel", 9}, Case{"Kolmar", 9},
                                           Case{"Pelvane", 4}, Case{"Pelvane", 5}, Case{"Norvath", 4}),
                         [](const ::testing::TestParamInfo<Case>& p) {
                           return std::string(p.param.program) + std::to_string(p.param.seed);
                         });

}  // namespace
