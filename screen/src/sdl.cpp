// The window backend: SDL2, the picture scaled by a whole factor, palette-exact.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <poll.h>
#include <sys/prctl.h>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "internal.h"

namespace scr::detail {

namespace {

// Frames are shown at most this often (seconds apart) while the work draws.
constexpr double kFrame = 1.0 / 60;

// Drivers that show nothing: accepted only when SDL_VIDEODRIVER names them.
bool ShowsNoWindow(const char* driver) {
  for (const char* name : {"offscreen", "dummy", "evdev"})
    if (driver && std::strcmp(driver, name) == 0) return true;
  return false;
}

// The picture is scaled by a whole factor into the window's own surface (shared
// memory X images where the display offers them); a present converts and sends
// only the changed span of each row that changed since the last one.
class SdlBackend final : public Backend {
 public:
  bool Open(std::string& error) {
    // The window surface, not a hidden renderer: cheaper for a small indexed picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!StartVideo(error)) return false;
    // Short sleeps of the drawing delay end on time, not 50 microseconds late.
    ::prctl(PR_SET_TIMERSLACK, 1000UL);
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
      while (kWidth * (scale + 1) <= usable.w && kHeight * (scale + 1) <= usable.h - 40) ++scale;
    window_ = SDL_CreateWindow("Orbits", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale,
                               kHeight * scale, SDL_WINDOW_RESIZABLE);
    if (!window_) {
      error = std::string("cannot create the window (") + SDL_GetError() + ")";
      SDL_Quit();
      return false;
    }
    if (!Surface()) {
      // A video driver without a surface of its own (Wayland, KMS) gets one kept
      // by a renderer.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    }
    if (!Surface()) {
      error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
      Close();
      return false;
    }
    display_ = X11Display();
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    MarkHeldKeys();
    SDL_StartTextInput();
    Present();
    return true;
  }

  ~SdlBackend() override { Close(); }

  void Service() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    if ((L().dirty || whole_) && Now() - last_present_ >= kFrame) Present();
  }

  bool Block(double seconds) override {
    Present();
    SDL_Event e;
    if (!NextEvent(e, seconds)) return false;
    Handle(e);
    while (SDL_PollEvent(&e)) Handle(e);
    return true;
  }

  // Takes the next event into `e`, waiting up to `seconds` (negative: no limit);
  // false when the time ran out.
  bool NextEvent(SDL_Event& e, double seconds) {
    if (!display_) {
      const int ms = seconds < 0 ? -1 : static_cast<int>(std::ceil(seconds * 1000));
      return (ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, ms)) != 0;
    }
    const double end = Now() + seconds;
    for (;;) {
      if (SDL_PollEvent(&e)) return true;
      const double left = end - Now();
      if (seconds >= 0 && left <= 0) return false;
      WaitOnDisplay(seconds < 0 ? -1 : left);
    }
  }

  // Waits until the X connection has input or `seconds` pass (negative: no
  // limit). SDL's own waits are not used on X: they aim a wakeup message at the
  // window, which at the end of a run could reach it after it was destroyed.
  void WaitOnDisplay(double seconds) {
    if (XEventsQueued(display_, QueuedAfterFlush) > 0) return;
    pollfd p{ConnectionNumber(display_), POLLIN, 0};
    if (seconds < 0) {
      ::ppoll(&p, 1, nullptr, nullptr);
      return;
    }
    const timespec ts{static_cast<time_t>(seconds), static_cast<long>((seconds - std::floor(seconds)) * 1e9)};
    ::ppoll(&p, 1, &ts, nullptr);
  }

