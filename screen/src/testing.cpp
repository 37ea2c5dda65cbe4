#include "screen/testing.h"

#include <stdexcept>

#include "internal.h"

namespace scr::testing {

void StartHeadless(const std::string& script) {
  auto& l = detail::L();
  if (!l.backend) l.backend = detail::MakeHeadlessBackend();
  l.script.Unload();
  detail::ResetForProgram();
  std::string error;
  if (!script.empty() && !detail::LoadScriptText("script", script, error)) throw std::runtime_error(error);
  detail::UpdatePumpDue();
}

void Press(const std::string& code) { detail::PressKey(code); }

void WatchPresents(std::function<void()> watch) { detail::g_headless_present_watch = std::move(watch); }

}  // namespace scr::testing
