// The window backend: SDL2, the picture scaled by a whole factor, palette-exact.
#include <SDL.h>
#include <dlfcn.h>
#include <sys/prctl.h>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <utility>

#include "internal.h"
#include "x11.h"

namespace scr::detail {

namespace {

// Frames are shown at most this often (seconds apart) while the work draws.
constexpr double kFrame = 1.0 / 60;

// ALSA's library, which SDL loads for sound, writes every error that it meets
// while it looks for a device on stderr, eight lines where there is none: its
// handler is set to one that writes nothing, in the library that SDL will use.
extern "C" void IgnoreSoundError(const char*, int, const char*, int, const char*, ...) {}

void QuietSoundLibrary() {
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto set = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreSoundError);
  // Kept loaded: the library holds the handler for SDL's use of it.
}

// Drivers that show nothing: accepted only when SDL_VIDEODRIVER names them.
bool ShowsNoWindow(const char* driver) {
  for (const char* name : {"offscreen", "dummy", "evdev"})
    if (driver && std::strcmp(driver, name) == 0) return true;
  return false;
}

// The picture is scaled by a whole factor into the window's own surface (shared
// memory X images where the display offers them); a present converts and sends
// only the changed span of each row that changed since the last one. The window
// keeps at least the picture's size where the window manager lets it; a smaller
// surface (a full screen on a small display, a bare X server) shows the part of
// the picture that fits, from its top or left edge.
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
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale, kHeight * scale,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
      error = std::string("cannot create the window (") + SDL_GetError() + ")";
      SDL_Quit();
      return false;
    }
    SDL_SetWindowMinimumSize(window_, kWidth, kHeight);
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
    x_ = x11::Connection(window_);
    // Keys already down when the window opens were pressed elsewhere.
    if (x_) held_ = x_.KeysDown();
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
    if (!x_) {
      const int ms = seconds < 0 ? -1 : static_cast<int>(std::ceil(seconds * 1000));
      return (ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, ms)) != 0;
    }
    const double end = Now() + seconds;
    for (;;) {
      if (SDL_PollEvent(&e)) return true;
      const double left = end - Now();
      if (seconds >= 0 && left <= 0) return false;
      // SDL's own waits are not used on X: they aim a wakeup message at the
      // window, which at the end of a run could reach it after it was destroyed.
      x_.Wait(seconds < 0 ? -1 : left);
    }
  }

  void Nap(double seconds) override {
    double t = seconds;
    if ((L().dirty || whole_) && L().present_holds == 0) t = std::min(t, last_present_ + kFrame - Now());
    t -= kNapMargin;  // wake a little early: the rest is waited on the clock
    if (t <= 0) return;
    if (x_) {
      if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) x_.Wait(t);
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
        const SDL_Rect r = PutRow(s, y, x1, x2);
        if (r.w <= 0 || r.h <= 0) continue;
        SDL_Rect* last = rects_.empty() ? nullptr : &rects_.back();
        if (last && last->y + last->h == r.y) {  // rows that follow each other share a rectangle
          const int left = std::min(last->x, r.x), right = std::max(last->x + last->w, r.x + r.w);
          *last = {left, last->y, right - left, last->h + r.h};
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
    // The surface holds exactly what was last sent to the window; the part of the
    // picture beyond a surface too small for it is taken as it was last sent.
    indices.assign(shown_.begin(), shown_.end());
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const int sx = dest_.x + x * scale_ + scale_ / 2, sy = dest_.y + y * scale_ + scale_ / 2;
        if (sx >= s->w || sy >= s->h) continue;
        const std::uint32_t v = PixelAt(s, sx, sy);
        std::uint8_t& out = indices[static_cast<std::size_t>(y) * kWidth + x];
        out = 0;
        for (int i = 0; i < 16; ++i)
          if (mapped_[i] == v) out = static_cast<std::uint8_t>(i);
      }
    return true;
  }

  void Beep() override {
    if (!audio_tried_) {
      audio_tried_ = true;
      QuietSoundLibrary();
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{}, have{};
        want.freq = 22050;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      }
      // Without a sound device the beep is silent; one line says so.
      if (!audio_) std::cerr << L().running << ": no sound (" << SDL_GetError() << "): the beep is silent\n";
    }
    if (!audio_) return;
    // A short square-wave tone, as a speaker's beep.
    std::vector<std::int16_t> tone(22050 / 5);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = ((i * 2 * 880 / 22050) % 2) ? 6000 : -6000;
    SDL_QueueAudio(audio_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(std::int16_t)));
    SDL_PauseAudioDevice(audio_, 0);
  }

  void SetTitle(const std::string& program) override {
    if (window_) SDL_SetWindowTitle(window_, (std::string(kTitle) + " - " + program).c_str());
  }

  void Close() override {
    if (audio_) SDL_CloseAudioDevice(audio_), audio_ = 0;
    if (window_) {
      x_ = {};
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
  // Starts SDL's video on the driver that SDL_VIDEODRIVER names, or else (also
  // when it is set but empty) on the first one that shows a window.
  static bool StartVideo(std::string& error) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) {
      if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
      error = NoDisplay() + " (" + SDL_GetError() + "): " + kNoDisplayAdvice;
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
      // Over an empty SDL_VIDEODRIVER, which SDL would take as no choice and so
      // go on to the drivers that show nothing.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    SDL_Quit();
    error = NoDisplay() + ": " + kNoDisplayAdvice;
    return false;
  }

  // What stands in the way of a window: no display, or the one DISPLAY names.
  static std::string NoDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display ? std::string("cannot open display ") + display : "no display";
  }

  static constexpr const char* kNoDisplayAdvice = "set DISPLAY, or ORBITS_HEADLESS=1 to run without a window";
  // The package's name; the title adds the running program's.
  static constexpr const char* kTitle = "Orbits";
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
      // The largest whole scale that fits, at least 1; centred on each axis where
      // the picture fits, from the left or top edge where it does not.
      scale_ = std::max(1, std::min(s->w / kWidth, s->h / kHeight));
      dest_ = {std::max(0, (s->w - kWidth * scale_) / 2), std::max(0, (s->h - kHeight * scale_) / 2), kWidth * scale_,
               kHeight * scale_};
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

  // Converts pixels x1..x2 of framebuffer row y, scaled, into the surface; returns
  // the rectangle of the surface written, empty where the row falls outside it.
  // Only a surface smaller than the picture cuts it, and that one shows it at
  // scale 1: what is cut is whole pixels.
  SDL_Rect PutRow(SDL_Surface* s, int y, int x1, int x2) {
    const std::uint8_t* src = Framebuffer() + y * kWidth;
    const int bpp = s->format->BytesPerPixel;
    const int scale = scale_;
    const int top = dest_.y + y * scale, rows = std::min(scale, s->h - top);
    x2 = std::min(x2, (s->w - dest_.x) / scale - 1);
    if (rows <= 0 || x2 < x1) return {0, 0, 0, 0};
    auto* first = static_cast<std::uint8_t*>(s->pixels) + top * s->pitch + (dest_.x + x1 * scale) * bpp;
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
    for (int k = 1; k < rows; ++k) std::memcpy(first + k * s->pitch, first, bytes);
    return {dest_.x + x1 * scale, top, (x2 - x1 + 1) * scale, rows};
  }

  void ToggleFullScreen() {
    fullscreen_ = !fullscreen_;
    whole_ = true;
    // Full screen covers the display, also one smaller than the picture: the
    // minimum size is lifted meanwhile, and set again once the window is back
    // at its own size (setting it sets the size too).
    SDL_Rect display;
    if (fullscreen_ && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0 &&
        (display.w < kWidth || display.h < kHeight)) {
      SDL_SetWindowMinimumSize(window_, 1, 1);
      minimum_lifted_ = true;
    }
    ChangeFullScreen();
  }

  // Full screen through the window manager; on an X server without one, by
  // moving the window, borderless, over the whole display and back.
  void ChangeFullScreen() {
    if (!x_ || x_.HasWindowManager()) {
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

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        throw ProgramEnd(0);  // closing the window ends the program as F10 does
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) whole_ = true;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && minimum_lifted_ && !fullscreen_) {
          minimum_lifted_ = false;
          SDL_SetWindowMinimumSize(window_, kWidth, kHeight);
        }
        break;
      case SDL_SYSWMEVENT:
        HandleX(x11::KeyboardEventOf(e.syswm.msg));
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
        if (!drop_text_) KeyDown(e.key.keysym, TextFollows());
        break;
      default:
        break;
    }
  }

  // Keys down when the window gets the keyboard were pressed elsewhere: neither
  // they nor their repeats count until the window sees them released. The set is
  // taken anew at every gain: a key released elsewhere meanwhile is not held. An
  // X event comes just before the key event that SDL makes of it.
  void HandleX(const x11::KeyboardEvent& k) {
    switch (k.kind) {
      case x11::KeyboardEvent::kPress:
        skip_key_ = held_.test(k.code);
        break;
      case x11::KeyboardEvent::kRelease:
        held_.reset(k.code);
        break;
      case x11::KeyboardEvent::kFocusIn:
        focus_in_ = true;
        break;
      case x11::KeyboardEvent::kKeymap:
        // The keys as they stood at the gain; a keymap after the pointer came
        // in says nothing of where the keys were pressed.
        if (focus_in_) held_ = k.down;
        focus_in_ = false;
        break;
      default:
        break;
    }
  }

  // Whether the key event just taken types text: SDL puts the text input right
  // behind it.
  static bool TextFollows() {
    SDL_Event next;
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT;
  }

  void KeyDown(const SDL_Keysym& k, bool types) {
    const bool alt = (k.mod & KMOD_ALT) != 0;
    if ((k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && alt) {
      ToggleFullScreen();
      return;
    }
    if (const std::string code = KeyCodeOf(k, types); !code.empty()) PressKey(code);
  }

  // The key code of a key that types no text; empty for the others, whose text
  // comes as text input.
  static std::string KeyCodeOf(const SDL_Keysym& k, bool types) {
    // The keypad's cursor half: its keys give these while they type nothing
    // (Num Lock off); while they type, their digits and point come as text.
    static const std::pair<SDL_Scancode, const std::string*> kKeypad[] = {
        {SDL_SCANCODE_KP_8, &key::kUp},     {SDL_SCANCODE_KP_2, &key::kDown},
        {SDL_SCANCODE_KP_4, &key::kLeft},   {SDL_SCANCODE_KP_6, &key::kRight},
        {SDL_SCANCODE_KP_7, &key::kHome},   {SDL_SCANCODE_KP_1, &key::kEnd},
        {SDL_SCANCODE_KP_9, &key::kPageUp}, {SDL_SCANCODE_KP_3, &key::kPageDown},
        {SDL_SCANCODE_KP_0, &key::kInsert}, {SDL_SCANCODE_KP_PERIOD, &key::kDelete},
        {SDL_SCANCODE_KP_5, nullptr}};
    static const std::pair<SDL_Keycode, const std::string*> kKeys[] = {
        {SDLK_RETURN, &key::kEnter},        {SDLK_KP_ENTER, &key::kEnter}, {SDLK_ESCAPE, &key::kEscape},
        {SDLK_BACKSPACE, &key::kBackspace}, {SDLK_TAB, &key::kTab},        {SDLK_UP, &key::kUp},
        {SDLK_DOWN, &key::kDown},           {SDLK_LEFT, &key::kLeft},      {SDLK_RIGHT, &key::kRight},
        {SDLK_HOME, &key::kHome},           {SDLK_END, &key::kEnd},        {SDLK_PAGEUP, &key::kPageUp},
        {SDLK_PAGEDOWN, &key::kPageDown},   {SDLK_INSERT, &key::kInsert},  {SDLK_DELETE, &key::kDelete}};
    for (const auto& [scancode, code] : kKeypad)
      if (k.scancode == scancode) return types || !code ? std::string() : *code;
    for (const auto& [sym, code] : kKeys)
      if (k.sym == sym) return *code;
    if (k.sym >= SDLK_F1 && k.sym <= SDLK_F12) return key::Function(k.sym - SDLK_F1 + 1);
    return {};
  }

  SDL_Window* window_ = nullptr;
  x11::Connection x_;  // the X connection, when the window is on X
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
  bool minimum_lifted_ = false;  // for full screen on a display smaller than the picture
  SDL_Rect windowed_{0, 0, kWidth, kHeight};  // place of the window before full screen
  std::bitset<256> held_;  // X key codes held since before the window had the keyboard
  bool skip_key_ = false;   // the next key event is one of a held key
  bool focus_in_ = false;   // the window got the keyboard: the keys down come next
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
