// Key queue, function-key traps, the pump, waits and the key script.
#include <exception>
#include <fstream>
#include <sstream>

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

int FunctionKeyOf(const std::string& code) {
  if (code.size() != 2 || code[0] != '\0') return 0;
  const auto s = static_cast<unsigned char>(code[1]);
  if (s >= 59 && s <= 68) return s - 58;
  if (s == 133 || s == 134) return s - 122;
  return 0;
}

void RunScript();

}  // namespace

void UpdatePumpDue() {
  auto& l = L();
  std::uint64_t due = l.service_due;
  if (l.trap_due) due = 0;
  if (l.have_script) {
    if (l.hold == Layer::kNone && l.script_pos < l.script.size()) due = 0;
    if (l.hold == Layer::kTicks && l.hold_until < due) due = l.hold_until;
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

void ScriptEnded() {
  LogEvent("script-end");
  throw ProgramEnd(0);
}

void RunScript() {
  auto& l = L();
  while (l.hold == Layer::kNone && l.script_pos < l.script.size()) {
    const ScriptCommand& c = l.script[l.script_pos++];
    switch (c.kind) {
      case ScriptCommand::kKey:
        PressKey(c.text);
        // A trapped key acts before the next scripted key is pressed, as it would
        // for a typist: presses of an armed key do not merge.
        if (l.trap_due) {
          UpdatePumpDue();
          return;
        }
        break;
      case ScriptCommand::kIdle:
        l.hold = Layer::kIdle;
        break;
      case ScriptCommand::kTicks:
        l.hold = Layer::kTicks;
        l.hold_until = g_pump_count + c.count;
        break;
      case ScriptCommand::kSnap: {
        l.backend->Present();
        const std::string path = l.out_dir + "/" + c.text;
        bool ok = false;
        std::vector<std::uint8_t> shown;
        if (l.backend->ReadBack(shown)) {
          // Write what the display shows, through a copy of the framebuffer.
          std::vector<std::uint8_t> keep(&l.fb[0][0], &l.fb[0][0] + kWidth * kHeight);
          std::copy(shown.begin(), shown.end(), &l.fb[0][0]);
          ok = WritePng(path);
          std::copy(keep.begin(), keep.end(), &l.fb[0][0]);
        } else {
          ok = WritePng(path);
        }
        LogEvent(ok ? "snap " + c.text : "error cannot write " + c.text);
        break;
      }
    }
  }
  UpdatePumpDue();
}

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

}  // namespace

void AtBlockingPoint(bool timed) {
  auto& l = L();
  if (!l.have_script) {
    if (l.backend->Headless()) ScriptEnded();
    return;
  }
  // Blocked: an idle hold is over, and so is a count of ticks that cannot pass.
  if (l.hold == Layer::kIdle || (l.hold == Layer::kTicks && !timed)) l.hold = Layer::kNone;
  const std::uint64_t before = l.presses;
  for (;;) {
    RunScript();
    if (l.presses != before || l.trap_due) return;
    if (l.hold == Layer::kTicks) {
      if (timed) return;  // the time of the wait passes
      l.hold = Layer::kNone;
      continue;
    }
    if (l.hold == Layer::kIdle) {  // idle again with nothing pressed
      l.hold = Layer::kNone;
      continue;
    }
    if (l.script_pos >= l.script.size()) ScriptEnded();
  }
}

bool LoadScript(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read key script " + path;
    return false;
  }
  auto& l = L();
  l.script.clear();
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) {
      // '#' starts a comment, except as the character of "key #".
      const auto k = line.find_first_not_of(" \t");
      if (!(k != std::string::npos && line.compare(k, 5, "key #") == 0 && hash == k + 4)) line.erase(hash);
    }
    std::istringstream words(line);
    std::string cmd;
    if (!(words >> cmd)) continue;
    auto bad = [&](const std::string& why) {
      error = path + ":" + std::to_string(number) + ": " + why;
      return false;
    };
    if (cmd == "idle") {
      l.script.push_back({ScriptCommand::kIdle, "", 0});
    } else if (cmd == "ticks") {
      long long n = -1;
      if (!(words >> n) || n < 0) return bad("ticks needs a count");
      l.script.push_back({ScriptCommand::kTicks, "", static_cast<std::uint64_t>(n)});
    } else if (cmd == "snap") {
      std::string name;
      if (!(words >> name) || name.find('/') != std::string::npos || name == "." || name == "..")
        return bad("snap needs a plain file name");
      l.script.push_back({ScriptCommand::kSnap, name, 0});
    } else if (cmd == "key") {
      std::string name;
      int count = 0;
      while (words >> name) {
        static const std::pair<const char*, const char*> kNames[] = {
            {"Enter", "\r"}, {"Space", " "}, {"Esc", "\x1b"}, {"Backspace", "\b"}, {"Tab", "\t"}};
        std::string code;
        for (auto& [n, c] : kNames)
          if (name == n) code = c;
        if (name == "Up") code = key::kUp;
        if (name == "Down") code = key::kDown;
        if (name == "Left") code = key::kLeft;
        if (name == "Right") code = key::kRight;
        if (code.empty() && name.size() >= 2 && name[0] == 'F' && name.find_first_not_of("0123456789", 1) == std::string::npos) {
          const int f = std::stoi(name.substr(1));
          if (f >= 1 && f <= 12) code = key::Function(f);
        }
        if (code.empty() && name.size() == 1) code = name;
        if (code.empty()) return bad("unknown key " + name);
        l.script.push_back({ScriptCommand::kKey, code, 0});
        ++count;
      }
      if (!count) return bad("key needs a key name");
    } else if (cmd == "text") {
      const auto start = line.find("text") + 4;
      std::string s = start < line.size() ? line.substr(start + 1) : "";
      for (char ch : s) l.script.push_back({ScriptCommand::kKey, std::string(1, ch), 0});
    } else {
      return bad("unknown command " + cmd);
    }
  }
  l.have_script = true;
  l.script_pos = 0;
  l.hold = Layer::kNone;
  UpdatePumpDue();
  return true;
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
  // A press already made acts before the script presses the next key.
  if (l.trap_due) detail::DeliverTraps();
  if (l.have_script) {
    if (l.hold == detail::Layer::kTicks && g_pump_count >= l.hold_until) l.hold = detail::Layer::kNone;
    detail::RunScript();
  }
  if (l.trap_due) detail::DeliverTraps();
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
  return k;
}

std::string WaitKey() {
  auto& l = L();
  for (;;) {
    PumpSlow();
    if (!l.queue.empty()) return Inkey();
    l.backend->Present();
    detail::AtBlockingPoint(false);
    if (!l.queue.empty() || l.trap_due) continue;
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
    if (!l.backend->Block(left) && timed && l.backend->Headless()) return false;
  }
}

void Rest(double seconds) {
  auto& l = L();
  if (l.backend->Headless()) return;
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

PresentHold::PresentHold() { ++L().present_holds; }
PresentHold::~PresentHold() { --L().present_holds; }

void Beep() {
  Pump();
  LogEvent("beep");
  L().backend->Beep();
}

void LogEvent(std::string_view line) {
  auto& l = L();
  if (!l.log) return;
  std::fwrite(line.data(), 1, line.size(), l.log);
  std::fputc('\n', l.log);
  std::fflush(l.log);
}

}  // namespace scr
