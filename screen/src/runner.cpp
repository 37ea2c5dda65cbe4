// Program start, hand-over and the process entry.
#include "screen/runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "internal.h"

namespace scr {

namespace {

// Both are set at the start of RunPackage, before a program runs; StartProgram depends on them.
std::span<const ProgramEntry> g_programs;
std::string g_program_dir;  // the folder of the running program's file

// The match is exact, case included. The pointer leads into the caller's table, which must outlive
// the run.
const ProgramEntry* FindProgram(const std::string& name) {
  for (const auto& p : g_programs)
    if (name == p.name) return &p;
  return nullptr;
}

// "a.exe" becomes "a"; a bare ".exe" stays whole, so the result is not emptied by the cut.
std::string WithoutExe(const std::string& file) {
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".exe") == 0) return file.substr(0, file.size() - 4);
  return file;
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExecutableDir() {
  std::vector<char> buf(4096);
  // readlink writes no terminating zero, so the length comes from n. The path is that of the real
  // file, even when the program was started through a link elsewhere.
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return ".";
  std::string path(buf.data(), static_cast<std::size_t>(n));
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Whether two open files hold the same bytes, read in step.
bool SameBytes(int a, int b) {
  std::vector<char> x(1 << 16), y(1 << 16);
  for (;;) {
    const ssize_t n = ::read(a, x.data(), x.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    ssize_t m = 0;
    while (m < n) {  // the same count from the other file
      const ssize_t k = ::read(b, y.data() + m, static_cast<std::size_t>(n - m));
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) return false;
      m += k;
    }
    if (n == 0) {
      char extra;
      return ::read(b, &extra, 1) == 0;
    }
    if (std::memcmp(x.data(), y.data(), static_cast<std::size_t>(n)) != 0) return false;
  }
}

// Whether the file `path` (with `st` its status) is this package's executable:
// the same file, a link to it, or a copy of it (what `cp -L`, an archive or a
// file system without links makes of the links).
bool IsOwnExecutable(const std::string& path, const struct stat& st) {
  struct stat self;
  if (::stat("/proc/self/exe", &self) != 0) return false;
  if (self.st_dev == st.st_dev && self.st_ino == st.st_ino) return true;
  if (self.st_size != st.st_size) return false;
  const int a = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  const int b = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool same = a >= 0 && b >= 0 && SameBytes(a, b);
  if (a >= 0) ::close(a);
  if (b >= 0) ::close(b);
  return same;
}

// Why the file at `path` cannot be started, empty when it can.
std::string CannotStart(const std::string& path, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "not an executable file: a directory";
  if (!S_ISREG(st.st_mode)) return "not an executable file: not a regular file";
  if (::access(path.c_str(), X_OK) != 0) return "not an executable file: no permission to execute it";
  return {};
}

}  // namespace

void StartProgram(const std::string& file) {
  LogEvent("chain " + file);
  auto fail = [&](const std::string& reason) {
    LogEvent("chain-failed " + file + " " + reason);
    throw StartFailure(file, reason);
  };
  // Only a plain file name, looked up in the running program's folder: the name
  // asked for, then the same name without ".exe". A name that cannot be started
  // gives way to the next; when none can, the cause of the first is told.
  if (file.empty() || file.find('/') != std::string::npos || file == "." || file == "..") fail("not a program file name");
  const std::string stem = WithoutExe(file);
  std::vector<std::string> candidates = {file};
  if (stem != file) candidates.push_back(stem);
  std::string first_cause;
  for (const std::string& candidate : candidates) {
    const std::string path = g_program_dir + "/" + candidate;
    struct stat st;
    std::string cause;
    if (::stat(path.c_str(), &st) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) continue;
      cause = std::strerror(errno);
    } else {
      cause = CannotStart(path, st);
    }
    if (!cause.empty()) {
      if (first_cause.empty()) first_cause = cause;
      continue;
    }
    HandOver h;
    h.file = file;
    // This package's own executable starts the program in this process; any
    // other file runs in place of the process.
    const ProgramEntry* p = FindProgram(stem);
    if (p && IsOwnExecutable(path, st))
      h.name = p->name;
    else
      h.path = path;
    throw h;
  }
  fail(first_cause.empty() ? "no such program file" : first_cause);
  std::abort();  // not reached: fail throws
}

