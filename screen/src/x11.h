// What the window backend takes from Xlib when its window is on an X server:
// the connection to wait on, the keys held down, whether a window manager runs
// and the keyboard in the X events that SDL passes on. Built from x11.cpp where
// the build has Xlib, from x11_none.cpp (never on X) where it has not.
#pragma once

#include <bitset>

struct SDL_Window;
struct SDL_SysWMmsg;

namespace scr::detail::x11 {

// One bit per X key code.
using KeySet = std::bitset<256>;

// The X connection of a window; empty when the window is not on X.
class Connection {
 public:
  Connection() = default;
  // Also asks SDL for the X events, which KeyboardEventOf reads.
  explicit Connection(SDL_Window* window);
  explicit operator bool() const { return display_ != nullptr; }
  // Waits until the connection has input or `seconds` pass (negative: no limit).
  void Wait(double seconds) const;
  // The keys down now.
  KeySet KeysDown() const;
  // Whether a window manager runs: one that keeps its check window on the root.
  bool HasWindowManager() const;

 private:
  void* display_ = nullptr;
};

// What an X event says of the keyboard.
struct KeyboardEvent {
  enum Kind {
    kOther,
    kPress,    // of key `code`
    kRelease,  // of key `code`
    kFocusIn,  // the window got the keyboard
    kKeymap,   // the keys `down` as the window got the keyboard (or the pointer)
  } kind = kOther;
  int code = 0;
  KeySet down;
};
KeyboardEvent KeyboardEventOf(const SDL_SysWMmsg* msg);

}  // namespace scr::detail::x11
