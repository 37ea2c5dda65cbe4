// Framebuffer and drawing primitives.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "internal.h"

namespace scr {

using detail::L;

const std::uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

namespace {

// Coordinates beyond this are "huge": such lines and points are not drawn.
constexpr double kHuge = 32767.0;

// Rounds a real coordinate; false when it is not finite or huge.
bool ToPixel(double v, int& out) {
  if (!(v >= -kHuge && v <= kHuge)) return false;  // also rejects NaN
  // The range test comes first because casting an infinite or oversized double to int is
  // undefined. Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  out = static_cast<int>(std::nearbyint(v));
  return true;
}

// SetViewport clamps to the screen and LiftViewport sets it whole, so the clip limits stay inside
// the framebuffer and this one test is also Plot's bounds check.
inline bool InClip(int x, int y) {
  const auto& l = L();
  return x >= l.vx1 && x <= l.vx2 && y >= l.vy1 && y <= l.vy2;
}

inline void Plot(int x, int y, std::uint8_t c) {
  if (InClip(x, y)) L().fb[y][x] = c;
}

// Keeps the low four bits, so an out-of-range colour wraps into 0..15: 16 becomes 0 and -1 becomes
// 15.
inline std::uint8_t Colour(int c) { return static_cast<std::uint8_t>(c & 15); }

}  // namespace

long RoundToInt(double value) { return std::lrint(value); }

void SetMode() {
  Pump();
  auto& l = L();
  if (l.mode_set) return;
  l.mode_set = true;
  std::fill(&l.fb[0][0], &l.fb[0][0] + kWidth * kHeight, 0);
  l.rows = 30;
  l.cell_h = 16;
  LiftViewport();
  l.cur_row = l.cur_col = 1;
  l.dirty = true;
}

void SetTextRows(int rows) {
  Pump();
  auto& l = L();
  // Anything but 60 selects 30 rows, so the division gives a cell height of 8 or 16 and no other.
  l.rows = rows == 60 ? 60 : 30;
  l.cell_h = kHeight / l.rows;
  LiftViewport();
  l.cur_row = l.cur_col = 1;
}

int TextRows() { return L().rows; }

void SetPixel(double x, double y, int colour) {
  Pump();
  int ix, iy;
  if (!ToPixel(x, ix) || !ToPixel(y, iy)) return;
  Plot(ix, iy, Colour(colour));
  L().dirty = true;
}

int ReadPixel(double x, double y) {
  Pump();
  int ix, iy;
  if (!ToPixel(x, ix) || !ToPixel(y, iy)) return -1;
  if (ix < 0 || ix >= kWidth || iy < 0 || iy >= kHeight) return -1;
  return L().fb[iy][ix];
}

void Line(double x1, double y1, double x2, double y2, int colour) {
  Pump();
  int ax, ay, bx, by;
  // One coordinate that ToPixel rejects drops the whole line. End points off the screen but within
  // its limit still pass, and Plot clips the line pixel by pixel.
  if (!ToPixel(x1, ax) || !ToPixel(y1, ay) || !ToPixel(x2, bx) || !ToPixel(y2, by)) return;
  const auto c = Colour(colour);
  // Bresenham from the first end point to the second, both included.
  const int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
  const int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
  // err weighs steps in x against steps in y, with dy held negative. From (0, 0) to (3, 1), dx =
  // 3, dy = -1 and err starts at 2; the loop plots (0, 0), (1, 0), (2, 1) and (3, 1).
  int err = dx + dy;
  for (;;) {
    Plot(ax, ay, c);
    if (ax == bx && ay == by) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      ax += sx;
    }
    if (e2 <= dx) {
      err += dx;
      ay += sy;
    }
  }
  L().dirty = true;
}

void BoxOutline(double x1, double y1, double x2, double y2, int colour) {
  // Line checks each side by itself: with only x2 out of range, the left side is still drawn.
  Line(x1, y1, x2, y1, colour);
  Line(x2, y1, x2, y2, colour);
  Line(x2, y2, x1, y2, colour);
  Line(x1, y2, x1, y1, colour);
}

void FilledBox(double x1, double y1, double x2, double y2, int colour) {
  Pump();
  int ax, ay, bx, by;
  if (!ToPixel(x1, ax) || !ToPixel(y1, ay) || !ToPixel(x2, bx) || !ToPixel(y2, by)) return;
  auto& l = L();
  // The corners may come in any order. The rectangle is cut to the viewport here because the loops
  // write without a clip test; wholly outside, left exceeds right or top exceeds bottom and
  // nothing is drawn.
  const int left = std::max(std::min(ax, bx), l.vx1), right = std::min(std::max(ax, bx), l.vx2);
  const int top = std::max(std::min(ay, by), l.vy1), bottom = std::min(std::max(ay, by), l.vy2);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) l.fb[y][x] = Colour(colour);
  l.dirty = true;
}

