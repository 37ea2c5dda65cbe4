// Muravel: the speculative orbits, planar periodic orbits of 3, 4 and 5 equal
// masses. A title page, a page on the name, then three pages of orbits drawn one
// after the other without delay: the figure eight, six orbits of 4 bodies and
// sixteen of 5 bodies; after the last page it hands over to "Ferrolin.exe". F7
// begins the pages again.
//
// The whole state of a run lives in one Muravel object; RunMuravel creates it
// and runs its main flow, so a hand-over starts it from nothing.
#pragma once

#include <cstdint>

#include "kit/help.h"
#include "kit/keys.h"
#include "muravel/orbits.h"

void RunMuravel();

namespace muravel {

// The label of the main flow where the pages begin; F7 jumps to it.
struct PagesEntry {};

struct Muravel {
  Muravel() = default;
  Muravel(const Muravel&) = delete;  // the help key points into the object
  Muravel& operator=(const Muravel&) = delete;

  // The program's main flow; it leaves by a hand-over or the end.
  void SpeculativesMain();

  void DrawTitlePage();
  void ShowWhySpeculativesPage();
  // The three pages of orbits; each returns when its last orbit has closed.
  void DrawFigureEightPage();
  void DrawFourBodyPage();
  void DrawFiveBodyPage();
  // The cell of the current row and column: its grey box, then the orbit drawn
  // around its centre.
  void DrawOrbitCell(int orbit, int divisor);

  void SetSpeculativesTitleHelp();
  void SetFigureEightHelp();
  void SetFourBodyOrbitsHelp();
  void SetFiveBodyOrbitsHelp();

  OrbitState orbit;
  // The cell bounds of the page in force and the cell being drawn (from 1).
  std::int16_t x_bounds[5] = {};
  std::int16_t y_bounds[5] = {};
  std::int16_t row = 0, column = 0;

  kit::HelpLines help_lines = kit::HelpLines(20);
  kit::HelpKey help_key{&help_lines, kit::kCentredHelp};
};

}  // namespace muravel
