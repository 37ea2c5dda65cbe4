// Reads text back from the screen for tests: each cell's lit pixels are matched
// against the glyphs of the layer's own font.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "screen/screen.h"

namespace skeincore::testing {

class ScreenReader {
 public:
  // Learns the glyphs of the current grid; the picture is cleared afterwards.
  ScreenReader() {
    const int rows = scr::TextRows();
    for (int pass = 0; pass < 3; ++pass)
      for (int c = 0; c < 256; ++c) {
        const bool printable = c >= 32 && c < 127, high = c >= 128;
        if ((pass == 0 && !printable) || (pass == 1 && !high) || (pass == 2 && (printable || high))) continue;
        scr::Clear();
        scr::Locate(1, 1);
        scr::SetTextColour(15);
        scr::Print(std::string(1, static_cast<char>(c)), false);
        glyphs_.emplace(Mask(1, 1), static_cast<char>(c));
      }
    scr::SetTextRows(rows);
    scr::Clear();
  }

  // The characters of `length` cells from (row, column); '\x7f' where no glyph fits.
  std::string Text(int row, int column, int length) const {
    std::string s;
    for (int i = 0; i < length; ++i) {
      const auto it = glyphs_.find(Mask(row, column + i));
      s += it == glyphs_.end() ? '\x7f' : it->second;
    }
    return s;
  }
  // The colour of the lit pixels of those cells: 0 when none, -1 when mixed.
  static int Colour(int row, int column, int length) {
    int colour = 0;
    const int h = 480 / scr::TextRows();
    for (int y = (row - 1) * h; y < row * h; ++y)
      for (int x = (column - 1) * 8; x < (column - 1 + length) * 8; ++x) {
        const int c = scr::ReadPixel(x, y);
        if (c == 0) continue;
        if (colour != 0 && c != colour) return -1;
        colour = c;
      }
    return colour;
  }

 private:
  static std::vector<bool> Mask(int row, int column) {
    const int h = 480 / scr::TextRows();
    std::vector<bool> m;
    for (int y = (row - 1) * h; y < row * h; ++y)
      for (int x = (column - 1) * 8; x < column * 8; ++x) m.push_back(scr::ReadPixel(x, y) != 0);
    return m;
  }
  std::map<std::vector<bool>, char> glyphs_;
};

}  // namespace skeincore::testing
