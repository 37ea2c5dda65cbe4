// Checks of the window as an X server shows it, run under a virtual X server:
//   window_check CHECK wm|bare FOLDER
// starts FOLDER/Probe (with a window manager or on the bare server), drives it
// with keys made by the X server's test extension and looks at the screen and at
// the keys that the probe logs in FOLDER/events.log. The checks:
// fullscreen: Alt+Enter shows the picture centred, scaled by a whole factor,
// black around; a second Alt+Enter brings back the first screen exactly.
// held-key: a key held down before the window opens is no press.
// sizes: at sizes below, at and above the picture's, the window shows the whole
// picture, or its top-left part where the window is too small for it, and the
// program goes on drawing.
// focus: a key held when the window gets the keyboard and released in another
// window counts at its next press.
// keypad: with Num Lock off the keypad gives the cursor keys, with Num Lock on
// its digits and point.
// title: the title names the running program, and changes at a hand-over.
// small-screen: on a display smaller than the picture, full screen covers the
// display and shows the part of the picture that fits (FOLDER/picture.png, a
// headless snapshot, tells the picture).
// Exits 0 when the check holds, 1 with a message when not.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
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

// The first window under `w` whose name is `name`, or begins with it when
// `prefix`.
Window FindNamed(Window w, const char* name, bool prefix = false) {
  char* n = nullptr;
  if (XFetchName(d, w, &n) && n) {
    const bool match = prefix ? std::strncmp(n, name, std::strlen(name)) == 0 : std::strcmp(n, name) == 0;
    XFree(n);
    if (match) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) found = FindNamed(children[i], name, prefix);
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

// Waits until the window manager manages new windows. It names its check window
// early in its start, and a window mapped before it takes map requests may never
// be shown (its map request is lost), so windows of this check's own are mapped,
// one after another, until the manager frames one.
void AwaitManagedWindows() {
  const Window root = DefaultRootWindow(d);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end) {
    const Window w = XCreateSimpleWindow(d, root, 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(d, w);
    XSync(d, False);
    bool framed = false;
    for (int i = 0; i < 40 && !framed; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      Window r, parent, *children = nullptr;
      unsigned count = 0;
      if (XQueryTree(d, w, &r, &parent, &children, &count)) framed = parent != root;
      if (children) XFree(children);
    }
    XDestroyWindow(d, w);
    XSync(d, False);
    if (framed) return;
  }
  Fail("the window manager does not manage new windows");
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

// The keys that the probe read, from its log: "read KEY" lines.
std::vector<std::string> KeysRead() {
  std::ifstream in("events.log");
  std::vector<std::string> keys;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("read ", 0) == 0) keys.push_back(line.substr(5));
  return keys;
}

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& k : v) s += (s.empty() ? "" : " ") + k;
  return s;
}

// Waits until the probe has read `keys` since `from` keys were read (a last key
// that shows the ones before it were all taken), and fails when it read others.
void ExpectRead(std::size_t from, const std::vector<std::string>& keys, const std::string& what) {
  std::vector<std::string> read;
  Await([&] {
    read = KeysRead();
    read.erase(read.begin(), read.begin() + std::min(from, read.size()));
    return read.size() >= keys.size();
  });
  if (read != keys) Fail(what + ": the program read \"" + Joined(read) + "\", not \"" + Joined(keys) + "\"");
}

void Focus(Window w) {
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XSync(d, False);
  Window now = 0;
  int revert = 0;
  if (!Await([&] { return XGetInputFocus(d, &now, &revert), now == w; })) Fail("cannot give the keyboard to a window");
}

bool ProbeRunning() {
  int status = 0;
  if (probe <= 0) return false;
  if (waitpid(probe, &status, WNOHANG) == 0) return true;
  probe = 0;
  return false;
}