// Ends the program from any call depth with status 0; the throw unwinds to RunPackage, destroying
// locals on the way.
void EndProgram() { throw ProgramEnd(0); }

int RunPackage(int argc, char** argv, std::span<const ProgramEntry> programs) {
  (void)argc;
  g_programs = programs;
  g_program_dir = ExecutableDir();
  auto& l = detail::L();

  const std::string invoked = WithoutExe(BaseName(argv[0] ? argv[0] : ""));
  const ProgramEntry* current = FindProgram(invoked);
  if (!current) {
    std::cerr << invoked << ": start one of the programs by its own name (";
    for (std::size_t i = 0; i < programs.size(); ++i) std::cerr << (i ? ", " : "") << programs[i].name;
    std::cerr << ")\n";
    return 2;
  }

  const char* headless = std::getenv("ORBITS_HEADLESS");
  const char* script = std::getenv("ORBITS_SCRIPT");
  const char* out = std::getenv("ORBITS_OUT");
  const bool is_headless = headless && std::strcmp(headless, "1") == 0;
  if (out && *out) l.out_dir = out;
  if (is_headless || (script && *script) || (out && *out)) {
    const std::string log_path = l.out_dir + "/events.log";
    std::string error;
    if (!detail::OpenLog(log_path, error)) {
      std::cerr << current->name << ": cannot write " << log_path << ": " << error << "\n";
      return 2;
    }
  }
  if (script && *script) {
    std::string error;
    if (!detail::LoadScript(script, error)) {
      std::cerr << current->name << ": " << error << "\n";
      LogEvent("error " + error);
      return 2;
    }
  }
  if (is_headless) {
    l.backend = detail::MakeHeadlessBackend();
  } else {
    std::string error;
    l.backend = detail::MakeSdlBackend(error);
    if (!l.backend) {
      std::cerr << current->name << ": cannot open a window: " << error << "\n";
      LogEvent("error cannot open a window");
      return 1;
    }
  }
  detail::CatchStopSignals();

  int status = 0;
  std::string outside, outside_file;
  for (;;) {
    detail::ResetForProgram();
    l.running = current->name;
    l.backend->SetTitle(current->name);
    LogEvent(std::string("start ") + current->name);
    try {
      current->run();
      status = 0;
    } catch (const ProgramEnd& e) {
      status = e.status;
    } catch (const HandOver& h) {
      if (const ProgramEntry* next = FindProgram(h.name)) {
        current = next;
        continue;
      }
      outside = h.path;
      outside_file = h.file;
    } catch (const Unwind&) {
      std::cerr << current->name << ": internal error: a jump found no label\n";
      LogEvent("error jump without label");
      status = 1;
    } catch (const StartFailure& e) {
      std::cerr << e.what() << "\n";
      status = 1;
    } catch (const std::exception& e) {
      std::cerr << current->name << ": " << e.what() << "\n";
      LogEvent(std::string("error ") + e.what());
      status = 1;
    }
    break;
  }
  LogEvent("end");
  l.backend->Close();
  if (!outside.empty()) {
    // The log closes on a successful exec; a failed one is logged after the end.
    // The key script belongs to this run: the outside program does not start it
    // again from its first line.
    ::unsetenv("ORBITS_SCRIPT");
    char* args[] = {const_cast<char*>(outside.c_str()), nullptr};
    ::execv(outside.c_str(), args);
    const std::string reason = std::strerror(errno);
    LogEvent("chain-failed " + outside_file + " " + reason);
    std::cerr << "cannot start " << outside_file << ": " << reason << "\n";
    status = 1;
  }
  detail::CloseLog();
  // A log line or a snapshot that could not be written fails the run.
  if (status == 0 && detail::AnyWriteFailed()) status = 1;
  return status;
}

}  // namespace scr