void Circle(double x, double y, int radius, int colour) {
  Pump();
  int cx, cy;
  if (!ToPixel(x, cx) || !ToPixel(y, cy)) return;
  if (radius < 0 || radius > 1000) return;
  const auto c = Colour(colour);
  // Midpoint circle: the same pattern for a radius wherever it is drawn.
  int px = 0, py = radius, d = 1 - radius;
  // Walks one eighth of the circle and mirrors it eight ways. Radius 2 gives the offsets (0, 2)
  // and (1, 2), 12 pixels once mirrored; radius 0 plots its centre eight times and stops.
  while (px <= py) {
    Plot(cx + px, cy + py, c);
    Plot(cx - px, cy + py, c);
    Plot(cx + px, cy - py, c);
    Plot(cx - px, cy - py, c);
    Plot(cx + py, cy + px, c);
    Plot(cx - py, cy + px, c);
    Plot(cx + py, cy - px, c);
    Plot(cx - py, cy - px, c);
    ++px;
    if (d < 0) {
      d += 2 * px + 1;
    } else {
      --py;
      d += 2 * (px - py) + 1;
    }
  }
  L().dirty = true;
}

void Fill(double x, double y, int fill, int border) {
  Pump();
  int sx, sy;
  if (!ToPixel(x, sx) || !ToPixel(y, sy) || !InClip(sx, sy)) return;
  auto& l = L();
  const auto f = Colour(fill), b = Colour(border);
  if (l.fb[sy][sx] == b) return;
  // Scanline fill over a visited map, so pixels already in the fill colour are
  // crossed like any other pixel of the region.
  std::vector<std::uint8_t> seen(kWidth * kHeight, 0);
  std::vector<std::pair<int, int>> stack{{sx, sy}};
  while (!stack.empty()) {
    auto [px, py] = stack.back();
    stack.pop_back();
    // A pixel can be pushed more than once, or be filled as part of another run after it was
    // pushed, so it is tested again here.
    if (seen[py * kWidth + px] || l.fb[py][px] == b) continue;
    int left = px, right = px;
    while (left - 1 >= l.vx1 && l.fb[py][left - 1] != b && !seen[py * kWidth + left - 1]) --left;
    while (right + 1 <= l.vx2 && l.fb[py][right + 1] != b && !seen[py * kWidth + right + 1]) ++right;
    for (int i = left; i <= right; ++i) {
      seen[py * kWidth + i] = 1;
      l.fb[py][i] = f;
    }
    for (int ny : {py - 1, py + 1}) {
      // The viewport edge stops the fill like a border.
      if (ny < l.vy1 || ny > l.vy2) continue;
      for (int i = left; i <= right; ++i)
        if (!seen[ny * kWidth + i] && l.fb[ny][i] != b) stack.emplace_back(i, ny);
    }
    Pump();
  }
  l.dirty = true;
}

SavedArea SaveArea(int x1, int y1, int x2, int y2) {
  Pump();
  SavedArea a;
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  a.width = std::abs(x2 - x1) + 1;
  a.height = std::abs(y2 - y1) + 1;
  // An oversized request becomes an empty area, which PutArea draws as nothing.
  if (a.width > 4 * kWidth || a.height > 4 * kHeight) a.width = a.height = 0;
  a.pixels.resize(static_cast<std::size_t>(a.width) * a.height);
  for (int j = 0; j < a.height; ++j)
    for (int i = 0; i < a.width; ++i) {
      const int x = left + i, y = top + j;
      const bool on = x >= 0 && x < kWidth && y >= 0 && y < kHeight;
      a.pixels[j * a.width + i] = on ? static_cast<std::int8_t>(L().fb[y][x]) : -1;
    }
  return a;
}

void PutArea(int x, int y, const SavedArea& area) {
  Pump();
  for (int j = 0; j < area.height; ++j)
    for (int i = 0; i < area.width; ++i) {
      // Pixels saved from off the screen leave what is there now. The viewport clips the put,
      // though SaveArea ignores it when reading.
      const auto c = area.pixels[j * area.width + i];
      if (c >= 0) Plot(x + i, y + j, static_cast<std::uint8_t>(c));
    }
  L().dirty = true;
}

void SetViewport(int x1, int y1, int x2, int y2) {
  auto& l = L();
  // Clamping leaves at least one pixel: x from 700 to 800 becomes the single column 639.
  l.vx1 = std::clamp(std::min(x1, x2), 0, kWidth - 1);
  l.vx2 = std::clamp(std::max(x1, x2), 0, kWidth - 1);
  l.vy1 = std::clamp(std::min(y1, y2), 0, kHeight - 1);
  l.vy2 = std::clamp(std::max(y1, y2), 0, kHeight - 1);
  l.viewport = true;
}

void LiftViewport() {
  auto& l = L();
  l.vx1 = l.vy1 = 0;
  l.vx2 = kWidth - 1;
  l.vy2 = kHeight - 1;
  l.viewport = false;
}

ViewportState CurrentViewport() {
  const auto& l = L();
  return {l.viewport, l.vx1, l.vy1, l.vx2, l.vy2};
}

void RestoreViewport(const ViewportState& v) {
  if (v.set)
    SetViewport(v.x1, v.y1, v.x2, v.y2);
  else
    LiftViewport();
}

void Clear() {
  Pump();
  auto& l = L();
  // The end pointer is one past vx2 because the right edge belongs to the viewport.
  for (int y = l.vy1; y <= l.vy2; ++y) std::fill(&l.fb[y][l.vx1], &l.fb[y][l.vx2] + 1, 0);
  if (!l.viewport) l.cur_row = l.cur_col = 1;
  l.dirty = true;
}

const std::uint8_t* Framebuffer() { return &L().fb[0][0]; }

}  // namespace scr
