// Key queue, function-key traps, the pump and waits, and the points where they
// meet the key script (script.h).
#include <algorithm>
#include <array>
#include <csignal>
#include <exception>

#include "internal.h"

namespace scr {

std::uint64_t g_pump_count = 0;
std::uint64_t g_pump_due = 0;

namespace detail {

Layer& L() {
  static Layer layer;
  return layer;
}

namespace {

// The window is serviced (events read, picture presented) every this many pumps;
// the clock decides inside whether presenting is due.
constexpr std::uint64_t kServiceEvery = 512;

// The stop signal caught, 0 for none.
volatile std::sig_atomic_t g_stop_signal = 0;

}  // namespace

int FunctionKeyOf(const std::string& code) {
  static const auto codes = [] {
    std::array<std::string, 13> c;
    for (int n = 1; n <= 12; ++n) c[n] = key::Function(n);
    return c;
  }();
  for (int n = 1; n <= 12; ++n)
    if (code == codes[n]) return n;
  return 0;
}

void UpdatePumpDue() {
  auto& l = L();
  std::uint64_t due = l.service_due;
  // Inside a present hold nothing acts but the window's service.
  if (l.present_holds == 0) {
    if (l.trap_due || g_stop_signal) due = 0;
    due = std::min(due, l.script.Due());
  }
  g_pump_due = due;
}

void PressKey(const std::string& code) {
  auto& l = L();
  ++l.presses;
  if (const int f = FunctionKeyOf(code)) {
    Trap& t = l.traps[f];
    if (t.state != TrapState::kDisarmed) {
      if (t.handler) {
        t.pending = true;
        l.trap_due = true;
        UpdatePumpDue();
      }
      return;  // an armed key never reaches the key read
    }
  }
  if (l.queue.size() < kQueueCapacity) l.queue.push_back(code);
}

namespace {

// Runs the pending handlers of armed keys. A handler that leaves by an Unwind
// keeps its key held (the program arms it again at the label it jumps to); the
// keys of handlers that the jump abandons on its way out go back to armed.
void DeliverTraps() {
  auto& l = L();
  l.trap_due = false;
  for (int f = 1; f <= 12; ++f) {
    Trap& t = l.traps[f];
    while (t.state == TrapState::kArmed && t.pending && t.handler) {
      t.pending = false;
      t.state = TrapState::kHeld;
      try {
        t.handler(t.context);
      } catch (const Unwind& u) {
        if (u.owner_found) {
          if (t.state == TrapState::kHeld) t.state = TrapState::kArmed;
        } else {
          u.owner_found = true;
        }
        throw;
      } catch (...) {
        if (t.state == TrapState::kHeld) t.state = TrapState::kArmed;
        throw;
      }
      if (t.state == TrapState::kHeld) t.state = TrapState::kArmed;
    }
  }
}

// The handlers that stood before ours, for kStopSignals.
constexpr int kStopSignals[3] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction g_before[3];

// Async-signal-safe: sets the flag that the next pump acts on.
extern "C" void OnStopSignal(int number) {
  g_stop_signal = number;
  // The handler that stood before ours (SDL's, in the window) hears of it too: it
  // turns SIGINT and SIGTERM into a quit event, which also wakes the window's
  // waits. A hang-up is passed to it as a termination.
  const int as = number == SIGINT ? SIGINT : SIGTERM;
  const struct sigaction& before = g_before[as == SIGINT ? 1 : 0];
  if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN)
    before.sa_handler(as);
}

}  // namespace

void CatchStopSignals() {
  static bool caught = false;
  if (caught) return;
  caught = true;
  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  sigemptyset(&sa.sa_mask);
  for (int i = 0; i < 3; ++i) {
    // A signal ignored from the start (nohup, a background job) stays ignored.
    ::sigaction(kStopSignals[i], nullptr, &g_before[i]);
    if (g_before[i].sa_handler != SIG_IGN || (g_before[i].sa_flags & SA_SIGINFO))
      ::sigaction(kStopSignals[i], &sa, nullptr);
  }
  UpdatePumpDue();
}

void AtBlockingPoint(bool timed) {
  auto& l = L();
  if (l.script.loaded())
    l.script.Blocked(timed);
  else if (!l.backend->TakesInput())
    ScriptEnded();
}

bool LoadScriptText(const std::string& name, std::string_view text, std::string& error) {
  ParsedScript parsed = ParseScript(name, text);
  if (!parsed.error.empty()) {
    error = std::move(parsed.error);
    return false;
  }
  L().script.Load(std::move(parsed.commands));
  UpdatePumpDue();
  return true;
}

bool LoadScript(const std::string& path, std::string& error) {
  std::string text;
  return ReadScriptFile(path, text, error) && LoadScriptText(path, text, error);
}

void ResetForProgram() {
  auto& l = L();
  l.mode_set = false;
  std::fill(&l.fb[0][0], &l.fb[0][0] + kWidth * kHeight, 0);
  l.rows = 30;
  l.cell_h = 16;
  l.text_colour = 15;
  l.cur_row = l.cur_col = 1;
  LiftViewport();
  l.queue.clear();
  l.script.ProgramStarts();
  for (auto& t : l.traps) t = Trap{};
  l.trap_due = false;
  l.dirty = true;
  UpdatePumpDue();
}

}  // namespace detail

