// Checks of the window as an X server shows it, run under a virtual X server:
//   window_check fullscreen|held-key wm|bare FOLDER
// starts FOLDER/Probe (with a window manager or on the bare server), drives it
// with keys made by the X server's test extension and looks at the screen.
// fullscreen: Alt+Enter shows the picture centred, scaled by a whole factor,
// black around; a second Alt+Enter brings back the first screen exactly.
// held-key: a key held down before the window opens is no press.
// Exits 0 when the check holds, 1 with a message when not.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "screen/screen.h"

namespace {

Display* d = nullptr;
pid_t probe = 0;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "window_check: %s\n", why.c_str());
  if (probe > 0) kill(probe, SIGKILL);
  std::exit(1);
}

// Polls `ready` for up to a minute: the checks wait for the X server and the
// program, never for a time.
bool Await(const std::function<bool()>& ready) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

struct Image {
  int w = 0, h = 0;
  std::vector<unsigned long> px;
  unsigned long at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
  bool operator==(const Image&) const = default;
};

Image Capture(Window win, int x, int y, int w, int h) {
  Image img{w, h, {}};
  XImage* xi = XGetImage(d, win, x, y, w, h, AllPlanes, ZPixmap);
  if (!xi) Fail("cannot read the screen");
  img.px.resize(static_cast<std::size_t>(w) * h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) img.px[static_cast<std::size_t>(j) * w + i] = XGetPixel(xi, i, j) & 0xFFFFFF;
  XDestroyImage(xi);
  return img;
}

Image Root() {
  const Window root = DefaultRootWindow(d);
  return Capture(root, 0, 0, DisplayWidth(d, 0), DisplayHeight(d, 0));
}

Window FindNamed(Window w, const char* name) {
  char* n = nullptr;
  if (XFetchName(d, w, &n) && n) {
    const bool match = std::strcmp(n, name) == 0;
    XFree(n);
    if (match) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) found = FindNamed(children[i], name);
    if (children) XFree(children);
  }
  return found;
}

void Key(KeySym sym, bool down) {
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, sym), down, CurrentTime);
  XSync(d, False);
}
void Tap(KeySym sym) {
  Key(sym, true);
  Key(sym, false);
}
void AltEnter() {
  Key(XK_Alt_L, true);
  Tap(XK_Return);
  Key(XK_Alt_L, false);
}

bool HasWindowManager() {
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type;
  int format;
  unsigned long n = 0, after;
  unsigned char* data = nullptr;
  XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &n, &after, &data);
  if (data) XFree(data);
  return n == 1;
}

// The probe's picture as the window shows it: where it is and at what scale.
struct Shown {
  Window win = 0;
  int x = 0, y = 0, scale = 0;
};

// Whether the window shows the probe's picture: its sixteen colour boxes, and
// the pixel that the key p sets when `marked`.
bool ShowsPicture(Shown& s, bool marked) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, s.win, &a) || a.map_state != IsViewable) return false;
  s.scale = std::min(a.width / scr::kWidth, a.height / scr::kHeight);
  if (s.scale < 1) return false;
  Window child;
  XTranslateCoordinates(d, s.win, DefaultRootWindow(d), (a.width - scr::kWidth * s.scale) / 2,
                        (a.height - scr::kHeight * s.scale) / 2, &s.x, &s.y, &child);
  const Image img = Capture(s.win, 0, 0, a.width, a.height);
  const int ox = (a.width - scr::kWidth * s.scale) / 2, oy = (a.height - scr::kHeight * s.scale) / 2;
  for (int c = 0; c < 16; ++c)
    if (img.at(ox + (c * 40 + 20) * s.scale, oy + 20 * s.scale) != scr::kPalette[c]) return false;
  const unsigned long corner = img.at(ox + 639 * s.scale, oy + 479 * s.scale);
  return corner == (marked ? scr::kPalette[13] : scr::kPalette[0]);
}

