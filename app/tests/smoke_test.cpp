// A smoke of random key scripts through every program of the package: a few
// seeded scripts per program, keys of every kind with idle and ticks holds mixed,
// each ending with F10, each run under a time limit. A run must end cleanly: by
// F10 or the end of its script, or by the failed start of "Ferrolin.exe", which
// does not stand beside the programs; nothing else on stderr (the sanitizers of
// the build that runs this report there).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "screen/program_run.h"

namespace {

using scr::testing::ProgramFolder;
using scr::testing::RunResult;

std::vector<std::string> Programs() {
  std::istringstream in(ORBITS_PROGRAMS);
  std::vector<std::string> names;
  for (std::string n; in >> n;) names.push_back(n);
  return names;
}

// A script of `length` random commands, then F10. The keys that move through the
// pages and menus come more often than the rest, the hand-over keys F8 and F9
// seldom, so that a run mostly stays in its program, and F10 only at the end. An
// idle during an animation without end would hold the script for ever, so an
// idle comes only at the start, where every program waits on its title page, and
// after F1, whose help window waits for the space bar.
std::string RandomScript(unsigned seed, int length) {
  static const char* const kKeys[] = {
      "Space", "Space", "Space", "Space", "Space", "Enter", "Enter", "Enter", "Up", "Down", "Left", "Right",
      "Up",    "Down",  "Esc",   "Backspace", "Tab", "F1",  "F2",    "F3",    "F4", "F5",   "F6",   "F7",
      "F11",   "F11",   "F12",   "0",     "1",     "5",     "9",     "-",     ".",  "q",    "a",    "Z"};
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> kind(0, 999), key(0, std::size(kKeys) - 1), ticks(1, 20000);
  std::string script = "idle\n";
  for (int i = 0; i < length; ++i) {
    const int k = kind(random);
    if (k < 80) {
      script += "key F1\nidle\n";
    } else if (k < 280) {
      script += "ticks " + std::to_string(ticks(random)) + "\n";
    } else if (k < 285) {
      script += "key F8\n";
    } else if (k < 290) {
      script += "key F9\n";
    } else {
      script += std::string("key ") + kKeys[key(random)] + "\n";
    }
  }
  return script + "key F10\n";
}

class Smoke : public ::testing::TestWithParam<std::string> {};

TEST_P(Smoke, RandomScriptsEndCleanly) {
  const std::vector<std::string> all = Programs();
  const std::string& program = GetParam();
  const unsigned base = static_cast<unsigned>(std::find(all.begin(), all.end(), program) - all.begin()) * 100;
  ProgramFolder folder(ORBITS_PATH, {});
  for (const std::string& p : all) std::filesystem::create_symlink("orbits", folder.dir() / p);
  for (unsigned seed = base; seed < base + 4; ++seed) {
    const std::string script = RandomScript(seed, 300);
    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + script);
    const RunResult r = folder.Run(program, script, "timeout -k 5 120 env ORBITS_HEADLESS=1");
    const bool ferrolin = r.status == 1 && r.err == "cannot start Ferrolin.exe: no such program file\n";
    EXPECT_TRUE(r.status == 0 || ferrolin) << "status " << r.status << "\n" << r.err;
    if (!ferrolin) {
      EXPECT_EQ(r.err, "");
    }
    EXPECT_TRUE(r.log.ends_with("end\n")) << r.log;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Smoke, ::testing::ValuesIn(Programs()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
