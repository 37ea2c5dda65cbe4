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
  virtual bool Headless() const = 0;
  // Monotonic seconds (virtual in headless mode).
  virtual double Now() = 0;
  // Names the running program where the backend shows a title.
  virtual void SetTitle(const std::string& /*program*/) {}
};

std::unique_ptr<Backend> MakeHeadlessBackend();
// Called by the headless backend wherever a window would be given the picture;
// for tests of what a window could show.
extern std::function<void()> g_headless_present_watch;
// Null with a message in `error` when no window can be opened.
std::unique_ptr<Backend> MakeSdlBackend(std::string& error);

struct Trap {
  KeyHandler handler = nullptr;
  void* context = nullptr;
  TrapState state = TrapState::kDisarmed;
  bool pending = false;
};

struct ScriptCommand {
  enum Kind { kKey, kIdle, kTicks, kSnap } kind;
  std::string text;  // key code, or snapshot file name
  std::uint64_t count = 0;
  int line = 0;  // where it stands in the script file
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
  std::FILE* log = nullptr;
  std::string out_dir = ".";
  const char* running = "";  // the running program's name
  std::string script_path;
  std::vector<ScriptCommand> script;
  bool have_script = false;
  std::size_t script_pos = 0;
  // kRoom: the next key waits for room in the full queue.
  enum Hold { kNone, kIdle, kTicks, kRoom } hold = kNone;
  std::uint64_t hold_until = 0;
  std::uint64_t service_due = 0;
};

Layer& L();

constexpr std::size_t kQueueCapacity = 32;
// Rests shorter than this (seconds) wait on the clock without reading events.
constexpr double kShortRest = 50e-6;

// Key presses from a backend or the script.
void PressKey(const std::string& code);
// Recomputes when the pump next has work.
void UpdatePumpDue();
// Called where the program blocks for input; runs the script. Throws ProgramEnd
// when a script has run out. `timed` tells whether the wait has a time limit.
void AtBlockingPoint(bool timed);
// Loads the script file; false with a message in `error`.
bool LoadScript(const std::string& path, std::string& error);
// Resets picture, grid, viewport, colours, traps and queue as at a fresh start.
void ResetForProgram();

}  // namespace scr::detail
