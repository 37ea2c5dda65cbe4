// What the in-process tests of the panel share: screens captured from the
// headless framebuffer, and the same things drawn again on a screen of their own.
#pragma once

#include <functional>
#include <string>

#include "quisar/quisar.h"
#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"

namespace quisar::testing {

using Shot = scr::testing::Snapshot;
using scr::testing::CurrentScreen;
using scr::testing::SameRect;

// What `draw` leaves on a blank screen in the panel's 60-row grid.
inline Shot Render(const std::function<void()>& draw) {
  return scr::testing::RenderOnBlank([&] {
    scr::SetTextRows(60);
    draw();
  });
}

// The panel as the thumbnails leave it, then the grid drawn for `selection`.
inline Shot Panel(int selection) {
  static const scr::SavedArea thumbnails = [] {
    Render([] {
      DrawPanelGrid(0);
      for (int n = 1; n <= kCells; ++n) DrawThumbnail(n);
    });
    return scr::SaveArea(0, 0, scr::kWidth - 1, scr::kHeight - 1);
  }();
  return Render([&] {
    scr::PutArea(0, 0, thumbnails);
    DrawPanelGrid(selection);
  });
}

// Whether everything outside the rectangle is the same in both.
inline bool SameOutside(const Shot& a, const Shot& b, int x1, int y1, int x2, int y2) {
  for (int y = 0; y < scr::kHeight; ++y)
    for (int x = 0; x < scr::kWidth; ++x)
      if ((x < x1 || x > x2 || y < y1 || y > y2) && a.At(x, y) != b.At(x, y)) return false;
  return true;
}

// Whether the cells of a code page 437 text stand at a row and column of the
// 60-row grid, exactly as printed there in `colour` (scr::testing::TextAt reads
// UTF-8 in the 30-row grid).
inline bool PanelTextAt(const Shot& shot, int row, int column, const std::string& text, int colour) {
  const Shot r = Render([&] {
    scr::SetTextColour(colour);
    scr::Locate(row, column);
    scr::Print(text, false);
  });
  return SameRect(shot, r, (column - 1) * 8, (row - 1) * 8, (column - 1 + static_cast<int>(text.size())) * 8 - 1,
                  row * 8 - 1);
}

inline InfoLines TextOf(int selection) {
  InfoLines lines{};
  InfoWindowPoint point;
  SetPanelInfoText(selection, lines, point);
  return lines;
}

inline InfoWindowLayout LayoutOf(int selection) {
  InfoLines lines{};
  InfoWindowPoint point;
  SetPanelInfoText(selection, lines, point);
  return LayoutInfoWindow(lines, point.x, point.y);
}

}  // namespace quisar::testing
