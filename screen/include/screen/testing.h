// In-process use of the layer by unit tests: a headless backend, optionally with a
// key script given as text.
#pragma once

#include <functional>
#include <string>

namespace scr::testing {

// Starts the headless backend (once) and resets the layer as at a program start.
// With a non-empty script the layer runs it; an empty one means no script.
void StartHeadless(const std::string& script = "");
// Presses a key as the keyboard would (key codes as scr::Inkey gives them).
void Press(const std::string& code);
// Calls `watch` wherever a window would be shown the picture (every service of
// the window and every present) while presents are not held; none: stops. In the
// test support library (screen_run_support), whose backend watches.
void WatchPresents(std::function<void()> watch);
// Takes a snapshot as the script's `snap NAME` does, into the folder `dir`.
void Snap(const std::string& dir, const std::string& name);

}  // namespace scr::testing