  void Nap(double seconds) override {
    double t = seconds;
    if ((L().dirty || whole_) && L().present_holds == 0) t = std::min(t, last_present_ + kFrame - Now());
    t -= kNapMargin;  // wake a little early: the rest is waited on the clock
    if (t <= 0) return;
    if (display_) {
      if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) WaitOnDisplay(t);
      return;
    }
    if (t >= 0.002) {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(t * 1000));
      return;
    }
    const timespec ts{0, static_cast<long>(t * 1e9)};
    ::nanosleep(&ts, nullptr);
  }

  void Present() override {
    if (!window_ || L().present_holds > 0) return;
    if (!L().dirty && !whole_) return;
    SDL_Surface* s = Surface();
    if (!s) return;
    const std::uint8_t* fb = Framebuffer();
    if (whole_) {
      SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
      shown_.assign(fb, fb + kWidth * kHeight);
      for (int y = 0; y < kHeight; ++y) PutRow(s, y, 0, kWidth - 1);
      SDL_UpdateWindowSurface(window_);
      whole_ = false;
    } else {
      rects_.clear();
      for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* row = fb + y * kWidth;
        std::uint8_t* was = &shown_[static_cast<std::size_t>(y) * kWidth];
        if (std::memcmp(row, was, kWidth) == 0) continue;
        // Only the changed span of the row is converted and sent.
        int x1 = 0, x2 = kWidth - 1;
        while (row[x1] == was[x1]) ++x1;
        while (row[x2] == was[x2]) --x2;
        std::memcpy(was + x1, row + x1, x2 - x1 + 1);
        PutRow(s, y, x1, x2);
        const SDL_Rect r{dest_.x + x1 * scale_, dest_.y + y * scale_, (x2 - x1 + 1) * scale_, scale_};
        SDL_Rect* last = rects_.empty() ? nullptr : &rects_.back();
        if (last && last->y + last->h == r.y) {  // rows that follow each other share a rectangle
          const int left = std::min(last->x, r.x), right = std::max(last->x + last->w, r.x + r.w);
          *last = {left, last->y, right - left, last->h + scale_};
        } else {
          rects_.push_back(r);
        }
      }
      if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }
    L().dirty = false;
    last_present_ = Now();
  }

  bool ReadBack(std::vector<std::uint8_t>& indices) override {
    SDL_Surface* s = window_ ? Surface() : nullptr;
    if (!s || whole_) return false;
    // The surface holds exactly what was last sent to the window.
    indices.assign(kWidth * kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const int sx = dest_.x + x * scale_ + scale_ / 2, sy = dest_.y + y * scale_ + scale_ / 2;
        const std::uint32_t v = PixelAt(s, sx, sy);
        for (int i = 0; i < 16; ++i)
          if (mapped_[i] == v) indices[y * kWidth + x] = static_cast<std::uint8_t>(i);
      }
    return true;
  }

  void Beep() override {
    if (!audio_tried_) {
      audio_tried_ = true;
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{}, have{};
        want.freq = 22050;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      }
    }
    if (!audio_) return;
    // A short square-wave tone, as a speaker's beep.
    std::vector<std::int16_t> tone(22050 / 5);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = ((i * 2 * 880 / 22050) % 2) ? 6000 : -6000;
    SDL_QueueAudio(audio_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(std::int16_t)));
    SDL_PauseAudioDevice(audio_, 0);
  }

  void Close() override {
    if (audio_) SDL_CloseAudioDevice(audio_), audio_ = 0;
    if (window_) {
      display_ = nullptr;
      SDL_DestroyWindow(window_), window_ = nullptr;
      SDL_Quit();
    }
  }

  bool ClockRuns() const override { return true; }
  bool TakesInput() const override { return true; }

  double Now() override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }

 private:
  // Starts SDL's video on the driver that SDL_VIDEODRIVER names, or else on the
  // first one that shows a window.
  static bool StartVideo(std::string& error) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) {
      if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
      error = std::string("no display (") + SDL_GetError() + "): " + kNoDisplayAdvice;
      return false;
    }
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
      error = SDL_GetError();
      return false;
    }
    // Without a runtime folder or a socket named, the Wayland library only
    // complains on stderr.
    const bool wayland = std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR");
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
      const char* driver = SDL_GetVideoDriver(i);
      if (ShowsNoWindow(driver) || (!wayland && std::strcmp(driver, "wayland") == 0)) continue;
      SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    SDL_Quit();
    error = std::string("no display: ") + kNoDisplayAdvice;
    return false;
  }

  static constexpr const char* kNoDisplayAdvice = "set DISPLAY, or ORBITS_HEADLESS=1 to run without a window";
  static constexpr double kNapMargin = 30e-6;

  // The window's surface; a new one (after a change of size) is laid out anew and
  // gets the whole picture at the next present.
  SDL_Surface* Surface() {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) return nullptr;
    if (s != surface_ || s->w != surface_w_ || s->h != surface_h_) {
      surface_ = s;
      surface_w_ = s->w;
      surface_h_ = s->h;
      scale_ = std::max(1, std::min(s->w / kWidth, s->h / kHeight));
      dest_ = {(s->w - kWidth * scale_) / 2, (s->h - kHeight * scale_) / 2, kWidth * scale_, kHeight * scale_};
      for (int i = 0; i < 16; ++i)
        mapped_[i] = SDL_MapRGB(s->format, (kPalette[i] >> 16) & 255, (kPalette[i] >> 8) & 255, kPalette[i] & 255);
      whole_ = true;
    }
    return s;
  }

  static std::uint32_t PixelAt(const SDL_Surface* s, int x, int y) {
    if (x < 0 || x >= s->w || y < 0 || y >= s->h) return 0xFFFFFFFFu;
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
      case 4: return *reinterpret_cast<const std::uint32_t*>(p);
      case 2: return *reinterpret_cast<const std::uint16_t*>(p);
      default: {
        std::uint32_t v = 0;
        std::memcpy(&v, p, s->format->BytesPerPixel);
        return v;
      }
    }
  }

  // Converts pixels x1..x2 of framebuffer row y, scaled, into the surface.
  void PutRow(SDL_Surface* s, int y, int x1, int x2) {
    const std::uint8_t* src = Framebuffer() + y * kWidth;
    const int bpp = s->format->BytesPerPixel;
    const int scale = scale_;
    auto* first =
        static_cast<std::uint8_t*>(s->pixels) + (dest_.y + y * scale) * s->pitch + (dest_.x + x1 * scale) * bpp;
    const std::size_t bytes = static_cast<std::size_t>(x2 - x1 + 1) * scale * bpp;
    if (bpp == 4) {
      // Local copies: the stores through `out` could otherwise alias the members.
      std::uint32_t map[16];
      std::memcpy(map, mapped_, sizeof map);
      auto* out = reinterpret_cast<std::uint32_t*>(first);
      if (scale == 2) {
        std::uint64_t pair[16];  // each colour twice: one store per picture pixel
        for (int i = 0; i < 16; ++i) pair[i] = map[i] * 0x100000001ull;
        for (int x = x1; x <= x2; ++x, out += 2) std::memcpy(out, &pair[src[x] & 15], 8);
      } else {
        for (int x = x1; x <= x2; ++x)
          for (int k = 0; k < scale; ++k) *out++ = map[src[x] & 15];
      }
    } else {
      std::uint8_t* out = first;
      for (int x = x1; x <= x2; ++x)
        for (int k = 0; k < scale; ++k, out += bpp) std::memcpy(out, &mapped_[src[x] & 15], bpp);
    }
    for (int k = 1; k < scale; ++k) std::memcpy(first + k * s->pitch, first, bytes);
  }

  // Full screen through the window manager; on an X server without one, by
  // moving the window, borderless, over the whole display and back.
  void ToggleFullScreen() {
    fullscreen_ = !fullscreen_;
    whole_ = true;
    if (HasWindowManager()) {
      SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      return;
    }
    if (fullscreen_) {
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
      SDL_Rect display;
      if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
    } else {
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
      SDL_SetWindowBordered(window_, SDL_TRUE);
    }
  }

  Display* X11Display() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
  }

  // Keys already down when the window opens or gets the keyboard were pressed
  // elsewhere: neither they nor their repeats count until they are released.
  void MarkHeldKeys() {
    Display* d = X11Display();
    if (!d) return;
    char keys[32];
    XQueryKeymap(d, keys);
    for (int code = 0; code < 256; ++code)
      if (keys[code / 8] & (1 << (code % 8))) held_.set(code);
  }

  // Whether a window manager runs: on X, one that keeps its check window on the
  // root; other video drivers are taken to have one.
  bool HasWindowManager() {
    Display* d = X11Display();
    if (!d) return true;
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &n,
                                          &after, &data) == Success &&
                       n == 1;
    if (data) XFree(data);
    return found;
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        throw ProgramEnd(0);  // closing the window ends the program as F10 does
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          whole_ = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) MarkHeldKeys();
        break;
      case SDL_SYSWMEVENT:
        // Comes just before the key event that SDL makes of the same X event.
        if (e.syswm.msg->subsystem == SDL_SYSWM_X11) {
          const XEvent& x = e.syswm.msg->msg.x11.event;
          if (x.type == KeyPress) skip_key_ = held_.test(x.xkey.keycode & 255);
          if (x.type == KeyRelease) held_.reset(x.xkey.keycode & 255);
        }
        break;
      case SDL_TEXTINPUT: {
        if (drop_text_) {  // the text of a key pressed elsewhere
          drop_text_ = false;
          break;
        }
        const std::string text = Cp437(e.text.text);
        for (char c : text)
          if (static_cast<unsigned char>(c) >= 32 && c != 127) PressKey(std::string(1, c));
        break;
      }
      case SDL_KEYDOWN:
        drop_text_ = skip_key_;
        skip_key_ = false;
        if (!drop_text_) KeyDown(e.key.keysym);
        break;
      default:
        break;
    }
  }

  void KeyDown(const SDL_Keysym& k) {
    const bool alt = (k.mod & KMOD_ALT) != 0;
    if ((k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && alt) {
      ToggleFullScreen();
      return;
    }
    auto ext = [](int scan) { return std::string(1, '\0') + static_cast<char>(scan); };
    std::string code;
    switch (k.sym) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER: code = "\r"; break;
      case SDLK_ESCAPE: code = "\x1b"; break;
      case SDLK_BACKSPACE: code = "\b"; break;
      case SDLK_TAB: code = "\t"; break;
      case SDLK_UP: code = ext(72); break;
      case SDLK_DOWN: code = ext(80); break;
      case SDLK_LEFT: code = ext(75); break;
      case SDLK_RIGHT: code = ext(77); break;
      case SDLK_HOME: code = ext(71); break;
      case SDLK_END: code = ext(79); break;
      case SDLK_PAGEUP: code = ext(73); break;
      case SDLK_PAGEDOWN: code = ext(81); break;
      case SDLK_INSERT: code = ext(82); break;
      case SDLK_DELETE: code = ext(83); break;
      default:
        if (k.sym >= SDLK_F1 && k.sym <= SDLK_F12) code = key::Function(k.sym - SDLK_F1 + 1);
        break;
    }
    if (!code.empty()) PressKey(code);
  }

  SDL_Window* window_ = nullptr;
  Display* display_ = nullptr;  // the X connection, when the driver is X11
  SDL_Surface* surface_ = nullptr;
  int surface_w_ = 0, surface_h_ = 0;
  int scale_ = 1;
  SDL_Rect dest_{0, 0, kWidth, kHeight};
  std::uint32_t mapped_[16] = {};
  std::vector<std::uint8_t> shown_;  // the framebuffer as last sent to the window
  std::vector<SDL_Rect> rects_;
  bool whole_ = true;  // the whole window is to be drawn anew
  SDL_AudioDeviceID audio_ = 0;
  bool audio_tried_ = false;
  bool fullscreen_ = false;
  SDL_Rect windowed_{0, 0, kWidth, kHeight};  // place of the window before full screen
  std::bitset<256> held_;  // X key codes held since before the window had the keyboard
  bool skip_key_ = false;   // the next key event is one of a held key
  bool drop_text_ = false;  // and so is the next text
  double last_present_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(std::string& error) {
  auto b = std::make_unique<SdlBackend>();
  if (!b->Open(error)) return nullptr;
  return b;
}

}  // namespace scr::detail
