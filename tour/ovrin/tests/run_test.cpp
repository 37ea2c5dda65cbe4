// Scripted runs of the Ovrin program file, headless, in a folder of its own where
// no other program of the package stands, so that its hand-overs fail, or where a
// stand-in file takes the place of the program it starts.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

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
  out.resize(w * h);
  for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, out.data() + y * w, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return out;
}

struct Picture {
  std::vector<std::uint8_t> px;
  int At(int x, int y) const { return px.at(y * 640 + x); }
  int Count(int colour, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += At(x, y) == colour;
    return n;
  }
};

// A timed wait that runs out.
const std::string kWaitRunsOut = "idle\nticks 1\n";
const std::string kToHelp = kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut;
const std::string kToThanks = kToHelp + "idle\nkey Space\nidle\nkey Space\n";

class OvrinRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ovrin-run-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(ORBITS_PATH, dir / "orbits");
    fs::create_symlink("orbits", dir / "Ovrin");
  }
  void TearDown() override { fs::remove_all(dir); }

  int Start(const std::string& script) {
    fs::remove(dir / "events.log");
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd = "cd '" + dir.string() +
                            "' && env ORBITS_HEADLESS=1 ORBITS_SCRIPT=script.txt ORBITS_OUT=. ./Ovrin 2>stderr.txt";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  Picture Snap(const std::string& name) { return {ReadIndices(dir / name)}; }
  // A shell script that stands in for a program file and notes that it ran.
  void StandIn(const std::string& file) {
    std::ofstream(dir / file) << "#!/bin/sh\necho " << file << " > ran.txt\n";
    fs::permissions(dir / file, fs::perms::owner_all);
  }
  fs::path dir;
};

TEST_F(OvrinRun, TheWholeRunWithItsWaitsRunningOutEndsInTheHandOverToTheReview) {
  const int status = Start("idle\nsnap title.png\nticks 1\n" + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut +
                           "idle\nsnap montage.png\nticks 1\nidle\nsnap help.png\nkey Space\nidle\nkey Space\n"
                           "idle\nsnap thanks.png\nkey Space\n");
  // Talmec is not beside Ovrin: its start fails, reported as a failure.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Read("stderr.txt"), "cannot start Talmec.exe: no such program file\n");
  EXPECT_EQ(Read("events.log"),
            "start Ovrin\nsnap title.png\nsnap montage.png\nsnap help.png\nsnap thanks.png\n"
            "chain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n");

  const Picture title = Snap("title.png"), montage = Snap("montage.png"), help = Snap("help.png"),
                thanks = Snap("thanks.png");
  ASSERT_EQ(title.px.size(), 640u * 480u);
  for (const int i : {0, 2, 4, 6}) EXPECT_EQ(title.At(i, i), 14) << i;
  EXPECT_GT(title.Count(14, 100, 100, 555, 147), 2000);  // "ALONG THE DISCOVERY"
  EXPECT_GT(title.Count(10, 40, 436, 103, 451), 30);     // "F1: Help"
  ASSERT_EQ(montage.px.size(), 640u * 480u);
  for (const int c : {9, 10, 11, 12, 13, 14, 15}) EXPECT_GT(montage.Count(c, 0, 0, 639, 479), 100) << c;
  ASSERT_EQ(help.px.size(), 640u * 480u);
  EXPECT_EQ(help.At(86, 106), 14);
  EXPECT_EQ(help.At(554, 326), 14);
  EXPECT_EQ(help.At(85, 105), montage.At(85, 105));
  ASSERT_EQ(thanks.px.size(), 640u * 480u);
  EXPECT_GT(thanks.Count(14, 130, 16, 465, 47), 1000);  // "Acknowlegments"
  EXPECT_GT(thanks.Count(7, 0, 64, 639, 447), 5000);    // rows 5 to 28
  EXPECT_GT(thanks.Count(10, 0, 463, 63, 478), 30);     // "F1: Help"
}

TEST_F(OvrinRun, NavigationKeysLeaveFromEveryState) {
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
    EXPECT_EQ(Start(c.script), c.status) << c.where;
    EXPECT_EQ(Read("events.log"), c.log) << c.where;
    EXPECT_EQ(Read("stderr.txt"), c.status ? "cannot start Quisar.exe: no such program file\n" : "") << c.where;
  }
}

// With a file in the place of the program asked for, the hand-over starts it.
// Once that program is one of the package, the package's own starts instead.
TEST_F(OvrinRun, TheHandOversStartTheFileAskedFor) {
  struct Case {
    const char* file;
    std::string script;
  } cases[] = {
      {"Talmec.exe", kToThanks + "idle\nkey Space\n"},
      {"Quisar.exe", "idle\nkey F9\n"},
  };
  for (const Case& c : cases) {
    fs::remove(dir / "ran.txt");
    StandIn(c.file);
    const std::string name = std::string(c.file).substr(0, 6);
    EXPECT_EQ(Start(c.script), 0) << c.file << ": " << Read("stderr.txt");
    const std::string log = Read("events.log");
    EXPECT_EQ(log.rfind("start Ovrin\nchain " + std::string(c.file) + "\n", 0), 0u) << log;
    EXPECT_EQ(log.find("chain-failed"), std::string::npos) << log;
    EXPECT_TRUE(Read("ran.txt") == std::string(c.file) + "\n" || log.find("start " + name + "\n") != std::string::npos)
        << c.file << "\n" << log;
    fs::remove(dir / c.file);
  }
}

}  // namespace