int WaitProbe() {
  int status = 0;
  if (!Await([&] { return waitpid(probe, &status, WNOHANG) == probe; })) Fail("the program did not end");
  probe = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Alt+Enter and back.
void CheckFullScreen(Shown& s) {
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

void CheckHeldKey(Shown& s) {
  // Let the held key repeat for a while, then release it; a fresh p marks the
  // picture, which only a program still running can show.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  Key(XK_q, false);
  Tap(XK_p);
  if (!Await([&] { return ShowsPicture(s, true); })) Fail("the held key counted as a press: the program ended");
}

// The picture's colour indices, read from the window that shows it whole.
std::vector<int> PictureIndices(const Shown& s) {
  const Image img = Capture(DefaultRootWindow(d), s.x, s.y, scr::kWidth * s.scale, scr::kHeight * s.scale);
  std::vector<int> px(static_cast<std::size_t>(scr::kWidth) * scr::kHeight, -1);
  for (int y = 0; y < scr::kHeight; ++y)
    for (int x = 0; x < scr::kWidth; ++x)
      for (int c = 0; c < 16; ++c)
        if (img.at(x * s.scale, y * s.scale) == scr::kPalette[c]) px[static_cast<std::size_t>(y) * scr::kWidth + x] = c;
  return px;
}

// Whether the window, w x h, shows `picture` as it should: scaled by the largest
// whole factor that fits (at least 1), centred on each axis where it fits, from
// the window's left or top edge where it does not, black around.
bool ShowsLaidOut(Window win, int w, int h, const std::vector<int>& picture, std::string& why) {
  const int scale = std::max(1, std::min(w / scr::kWidth, h / scr::kHeight));
  const int ox = std::max(0, (w - scr::kWidth * scale) / 2), oy = std::max(0, (h - scr::kHeight * scale) / 2);
  const Image img = Capture(win, 0, 0, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int px = x - ox, py = y - oy;
      const bool inside = px >= 0 && py >= 0 && px < scr::kWidth * scale && py < scr::kHeight * scale;
      const unsigned long want =
          inside ? scr::kPalette[picture[static_cast<std::size_t>(py / scale) * scr::kWidth + px / scale]] : 0;
      if (img.at(x, y) != want) {
        std::ostringstream o;
        o << "window pixel " << x << "," << y << " is " << std::hex << img.at(x, y) << ", not " << want;
        why = o.str();
        return false;
      }
    }
  return true;
}

// Waits until the window shows `picture` as `shows` tells (or why not), then
// presses x, which turns the probe's border to the other colours, and waits for
// that too: the whole window drawn anew, then a change on every row of the
// picture.
void ExpectShownBeforeAndAfterAChange(std::vector<int>& picture, const std::string& where,
                                      const std::function<bool(const std::vector<int>&, std::string&)>& shows) {
  for (int round = 0; round < 2; ++round) {
    std::string why;
    const bool shown = Await([&] { return !ProbeRunning() || shows(picture, why); });
    if (!ProbeRunning()) Fail(where + " the program ended");
    if (!shown) Fail(where + (round ? " after a change" : "") + ": " + why);
    if (round) break;
    Tap(XK_x);
    for (int x = 0; x < scr::kWidth; ++x)
      for (int y = 0; y < scr::kHeight; ++y)
        if (x == 0 || y == 0 || x == scr::kWidth - 1 || y == scr::kHeight - 1)
          picture[static_cast<std::size_t>(y) * scr::kWidth + x] ^= 15;
  }
}

void CheckSizes(Shown& s, bool wm) {
  std::vector<int> picture = PictureIndices(s);
  struct Size {
    int w, h;
  };
  // Below, at and above the picture's size, in one direction and in both.
  const Size sizes[] = {{700, 470}, {639, 479},  {800, 400},  {630, 600},  {320, 200},
                        {640, 480}, {1280, 960}, {1300, 500}, {1279, 959}, {641, 481}};
  for (const Size& z : sizes) {
    const std::string at = std::to_string(z.w) + "x" + std::to_string(z.h);
    XResizeWindow(d, s.win, z.w, z.h);
    XSync(d, False);
    // A window manager keeps the window at least as large as the picture.
    const int w = wm ? std::max(z.w, scr::kWidth) : z.w, h = wm ? std::max(z.h, scr::kHeight) : z.h;
    XWindowAttributes a{};
    if (!Await(
            [&] { return !ProbeRunning() || (XGetWindowAttributes(d, s.win, &a) && a.width == w && a.height == h); }))
      Fail("asked for " + at + ", the window is " + std::to_string(a.width) + "x" + std::to_string(a.height) +
           ", not " + std::to_string(w) + "x" + std::to_string(h));
    if (!ProbeRunning()) Fail("at " + at + " the program ended");
    ExpectShownBeforeAndAfterAChange(picture, "at " + at, [&](const std::vector<int>& p, std::string& why) {
      return ShowsLaidOut(s.win, w, h, p, why);
    });
  }
}

void CheckFocus(Shown& s) {
  // Another window to give the keyboard to.
  const Window root = DefaultRootWindow(d);
  const Window other = XCreateSimpleWindow(d, root, 0, 0, 200, 100, 0, 0, 0xFFFFFF);
  XStoreName(d, other, "Other");
  XMapWindow(d, other);
  XSync(d, False);
  XWindowAttributes a;
  if (!Await([&] { return XGetWindowAttributes(d, other, &a) && a.map_state == IsViewable; }))
    Fail("the other window does not show");
  Focus(other);
  Key(XK_Down, true);
  Focus(s.win);
  // Down comes held: it and its repeats are no press. The 1 shows that the
  // window has taken them so.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  Tap(XK_1);
  ExpectRead(0, {"1"}, "Down held in from another window");
  Focus(other);
  Key(XK_Down, false);
  Focus(s.win);
  Tap(XK_Down);
  Tap(XK_2);
  ExpectRead(1, {"Down", "2"}, "Down pressed after its release in another window");
}

bool NumLockOn() {
  Window r, c;
  int rx, ry, x, y;
  unsigned mask = 0;
  XQueryPointer(d, DefaultRootWindow(d), &r, &c, &rx, &ry, &x, &y, &mask);
  const KeyCode num = XKeysymToKeycode(d, XK_Num_Lock);
  XModifierKeymap* map = XGetModifierMapping(d);
  bool on = false;
  for (int m = 0; m < 8; ++m)
    for (int k = 0; k < map->max_keypermod; ++k)
      if (map->modifiermap[m * map->max_keypermod + k] == num && (mask & (1u << m))) on = true;
  XFreeModifiermap(map);
  return on;
}

void SetNumLock(bool on) {
  if (NumLockOn() != on) Tap(XK_Num_Lock);
  if (!Await([&] { return NumLockOn() == on; })) Fail("cannot switch Num Lock");
}

void CheckKeypad(Shown&) {
  struct Case {
    bool num_lock;
    std::vector<KeySym> keys;
    std::vector<std::string> read;  // and then the 1 typed after each case
  } cases[] = {
      {false,
       {XK_KP_Up, XK_KP_Down, XK_KP_Left, XK_KP_Right, XK_KP_Home, XK_KP_End, XK_KP_Prior, XK_KP_Next, XK_KP_Insert,
        XK_KP_Delete, XK_KP_Begin, XK_KP_Enter},
       {"Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del", "Enter"}},
      {true,
       {XK_KP_8, XK_KP_2, XK_KP_4, XK_KP_6, XK_KP_7, XK_KP_1, XK_KP_9, XK_KP_3, XK_KP_0, XK_KP_Decimal, XK_KP_5,
        XK_KP_Enter},
       {"8", "2", "4", "6", "7", "1", "9", "3", "0", ".", "5", "Enter"}},
  };
  std::size_t from = 0;
  for (Case& c : cases) {
    SetNumLock(c.num_lock);
    for (KeySym k : c.keys) Tap(k);
    Tap(XK_1);
    c.read.push_back("1");
    ExpectRead(from, c.read, std::string("the keypad with Num Lock ") + (c.num_lock ? "on" : "off"));
    from += c.read.size();
  }
}

// The window's title, once it is `name`.
bool TitleIs(Window win, const char* name) {
  char* n = nullptr;
  bool same = false;
  if (XFetchName(d, win, &n) && n) same = std::strcmp(n, name) == 0, XFree(n);
  return same;
}

void CheckTitle(Shown& s) {
  if (!Await([&] { return TitleIs(s.win, "Orbits - Probe"); })) Fail("the title does not name Probe");
  Tap(XK_c);  // Probe hands over to Second, in the same window
  if (!Await([&] { return TitleIs(s.win, "Orbits - Second"); })) Fail("the title does not name Second");
}

// The picture's colour indices from FOLDER/picture.png, a headless snapshot.
std::vector<int> ReadPicture() {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  std::vector<png_byte> rgb;
  if (png_image_begin_read_from_file(&png, "picture.png")) {
    png.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) rgb.clear();
  }
  if (png.width != scr::kWidth || png.height != scr::kHeight || rgb.empty()) Fail("cannot read picture.png");
  std::vector<int> px(static_cast<std::size_t>(scr::kWidth) * scr::kHeight, 0);
  for (std::size_t i = 0; i < px.size(); ++i)
    for (int c = 0; c < 16; ++c)
      if (static_cast<std::uint32_t>((rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2]) == scr::kPalette[c])
        px[i] = c;
  return px;
}

// On a display smaller than the picture: full screen covers
// the display and shows the part of the picture that fits, and the program goes
// on drawing; the window comes back at the picture's size.
void CheckSmallScreen(Shown& s) {
  std::vector<int> picture = ReadPicture();
  const int sw = DisplayWidth(d, 0), sh = DisplayHeight(d, 0);
  AltEnter();
  XWindowAttributes a{};
  Window child;
  ExpectShownBeforeAndAfterAChange(picture, "in full screen", [&](const std::vector<int>& p, std::string& why) {
    int x = 0, y = 0;
    if (!XGetWindowAttributes(d, s.win, &a)) return false;
    XTranslateCoordinates(d, s.win, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    why = "the window is at " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(a.width) + "x" +
          std::to_string(a.height);
    return x == 0 && y == 0 && a.width == sw && a.height == sh && ShowsLaidOut(s.win, sw, sh, p, why);
  });
  AltEnter();
  if (!Await([&] { return XGetWindowAttributes(d, s.win, &a) && a.width == scr::kWidth && a.height == scr::kHeight; }))
    Fail("back from full screen the window is " + std::to_string(a.width) + "x" + std::to_string(a.height));
}

const std::map<std::string, std::function<void(Shown&, bool)>> kChecks = {
    {"fullscreen", [](Shown& s, bool) { CheckFullScreen(s); }},
    {"held-key", [](Shown& s, bool) { CheckHeldKey(s); }},
    {"sizes", CheckSizes},
    {"focus", [](Shown& s, bool) { CheckFocus(s); }},
    {"keypad", [](Shown& s, bool) { CheckKeypad(s); }},
    {"title", [](Shown& s, bool) { CheckTitle(s); }},
    {"small-screen", [](Shown& s, bool) { CheckSmallScreen(s); }},
};

}  // namespace

int main(int argc, char** argv) {
  const auto check = argc == 4 ? kChecks.find(argv[1]) : kChecks.end();
  if (check == kChecks.end()) {
    std::fprintf(stderr,
                 "usage: window_check fullscreen|held-key|sizes|focus|keypad|title|small-screen wm|bare FOLDER\n");
    return 2;
  }
  const std::string folder = argv[3];
  const bool wm = std::strcmp(argv[2], "wm") == 0;
  if (chdir(folder.c_str()) != 0) Fail("no folder " + folder);
  std::remove("events.log");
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
    AwaitManagedWindows();
  }
  if (check->first == "held-key") Key(XK_q, true);  // held from before the window
  probe = fork();
  if (probe == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ORBITS_OUT", ".", 1);  // the keys it reads go to events.log
    unsetenv("ORBITS_HEADLESS");
    unsetenv("ORBITS_SCRIPT");
    execl("./Probe", "Probe", static_cast<char*>(nullptr));
    _exit(127);
  }
  Shown s;
  if (!Await([&] { return (s.win = FindNamed(DefaultRootWindow(d), "Orbits", true)) != 0; })) Fail("no window opened");
  // A window larger than the display cannot be read whole.
  if (check->first != "small-screen" && !Await([&] { return ShowsPicture(s, false); }))
    Fail("the window does not show the picture");
  // The keyboard goes to the window, as after a click on it.
  Focus(s.win);
  check->second(s, wm);
  Tap(XK_q);
  const int status = WaitProbe();
  if (status != 0) Fail("the program ended with status " + std::to_string(status));
  return 0;
}
