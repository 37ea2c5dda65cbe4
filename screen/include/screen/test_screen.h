// In-process screen checks for tests: copies of the framebuffer, reference
// drawings on a blank screen, and comparisons of rectangles and text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screen/program_run.h"

namespace scr::testing {

// The screen as it is now.
Snapshot CurrentScreen();
// What `draw` leaves on a fresh, blank 640 x 480 screen in the 30-row grid.
// Starts the headless layer anew: the layer's state before the call is lost.
Snapshot RenderOnBlank(const std::function<void()>& draw);
// The same in a grid of `rows` rows (30 or 60).
Snapshot RenderOnBlank(int rows, const std::function<void()>& draw);
// Whether two screens agree on the rectangle between two corners, both included.
bool SameRect(const Snapshot& a, const Snapshot& b, int x1, int y1, int x2, int y2);
// Whether `shot` shows `text` (UTF-8) printed at a row and column of the 30-row
// grid in `colour`, cell for cell as the layer prints it.
bool TextAt(const Snapshot& shot, int row, int column, const std::string& text, int colour);
// The same in a grid of `rows` rows (30 or 60).
bool TextAt(const Snapshot& shot, int rows, int row, int column, const std::string& text, int colour);
// Whether a whole row of the 30-row grid is `text` (UTF-8) printed from column 1
// in `colour`, the rest of the row blank.
bool RowIs(const Snapshot& shot, int row, std::string_view text, int colour = 7);

}  // namespace scr::testing
