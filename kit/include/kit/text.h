// Text helpers of the pages: a line at a place of the grid, enlarged text from
// UTF-8, and a number without its sign blank.
#pragma once

#include <string>
#include <string_view>

#include "kit/bigtext.h"

namespace kit {

// Prints `utf8` (as code page 437) at `row`, `column` in `colour` and ends the
// line. Leaves the text colour at `colour`.
void PrintAt(int row, int column, std::string_view utf8, int colour);

// DrawBigText of `utf8`, converted to code page 437.
void DrawBigTextUtf8(std::string_view utf8, int xs, int ys, int x, int y, int colour, int fill = kNoFill);

// A number as scr::NumberText writes it, without the blank that stands for a
// plus sign.
std::string NumberWithoutBlank(double value);

}  // namespace kit
