// The window backend's Xlib calls (see x11.h).
#include "x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cmath>
#include <ctime>

namespace scr::detail::x11 {

namespace {

Display* Of(void* display) { return static_cast<Display*>(display); }

}  // namespace

Connection::Connection(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL needs the caller's version set before it fills the struct.
  SDL_VERSION(&info.version);
  // Returning here leaves display_ null, so the connection tests false.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  // SDL does not pass these events on by default; KeyboardEventOf depends on them.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void Connection::Wait(double seconds) const {
  Display* d = Of(display_);
  // Events that Xlib has already read no longer make the socket readable, so polling first could
  // sleep over them. The call also flushes requests still waiting to go out.
  if (XEventsQueued(d, QueuedAfterFlush) > 0) return;
  pollfd p{ConnectionNumber(d), POLLIN, 0};
  if (seconds < 0) {
    ::ppoll(&p, 1, nullptr, nullptr);
    return;
  }
  // 2.25 seconds become 2 s and 250000000 ns.
  const timespec ts{static_cast<time_t>(seconds), static_cast<long>((seconds - std::floor(seconds)) * 1e9)};
  ::ppoll(&p, 1, &ts, nullptr);
}

KeySet Connection::KeysDown() const {
  char keys[32];
  XQueryKeymap(Of(display_), keys);
  KeySet down;
  // Key code 38 is bit 6 of byte 4.
  for (int code = 0; code < 256; ++code)
    if (keys[code / 8] & (1 << (code % 8))) down.set(code);
  return down;
}

bool Connection::HasWindowManager() const {
  Display* d = Of(display_);
  // True looks the atom up without creating it; None means that no client has named it on this
  // server.
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  // Success is also returned for a property that does not exist, so the item count decides.
  const bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &n,
                                        &after, &data) == Success &&
                     n == 1;
  if (data) XFree(data);
  return found;
}

KeyboardEvent KeyboardEventOf(const SDL_SysWMmsg* msg) {
  KeyboardEvent k;
  // The message is a union: its X11 member is valid only under this subsystem.
  if (msg->subsystem != SDL_SYSWM_X11) return k;
  const XEvent& x = msg->msg.x11.event;
  switch (x.type) {
    case KeyPress:
    case KeyRelease:
      k.kind = x.type == KeyPress ? KeyboardEvent::kPress : KeyboardEvent::kRelease;
      // The mask keeps the code within the 256 bits of a KeySet.
      k.code = static_cast<int>(x.xkey.keycode & 255);
      break;
    case FocusIn:
      k.kind = KeyboardEvent::kFocusIn;
      break;
    case KeymapNotify:
      // The first byte of the vector, key codes 0 to 7, is not sent: none is a key.
      k.kind = KeyboardEvent::kKeymap;
      for (int code = 8; code < 256; ++code)
        if (x.xkeymap.key_vector[code / 8] & (1 << (code % 8))) k.down.set(code);
      break;
    default:
      break;
  }
  return k;
}

}  // namespace scr::detail::x11
