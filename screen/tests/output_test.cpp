#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "screen/screen.h"
#include "screen/testing.h"

namespace {

namespace fs = std::filesystem;

// The snapshot writer takes only a plain NAME.png, whatever reaches it: a name
// with a folder or a control byte writes nothing (a NUL would cut the path
// short), and the message quotes the name in a printable form.
TEST(Snapshot, TheWriterTakesOnlyAPlainPngName) {
  scr::testing::StartHeadless();
  const fs::path dir = fs::temp_directory_path() / ("orbits-output-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const struct {
    std::string name, shown;
  } refused[] = {
      {std::string("events.log\0.png", 15), "events.log\\x00.png"},
      {"a\x1b[1m.png", "a\\x1b[1m.png"},
      {"a\x7f.png", "a\\x7f.png"},
      {"../a.png", "../a.png"},
      {"a.txt", "a.txt"},
      {".png", ".png"},
      {std::string(100, 'x') + "\x01.png", std::string(80, 'x') + "..."},  // a short form
  };
  for (const auto& c : refused) {
    ::testing::internal::CaptureStderr();
    scr::testing::Snap(dir, c.name);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "cannot write " + dir.string() + "/" + c.shown + ": not a plain file name NAME.png\n");
    EXPECT_TRUE(fs::is_empty(dir)) << c.shown;
  }
  ::testing::internal::CaptureStderr();
  scr::testing::Snap(dir, "a b é.png");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(fs::is_regular_file(dir / "a b é.png"));
  fs::remove_all(dir);
}

}  // namespace
