// Snapshots: the screen as a palette PNG whose pixel indices are its colours.
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "internal.h"

namespace scr {

namespace detail {

namespace {

// The PNG of `indices` (kWidth * kHeight colour indices, row-major), built in
// memory; false when libpng fails (out of memory).
bool EncodePng(const std::uint8_t* indices, std::vector<std::uint8_t>& out) {
  auto on_error = [](png_structp png, png_const_charp) { png_longjmp(png, 1); };
  auto on_warning = [](png_structp, png_const_charp) {};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  auto append = [](png_structp png, png_bytep data, png_size_t n) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    v->insert(v->end(), data, data + n);
  };
  png_set_write_fn(png, &out, append, [](png_structp) {});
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
  for (int y = 0; y < kHeight; ++y) png_write_row(png, const_cast<png_bytep>(indices + y * kWidth));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// A new file beside `path` for writing, under a name of its own; -1 with errno
// set when none can be made.
int CreateTemporary(const std::string& path, std::string& temporary) {
  static unsigned serial = 0;
  const auto slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = dir + "/.snap-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool IsPlainPngName(std::string_view name) {
  return name.size() > 4 && name.ends_with(".png") &&
         std::none_of(name.begin(), name.end(), [](char ch) {
           const auto c = static_cast<unsigned char>(ch);
           return c == '/' || c < 0x20 || c == 0x7f;
         });
}

bool WritePng(const std::string& path, const std::uint8_t* indices, std::string& why) {
  std::vector<std::uint8_t> bytes;
  if (!EncodePng(indices, bytes)) {
    why = "cannot encode the picture";
    return false;
  }
  // Written whole under a new name, then put in place: nothing that stood under
  // the name (a link, a FIFO) is written through, and a failed write leaves
  // nothing behind.
  std::string temporary;
  const int fd = CreateTemporary(path, temporary);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  int error = errno;
  if (::close(fd) != 0 && ok) ok = false, error = errno;
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) ok = false, error = errno;
  if (ok) return true;
  ::unlink(temporary.c_str());
  why = std::strerror(error);
  return false;
}

void TakeSnapshot(const std::string& name) {
  auto& l = L();
  l.backend->Present();
  std::string why = "not a plain file name NAME.png";
  if (IsPlainPngName(name)) {
    // In a window, what the display shows; headless, the framebuffer.
    std::vector<std::uint8_t> shown;
    const std::uint8_t* pixels = l.backend->ReadBack(shown) ? shown.data() : Framebuffer();
    if (WritePng(l.out_dir + "/" + name, pixels, why)) {
      LogEvent("snap " + name);
      return;
    }
  }
  const std::string shown = PrintableForm(name, 80);
  WriteFailed(l.out_dir + "/" + shown, why);
  LogEvent("error cannot write " + shown + ": " + why);
}

}  // namespace detail

bool WritePng(const std::string& path) {
  std::string why;
  return detail::WritePng(path, Framebuffer(), why);
}

}  // namespace scr
