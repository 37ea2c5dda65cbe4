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

std::span<const ProgramEntry> g_programs;
std::string g_program_dir;  // the folder of the running program's file

const ProgramEntry* FindProgram(const std::string& name) {
  for (const auto& p : g_programs)
    if (name == p.name) return &p;
  return nullptr;
}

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
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return ".";
  std::string path(buf.data(), static_cast<std::size_t>(n));
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

void StartProgram(const std::string& file) {
  LogEvent("chain " + file);
  auto fail = [&](const std::string& reason) {
    LogEvent("chain-failed " + file + " " + reason);
    throw StartFailure(file, reason);
  };
  // Only a plain file name, looked up in the running program's folder: the name
  // asked for, then the same name without ".exe".
  if (file.empty() || file.find('/') != std::string::npos || file == "." || file == "..") fail("not a program file name");
  const std::string stem = WithoutExe(file);
  for (const std::string& candidate : {file, stem}) {
    const std::string path = g_program_dir + "/" + candidate;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) continue;
      fail(std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode)) fail("not an executable file: a directory");
    if (!S_ISREG(st.st_mode)) fail("not an executable file: not a regular file");
    HandOver h;
    h.file = file;
    // This package's own executable (the same file, or a link to it) starts the
    // program in this process; any other file runs in place of the process.
    struct stat self;
    const ProgramEntry* p = FindProgram(stem);
    if (p && ::stat("/proc/self/exe", &self) == 0 && self.st_dev == st.st_dev && self.st_ino == st.st_ino) {
      h.name = p->name;
      throw h;
    }
    if (::access(path.c_str(), X_OK) != 0) fail("not an executable file: no permission to execute it");
    h.path = path;
    throw h;
  }
  fail("no such program file");
  std::abort();  // not reached: fail throws
}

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
    // Not through a link planted in the folder; closed when an outside program runs.
    const int fd = ::open(log_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    l.log = fd < 0 ? nullptr : ::fdopen(fd, "a");
    if (!l.log) {
      const int error = errno;
      if (fd >= 0) ::close(fd);
      std::cerr << current->name << ": cannot write " << log_path << ": " << std::strerror(error) << "\n";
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
    char* args[] = {const_cast<char*>(outside.c_str()), nullptr};
    ::execv(outside.c_str(), args);
    const std::string reason = std::strerror(errno);
    LogEvent("chain-failed " + outside_file + " " + reason);
    std::cerr << "cannot start " << outside_file << ": " << reason << "\n";
    status = 1;
  }
  if (l.log) std::fclose(l.log), l.log = nullptr;
  return status;
}

}  // namespace scr