using detail::L;

std::string key::Function(int n) {
  const int scan = n <= 10 ? 58 + n : 122 + n;
  return std::string(1, '\0') + static_cast<char>(scan);
}

void PumpSlow() {
  auto& l = L();
  // While an exception unwinds, nothing may throw: deliver nothing.
  if (std::uncaught_exceptions() > 0) return;
  if (g_pump_count >= l.service_due) {
    l.service_due = g_pump_count + detail::kServiceEvery;
    l.backend->Service();
  }
  // Work that borrows the screen under a present hold is not interrupted: keys and
  // script act at the first pump after it, so that every wait and snapshot finds
  // the screen as it stands.
  if (l.present_holds == 0) {
    if (detail::g_stop_signal) throw ProgramEnd(0);
    // A press already made acts before the script presses the next key.
    if (l.trap_due) detail::DeliverTraps();
    if (l.script.loaded()) l.script.Pumped();
    if (l.trap_due) detail::DeliverTraps();
  }
  detail::UpdatePumpDue();
}

void AttachHandler(int fkey, KeyHandler handler, void* context) {
  if (fkey < 1 || fkey > 12) return;
  L().traps[fkey].handler = handler;
  L().traps[fkey].context = context;
}

void Arm(int fkey) {
  if (fkey < 1 || fkey > 12) return;
  auto& t = L().traps[fkey];
  if (t.state == TrapState::kDisarmed) t.pending = false;
  t.state = TrapState::kArmed;
  if (t.pending) {
    L().trap_due = true;
    detail::UpdatePumpDue();
  }
}

void Disarm(int fkey) {
  if (fkey < 1 || fkey > 12) return;
  auto& t = L().traps[fkey];
  t.state = TrapState::kDisarmed;
  t.pending = false;
}

TrapState KeyState(int fkey) { return fkey >= 1 && fkey <= 12 ? L().traps[fkey].state : TrapState::kDisarmed; }
bool KeyPending(int fkey) { return fkey >= 1 && fkey <= 12 && L().traps[fkey].pending; }

std::string Inkey() {
  Pump();
  auto& l = L();
  if (l.queue.empty()) return {};
  std::string k = std::move(l.queue.front());
  l.queue.pop_front();
  l.script.KeyRead();
  detail::UpdatePumpDue();
  return k;
}

std::string WaitKey() {
  auto& l = L();
  for (;;) {
    PumpSlow();
    if (!l.queue.empty()) return Inkey();
    l.backend->Present();
    const std::uint64_t before = l.presses;
    detail::AtBlockingPoint(false);
    // A scripted press, also one that changed nothing (a swallowed key), is
    // looked at before the program sleeps: the script goes on from there.
    if (l.presses != before || l.trap_due) continue;
    l.backend->Block(-1);
  }
}

bool Wait(double seconds) {
  auto& l = L();
  const std::uint64_t start = l.presses;
  const bool timed = seconds >= 0;
  const double deadline = timed ? l.backend->Now() + seconds : 0;
  bool blocked_once = false;
  for (;;) {
    PumpSlow();
    if (l.presses != start) {
      PumpSlow();  // a trapped key's handler runs now
      return true;
    }
    double left = -1;
    if (timed) {
      left = deadline - l.backend->Now();
      if (left <= 0) return false;
    }
    l.backend->Present();
    if (!blocked_once || !timed) detail::AtBlockingPoint(timed);
    blocked_once = true;
    if (l.presses != start) continue;
    if (!l.backend->Block(left) && timed) return false;
  }
}

void Rest(double seconds) {
  auto& l = L();
  if (!l.backend->ClockRuns()) return;
  const double end = l.backend->Now() + seconds;
  for (;;) {
    double left = end - l.backend->Now();
    // A short rest is spent waiting on the clock alone: reading events costs more.
    if (left < detail::kShortRest) {
      while (left > 0) left = end - l.backend->Now();
      return;
    }
    l.backend->Service();
    PumpSlow();  // a trapped key pressed meanwhile acts now
    left = end - l.backend->Now();
    if (left <= 0) return;
    l.backend->Nap(left);
  }
}

PresentHold::PresentHold() {
  ++L().present_holds;
  detail::UpdatePumpDue();
}
PresentHold::~PresentHold() {
  if (--L().present_holds == 0) detail::UpdatePumpDue();  // what waited acts now
}

void Beep() {
  Pump();
  LogEvent("beep");
  L().backend->Beep();
}

}  // namespace scr
