// Scripted runs of the Septil program file, headless, in a folder of its own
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

class SeptilRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("septil-run-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(ORBITS_PATH, dir / "orbits");
    fs::create_symlink("orbits", dir / "Septil");
  }
  void TearDown() override { fs::remove_all(dir); }

  int Start(const std::string& script) {
    fs::remove(dir / "events.log");
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd = "cd '" + dir.string() +
                            "' && env ORBITS_HEADLESS=1 ORBITS_SCRIPT=script.txt ORBITS_OUT=. ./Septil 2>stderr.txt";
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

TEST_F(SeptilRun, TitleMenuStartFigureAndAnimation) {
  const int status = Start(
      "idle\nsnap title.png\nkey Space\nidle\nsnap menu.png\nkey Enter\nidle\nsnap start.png\n"
      "key Space\nticks 20000\nsnap animation.png\nkey F10\n");
  ASSERT_EQ(status, 0) << Read("stderr.txt");
  EXPECT_EQ(Read("events.log"),
            "start Septil\nsnap title.png\nsnap menu.png\nsnap start.png\nsnap animation.png\nend\n");

  const Picture title = Snap("title.png");
  ASSERT_EQ(title.px.size(), 640u * 480u);
  for (const int a : {0, 2, 4, 6}) {  // four nested yellow frames
    EXPECT_EQ(title.At(a, a), 14) << a;
    EXPECT_EQ(title.At(639 - a, 479 - a), 14) << a;
    EXPECT_EQ(title.At(a + 1, a + 1), 0) << a;
  }
  // The title picture about (122, 124): its axes, and the start markers of the
  // colinear asteroids on the horizontal axis (the rightmost pixel of each circle
  // of radius 2).
  EXPECT_EQ(title.At(22, 124), 7);
  EXPECT_EQ(title.At(122, 21), 7);
  EXPECT_EQ(title.At(42 + 2, 124), 3);   // L3 at -79.9
  EXPECT_EQ(title.At(219 + 2, 124), 4);  // L2 at 96.7
  EXPECT_EQ(title.At(170 + 2, 124), 5);  // L1 at 48.2
  EXPECT_GT(title.Count(14, 296, 48, 560, 151), 500);  // the title in three lines
  EXPECT_GT(title.Count(11, 24, 248, 620, 343), 500);  // the description
  EXPECT_GT(title.Count(6, 24, 358, 620, 421), 500);   // the method
  EXPECT_GT(title.Count(10, 24, 432, 87, 447), 30);    // "F1: HELP" on row 28
  EXPECT_EQ(title.Count(11, 0, 0, 639, 247), 0);

  const Picture menu = Snap("menu.png");
  EXPECT_EQ(menu.At(0, 70), 14);
  EXPECT_EQ(menu.At(0, 210), 7);
  EXPECT_EQ(menu.At(0, 350), 7);
  EXPECT_GT(menu.Count(14, 70, 20, 453, 35), 200);  // "- Lagrange's positions -"
  EXPECT_GT(menu.Count(10, 0, 463, 63, 470), 10);   // "F1: Help"

  // Choice 1: the triangles lie on the horizontal axis; the markers of the pair
  // have a third circle.
  const Picture start = Snap("start.png");
  EXPECT_EQ(start.At(100, 239), 7);
  EXPECT_EQ(start.At(320, 10), 7);
  EXPECT_EQ(start.At(480, 239 - 3), 10);   // body 2 at 160
  EXPECT_EQ(start.At(304, 239 - 3), 14);   // body 1 at -16
  EXPECT_EQ(start.At(541, 239 - 2), 12);   // L2 at 221.07: radii 1 and 2 only
  EXPECT_EQ(start.At(541, 239 - 3), 0);
  EXPECT_GT(start.Count(14, 24, 72, 119, 87), 30);  // "M1=100"
  EXPECT_GT(start.Count(10, 24, 104, 119, 119), 30);  // "M2=10"

  // The animation has drawn trails away from the axis: body 2 moves down.
  const Picture animation = Snap("animation.png");
  EXPECT_GT(animation.Count(10, 470, 245, 490, 300), 20);
  EXPECT_GT(animation.Count(12, 530, 245, 550, 300), 5);  // L2, outside the pair
}

TEST_F(SeptilRun, NavigationKeysLeaveFromEveryState) {
  struct Case {
    const char* where;
    const char* script;
    int status;
    const char* log;
  } cases[] = {
      {"F10 on the title page", "idle\nkey F10\n", 0, "start Septil\nend\n"},
      {"F9 in the menu", "idle\nkey Space\nidle\nkey F9\n", 1,
       "start Septil\nchain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n"},
      {"F8 in the animation", "idle\nkey Space\nidle\nkey Enter\nidle\nkey Space\nticks 5000\nkey F8\n", 1,
       "start Septil\nchain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n"},
      {"the script runs out on the start figure", "idle\nkey Space\nidle\nkey Enter\n", 0,
       "start Septil\nscript-end\nend\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Start(c.script), c.status) << c.where;
    EXPECT_EQ(Read("events.log"), c.log) << c.where;
  }
}

}  // namespace
