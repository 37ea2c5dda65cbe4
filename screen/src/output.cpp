// What the layer writes besides snapshots: events.log, and the failed writes that
// make the run's status non-zero.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "internal.h"

namespace scr {

namespace detail {

namespace {

int g_log = -1;
std::string g_log_path;
bool g_log_failure_said = false;
bool g_write_failed = false;

// A failed write to the log, said once: on a full disk every later line fails
// the same way.
void LogFailed(int error) {
  if (!g_log_failure_said) WriteFailed(g_log_path, std::strerror(error));
  g_log_failure_said = true;
}

}  // namespace

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool OpenLog(const std::string& path, std::string& error) {
  // Not through a symbolic link planted in the folder (O_NOFOLLOW), and without
  // blocking on a FIFO (O_NONBLOCK, no effect on a regular file); closed when an
  // outside program runs.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    // A FIFO with no reader, or a device with none behind it.
    error = errno == ENXIO ? "not a regular file" : std::strerror(errno);
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
  } else if (st.st_nlink != 1) {
    // Another name of the same file, perhaps outside the folder, would receive
    // every line.
    error = "it has another hard link";
  } else {
    g_log = fd;
    g_log_path = path;
    g_log_failure_said = false;
    return true;
  }
  ::close(fd);
  return false;
}

void CloseLog() {
  if (g_log < 0) return;
  if (::close(g_log) != 0 && errno != EINTR) LogFailed(errno);
  g_log = -1;
}

void WriteFailed(const std::string& what, const std::string& reason) {
  g_write_failed = true;
  const char* running = L().running;
  std::cerr << running << (*running ? ": " : "") << "cannot write " << what << ": " << reason << "\n";
}

bool AnyWriteFailed() { return g_write_failed; }

std::string PrintableForm(std::string_view text, std::size_t most) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < most; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c >= 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > most) out += "...";
  return out;
}

}  // namespace detail

void LogEvent(std::string_view line) {
  using namespace detail;
  if (g_log < 0) return;
  std::string text;
  text.reserve(line.size() + 1);
  text.append(line);
  text.push_back('\n');
  // One write carries the whole line: with O_APPEND, lines of programs that
  // share the log never mix.
  if (!WriteAll(g_log, text.data(), text.size())) LogFailed(errno);
}

}  // namespace scr
