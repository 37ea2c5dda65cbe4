/*
 * Starts the layer headless for a test and passes keys and snapshots to its internals.
 */
#include "screen/testing.h"

#include <stdexcept>
#include <utility>

#include "internal.h"

namespace scr::testing {

void StartHeadless(const std::string& script) {
  auto& l = detail::L();
  // A backend already in place stays, with whatever a test has set on it.
  if (!l.backend) l.backend = detail::MakeHeadlessBackend();
  l.script.Unload();
  detail::ResetForProgram();
  std::string error;
  if (!script.empty() && !detail::LoadScriptText("script", script, error)) throw std::runtime_error(error);
  detail::UpdatePumpDue();
}

void Press(const std::string& code) { detail::PressKey(code); }

void Snap(const std::string& dir, const std::string& name) {
  auto& l = detail::L();
  // The folder is swapped for this one snapshot.
  const std::string kept = std::exchange(l.out_dir, dir);
  detail::TakeSnapshot(name);
  l.out_dir = kept;
}

}  // namespace scr::testing
