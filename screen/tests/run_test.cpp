// Scripted runs of the probe programs through the runner, headless and in a window.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/program_run.h"

namespace {

using scr::testing::ProgramFolder;
using scr::testing::RunResult;

class Run : public ::testing::Test {
 protected:
  RunResult Start(const std::string& script, const std::string& prefix = "env ORBITS_HEADLESS=1") {
    return folder.Run("Probe", script, prefix);
  }
  std::string Read(const std::string& name) { return folder.Read(name); }
  std::vector<std::uint8_t> ReadIndices(const std::string& name) { return folder.Snap(name).px; }
  ProgramFolder folder{PROBE_PATH, {"Probe", "Second"}};
};

TEST_F(Run, ScriptDrivesKeysSnapshotsAndEndsWhenItRunsOut) {
  const RunResult r = Start("idle\nsnap first.png\nkey b\nidle\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log, "start Probe\nsnap first.png\nbeep\nscript-end\nend\n");
  const auto px = ReadIndices("first.png");
  ASSERT_EQ(px.size(), 640u * 480u);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(px[20 * 640 + c * 40 + 20], c);
  EXPECT_EQ(px[125 * 640 + 150], 3);  // the filled box
  EXPECT_EQ(px[125 * 640 + 100], 10);
}

TEST_F(Run, HandOverGoesOnWithTheSameScriptAndLog) {
  const RunResult r = Start("key c\nidle\nsnap second.png\nkey q\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log, "start Probe\nchain Second.exe\nstart Second\nsnap second.png\nend\n");
  const auto px = ReadIndices("second.png");
  ASSERT_EQ(px.size(), 640u * 480u);
  EXPECT_EQ(px[20 * 640 + 620], 0);  // a fresh screen: Probe's picture is gone
}

TEST_F(Run, AFailedStartIsReportedAsAFailure) {
  folder.Remove("Second");
  struct Case {
    const char* key;
    const char* file;
  } cases[] = {{"f", "Ferrolin.exe"}, {"c", "Second.exe"}};
  for (const auto& c : cases) {
    const RunResult r = Start(std::string("key ") + c.key + "\n");
    EXPECT_NE(r.status, 0) << c.file;
    EXPECT_EQ(r.err, std::string("cannot start ") + c.file + ": no such program file\n");
    EXPECT_EQ(r.log, std::string("start Probe\nchain ") + c.file + "\nchain-failed " + c.file +
                         " no such program file\nend\n");
  }
}

TEST_F(Run, AnOutsideProgramBesideIsRunInPlace) {
  folder.AddScript("Ferrolin", "#!/bin/sh\necho outside > outside.txt\n");
  const RunResult r = Start("key f\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Read("outside.txt"), "outside\n");
}

TEST_F(Run, ABadScriptIsRefusedWithItsLine) {
  const RunResult r = Start("idle\nkey Nope\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script.txt:2: unknown key Nope"), std::string::npos) << r.err;
}

// As a user meets it (an ssh session, a console): no display and no driver
// named. SDL's drivers that show nothing are taken only when named explicitly.
TEST_F(Run, WithoutADisplayTheWindowBackendFailsCleanly) {
  struct Case {
    const char* driver;  // SDL_VIDEODRIVER, or null for none
    int status;
    const char* err;
  } cases[] = {
      {nullptr, 1, "Probe: cannot open a window: no display: set DISPLAY, or ORBITS_HEADLESS=1 to run without a window\n"},
      {"x11", 1,
       "Probe: cannot open a window: no display (x11 not available): set DISPLAY, or ORBITS_HEADLESS=1 to run "
       "without a window\n"},
      {"offscreen", 0, ""},
  };
  for (const auto& c : cases) {
    const std::string driver = c.driver ? std::string("SDL_VIDEODRIVER=") + c.driver : "-u SDL_VIDEODRIVER";
    const RunResult r = Start("idle\n", "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u ORBITS_HEADLESS " +
                                             driver + " SDL_AUDIODRIVER=dummy timeout 20");
    EXPECT_EQ(r.status, c.status) << driver;
    EXPECT_EQ(r.err, c.err) << driver;
  }
}

// The window backend under a virtual X server: what the window shows, read back,
// equals the headless framebuffer.
TEST_F(Run, TheWindowShowsExactlyTheHeadlessPicture) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string script = "idle\nkey p\nidle\nsnap shot.png\n";
  RunResult h = Start(script);
  ASSERT_EQ(h.status, 0) << h.err;
  std::filesystem::rename(folder.dir() / "shot.png", folder.dir() / "headless.png");
  RunResult w = Start(script, "env -u ORBITS_HEADLESS SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1400x1100x24'");
  ASSERT_EQ(w.status, 0) << w.err;
  EXPECT_EQ(w.log, "start Probe\nsnap shot.png\nscript-end\nend\n");
  const auto a = ReadIndices("headless.png"), b = ReadIndices("shot.png");
  ASSERT_EQ(a.size(), 640u * 480u);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_EQ(a[479 * 640 + 639], 13);
  EXPECT_TRUE(a == b);
}

// The window as the X server shows it, with a window manager and on a bare
// server: full screen and back, and a key held down before the window opens.
TEST_F(Run, TheWindowOnTheScreenWithAndWithoutAWindowManager) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  for (const char* check : {"fullscreen", "held-key"})
    for (const char* wm : {"bare", "wm"}) {
      // Servers are looked for from a number of this run's own, apart from the
      // other tests that start one at the same time.
      const std::string cmd = "xvfb-run -a -n " + std::to_string(200 + getpid() % 500) +
                              " -s '-screen 0 1400x1100x24' '" + WINDOW_CHECK_PATH + "' " +
                              check + " " + wm + " '" + folder.dir().string() + "' >/dev/null 2>'" +
                              (folder.dir() / "check.txt").string() + "'";
      const int raw = std::system(cmd.c_str());
      EXPECT_EQ(WEXITSTATUS(raw), 0) << check << " " << wm << ": " << Read("check.txt");
    }
}

}  // namespace
