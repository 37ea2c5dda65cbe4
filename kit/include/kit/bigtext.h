// Enlarged text at any pixel position, and the probe of the text grid in force.
#pragma once

#include <string_view>

namespace kit {

struct TextGrid {
  int rows;         // 30 or 60
  int cell_height;  // 16 or 8
};

// Finds out which text grid is in force from the font itself, without stored
// state. Leaves the picture as it was, the text colour at 1 and the cursor at
// row 2, column 1.
TextGrid TextGridProbe();

// The fill of DrawBigText that leaves the unlit pixels of the box black.
constexpr int kNoFill = 0;

// Draws `text` (code page 437, 1 to 80 characters) with each font pixel enlarged
// to an xs x ys block, top-left at (x, y), glyph pixels in `colour` and the rest of
// the box black, then coloured `fill` unless fill is kNoFill. Leaves the text
// colour at `colour` and the cursor at row 2, column 1.
void DrawBigText(std::string_view text, int xs, int ys, int x, int y, int colour, int fill);

}  // namespace kit
