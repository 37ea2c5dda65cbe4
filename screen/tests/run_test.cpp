// Scripted runs of the probe programs through the runner, headless and in a window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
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
  // The names that stand in the folder.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.dir())) names.insert(e.path().filename());
    return names;
  }
  ProgramFolder folder{PROBE_PATH, {"Probe", "Second"}};
  // What stands in the folder after a run that wrote no snapshot.
  const std::set<std::string> after_a_run = {"Probe", "Second", "events.log", "screen_probe", "script.txt", "stderr.txt"};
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

// A file of a package program's name that is not the package's executable is run
// in place of the process, like an outside program; the name asked for comes first.
TEST_F(Run, AForeignFileOfAProgramNameRunsInPlace) {
  for (const char* name : {"Second", "Second.exe"}) {
    SCOPED_TRACE(name);
    folder.Remove("Second");
    folder.AddScript(name, std::string("#!/bin/sh\necho ") + name + " > outside.txt\n");
    if (std::string(name) == "Second.exe") std::filesystem::create_symlink("screen_probe", folder.dir() / "Second");
    const RunResult r = Start("key c\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.log, "start Probe\nchain Second.exe\nend\n");
    EXPECT_EQ(Read("outside.txt"), std::string(name) + "\n");
    folder.Remove(name);
  }
  // A hard link to the executable is the same file: the program starts inside.
  std::filesystem::create_hard_link(folder.dir() / "screen_probe", folder.dir() / "Second.exe");
  const RunResult r = Start("key c\nidle\nkey q\n");
  EXPECT_EQ(r.log, "start Probe\nchain Second.exe\nstart Second\nend\n");
}

// A copy of the executable under a program's name (what `cp -L` or an archive
// makes of the links) is the package's own: the program starts in the same
// process and goes on with the script. A file of the same size with other bytes
// is foreign: it runs in place of the process, and the key script stays with
// this run.
TEST_F(Run, ACopyOfTheExecutableHandsOverInTheSameProcess) {
  ProgramFolder copies{PROBE_PATH, {"Probe", "Second"}, ProgramFolder::kCopies};
  RunResult r = copies.Run("Probe", "key c\nidle\nsnap second.png\nkey q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log, "start Probe\nchain Second.exe\nstart Second\nsnap second.png\nend\n");
  const auto size = std::filesystem::file_size(copies.dir() / "Second");
  copies.Remove("Second");
  std::string foreign = "#!/bin/sh\necho \"${ORBITS_SCRIPT-no script}\" > outside.txt\nexit 0\n";
  foreign.resize(size, '#');
  copies.AddScript("Second", foreign);
  r = copies.Run("Probe", "key c\nidle\nkey q\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log, "start Probe\nchain Second.exe\nend\n");
  EXPECT_EQ(copies.Read("outside.txt"), "no script\n");
}

// A name of the lookup that cannot be started gives way to the next one; when
// none can, the start fails with the cause of the first.
TEST_F(Run, ANameThatCannotStartGivesWayToTheNext) {
  const auto dir = folder.dir();
  auto directory = [&](const char* name) { std::filesystem::create_directory(dir / name); };
  auto no_x_bit = [&](const char* name) { std::ofstream(dir / name) << "#!/bin/sh\n"; };
  auto fifo = [&](const char* name) { ASSERT_EQ(::mkfifo((dir / name).c_str(), 0755), 0); };
  const struct {
    const char* what;
    std::function<void(const char*)> first, second;
    const char* reason;
  } cases[] = {
      {"directory", directory, no_x_bit, "not an executable file: a directory"},
      {"no x bit", no_x_bit, directory, "not an executable file: no permission to execute it"},
      {"fifo", fifo, directory, "not an executable file: not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.first("Second.exe");
    RunResult r = Start("key c\nidle\nkey q\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.log, "start Probe\nchain Second.exe\nstart Second\nend\n");
    folder.Remove("Second");
    c.second("Second");
    r = Start("key c\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string("cannot start Second.exe: ") + c.reason + "\n");
    EXPECT_EQ(r.log, std::string("start Probe\nchain Second.exe\nchain-failed Second.exe ") + c.reason + "\nend\n");
    std::filesystem::remove(dir / "Second.exe");
    std::filesystem::remove(dir / "Second");
    std::filesystem::create_symlink("screen_probe", dir / "Second");
  }
}

// A program file that is there but cannot run says why, in the log and on stderr.
TEST_F(Run, AFileThatCannotRunIsReportedWithItsCause) {
  const auto dir = folder.dir();
  const struct {
    const char* what;
    std::function<void()> make;
    const char* reason;
    bool after_end;  // found out only by running it, once the program has ended
  } cases[] = {
      {"directory", [&] { std::filesystem::create_directory(dir / "Ferrolin.exe"); },
       "not an executable file: a directory", false},
      {"fifo", [&] { ASSERT_EQ(::mkfifo((dir / "Ferrolin.exe").c_str(), 0755), 0); },
       "not an executable file: not a regular file", false},
      {"no x bit", [&] { std::ofstream(dir / "Ferrolin") << "#!/bin/sh\n"; },
       "not an executable file: no permission to execute it", false},
      {"bad format", [&] { folder.AddScript("Ferrolin.exe", "neither a script nor a program\n"); },
       "Exec format error", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const RunResult r = Start("key f\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string("cannot start Ferrolin.exe: ") + c.reason + "\n");
    const std::string failed = std::string("chain-failed Ferrolin.exe ") + c.reason + "\n";
    EXPECT_EQ(r.log, "start Probe\nchain Ferrolin.exe\n" + (c.after_end ? "end\n" + failed : failed + "end\n"));
    std::filesystem::remove(dir / "Ferrolin.exe");
    std::filesystem::remove(dir / "Ferrolin");
  }
}

// Links planted in the output folder are not followed: a snapshot replaces a
// link under its name, and a log that is not a file of its own is refused rather
// than written elsewhere.
TEST_F(Run, LinksInTheOutputFolderAreNotFollowed) {
  const auto dir = folder.dir();
  std::filesystem::create_symlink("victim.png", dir / "shot.png");
  RunResult r = Start("idle\nsnap shot.png\n");
  EXPECT_EQ(r.log, "start Probe\nsnap shot.png\nscript-end\nend\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "victim.png"));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "shot.png")));
  std::filesystem::create_directory(dir / "out");
  std::ofstream(dir / "script.txt") << "idle\n";
  std::ofstream(dir / "victim.log") << "keep\n";
  const struct {
    const char* what;
    std::function<void()> make;
    const char* reason;
  } cases[] = {
      {"symbolic link", [&] { std::filesystem::create_symlink("../victim.log", dir / "out/events.log"); },
       "Too many levels of symbolic links"},
      {"hard link", [&] { std::filesystem::create_hard_link(dir / "victim.log", dir / "out/events.log"); },
       "it has another hard link"},
      {"fifo", [&] { ASSERT_EQ(::mkfifo((dir / "out/events.log").c_str(), 0644), 0); }, "not a regular file"},
      {"directory", [&] { std::filesystem::create_directory(dir / "out/events.log"); }, "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const int raw = std::system(("cd '" + dir.string() +
                                 "' && ORBITS_HEADLESS=1 ORBITS_SCRIPT=script.txt ORBITS_OUT=out timeout 20 ./Probe "
                                 "2>stderr.txt")
                                    .c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(Read("stderr.txt"), std::string("Probe: cannot write out/events.log: ") + c.reason + "\n");
    EXPECT_EQ(Read("victim.log"), "keep\n");
    std::filesystem::remove(dir / "out/events.log");
  }
}

// A snapshot is written under a temporary name and then put in place: what stood
// under its name is replaced, never written through, and nothing is left behind.
TEST_F(Run, ASnapshotReplacesWhatStandsUnderItsName) {
  const auto dir = folder.dir();
  std::filesystem::create_directory(dir / "outside");
  std::ofstream(dir / "outside/victim.png") << "keep\n";
  std::set<std::string> files = after_a_run;
  files.insert({"outside", "shot.png"});
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"an older snapshot", [&] { std::ofstream(dir / "shot.png") << "old\n"; }},
      {"hard link", [&] { std::filesystem::create_hard_link(dir / "outside/victim.png", dir / "shot.png"); }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo((dir / "shot.png").c_str(), 0644), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const RunResult r = Start("idle\nsnap shot.png\n", "timeout 20 env ORBITS_HEADLESS=1");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.log, "start Probe\nsnap shot.png\nscript-end\nend\n");
    ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "shot.png")));
    EXPECT_TRUE(folder.Snap("shot.png").ok());
    EXPECT_EQ(Read("outside/victim.png"), "keep\n");
    EXPECT_EQ(Files(), files);
    folder.Remove("shot.png");
  }
  // A directory under the name stays; the snapshot fails.
  std::filesystem::create_directory(dir / "shot.png");
  const RunResult r = Start("idle\nsnap shot.png\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Probe: cannot write ./shot.png: Is a directory\n");
  EXPECT_EQ(r.log, "start Probe\nerror cannot write shot.png: Is a directory\nscript-end\nend\n");
  EXPECT_EQ(Files(), files);
}

// A snapshot name with a control byte is refused, never cut short at a NUL
// (which would write events.log or any other file of the folder).
TEST_F(Run, ASnapshotNameWithAControlByteIsRefused) {
  for (const std::string& name : {std::string("events.log\0.png", 15), std::string("a\0b.png", 7),
                                 std::string("a\x01.png"), std::string("a\r.png"), std::string("a\x1b[1m.png"),
                                 std::string("a\x7f.png")}) {
    SCOPED_TRACE(name);
    const RunResult r = Start("idle\nsnap " + name + "\n");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.log.find("\x89PNG"), std::string::npos);
    EXPECT_EQ(r.log.find('\0'), std::string::npos);
    EXPECT_EQ(Files(), after_a_run);
  }
}

// A write that fails (here at the file size limit, as on a full disk) is said
// once on stderr and ends the run with status 1; no partial snapshot is left.
TEST_F(Run, AFailedWriteIsSaidOnceAndFailsTheRun) {
  const std::string limit = "trap '' XFSZ; ulimit -f ";  // in blocks of 512 bytes
  // The snapshot's 1.9 KB over a limit of 512 bytes; the log fits.
  RunResult r = Start("idle\nsnap first.png\nkey 1\nidle\n", limit + "1; env ORBITS_HEADLESS=1");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Probe: cannot write ./first.png: File too large\n");
  EXPECT_EQ(r.log, "start Probe\nerror cannot write first.png: File too large\nread 1\nscript-end\nend\n");
  EXPECT_EQ(Files(), after_a_run);
  // 500 log lines of 5 KB over a limit of 64 KB: said once.
  r = Start("key g x\nidle\n", limit + "128; env ORBITS_HEADLESS=1");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Probe: cannot write ./events.log: File too large\n");
  EXPECT_EQ(r.log.size(), 65536u);
}

// Programs that share ORBITS_OUT append whole lines to its log, however long:
// each line goes out in one write.
TEST_F(Run, LongLinesOfProgramsSharingTheLogDoNotMix) {
  const auto dir = folder.dir();
  folder.Remove("events.log");
  std::ofstream(dir / "a.txt") << "key g a\nidle\n";
  std::ofstream(dir / "b.txt") << "key g b\nidle\n";
  const std::string run = "env ORBITS_HEADLESS=1 ORBITS_OUT=. ./Probe";
  const int raw = std::system(("cd '" + dir.string() + "' && (ORBITS_SCRIPT=a.txt " + run +
                               " & ORBITS_SCRIPT=b.txt " + run + "; wait)")
                                  .c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 0);
  std::istringstream log(Read("events.log"));
  std::map<std::string, int> lines;
  for (std::string line; std::getline(log, line);) ++lines[line.size() == 5000 ? line.substr(0, 1) + "..." : line];
  const std::map<std::string, int> expected = {
      {"a...", 500}, {"b...", 500}, {"start Probe", 2}, {"script-end", 2}, {"end", 2}};
  EXPECT_EQ(lines, expected);
}

TEST_F(Run, ABadScriptIsRefusedWithItsLine) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"idle\nkey Nope\n", "script.txt:2: unknown key Nope"},
      {"key F99999999999999999999\n", "script.txt:1: unknown key F99999999999999999999"},
      {"key F13\n", "script.txt:1: unknown key F13"},
      {"key F0\n", "script.txt:1: unknown key F0"},
      {"idle\r\nticks 12abc\r\n", "script.txt:2: ticks needs one count"},
      {"ticks 99999999999999999999\n", "script.txt:1: ticks needs one count"},
      {"ticks -1\n", "script.txt:1: ticks needs one count"},
      {"ticks 5 6\n", "script.txt:1: ticks needs one count"},
      {"ticks\n", "script.txt:1: ticks needs one count"},
      {"idle x\n", "script.txt:1: idle takes nothing after it: x"},
      {"snap a.png b.png\n", "script.txt:1: snap needs one plain file name NAME.png"},
      {"snap events.log\n", "script.txt:1: snap needs one plain file name NAME.png"},
      {"snap .png\n", "script.txt:1: snap needs one plain file name NAME.png"},
      {"snap sub/a.png\n", "script.txt:1: snap needs one plain file name NAME.png"},
      {"snap\n", "script.txt:1: snap needs one plain file name NAME.png"},
      {"# fine\nkey #\nkeys a\n", "script.txt:3: unknown command keys"},
  };
  for (const auto& c : cases) {
    const RunResult r = Start(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_EQ(r.err.rfind(std::string("Probe: ") + c.error, 0), 0u) << r.err;
    EXPECT_EQ(r.log.rfind(std::string("error ") + c.error, 0), 0u) << r.log;
  }
  // A directory is no script.
  folder.Remove("script.txt");
  std::filesystem::create_directory(folder.dir() / "script.txt");
  const RunResult r = Start("");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Probe: cannot read key script script.txt: is a directory\n");
  std::filesystem::remove(folder.dir() / "script.txt");
}

TEST_F(Run, TheLargestNumbersAndCrLfLineEndsAreRead) {
  const RunResult r = Start("key F12 \r\ntext 2\r\nidle\r\nticks 18446744073709551615\r\nkey Enter\r\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log, "start Probe\nread 2\nread Enter\nscript-end\nend\n");
}

// A log line "WHAT K" for each character K of `keys`.
std::string LogLines(const std::string& what, std::string_view keys) {
  std::string lines;
  for (char k : keys) lines += what + " " + k + "\n";
  return lines;
}

// A text longer than the key queue: the script holds while the queue is full, so
// no key is lost while the program goes on reading, also over a timed wait and
// after a long piece of work.
TEST_F(Run, AScriptLosesNoKeyWhenTheQueueIsFull) {
  const std::string digits = "0123456789012345678901234567890123456789";
  for (const char* first : {"w", "l"}) {
    const RunResult r = Start(std::string("key ") + first + "\ntext " + digits + "\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.log, "start Probe\n" + LogLines("read", digits) + "read Enter\nscript-end\nend\n") << first;
  }
  // The first untimed wait ends on the key that its room lets in; the second
  // blocks with the queue full, reading nothing: its key is dropped as a full
  // keyboard drops it, and so is every key after it until the program reads
  // again. The press ends the wait; the 32 queued keys are read.
  const RunResult r = Start("key u\ntext " + digits + "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log, "start Probe\n" + LogLines("key-dropped", digits.substr(32)) + LogLines("read", digits.substr(0, 32)) +
                       "script-end\nend\n");
}

// Work without end that reads no key: each key that finds the queue full is
// dropped, after a while for the first, at once for the rest, and the script
// goes on to its end. Dropped keys are logged by their script names.
TEST_F(Run, KeysForAQueueThatTheProgramDoesNotReadAreDropped) {
  const std::string digits = "0123456789012345678901234567890123456789";
  const RunResult r = Start("key n\ntext " + digits + "\nkey Enter Space F12 a\nticks 100\nkey F10\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log, "start Probe\n" + LogLines("key-dropped", digits.substr(32)) +
                       "key-dropped Enter\nkey-dropped Space\nkey-dropped F12\nkey-dropped a\nend\n");
}

// An endless or huge file is no script: refused at once, not read without bound.
TEST_F(Run, AScriptLargerThanAnySensibleOneIsRefused) {
  const std::string big(1024 * 1024 + 1, '\n');
  RunResult r = Start(big);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Probe: key script script.txt is larger than 1 MiB\n");
  EXPECT_EQ(r.log, "error key script script.txt is larger than 1 MiB\n");
  r = Start(big.substr(1) + "idle\n");  // 1 MiB of empty lines, then a command past it
  EXPECT_EQ(r.status, 2);
  const int raw = std::system(("cd '" + folder.dir().string() +
                               "' && ORBITS_HEADLESS=1 ORBITS_SCRIPT=/dev/zero ORBITS_OUT=. timeout 20 ./Probe "
                               "2>stderr.txt")
                                  .c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 2);
  EXPECT_EQ(Read("stderr.txt"), "Probe: key script /dev/zero is larger than 1 MiB\n");
  r = Start(big.substr(6) + "idle\n");  // 1 MiB exactly
  EXPECT_EQ(r.status, 0) << r.err;
}

// SIGTERM, SIGINT and SIGHUP end a headless run as they end a window's: at the
// next step of the work, with `end` in the log and status 0.
TEST_F(Run, StopSignalsEndTheRunCleanly) {
  for (const char* signal : {"TERM", "INT", "HUP"}) {
    const RunResult r = Start("key n\n", std::string("timeout --preserve-status -s ") + signal + " 0.3 env ORBITS_HEADLESS=1");
    EXPECT_EQ(r.status, 0) << signal << " " << r.err;
    EXPECT_EQ(r.log, "start Probe\nend\n") << signal;
  }
}

// As a user meets it (an ssh session, a console): no display and no driver
// named. SDL's drivers that show nothing are taken only when named explicitly;
// an empty name is none. A display named but not there is named in the message.
TEST_F(Run, WithoutADisplayTheWindowBackendFailsCleanly) {
  int free_display = 900;  // a display number with no server
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(free_display))) ++free_display;
  const std::string absent = ":" + std::to_string(free_display);
  const std::string advice = "set DISPLAY, or ORBITS_HEADLESS=1 to run without a window\n";
  struct Case {
    const char* driver;  // SDL_VIDEODRIVER, or null for none
    std::string display;  // DISPLAY, or empty for none
    int status;
    std::string err;
  } cases[] = {
      {nullptr, "", 1, "Probe: cannot open a window: no display: " + advice},
      {"x11", "", 1, "Probe: cannot open a window: no display (x11 not available): " + advice},
      {"offscreen", "", 0, ""},
      {"", "", 1, "Probe: cannot open a window: no display: " + advice},
      {nullptr, absent, 1, "Probe: cannot open a window: cannot open display " + absent + ": " + advice},
      {"", absent, 1, "Probe: cannot open a window: cannot open display " + absent + ": " + advice},
      {"x11", absent, 1,
       "Probe: cannot open a window: cannot open display " + absent + " (x11 not available): " + advice},
  };
  for (const auto& c : cases) {
    const std::string driver = c.driver ? std::string("SDL_VIDEODRIVER=") + c.driver : "-u SDL_VIDEODRIVER";
    const std::string display = c.display.empty() ? "" : " DISPLAY=" + c.display;
    const RunResult r = Start("idle\n", "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u ORBITS_HEADLESS " +
                                            driver + display + " SDL_AUDIODRIVER=dummy timeout 20");
    EXPECT_EQ(r.status, c.status) << driver << display;
    EXPECT_EQ(r.err, c.err) << driver << display;
  }
}

// The window backend under a virtual X server: what the window shows, read back,
// equals the headless framebuffer.
TEST_F(Run, TheWindowShowsExactlyTheHeadlessPicture) {
  if (!scr::testing::HaveVirtualDisplay()) GTEST_SKIP() << "Xvfb is not installed";
  const std::string script = "idle\nkey p\nidle\nsnap shot.png\n";
  RunResult h = Start(script);
  ASSERT_EQ(h.status, 0) << h.err;
  std::filesystem::rename(folder.dir() / "shot.png", folder.dir() / "headless.png");
  RunResult w = Start(script, "env -u ORBITS_HEADLESS SDL_AUDIODRIVER=dummy " + scr::testing::OnVirtualDisplay());
  ASSERT_EQ(w.status, 0) << w.err;
  EXPECT_EQ(w.log, "start Probe\nsnap shot.png\nscript-end\nend\n");
  const auto a = ReadIndices("headless.png"), b = ReadIndices("shot.png");
  ASSERT_EQ(a.size(), 640u * 480u);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_EQ(a[479 * 640 + 639], 13);
  EXPECT_TRUE(a == b);
}

// A scripted key that changes nothing (F1, armed without a handler, is
// swallowed) never leaves the window asleep: the script goes on at once. And a
// window asleep with no script wakes to a stop signal and ends cleanly.
TEST_F(Run, AScriptedKeyNeverLeavesTheWindowAsleep) {
  if (!scr::testing::HaveVirtualDisplay()) GTEST_SKIP() << "Xvfb is not installed";
  const std::string window = "env -u ORBITS_HEADLESS SDL_AUDIODRIVER=dummy " + scr::testing::OnVirtualDisplay();
  const RunResult r = Start("idle\nkey F1\nidle\nkey p\nidle\nsnap s.png\nkey q\n", window + "timeout 30");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log, "start Probe\nsnap s.png\nend\n");
  for (const char* signal : {"TERM", "HUP"}) {
    const int raw = std::system(("cd '" + folder.dir().string() + "' && rm -f events.log && ORBITS_OUT=. " + window +
                                 "timeout --preserve-status -s " + signal + " 3 ./Probe 2>stderr.txt")
                                    .c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 0) << signal << " " << Read("stderr.txt");
    EXPECT_EQ(Read("events.log"), "start Probe\nend\n") << signal;
  }
}

