// Preloaded into a program under measurement: counts its calls of sin() in a
// shared 8-byte file named by ORBITS_SIN_COUNT. The drawing delay evaluates the
// sine a known number of times per step, so the count gives the steps.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

volatile std::uint64_t* counter = nullptr;
double (*real_sin)(double) = nullptr;

__attribute__((constructor)) void Start() {
  real_sin = reinterpret_cast<double (*)(double)>(dlsym(RTLD_NEXT, "sin"));
  const char* file = std::getenv("ORBITS_SIN_COUNT");
  if (!file) return;
  const int fd = open(file, O_RDWR);
  if (fd < 0) return;
  void* p = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  if (p != MAP_FAILED) counter = static_cast<volatile std::uint64_t*>(p);
}

}  // namespace

extern "C" double sin(double x) noexcept {
  if (counter) *counter = *counter + 1;
  return real_sin(x);
}
