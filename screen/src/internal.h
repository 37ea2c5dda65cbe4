// State and backend interface shared by the layer's sources.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "script.h"

namespace scr::detail {

// What a backend does for the layer: show the picture, turn input into key
// presses, block until something happens, make a sound.
class Backend {
 public:
  virtual ~Backend() = default;
  // Reads pending window events (pressing keys) and presents if the picture is due.
  virtual void Service() = 0;
  // Blocks until an event arrives or `seconds` pass (negative: no limit); returns
  // false when the time ran out. Headless time is virtual: returns false at once.
  virtual bool Block(double seconds) = 0;
  // Shows the framebuffer now, unless presents are held.
  virtual void Present() = 0;
  // Sleeps up to `seconds` of wall-clock time; wakes early when an event arrives
  // or a present falls due. Headless: returns at once.
  virtual void Nap(double seconds) = 0;
  // Copies what the display shows into `indices` (kWidth * kHeight); false if
  // this backend has nothing to read back.
  virtual bool ReadBack(std::vector<std::uint8_t>& indices) = 0;
  virtual void Beep() = 0;
  // Releases the window before the process runs another program.
  virtual void Close() = 0;
  // Whether the clock runs by itself while the program works (wall-clock time).
  // Where it does not (virtual time, which only Block advances), a rest takes
  // no time.
  virtual bool ClockRuns() const = 0;
  // Whether input can come from outside the program (a user at the window).
  // Where none can, a block with no script to press keys would never end.
  virtual bool TakesInput() const = 0;
  // Monotonic seconds (virtual in headless mode).
  virtual double Now() = 0;
  // Names the running program where the backend shows a title.
  virtual void SetTitle(const std::string& /*program*/) {}
};

std::unique_ptr<Backend> MakeHeadlessBackend();
// Null with a message in `error` when no window can be opened.
std::unique_ptr<Backend> MakeSdlBackend(std::string& error);

struct Trap {
  KeyHandler handler = nullptr;
  void* context = nullptr;
  TrapState state = TrapState::kDisarmed;
  bool pending = false;
};

struct Layer {
  // Picture
  std::uint8_t fb[kHeight][kWidth] = {};
  bool mode_set = false;
  bool dirty = true;
  int present_holds = 0;  // while positive, the window keeps what it shows
  int vx1 = 0, vy1 = 0, vx2 = kWidth - 1, vy2 = kHeight - 1;
  bool viewport = false;
  // Text
  int rows = 30;
  int cell_h = 16;
  int text_colour = 15;
  int cur_row = 1, cur_col = 1;
  // Keys
  std::deque<std::string> queue;
  std::uint64_t presses = 0;
  Trap traps[13];
  bool trap_due = false;
  // Backend, log and script
  std::unique_ptr<Backend> backend;
  std::string out_dir = ".";
  const char* running = "";  // the running program's name
  ScriptPlayer script;
  std::uint64_t service_due = 0;
};

Layer& L();

constexpr std::size_t kQueueCapacity = 32;
// Rests shorter than this (seconds) wait on the clock without reading events.
constexpr double kShortRest = 50e-6;

// Key presses from a backend or the script.
void PressKey(const std::string& code);
// The number (1..12) of a function key's code, 0 for any other key.
int FunctionKeyOf(const std::string& code);
// Recomputes when the pump next has work.
void UpdatePumpDue();
// Called where the program blocks for input; runs the script. Throws ProgramEnd
// when a script has run out. `timed` tells whether the wait has a time limit.
void AtBlockingPoint(bool timed);
// Loads the script file; false with a message in `error`.
bool LoadScript(const std::string& path, std::string& error);
// Loads a script from its text; `name` stands for its file in refusals.
bool LoadScriptText(const std::string& name, std::string_view text, std::string& error);
// From now on SIGTERM, SIGINT and SIGHUP end the running program at the next
// step of its work, as closing the window does.
void CatchStopSignals();
// Resets picture, grid, viewport, colours, traps and queue as at a fresh start.
void ResetForProgram();

// The script's `snap NAME`: presents, then writes what the display shows (read
// back from the window, else the framebuffer) to NAME in the output folder and
// logs `snap NAME`; a name that is not a plain NAME.png, or a failed write, is
// said on stderr and logged as an error.
void TakeSnapshot(const std::string& name);
// Writes `indices` (kWidth * kHeight colour indices, row-major) as a palette
// PNG to `path`; false with the reason in `why`.
bool WritePng(const std::string& path, const std::uint8_t* indices, std::string& why);
// Whether `name` is a plain file name NAME.png: no folder, no control byte (a NUL
// would cut the path short).
bool IsPlainPngName(std::string_view name);
// A short, printable form of `text` for messages: control and non-ASCII bytes
// as \xNN, cut after `most` bytes with "...".
std::string PrintableForm(std::string_view text, std::size_t most);

// Opens events.log at `path` for LogEvent; false with the reason in `error` when
// it cannot be written or is not a file of its own (a FIFO, a second hard link).
bool OpenLog(const std::string& path, std::string& error);
void CloseLog();
// Says on stderr that `what` could not be written; the run then ends with a
// non-zero status.
void WriteFailed(const std::string& what, const std::string& reason);
bool AnyWriteFailed();
// Writes all `size` bytes to `fd`, in one write(2) unless it falls short (a disk
// filling up); false with errno set.
bool WriteAll(int fd, const void* data, std::size_t size);

}  // namespace scr::detail
