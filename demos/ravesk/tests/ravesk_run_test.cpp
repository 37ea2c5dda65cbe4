// Scripted runs of the Ravesk program file, headless, in a folder of its own
// where no other program of the package stands.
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

class RaveskRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ravesk-run-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(ORBITS_PATH, dir / "orbits");
    fs::create_symlink("orbits", dir / "Ravesk");
  }
  void TearDown() override { fs::remove_all(dir); }

  int Start(const std::string& script) {
    fs::remove(dir / "events.log");
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd = "cd '" + dir.string() +
                            "' && env ORBITS_HEADLESS=1 ORBITS_SCRIPT=script.txt ORBITS_OUT=. ./Ravesk 2>stderr.txt";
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
  fs::path dir;
};

const char kFailedPanel[] = "chain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n";

TEST_F(RaveskRun, TitlePrinciplesStartFigureAndAnimation) {
  const int status = Start(
      "idle\nsnap title.png\nkey Space\nidle\nsnap principles.png\nkey Space\nidle\nsnap start.png\n"
      "key Space\nticks 30000\nsnap animation.png\nkey F10\n");
  ASSERT_EQ(status, 0) << Read("stderr.txt");
  EXPECT_EQ(Read("events.log"),
            "start Ravesk\nsnap title.png\nsnap principles.png\nsnap start.png\nsnap animation.png\nend\n");

  const Picture title = Snap("title.png");
  ASSERT_EQ(title.px.size(), 640u * 480u);
  for (const int a : {0, 2, 4, 6}) {  // four nested yellow frames
    EXPECT_EQ(title.At(a, a), 14) << a;
    EXPECT_EQ(title.At(639 - a, 479 - a), 14) << a;
    EXPECT_EQ(title.At(a + 1, a + 1), 0) << a;
  }
  EXPECT_GT(title.Count(13, 20, 20, 220, 220), 100);  // body 2's trail in the picture
  EXPECT_GT(title.Count(14, 300, 50, 540, 115), 600);  // the title in three lines
  EXPECT_GT(title.Count(14, 272, 144, 639, 191), 450);  // the three printed lines
  EXPECT_GT(title.Count(11, 24, 248, 631, 311), 800);  // the description
  EXPECT_GT(title.Count(6, 24, 352, 631, 415), 800);   // the method
  EXPECT_GT(title.Count(10, 24, 447, 87, 462), 30);    // "F1: Help"

  const Picture principles = Snap("principles.png");
  EXPECT_GT(principles.Count(14, 50, 50, 513, 65), 300);
  EXPECT_GT(principles.Count(7, 0, 112, 639, 271), 2000);
  EXPECT_EQ(principles.Count(14, 0, 0, 49, 479), 0);  // the frames are gone

  // Start figure: axes, the markers of bodies 1 (at 160, 0) and 7 (nearly
  // opposite), the outline between them, the labels of the 60-row grid.
  const Picture start = Snap("start.png");
  EXPECT_EQ(start.At(5, 240), 7);
  EXPECT_EQ(start.At(320, 5), 7);
  EXPECT_EQ(start.At(547, 240), 1);
  EXPECT_EQ(start.At(544, 243), 1);
  EXPECT_EQ(start.At(543, 240), 1);
  EXPECT_EQ(start.At(544, 240), 7);  // the outline runs through the marker's centre
  EXPECT_GT(start.Count(12, 0, 472, 231, 479), 60);
  EXPECT_GT(start.Count(10, 578, 472, 639, 479), 30);

  // The animation: body 1 moves down the screen leaving its trail, with a white
  // head where it has moved on since its last point.
  const Picture animation = Snap("animation.png");
  EXPECT_GT(animation.Count(1, 520, 244, 560, 300), 20);
  EXPECT_EQ(start.Count(1, 520, 244, 560, 300), 0);
  EXPECT_GT(animation.Count(15, 0, 0, 639, 471), 0);
}

TEST_F(RaveskRun, TheLetterFWaitsForTheSpaceBarAndStartsThePanel) {
  const int status = Start(
      "idle\nkey Space\nidle\nkey Space\nidle\nkey Space\nticks 5000\nkey f\nidle\nsnap stopped.png\n"
      "key x\nidle\nkey Space\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Read("events.log"), std::string("start Ravesk\nsnap stopped.png\n") + kFailedPanel);
  EXPECT_EQ(Read("stderr.txt"), "cannot start Quisar.exe: no such program file\n");
}

TEST_F(RaveskRun, NavigationKeysInEveryState) {
  const std::string animation = "idle\nkey Space\nidle\nkey Space\nidle\nkey Space\nticks 5000\n";
  struct Case {
    const char* where;
    std::string script;
    int status;
    std::string log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Ravesk\nend\n"},
      {"F8 does nothing, F10 ends", "idle\nkey F8\nidle\nkey F7 F6 F3\nidle\nsnap title.png\nkey F10\n", 0,
       "start Ravesk\nsnap title.png\nend\n"},
      {"F9 on the principles page", "idle\nkey Space\nidle\nkey F9\n", 1, std::string("start Ravesk\n") + kFailedPanel},
      {"F9 on the start figure", "idle\nkey Space\nidle\nkey Space\nidle\nkey F9\n", 1,
       std::string("start Ravesk\n") + kFailedPanel},
      {"F9 in the animation", animation + "key F9\n", 1, std::string("start Ravesk\n") + kFailedPanel},
      {"F9 in the help window", animation + "key F1\nidle\nkey F9\n", 1, std::string("start Ravesk\n") + kFailedPanel},
      {"F8 and F7 in the animation, then F10", animation + "key F8 F7\nticks 5000\nkey F10\n", 0,
       "start Ravesk\nend\n"},
      {"the script runs out on the start figure", "idle\nkey Space\nidle\nkey Space\n", 0,
       "start Ravesk\nscript-end\nend\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Start(c.script), c.status) << c.where;
    EXPECT_EQ(Read("events.log"), c.log) << c.where;
  }
  // F8, F7, F6 and F3 left the title page as it was.
  const Picture title = Snap("title.png");
  EXPECT_GT(title.Count(14, 300, 50, 540, 115), 600);
}

}  // namespace