// A beep in a window with no sound driver named: where there is no sound device
// it costs the sound and at most one line.
TEST_F(Run, ABeepWithoutASoundDeviceCostsAtMostOneLine) {
  if (!scr::testing::HaveVirtualDisplay()) GTEST_SKIP() << "Xvfb is not installed";
  const RunResult r =
      Start("idle\nkey b\nidle\n", "env -u ORBITS_HEADLESS -u SDL_AUDIODRIVER " + scr::testing::OnVirtualDisplay());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log, "start Probe\nbeep\nscript-end\nend\n");
  EXPECT_LE(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// Runs window_check CHECK under a virtual X server, bare and with a window
// manager; false when the checks cannot run here.
bool WindowChecks(ProgramFolder& folder, const char* check, const char* screen = "1400x1100x24") {
#ifdef WINDOW_CHECK_PATH
  if (!scr::testing::HaveVirtualDisplay()) return false;
  for (const char* wm : {"bare", "wm"}) {
    const std::string cmd = scr::testing::OnVirtualDisplay(screen) + "'" + WINDOW_CHECK_PATH + "' " + check + " " + wm +
                            " '" + folder.dir().string() + "' >/dev/null 2>'" + (folder.dir() / "check.txt").string() +
                            "'";
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 0) << check << " " << wm << ": " << folder.Read("check.txt");
  }
  return true;
#else
  (void)folder, (void)check, (void)screen;
  return false;
#endif
}

