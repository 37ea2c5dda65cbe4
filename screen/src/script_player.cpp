// The key script as the program meets it: its position and its hold.
#include <limits>

#include "internal.h"
#include "script.h"

namespace scr::detail {

namespace {

constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

// The pump count `n` pumps from now, or never when that lies beyond counting.
std::uint64_t PumpsFromNow(std::uint64_t n) { return n > kNever - g_pump_count ? kNever : g_pump_count + n; }

// Whether a press of `code` would wait in the queue rather than go to a trap.
bool GoesToQueue(const std::string& code) {
  const int f = FunctionKeyOf(code);
  return !f || L().traps[f].state == TrapState::kDisarmed;
}

}  // namespace

void ScriptEnded() {
  LogEvent("script-end");
  throw ProgramEnd(0);
}

void ScriptPlayer::Load(std::vector<ScriptCommand> commands) {
  *this = ScriptPlayer();
  loaded_ = true;
  commands_ = std::move(commands);
}

void ScriptPlayer::Unload() { *this = ScriptPlayer(); }

std::uint64_t ScriptPlayer::Due() const {
  if (!loaded_) return kNever;
  switch (hold_) {
    case Hold::kNone: return pos_ < commands_.size() ? 0 : kNever;
    case Hold::kTicks:
    case Hold::kRoom: return until_;
    case Hold::kIdle: return kNever;
  }
  return kNever;
}

void ScriptPlayer::Run(std::uint64_t now) {
  auto& l = L();
  while (hold_ == Hold::kNone && pos_ < commands_.size()) {
    const ScriptCommand& c = commands_[pos_];
    // A key for the full queue waits for room while the program reads its queue.
    if (c.kind == ScriptCommand::kKey && l.queue.size() >= kQueueCapacity && GoesToQueue(c.text)) {
      hold_ = Hold::kRoom;
      until_ = PumpsFromNow(kRoomPatience);
      if (!unread_) return;
      DropHeldKey();
      continue;
    }
    ++pos_;
    switch (c.kind) {
      case ScriptCommand::kKey:
        PressKey(c.text);
        // A trapped key acts before the next scripted key is pressed, as it would
        // for a typist: presses of an armed key do not merge.
        if (l.trap_due) return;
        break;
      case ScriptCommand::kIdle:
        hold_ = Hold::kIdle;
        break;
      case ScriptCommand::kTicks:
        hold_ = Hold::kTicks;
        until_ = c.count > kNever - now ? kNever : now + c.count;
        break;
      case ScriptCommand::kSnap:
        TakeSnapshot(c.text);
        break;
    }
  }
}

// The program does not read its full queue: the key held for room is pressed as
// a full keyboard takes it. The press counts (it ends a wait) and the key is lost.
void ScriptPlayer::DropHeldKey() {
  unread_ = true;
  const std::string& code = commands_[pos_++].text;
  hold_ = Hold::kNone;
  if (L().queue.size() >= kQueueCapacity && GoesToQueue(code)) LogEvent("key-dropped " + KeyName(code));
  PressKey(code);
}

void ScriptPlayer::Pumped() {
  // A count of ticks that ended while presents were held is acted on late; the
  // script's next count still starts where this one ended.
  std::uint64_t now = g_pump_count;
  if (hold_ == Hold::kTicks && g_pump_count >= until_) {
    hold_ = Hold::kNone;
    now = until_;
  }
  if (hold_ == Hold::kRoom && g_pump_count >= until_) DropHeldKey();
  Run(now);
}

void ScriptPlayer::Blocked(bool timed) {
  auto& l = L();
  const std::uint64_t before = l.presses;
  // Blocked: an idle hold is over, and so is a count of ticks that cannot pass.
  if (hold_ == Hold::kIdle || (hold_ == Hold::kTicks && !timed)) hold_ = Hold::kNone;
  for (;;) {
    // A program that blocks with its queue full is not reading it.
    if (hold_ == Hold::kRoom) DropHeldKey();
    Run(g_pump_count);
    if (l.presses != before || l.trap_due) return;
    switch (hold_) {
      case Hold::kTicks:
        if (timed) return;  // the time of the wait passes
        hold_ = Hold::kNone;
        break;
      case Hold::kIdle:  // idle again with nothing pressed
        hold_ = Hold::kNone;
        break;
      case Hold::kRoom:
        break;
      case Hold::kNone:
        if (pos_ >= commands_.size()) ScriptEnded();
        break;
    }
  }
}

void ScriptPlayer::KeyRead() {
  if (hold_ == Hold::kRoom) hold_ = Hold::kNone;
  unread_ = false;
}

void ScriptPlayer::ProgramStarts() {
  if (hold_ == Hold::kRoom) hold_ = Hold::kNone;
  unread_ = false;
}

}  // namespace scr::detail
