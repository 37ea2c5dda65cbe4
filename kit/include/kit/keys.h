// The function keys that every program shares (help, navigation, drawing speed,
// jumps to a label of the main flow), the busy delay of the animations, and the
// hand-over to another program.
#pragma once

#include <string>

#include "kit/help.h"
#include "screen/screen.h"

namespace kit {

// Ends the running program and starts the named program file ("Talmec.exe").
// Throws scr::StartFailure when there is no such file.
[[noreturn]] void ChainRun(const std::string& file);

// F1: shows the help window of the current screen. The program keeps this
// binding alive as long as the key is attached.
struct HelpKey {
  const HelpLines* lines;
  HelpForm form;
  const HelpWindowPoint* point = nullptr;  // null: centred as at (320, 240)
};
void AttachHelpKey(HelpKey& help);

// F8 starts the review of the approaches ("Talmec.exe"), F9 the synoptic panel
// ("Quisar.exe"), F10 ends the program at once. Attached, not armed.
void AttachNavigationKeys();

// Attaches to `fkey` a handler that jumps to `Label` (throws scr::JumpTo<Label>),
// which the main flow catches there. The key stays held from the jump until the
// program arms it again. Attached, not armed.
template <class Label>
void AttachJumpKey(int fkey) {
  scr::AttachHandler(fkey, [](void*) { throw scr::JumpTo<Label>{}; });
}

// The count of the busy delay after each drawn step: a power of two, 1..16384.
struct DelayCount {
  int value = 16384;
};
// F11 halves the count (not below 1), F12 doubles it (not above 16384).
void AttachSpeedKeys(DelayCount& delay);
void HalveDelay(DelayCount& delay);
void DoubleDelay(DelayCount& delay);

// Length of the drawing delay per count, in seconds: 16384 counts last 8.2 ms.
inline constexpr double kDelayPerCount = 0.5e-6;

// The busy delay: `work` replaced by sin(work) / 2, `count` times, and in the
// window at least count x kDelayPerCount of wall-clock time in all, the rest spent
// at rest (scr::Rest: keys act, the picture is presented). Headless it takes only
// the evaluations. The count is read once, so the speed keys act from the next step.
void BusyDelay(int count, double& work);

}  // namespace kit