// The window as the X server shows it, with a window manager and on a bare
// server: full screen and back, and a key held down before the window opens.
TEST_F(Run, TheWindowOnTheScreenWithAndWithoutAWindowManager) {
  for (const char* check : {"fullscreen", "held-key"})
    if (!WindowChecks(folder, check)) GTEST_SKIP() << "no Xvfb, or the window check is not built (no XTest)";
}

// A window smaller than the picture shows its top-left part, a larger one the
// picture scaled and centred; the program goes on at every size.
TEST_F(Run, TheWindowShowsThePictureAtEverySize) {
  if (!WindowChecks(folder, "sizes")) GTEST_SKIP() << "no Xvfb, or the window check is not built (no XTest)";
}

// Full screen on a display smaller than the picture covers the display with the
// part of the picture that fits.
TEST_F(Run, FullScreenOnASmallDisplayShowsWhatFits) {
  const RunResult h = Start("idle\nsnap picture.png\n");
  ASSERT_EQ(h.status, 0) << h.err;
  if (!WindowChecks(folder, "small-screen", "800x400x24"))
    GTEST_SKIP() << "no Xvfb, or the window check is not built (no XTest)";
}

// The keys as the window gets them: one held when the window gets the keyboard
// and released elsewhere counts at its next press; the keypad's two halves.
TEST_F(Run, TheWindowTakesKeysAsTheKeyboardGivesThem) {
  for (const char* check : {"focus", "keypad"})
    if (!WindowChecks(folder, check)) GTEST_SKIP() << "no Xvfb, or the window check is not built (no XTest)";
}

TEST_F(Run, TheWindowTitleNamesTheRunningProgram) {
  if (!WindowChecks(folder, "title")) GTEST_SKIP() << "no Xvfb, or the window check is not built (no XTest)";
}

}  // namespace
