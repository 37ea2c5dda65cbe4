// Runs Septil's animation in a window (under the display of the caller) and
// gives its steps per second and the processor share of the whole process, at
// the start delay and after fourteen F11. Usage: animation_figures SEPTIL...
// (one or more builds' Septil, measured one after another, side by side).
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Processor seconds of every thread of a process so far.
double ProcessSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Figures {
  double steps_per_second = 0;
  double cores = 0;
};

// Starts the program on a script that reaches the animation, lets it settle,
// then counts the delay's sine evaluations for `seconds`.
Figures Measure(const std::string& program, const std::string& counter_lib, const std::string& keys,
                int per_step, double seconds) {
  const fs::path dir = fs::temp_directory_path() / ("animation-figures-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string count_file = (dir / "count").string(), script = (dir / "script.txt").string();
  std::ofstream(script) << "idle\nkey Space\nidle\nkey Enter\nidle\nkey Space\n" << keys << "idle\n";
  {
    std::ofstream f(count_file, std::ios::binary);
    const std::uint64_t zero = 0;
    f.write(reinterpret_cast<const char*>(&zero), sizeof zero);
  }
  const int fd = open(count_file.c_str(), O_RDWR);
  auto* count = static_cast<volatile std::uint64_t*>(
      mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
  close(fd);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("ORBITS_SCRIPT", script.c_str(), 1);
    setenv("ORBITS_OUT", dir.c_str(), 1);
    setenv("ORBITS_SIN_COUNT", count_file.c_str(), 1);
    setenv("LD_PRELOAD", counter_lib.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("ORBITS_HEADLESS");
    execl(program.c_str(), "Septil", static_cast<char*>(nullptr));
    _exit(127);
  }
  using clock = std::chrono::steady_clock;
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const auto t0 = clock::now();
  const std::uint64_t c0 = *count;
  const double p0 = ProcessSeconds(pid);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const std::uint64_t c1 = *count;
  const double p1 = ProcessSeconds(pid);
  const double wall = std::chrono::duration<double>(clock::now() - t0).count();
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  munmap(const_cast<std::uint64_t*>(count), sizeof(std::uint64_t));
  fs::remove_all(dir);
  return {static_cast<double>(c1 - c0) / per_step / wall, (p1 - p0) / wall};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SEPTIL...\n", argv[0]);
    return 2;
  }
  const std::string lib = (fs::path(argv[0]).parent_path() / "libsin_counter.so").string();
  std::string fourteen;
  for (int i = 0; i < 14; ++i) fourteen += "key F11\n";
  std::printf("%-50s %26s %26s\n", "Septil in a window, 3 s", "start delay (16384)", "after 14 x F11 (1)");
  std::printf("%-50s %13s %12s %13s %12s\n", "", "steps/s", "cores", "steps/s", "cores");
  for (int i = 1; i < argc; ++i) {
    const Figures slow = Measure(argv[i], lib, "", 16384, 3);
    const Figures fast = Measure(argv[i], lib, "ticks 5000\n" + fourteen, 1, 3);
    std::printf("%-50s %13.0f %12.3f %13.0f %12.3f\n", argv[i], slow.steps_per_second, slow.cores,
                fast.steps_per_second, fast.cores);
  }
  return 0;
}
