/*
 * Copies the framebuffer into snapshots and checks text in them by drawing the expected text on a
 * blank screen and comparing pixels. RowIs pads its line and hands it to TextAt, which draws
 * through RenderOnBlank. That restarts the headless layer, so take the snapshot under test before
 * any check.
 */
#include "screen/test_screen.h"

#include "screen/screen.h"
#include "screen/testing.h"

namespace scr::testing {

Snapshot CurrentScreen() {
  Snapshot s;
  s.px.assign(Framebuffer(), Framebuffer() + kWidth * kHeight);
  return s;
}

Snapshot RenderOnBlank(const std::function<void()>& draw) {
  StartHeadless();
  SetMode();
  draw();
  return CurrentScreen();
}

Snapshot RenderOnBlank(int rows, const std::function<void()>& draw) {
  return RenderOnBlank([&] {
    SetTextRows(rows);
    draw();
  });
}

bool SameRect(const Snapshot& a, const Snapshot& b, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

bool TextAt(const Snapshot& shot, int row, int column, const std::string& text, int colour) {
  return TextAt(shot, 30, row, column, text, colour);
}

bool TextAt(const Snapshot& shot, int rows, int row, int column, const std::string& text, int colour) {
  const std::string t = Cp437(text);
  const Snapshot r = RenderOnBlank(rows, [&] {
    SetTextColour(colour);
    Locate(row, column);
    Print(t, false);
  });
  const int h = 480 / rows;
  // At 30 rows, "ab" at row 2, column 3 covers x 16 to 31 and y 16 to 31.
  const int last = (column - 1 + static_cast<int>(t.size())) * 8 - 1;
  return SameRect(shot, r, (column - 1) * 8, (row - 1) * h, last, row * h - 1);
}

bool RowIs(const Snapshot& shot, int row, std::string_view text, int colour) {
  std::string line(text);
  const std::size_t width = Cp437(line).size();
  // Padding makes leftovers right of the text fail the check.
  if (width < 80) line.append(80 - width, ' ');
  return TextAt(shot, row, 1, line, colour);
}

}  // namespace scr::testing
