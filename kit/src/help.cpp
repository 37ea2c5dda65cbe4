/*
 * Lays out and shows a help window over the running picture. ShowHelpWindow measures the text
 * grid, lets LayoutHelpWindow size the box, saves the pixels beneath, draws, waits for the space
 * bar, then puts pixels and text state back. The area must be saved before anything is drawn, or
 * the interrupted page could not be restored.
 */
#include "kit/help.h"

#include <algorithm>
#include <cmath>

#include "kit/bigtext.h"
#include "screen/screen.h"

namespace kit {

void SetHelpLines(HelpLines& lines, std::initializer_list<std::string_view> text) {
  // Old entries are cleared first, so a shorter text leaves none behind; surplus lines are
  // dropped.
  for (auto& e : lines) e.clear();
  std::size_t i = 0;
  for (std::string_view t : text) {
    if (i >= lines.size()) break;
    lines[i++] = scr::Cp437(t);
  }
}

HelpBox LayoutHelpWindow(const HelpLines& lines, int cx, int cy, int rows, const HelpForm& form) {
  HelpBox b;
  const int h = static_cast<int>(std::nearbyint(480.0 / rows));
  // Scan entries 1..L up to the first empty one; entries past the table are empty.
  int n = 0, w = 0;
  // The last scanned entry can widen the box but is not counted: scanning 18 entries shows at most
  // 17 lines.
  for (int i = 1; i <= form.scanned; ++i) {
    n = i - 1;
    const std::size_t len = i <= static_cast<int>(lines.size()) ? lines[i - 1].size() : 0;
    w = std::max(w, static_cast<int>(len));
    if (len == 0) break;
    if (i == form.scanned) n = form.scanned - 1;
  }
  double row0, col0;
  if (form.positioned) {
    row0 = std::nearbyint((rows - n) / 2 + static_cast<double>(cy - 240) / h);
    col0 = (80 - w) / 2 + 1 + static_cast<double>(cx - 320) / 8;
  } else {
    row0 = (rows - n) / 2;
    col0 = (80 - w) / 2 + form.column_offset;
  }
  // With 30 rows, n = 6, w = 39 and column 21, x runs from 150 to 482 and y from 170 to 278.
  const double x1 = 8 * col0 - 18;
  const double x2 = x1 + 8 * w + 20;
  const int y1 = (480 * static_cast<int>(row0) - 480) / rows - 6;
  const int y2 = y1 + (480 * n) / rows + 12;
  b.lines = n;
  b.width = w;
  b.first_row = static_cast<int>(row0);
  b.column = static_cast<int>(std::nearbyint(col0));
  b.x1 = static_cast<int>(std::nearbyint(x1));
  b.x2 = static_cast<int>(std::nearbyint(x2));
  b.y1 = y1;
  b.y2 = y2;
  return b;
}

void ShowHelpWindow(const HelpLines& lines, int cx, int cy, const HelpForm& form) {
  // The window may open between any two prints of a page: the page goes on where
  // it was, in its colour, once the window is gone.
  const scr::TextState text = scr::CurrentTextState();
  // The probe moves the cursor and changes the colour, so the text state is taken before it.
  const TextGrid grid = TextGridProbe();
  const HelpBox b = LayoutHelpWindow(lines, cx, cy, grid.rows, form);
  const scr::SavedArea saved = scr::SaveArea(b.x1, b.y1, b.x2, b.y2);
  scr::SetTextColour(scr::kYellow);
  scr::FilledBox(b.x1, b.y1, b.x2, b.y2, scr::kBlack);
  scr::BoxOutline(b.x1, b.y1, b.x2, b.y2, scr::kYellow);
  if (form.inner_outline) scr::BoxOutline(b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, scr::kYellow);
  for (int k = 1; k <= b.lines; ++k) {
    scr::Locate(b.first_row + k - 1, b.column);
    scr::Print(lines[k - 1], true);
  }
  // Only black pixels take dots, which keeps the glyphs printed above intact.
  for (int y = b.y1; y <= b.y2; ++y)
    for (int x = b.x1; x <= b.x2; ++x)
      if ((x + y) % 2 == 0 && scr::ReadPixel(x, y) == scr::kBlack) scr::SetPixel(x, y, form.dot_colour);
  scr::BoxOutline(b.x1, b.y1, b.x2, b.y2, scr::kYellow);
  WaitSpaceBar();
  scr::FilledBox(b.x1, b.y1, b.x2, b.y2, scr::kBlack);
  scr::PutArea(b.x1, b.y1, saved);
  scr::RestoreTextState(text);
}

void WaitSpaceBar() {
  // Discards up to five keys already queued, so early presses do not close the window.
  for (int i = 0; i < 5; ++i) scr::Inkey();
  while (scr::WaitKey() != scr::key::kSpace) {
  }
}

}  // namespace kit
