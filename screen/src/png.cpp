// Snapshots: the screen as a palette PNG whose pixel indices are its colours.
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "internal.h"

namespace scr {

bool WritePng(const std::string& path) {
  // A link planted under the snapshot's name is not followed.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    ::close(fd);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(kPalette[i] >> 16);
    palette[i].green = static_cast<png_byte>(kPalette[i] >> 8);
    palette[i].blue = static_cast<png_byte>(kPalette[i]);
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  const std::uint8_t* fb = Framebuffer();
  for (int y = 0; y < kHeight; ++y) png_write_row(png, const_cast<png_bytep>(fb + y * kWidth));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

}  // namespace scr

namespace scr::detail {

void TakeSnapshot(const std::string& name) {
  auto& l = L();
  l.backend->Present();
  const std::string path = l.out_dir + "/" + name;
  bool ok = false;
  std::vector<std::uint8_t> shown;
  if (l.backend->ReadBack(shown)) {
    // Write what the display shows, through a copy of the framebuffer.
    std::vector<std::uint8_t> keep(&l.fb[0][0], &l.fb[0][0] + kWidth * kHeight);
    std::copy(shown.begin(), shown.end(), &l.fb[0][0]);
    ok = WritePng(path);
    std::copy(keep.begin(), keep.end(), &l.fb[0][0]);
  } else {
    ok = WritePng(path);
  }
  LogEvent(ok ? "snap " + name : "error cannot write " + name);
}

}  // namespace scr::detail
