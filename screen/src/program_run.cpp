/*
 * Runs the package's programs as child processes in a scratch folder and gathers what they leave
 * behind. The folder's constructor places the executable under each program's name, since the
 * runner picks the program by the name it is started with. Each run then writes a key script, goes
 * through the shell, and returns exit status, event log and stderr. Snapshots land in the same
 * folder and are read back as colour indices.
 */
#include "screen/program_run.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace scr::testing {

// Both corners are inclusive: 0,0 to 9,9 looks at 100 pixels, and a reversed range counts 0.
int Snapshot::Count(int colour, int x1, int y1, int x2, int y2) const {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += At(x, y) == colour;
  return n;
}

// Any failure gives an empty snapshot, as does a picture that is not 8-bit palette.
Snapshot ReadSnapshot(const fs::path& path) {
  Snapshot s;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return s;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return {};
  }
  png_init_io(png, f);
  png_read_info(png, info);
  const auto w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return {};
  }
  s.px.resize(static_cast<std::size_t>(w) * h);
  // At one byte per index a row fills exactly w bytes: with w = 640, row 2 starts at px[1280].
  for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, s.px.data() + y * w, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return s;
}

std::string OnVirtualDisplay(const std::string& screen) {
  return std::string("'") + ORBITS_VIRTUAL_DISPLAY + "' -s " + screen + " ";
}

bool HaveVirtualDisplay() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

// No entry of `programs` may equal the binary's own file name: copying or linking onto an existing
// file throws.
ProgramFolder::ProgramFolder(const std::string& binary, std::initializer_list<std::string> programs, Names names) {
  static std::atomic<int> serial{0};
  std::string name = "orbits-run-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  dir_ = fs::temp_directory_path() / name;
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  const std::string exe = fs::path(binary).filename().string();
  fs::copy_file(binary, dir_ / exe);
  for (const auto& p : programs) {
    if (names == kCopies)
      fs::copy_file(binary, dir_ / p);
    else
      fs::create_symlink(exe, dir_ / p);
  }
}

ProgramFolder::~ProgramFolder() {
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

RunResult ProgramFolder::Run(const std::string& program, const std::string& script, const std::string& prefix) {
  // The programs append to their log, so lines of an earlier run would be returned as this one's.
  Remove("events.log");
  std::ofstream(dir_ / "script.txt") << script;
  const std::string cmd = "cd '" + dir_.string() + "' && " + prefix +
                          " env ORBITS_SCRIPT=script.txt ORBITS_OUT=. ./" + program + " 2>stderr.txt </dev/null";
  const int raw = std::system(cmd.c_str());
  // -1 when the shell did not exit normally.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read("events.log"), Read("stderr.txt")};
}

std::string ProgramFolder::Read(const std::string& name) const {
  std::ifstream in(dir_ / name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void ProgramFolder::Remove(const std::string& name) const {
  std::error_code ignored;
  fs::remove(dir_ / name, ignored);
}

// The execute permission lets a program hand over to this file.
void ProgramFolder::AddScript(const std::string& name, const std::string& text) const {
  std::ofstream(dir_ / name) << text;
  fs::permissions(dir_ / name, fs::perms::owner_all);
}

}  // namespace scr::testing
