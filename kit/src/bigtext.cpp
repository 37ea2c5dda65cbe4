#include "kit/bigtext.h"

#include <cmath>
#include <string>
#include <vector>

#include "screen/screen.h"

namespace kit {

namespace {

// Puts saved pixels of the top-left corner back whatever viewport is in force:
// the text printed there is not clipped, so its repair must not be either.
class UnclippedRepair {
 public:
  UnclippedRepair() : kept_(scr::CurrentViewport()) { scr::LiftViewport(); }
  ~UnclippedRepair() { scr::RestoreViewport(kept_); }
  UnclippedRepair(const UnclippedRepair&) = delete;
  UnclippedRepair& operator=(const UnclippedRepair&) = delete;

 private:
  scr::ViewportState kept_;
};

}  // namespace

TextGrid TextGridProbe() {
  const scr::PresentHold hold;  // the window never shows the probe's dot
  std::int16_t saved[8][16];
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 16; ++y) saved[x][y] = static_cast<std::int16_t>(scr::ReadPixel(x, y));
  scr::Locate(1, 1);
  scr::SetTextColour(scr::kBlue);
  scr::Print(".", true);
  // The 8 x 8 font lights part of the dot in the top 8 rows, the 8 x 16 font none.
  long sum = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) sum += scr::ReadPixel(x, y);
  const int rows = sum != 0 ? 60 : 30;
  {
    UnclippedRepair repair;
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 16; ++y) scr::SetPixel(x, y, saved[x][y]);
  }
  return {rows, static_cast<int>(std::nearbyint(480.0 / rows))};
}

void DrawBigText(std::string_view text, int xs, int ys, int x, int y, int colour, int fill) {
  const int w = 8 * static_cast<int>(text.size());
  std::vector<std::int16_t> background, glyphs;
  int h;
  {
    // The window never shows the corner while the text is printed there.
    const scr::PresentHold hold;
    h = TextGridProbe().cell_height;
    background.resize(static_cast<std::size_t>(w) * h);
    glyphs.resize(static_cast<std::size_t>(w) * h);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) background[j * w + i] = static_cast<std::int16_t>(scr::ReadPixel(i, j));
    scr::Locate(1, 1);
    scr::SetTextColour(colour);
    scr::Print(text, true);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) glyphs[j * w + i] = static_cast<std::int16_t>(scr::ReadPixel(i, j));
    UnclippedRepair repair;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) scr::SetPixel(i, j, background[j * w + i]);
  }
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j) {
      const int c = glyphs[j * w + i];
      for (int k = 0; k < xs; ++k)
        for (int l = 0; l < ys; ++l) scr::SetPixel(x + xs * i + k, y + ys * j + l, c);
    }
  if (fill != kNoFill)
    for (int i = 0; i < xs * w; ++i)
      for (int j = 0; j < ys * h; ++j)
        if (scr::ReadPixel(x + i, y + j) == scr::kBlack) scr::SetPixel(x + i, y + j, fill);
}

}  // namespace kit
