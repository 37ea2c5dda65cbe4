// Key queue, function-key traps, the pump, waits and the key script.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <iostream>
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

namespace {

// Whether a press of `code` would wait in the queue rather than go to a trap.
bool GoesToQueue(const std::string& code) {
  const int f = FunctionKeyOf(code);
  return !f || L().traps[f].state == TrapState::kDisarmed;
}

}  // namespace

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
    const ScriptCommand& c = l.script[l.script_pos];
    // A key for the queue waits while the queue is full: a script loses no key.
    if (c.kind == ScriptCommand::kKey && l.queue.size() >= kQueueCapacity && GoesToQueue(c.text)) {
      l.hold = Layer::kRoom;
      break;
    }
    ++l.script_pos;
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
        l.hold_until = c.count > ~g_pump_count ? ~std::uint64_t{0} : g_pump_count + c.count;
        break;
      case ScriptCommand::kSnap:
        TakeSnapshot(c.text);
        break;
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
    if (l.hold == Layer::kRoom) {
      // The queue is full and the program waits without reading it: the time of
      // a timed wait passes; an untimed one would never end.
      if (timed) return;
      const std::string why = l.script_path + ":" + std::to_string(l.script[l.script_pos].line) +
                              ": the key queue is full and the program waits without reading it";
      std::cerr << l.running << ": " << why << "\n";
      LogEvent("error " + why);
      throw ProgramEnd(2);
    }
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

namespace {

// A count of decimal digits that fits in 64 bits.
bool ParseCount(const std::string& word, std::uint64_t& n) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  return ec == std::errc() && end == word.data() + word.size();
}

// The key code of a script key name, empty when there is no such key.
std::string KeyCodeOf(const std::string& name) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"Enter", "\r"}, {"Space", " "}, {"Esc", "\x1b"}, {"Backspace", "\b"}, {"Tab", "\t"}};
  for (auto& [n, c] : kNames)
    if (name == n) return c;
  if (name == "Up") return key::kUp;
  if (name == "Down") return key::kDown;
  if (name == "Left") return key::kLeft;
  if (name == "Right") return key::kRight;
  if (name.size() == 1) return name;
  std::uint64_t f = 0;
  if (name[0] == 'F' && ParseCount(name.substr(1), f) && f >= 1 && f <= 12) return key::Function(static_cast<int>(f));
  return {};
}

// Reads a whole file; false with the reason in `why`.
bool ReadFile(const std::string& path, std::string& text, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    why = "is a directory";
    return false;
  }
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      why = std::strerror(errno);
      ::close(fd);
      return false;
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace

bool LoadScript(const std::string& path, std::string& error) {
  std::string text, why;
  if (!ReadFile(path, text, why)) {
    error = "cannot read key script " + path + ": " + why;
    return false;
  }
  std::vector<ScriptCommand> script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // CR LF line ends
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
    // The one word a command takes, or empty when it has none or more than one.
    auto only_word = [&] {
      std::string word, extra;
      if (!(words >> word) || (words >> extra)) return std::string();
      return word;
    };
    const auto at = [&](ScriptCommand::Kind kind, std::string s, std::uint64_t n) {
      script.push_back({kind, std::move(s), n, number});
    };
    if (cmd == "idle") {
      std::string extra;
      if (words >> extra) return bad("idle takes nothing after it: " + extra);
      at(ScriptCommand::kIdle, "", 0);
    } else if (cmd == "ticks") {
      std::uint64_t n = 0;
      if (!ParseCount(only_word(), n)) return bad("ticks needs one count from 0 to 18446744073709551615");
      at(ScriptCommand::kTicks, "", n);
    } else if (cmd == "snap") {
      const std::string name = only_word();
      if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".png") != 0 || name.find('/') != std::string::npos)
        return bad("snap needs one plain file name NAME.png");
      at(ScriptCommand::kSnap, name, 0);
    } else if (cmd == "key") {
      std::string name;
      int count = 0;
      while (words >> name) {
        const std::string code = KeyCodeOf(name);
        if (code.empty()) return bad("unknown key " + name);
        at(ScriptCommand::kKey, code, 0);
        ++count;
      }
      if (!count) return bad("key needs a key name");
    } else if (cmd == "text") {
      const auto start = line.find("text") + 4;
      std::string s = start < line.size() ? line.substr(start + 1) : "";
      for (char ch : s) at(ScriptCommand::kKey, std::string(1, ch), 0);
    } else {
      return bad("unknown command " + cmd);
    }
  }
  auto& l = L();
  l.script = std::move(script);
  l.script_path = path;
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
  if (l.hold == Layer::kRoom) l.hold = Layer::kNone;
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
  if (l.hold == detail::Layer::kRoom) {  // the script's next key has room now
    l.hold = detail::Layer::kNone;
    detail::UpdatePumpDue();
  }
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

}  // namespace scr