int WaitProbe() {
  int status = 0;
  if (!Await([&] { return waitpid(probe, &status, WNOHANG) == probe; })) Fail("the program did not end");
  probe = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: window_check fullscreen|held-key wm|bare FOLDER\n");
    return 2;
  }
  const std::string check = argv[1], folder = argv[3];
  const bool wm = std::strcmp(argv[2], "wm") == 0;
  d = XOpenDisplay(nullptr);
  if (!d) Fail("no display");
  // A window that goes away meanwhile is only not shown.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  int event, error, major, minor;
  if (!XTestQueryExtension(d, &event, &error, &major, &minor)) Fail("the X server has no test extension");
  if (wm) {
    const pid_t manager = fork();
    if (manager == 0) {
      execlp("openbox", "openbox", static_cast<char*>(nullptr));
      _exit(127);
    }
    bool gone = false;
    if (!Await([&] { return HasWindowManager() || (gone = waitpid(manager, nullptr, WNOHANG) == manager); }) || gone)
      Fail("the window manager openbox did not start (tools/install-deps.sh installs it)");
  }
  if (check == "held-key") Key(XK_q, true);  // held from before the window
  probe = fork();
  if (probe == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("ORBITS_HEADLESS");
    execl("./Probe", "Probe", static_cast<char*>(nullptr));
    _exit(127);
  }
  Shown s;
  if (!Await([&] { return (s.win = FindNamed(DefaultRootWindow(d), "Orbits")) != 0; })) Fail("no window opened");
  if (!Await([&] { return ShowsPicture(s, false); })) Fail("the window does not show the picture");
  // The keyboard goes to the window, as after a click on it.
  XSetInputFocus(d, s.win, RevertToParent, CurrentTime);
  XSync(d, False);
  if (check == "held-key") {
    // Let the held key repeat for a while, then release it; a fresh p marks the
    // picture, which only a program still running can show.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Key(XK_q, false);
    Tap(XK_p);
    if (!Await([&] { return ShowsPicture(s, true); })) Fail("the held key counted as a press: the program ended");
  } else {
    const Image before = Root();
    const Shown windowed = s;
    const Image picture = Capture(DefaultRootWindow(d), windowed.x, windowed.y, scr::kWidth * windowed.scale,
                                  scr::kHeight * windowed.scale);
    XWindowAttributes a;
    Window child;
    int wx = 0, wy = 0;
    XGetWindowAttributes(d, s.win, &a);
    XTranslateCoordinates(d, s.win, DefaultRootWindow(d), 0, 0, &wx, &wy, &child);
    const int ww = a.width, wh = a.height;
    AltEnter();
    // Full screen: the same picture centred on the screen, black around.
    const int sw = DisplayWidth(d, 0), sh = DisplayHeight(d, 0);
    const int px = (sw - picture.w) / 2, py = (sh - picture.h) / 2;
    auto covers = [&](int x, int y, int w, int h) {
      XWindowAttributes now;
      int rx = 0, ry = 0;
      if (!XGetWindowAttributes(d, s.win, &now)) return false;
      XTranslateCoordinates(d, s.win, DefaultRootWindow(d), 0, 0, &rx, &ry, &child);
      return rx == x && ry == y && now.width == w && now.height == h;
    };
    const bool full = Await([&] {
      if (!covers(0, 0, sw, sh)) return false;
      const Image now = Root();
      for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
          const bool inside = x >= px && x < px + picture.w && y >= py && y < py + picture.h;
          if (now.at(x, y) != (inside ? picture.at(x - px, y - py) : 0)) return false;
        }
      return true;
    });
    if (!full) Fail("full screen does not show the picture centred with black around");
    AltEnter();
    if (!Await([&] { return covers(wx, wy, ww, wh) && Root() == before; })) {
      XGetWindowAttributes(d, s.win, &a);
      XTranslateCoordinates(d, s.win, DefaultRootWindow(d), 0, 0, &wx, &wy, &child);
      Fail("back from full screen, the screen is not as before (window at " + std::to_string(wx) + "," +
           std::to_string(wy) + " " + std::to_string(a.width) + "x" + std::to_string(a.height) + ", was " +
           std::to_string(ww) + "x" + std::to_string(wh) + ")");
    }
  }
  Tap(XK_q);
  const int status = WaitProbe();
  if (status != 0) Fail("the program ended with status " + std::to_string(status));
  return 0;
}
