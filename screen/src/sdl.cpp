// The window backend: SDL2, the picture scaled by a whole factor, palette-exact.
#include <SDL.h>

#include <chrono>
#include <cmath>

#include "internal.h"

namespace scr::detail {

namespace {

class SdlBackend final : public Backend {
 public:
  bool Open(std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("no display (") + SDL_GetError() + ")";
      return false;
    }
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
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
      Close();
      return false;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    if (!texture_) {
      error = std::string("cannot create the picture (") + SDL_GetError() + ")";
      Close();
      return false;
    }
    SDL_StartTextInput();
    Present();
    return true;
  }

  ~SdlBackend() override { Close(); }

  void Service() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    if (L().dirty && Now() - last_present_ >= 1.0 / 60) Present();
  }

  bool Block(double seconds) override {
    if (L().dirty) Present();
    SDL_Event e;
    const int ms = seconds < 0 ? -1 : static_cast<int>(std::ceil(seconds * 1000));
    const int got = ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, ms);
    if (!got) return false;
    Handle(e);
    while (SDL_PollEvent(&e)) Handle(e);
    return true;
  }

  void Present() override {
    if (!renderer_) return;
    Render();
    SDL_RenderPresent(renderer_);
  }

  bool ReadBack(std::vector<std::uint8_t>& indices) override {
    if (!renderer_) return false;
    Render();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(w) * h);
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), w * 4) == 0;
    SDL_RenderPresent(renderer_);
    if (!ok) return false;
    indices.assign(kWidth * kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const int sx = dest_.x + (2 * x + 1) * dest_.w / (2 * kWidth);
        const int sy = dest_.y + (2 * y + 1) * dest_.h / (2 * kHeight);
        if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
        const std::uint32_t rgb = shown[static_cast<std::size_t>(sy) * w + sx] & 0xFFFFFF;
        for (int i = 0; i < 16; ++i)
          if (kPalette[i] == rgb) indices[y * kWidth + x] = static_cast<std::uint8_t>(i);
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
    if (texture_) SDL_DestroyTexture(texture_), texture_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_), renderer_ = nullptr;
    if (window_) {
      SDL_DestroyWindow(window_), window_ = nullptr;
      SDL_Quit();
    }
  }

  bool Headless() const override { return false; }

  double Now() override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }

 private:
  void Render() {
    void* pixels;
    int pitch;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      IndexedToArgb(Framebuffer(), pixels, pitch);
      SDL_UnlockTexture(texture_);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const int scale = std::max(1, std::min(w / kWidth, h / kHeight));
    dest_ = {(w - kWidth * scale) / 2, (h - kHeight * scale) / 2, kWidth * scale, kHeight * scale};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest_);
    L().dirty = false;
    last_present_ = Now();
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        throw ProgramEnd(0);  // closing the window ends the program as F10 does
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) L().dirty = true;
        break;
      case SDL_TEXTINPUT: {
        const std::string text = Cp437(e.text.text);
        for (char c : text)
          if (static_cast<unsigned char>(c) >= 32 && c != 127) PressKey(std::string(1, c));
        break;
      }
      case SDL_KEYDOWN:
        KeyDown(e.key.keysym);
        break;
      default:
        break;
    }
  }

  void KeyDown(const SDL_Keysym& k) {
    const bool alt = (k.mod & KMOD_ALT) != 0;
    if ((k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && alt) {
      fullscreen_ = !fullscreen_;
      SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      L().dirty = true;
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
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_AudioDeviceID audio_ = 0;
  bool audio_tried_ = false;
  bool fullscreen_ = false;
  SDL_Rect dest_{0, 0, kWidth, kHeight};
  double last_present_ = 0;
};

}  // namespace

void IndexedToArgb(const std::uint8_t* indices, void* pixels, int pitch) {
  std::uint32_t argb[16];
  for (int i = 0; i < 16; ++i) argb[i] = 0xFF000000u | kPalette[i];
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    const std::uint8_t* src = indices + y * kWidth;
    for (int x = 0; x < kWidth; ++x) row[x] = argb[src[x] & 15];
  }
}

std::unique_ptr<Backend> MakeSdlBackend(std::string& error) {
  auto b = std::make_unique<SdlBackend>();
  if (!b->Open(error)) return nullptr;
  return b;
}

}  // namespace scr::detail
