/*
 * Hands UTF-8 text to the screen and the enlarger as code page 437, and trims formatted numbers.
 */
#include "kit/text.h"

#include "kit/bigtext.h"
#include "screen/screen.h"

namespace kit {

void PrintAt(int row, int column, std::string_view utf8, int colour) {
  scr::Locate(row, column);
  scr::SetTextColour(colour);
  scr::Print(scr::Cp437(utf8));
}

void DrawBigTextUtf8(std::string_view utf8, int xs, int ys, int x, int y, int colour, int fill) {
  DrawBigText(scr::Cp437(utf8), xs, ys, x, y, colour, fill);
}

std::string NumberWithoutBlank(double value) {
  std::string t = scr::NumberText(value);
  // A negative number starts with its minus sign, so "-3" stays whole while " 12" becomes "12".
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  return t;
}

}  // namespace kit
