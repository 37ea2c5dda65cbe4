// Quisar, the synoptic panel: a 4 x 3 grid of square cells, each drawing a small
// live simulation of the orbit that one demonstration presents. The cursor keys
// move a yellow frame from cell to cell; after every key an information window
// explains the selection; Enter starts the demonstration of the framed cell, or,
// with no cell framed, shows the closing screen. F8 starts the approaches review,
// F10 ends at once.
//
// The whole state of a run lives in one Quisar object; RunQuisar creates it and
// runs its main flow, so a hand-over starts it from nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

void RunQuisar();

namespace quisar {

constexpr int kCells = 12;
constexpr int kCellSize = 160;

// The program file that Enter starts on each cell; element 0 is cell 1.
inline constexpr std::array<const char*, kCells> kPanelPrograms = {
    "Linvad.exe", "Trivel.exe",  "Septil.exe", "Ravesk.exe", "Kolmar.exe", "Pelvane.exe",
    "Norvath.exe", "Tresvan.exe", "Muravel.exe", "Tessil.exe", "Hexmar.exe", "Oktrin.exe"};

// The top-left pixel of cell n (1..12): rows of four, left to right, top to bottom.
struct CellCorner {
  int x;
  int y;
};
constexpr CellCorner CellCornerOf(int n) { return {kCellSize * ((n - 1) % 4), kCellSize * ((n - 1) / 4)}; }

// Draws the outer frame, the cell numbers and the cell frames, cell `selection`
// (0..12) in yellow and the others grey; with 0 no cell is yellow. Erases nothing.
void DrawPanelGrid(int selection);

// Draws the thumbnail of cell n (1..12) with the panel's centre and size.
void DrawThumbnail(int n);

// The selection after a key: Down adds 4, Up takes 4, Right adds 1, Left takes 1,
// held within 0..12; any other key leaves it.
int MoveSelection(int selection, const std::string& key);

// ---------------------------------------------------------------------------
// The information window.

constexpr int kInfoEntries = 40;
// The text of a selection, code page 437; entry i is element i - 1. The text is
// the run of entries up to the first empty one; a spacer line is " ".
using InfoLines = std::array<std::string, kInfoEntries>;

// The pixel near which the window is centred.
struct InfoWindowPoint {
  std::int16_t x = 320;
  std::int16_t y = 240;
};

// Empties entries 1..27 (those beyond stay), then writes the text and the point
// of `selection` (0..12).
void SetPanelInfoText(int selection, InfoLines& lines, InfoWindowPoint& point);

// Where the window goes in the 80 x 60 text grid, kept wholly on the screen.
struct InfoWindowLayout {
  int lines = 0;         // n, the lines before the first empty entry (at most 38)
  int width = 0;         // L, the longest entry scanned
  int row = 0;           // s, the text row of line 1
  double column = 0;     // col, with its fraction
  int print_column = 0;  // col rounded: where every line is printed
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const InfoWindowLayout&) const = default;
};
InfoWindowLayout LayoutInfoWindow(const InfoLines& lines, int x, int y);

// Shows the window near (x, y) over a saved copy of the screen, waits for any key
// that reaches the key read, removes the window so that the picture under it
// comes back exactly, and returns the key.
std::string ShowInfoWindow(const InfoLines& lines, int x, int y);

// ---------------------------------------------------------------------------
// The program.

// The thanks shown on Enter with no cell framed; the space bar ends the program.
[[noreturn]] void ClosingScreen();

struct Quisar {
  // The main flow; it leaves by a hand-over, the closing screen or F10.
  [[noreturn]] void SynopticMain();

  std::int16_t panel_selection = 0;  // 0: the operating procedure, no cell framed
  InfoLines info_lines{};
  InfoWindowPoint info_window_point{};
  std::string panel_key;  // the key that closed the last information window
};

}  // namespace quisar
