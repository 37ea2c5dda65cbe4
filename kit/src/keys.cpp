/*
 * Binds function keys to help, program changes and delay control, and spends the delay itself. The
 * attach functions pass on pointers to the caller's HelpKey and DelayCount, so both must outlive
 * the handlers, which read their values at each key press.
 */
#include "kit/keys.h"

#include <chrono>
#include <cmath>

#include "screen/screen.h"

namespace kit {

void ChainRun(const std::string& file) { scr::StartProgram(file); }

void AttachHelpKey(HelpKey& help) {
  scr::AttachHandler(
      1,
      [](void* ctx) {
        const auto& h = *static_cast<HelpKey*>(ctx);
        const int x = h.point ? h.point->x : 320, y = h.point ? h.point->y : 240;
        ShowHelpWindow(*h.lines, x, y, h.form);
      },
      &help);
}

void AttachNavigationKeys() {
  scr::AttachHandler(8, [](void*) { ChainRun("Talmec.exe"); });
  scr::AttachHandler(9, [](void*) { ChainRun("Quisar.exe"); });
  scr::AttachHandler(10, [](void*) { scr::EndProgram(); });
}

// Halves round to even: 5 gives 2 and 7 gives 4. Values of 1 and below stay, so a positive count
// never reaches 0.
void HalveDelay(DelayCount& delay) {
  if (delay.value >= 2) delay.value = static_cast<int>(std::nearbyint(delay.value / 2.0));
}

// The largest doubling is 8192 to 16384; anything above 8192 stays.
void DoubleDelay(DelayCount& delay) {
  if (delay.value <= 8192) delay.value *= 2;
}

void AttachSpeedKeys(DelayCount& delay) {
  scr::AttachHandler(11, [](void* ctx) { HalveDelay(*static_cast<DelayCount*>(ctx)); }, &delay);
  scr::AttachHandler(12, [](void* ctx) { DoubleDelay(*static_cast<DelayCount*>(ctx)); }, &delay);
}

void BusyDelay(int count, double& work) {
  const auto start = std::chrono::steady_clock::now();
  double w = work;
  for (int i = 0; i < count; ++i) {
    w = std::sin(w) / 2;
    asm volatile("" : "+m"(w));  // every evaluation is kept, on any target
    if ((i & 255) == 255) scr::Pump();
  }
  work = w;
  // What the sine evaluations left of the delay's length passes at rest.
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  // Seconds still owed; when the loop has already overrun them, there is no rest.
  const double left = count * kDelayPerCount - spent.count();
  if (left > 0) scr::Rest(left);
}

}  // namespace kit
