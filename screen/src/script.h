// The key script: its text turned into commands, and the player that runs them
// where the program's waits and reads meet it (see the README for the language).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scr::detail {

struct ScriptCommand {
  enum Kind { kKey, kIdle, kTicks, kSnap } kind;
  std::string text;  // key code, or snapshot file name
  std::uint64_t count = 0;
  int line = 0;  // where it stands in the script
};

// A script's commands, or why its text is none: "NAME:LINE: reason".
struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // empty when the text is a script
};
// Parses script text; `name` is what refusals call it (the file's path).
ParsedScript ParseScript(const std::string& name, std::string_view text);

// No sensible script comes near this size; a larger file (or an endless one,
// such as /dev/zero) is refused without reading it whole.
constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;
// Reads a script file; false with the message in `error`.
bool ReadScriptFile(const std::string& path, std::string& text, std::string& error);

// The name under which a script presses a key code ("Enter", "F10", "a"), the
// inverse of the names the parser takes.
std::string KeyName(const std::string& code);

// Logs the end of the script and ends the program: it waits for input that no
// one will give.
[[noreturn]] void ScriptEnded();

// A key that waits this many pumps of the layer (steps of the work) for room in
// the full key queue, the program taking none from it meanwhile, is dropped: the
// program is not reading its queue. Until it takes a key again, every key that
// finds the queue full is dropped at once.
constexpr std::uint64_t kRoomPatience = 1000000;

// Runs a loaded script. It holds at `idle` until the program blocks, at `ticks`
// until enough pumps have passed, and before a key for the full queue until the
// program reads a key (or is found not to read: the key is dropped). The layer
// tells it of the few events it acts on.
class ScriptPlayer {
 public:
  void Load(std::vector<ScriptCommand> commands);
  void Unload();
  bool loaded() const { return loaded_; }

  // A pump of the layer, outside present holds: a count of ticks or a wait
  // for room that is over ends, and the script goes on.
  void Pumped();
  // The program blocks for input; `timed` tells whether the wait has a limit.
  // Returns once the script has pressed a key (or a timed wait's time may
  // pass); throws ProgramEnd when the script has run out.
  void Blocked(bool timed);
  // The program took a key from the queue: the key held for room may enter.
  void KeyRead();
  // A program starts with an empty queue: a hold for room is over.
  void ProgramStarts();
  // The pump count at which the script next has work, or the largest count
  // when it waits for the program.
  std::uint64_t Due() const;

 private:
  enum class Hold { kNone, kIdle, kTicks, kRoom };
  // Runs commands until a hold; a count of ticks counts from the pump `now`.
  void Run(std::uint64_t now);
  void DropHeldKey();

  bool loaded_ = false;
  std::vector<ScriptCommand> commands_;
  std::size_t pos_ = 0;
  Hold hold_ = Hold::kNone;
  std::uint64_t until_ = 0;  // kTicks: the pump count that ends the hold; kRoom: the drop
  // The program was found not reading its full queue and has read no key since:
  // keys that find the queue full are dropped at once.
  bool unread_ = false;
};

}  // namespace scr::detail
