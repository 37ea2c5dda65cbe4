// Scripted runs of the probe programs through the runner, headless and in a window.
#include <gtest/gtest.h>
#include <png.h>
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

namespace fs = std::filesystem;

namespace {

struct Result {
  int status;
  std::string log;
  std::string err;
};

class Run : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("orbits-run-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(PROBE_PATH, dir / "screen_probe");
    fs::create_symlink("screen_probe", dir / "Probe");
    fs::create_symlink("screen_probe", dir / "Second");
  }
  void TearDown() override { fs::remove_all(dir); }

  Result Start(const std::string& script, const std::string& prefix = "env ORBITS_HEADLESS=1") {
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd =
        "cd '" + dir.string() + "' && " + prefix + " env ORBITS_SCRIPT=script.txt ORBITS_OUT=. ./Probe 2>stderr.txt";
    const int raw = std::system(cmd.c_str());
    Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read("events.log"), Read("stderr.txt")};
    return r;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
};

std::vector<std::uint8_t> ReadIndices(const fs::path& path) {
  std::vector<std::uint8_t> out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return {};
  }
  png_init_io(png, f);
  png_read_info(png, info);
  const auto w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png_get_bit_depth(png, info), 8);
  out.resize(w * h);
  for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, out.data() + y * w, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return out;
}

TEST_F(Run, ScriptDrivesKeysSnapshotsAndEndsWhenItRunsOut) {
  const Result r = Start("idle\nsnap first.png\nkey b\nidle\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log, "start Probe\nsnap first.png\nbeep\nscript-end\nend\n");
  const auto px = ReadIndices(dir / "first.png");
  ASSERT_EQ(px.size(), 640u * 480u);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(px[20 * 640 + c * 40 + 20], c);
  EXPECT_EQ(px[125 * 640 + 150], 3);  // the filled box
  EXPECT_EQ(px[125 * 640 + 100], 10);
}

TEST_F(Run, HandOverGoesOnWithTheSameScriptAndLog) {
  const Result r = Start("key c\nidle\nsnap second.png\nkey q\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log, "start Probe\nchain Second.exe\nstart Second\nsnap second.png\nend\n");
  const auto px = ReadIndices(dir / "second.png");
  ASSERT_EQ(px.size(), 640u * 480u);
  EXPECT_EQ(px[20 * 640 + 620], 0);  // a fresh screen: Probe's picture is gone
}

TEST_F(Run, AFailedStartIsReportedAsAFailure) {
  fs::remove(dir / "Second");
  struct Case {
    const char* key;
    const char* file;
  } cases[] = {{"f", "Ferrolin.exe"}, {"c", "Second.exe"}};
  for (const auto& c : cases) {
    fs::remove(dir / "events.log");
    const Result r = Start(std::string("key ") + c.key + "\n");
    EXPECT_NE(r.status, 0) << c.file;
    EXPECT_EQ(r.err, std::string("cannot start ") + c.file + ": no such program file\n");
    EXPECT_EQ(r.log, std::string("start Probe\nchain ") + c.file + "\nchain-failed " + c.file +
                         " no such program file\nend\n");
  }
}

TEST_F(Run, AnOutsideProgramBesideIsRunInPlace) {
  {
    std::ofstream s(dir / "Ferrolin");
    s << "#!/bin/sh\necho outside > outside.txt\n";
  }
  fs::permissions(dir / "Ferrolin", fs::perms::owner_all);
  const Result r = Start("key f\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Read("outside.txt"), "outside\n");
}

TEST_F(Run, ABadScriptIsRefusedWithItsLine) {
  const Result r = Start("idle\nkey Nope\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script.txt:2: unknown key Nope"), std::string::npos) << r.err;
}

TEST_F(Run, WithoutADisplayTheWindowBackendFailsCleanly) {
  const int raw = std::system(("cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ./Probe 2>stderr.txt").c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  const std::string err = Read("stderr.txt");
  EXPECT_EQ(err.rfind("Probe: cannot open a window: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

// The window backend under a virtual X server: what the window shows, read back,
// equals the headless framebuffer.
TEST_F(Run, TheWindowShowsExactlyTheHeadlessPicture) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string script = "idle\nkey p\nidle\nsnap shot.png\n";
  Result h = Start(script);
  ASSERT_EQ(h.status, 0) << h.err;
  fs::rename(dir / "shot.png", dir / "headless.png");
  fs::remove(dir / "events.log");
  Result w = Start(script, "env -u ORBITS_HEADLESS SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1400x1100x24'");
  ASSERT_EQ(w.status, 0) << w.err;
  EXPECT_EQ(w.log, "start Probe\nsnap shot.png\nscript-end\nend\n");
  const auto a = ReadIndices(dir / "headless.png"), b = ReadIndices(dir / "shot.png");
  ASSERT_EQ(a.size(), 640u * 480u);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_EQ(a[479 * 640 + 639], 13);
  EXPECT_TRUE(a == b);
}

}  // namespace
