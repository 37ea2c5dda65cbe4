#include "screen/testing.h"

#include <cstdio>
#include <stdexcept>
#include <utility>
#include <unistd.h>

#include "internal.h"

namespace scr::testing {

void StartHeadless(const std::string& script) {
  auto& l = detail::L();
  if (!l.backend) l.backend = detail::MakeHeadlessBackend();
  detail::ResetForProgram();
  l.have_script = false;
  l.script.clear();
  l.script_pos = 0;
  l.hold = detail::Layer::kNone;
  if (!script.empty()) {
    char path[] = "/tmp/orbits-script-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) throw std::runtime_error("cannot write a script");
    if (::write(fd, script.data(), script.size()) != static_cast<ssize_t>(script.size())) {
      ::close(fd);
      throw std::runtime_error("cannot write a script");
    }
    ::close(fd);
    std::string error;
    const bool ok = detail::LoadScript(path, error);
    ::unlink(path);
    if (!ok) throw std::runtime_error(error);
  }
  detail::UpdatePumpDue();
}

void Press(const std::string& code) { detail::PressKey(code); }

void Snap(const std::string& dir, const std::string& name) {
  auto& l = detail::L();
  const std::string kept = std::exchange(l.out_dir, dir);
  detail::TakeSnapshot(name);
  l.out_dir = kept;
}

}  // namespace scr::testing
