// A window snapshot equals the headless one at every point of a script: also
// where enlarged text borrows the screen's corner (no snapshot is taken inside
// that work) and while an armed key's handler that waits (F1's help window) was
// pressed during it, so the window shows the screen as it stands while the
// program waits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "screen/program_run.h"

namespace {

using scr::testing::ProgramFolder;
using scr::testing::RunResult;

struct Case {
  const char* program;
  std::vector<int> ticks;  // snapshots after these counts of ticks, one after another
};

TEST(WindowSnapshots, EqualTheHeadlessOnesAtEveryPoint) {
  if (!scr::testing::HaveVirtualDisplay()) GTEST_SKIP() << "Xvfb is not installed";
  const Case cases[] = {
      {"Ovrin", {26000, 1000, 1000, 1000, 1000}},  // the title's text after the space bar
      {"Septil", {2000, 1000, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    ProgramFolder folder(ORBITS_PATH, {c.program});
    std::string script = "idle\nkey Space\n";
    std::vector<std::string> shots;
    for (int t : c.ticks) {
      shots.push_back("t" + std::to_string(shots.size()) + ".png");
      script += "ticks " + std::to_string(t) + "\nsnap " + shots.back() + "\n";
    }
    shots.push_back("help.png");
    script += "key F1\nidle\nsnap help.png\nkey F10\n";
    RunResult h = folder.Run(c.program, script);
    ASSERT_EQ(h.status, 0) << h.err;
    std::vector<std::vector<std::uint8_t>> headless;
    for (const auto& s : shots) headless.push_back(folder.Snap(s).px);
    RunResult w = folder.Run(c.program, script,
                             "env -u ORBITS_HEADLESS SDL_AUDIODRIVER=dummy " + scr::testing::OnVirtualDisplay() + "timeout 60");
    ASSERT_EQ(w.status, 0) << w.err;
    EXPECT_EQ(w.log, h.log);
    for (std::size_t i = 0; i < shots.size(); ++i) {
      const auto shown = folder.Snap(shots[i]).px;
      ASSERT_EQ(headless[i].size(), 640u * 480u) << shots[i];
      EXPECT_TRUE(shown == headless[i]) << shots[i];
    }
  }
}

}  // namespace
