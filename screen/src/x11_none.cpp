// A build without Xlib: the window is never taken to be on X, and the backend
// works on SDL alone.
#include "x11.h"

namespace scr::detail::x11 {

Connection::Connection(SDL_Window*) {}
void Connection::Wait(double) const {}
KeySet Connection::KeysDown() const { return {}; }
bool Connection::HasWindowManager() const { return true; }
KeyboardEvent KeyboardEventOf(const SDL_SysWMmsg*) { return {}; }

}  // namespace scr::detail::x11
