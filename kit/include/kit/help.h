// The help window shown by F1 over a saved background, and the space-bar wait.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace kit {

// A program's help strings; entry 1 is element 0. The help text is the run of
// entries up to the first empty one; a spacer line is " ", never "".
using HelpLines = std::vector<std::string>;

// The pixel on which some programs centre their help window.
struct HelpWindowPoint {
  int x = 320;
  int y = 240;
};

// The setter convention: every entry emptied, then entries 1..k set to `text`
// (UTF-8, stored as code page 437).
void SetHelpLines(HelpLines& lines, std::initializer_list<std::string_view> text);

// How one program's help window differs from the positioned one.
struct HelpForm {
  int scanned = 14;           // entries scanned; one fewer lines shown at most
  bool positioned = false;    // placed by the point; otherwise centred
  bool integer_place = false; // all coordinates integers
  int column_offset = 1;      // centred column = (80 - w) div 2 + this
  bool inner_outline = true;
  int dot_colour = scr::kBlue;
};

// The two forms most programs share (the others keep their own form).
inline constexpr HelpForm kPositionedHelp{14, true, false, 1, true, scr::kBlue};
inline constexpr HelpForm kCentredHelp{14, false, false, 1, true, scr::kBlue};

// Where the window goes: its box and the place of its first line.
struct HelpBox {
  int lines = 0;      // n, the lines shown
  int width = 0;      // w, the longest scanned entry
  int first_row = 0;  // row of line 1
  int column = 0;     // column of every line
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Lays out the window for `lines` centred near (cx, cy) in a grid of `rows` rows.
HelpBox LayoutHelpWindow(const HelpLines& lines, int cx, int cy, int rows, const HelpForm& form);

// Shows the window, waits for the space bar, removes it: the pixels under it, the
// text cursor and the text colour come back exactly as they were.
void ShowHelpWindow(const HelpLines& lines, int cx, int cy, const HelpForm& form);

// Returns when the space bar is pressed; up to five keys pressed before are
// dropped first, other keys are dropped as they come.
void WaitSpaceBar();

}  // namespace kit
