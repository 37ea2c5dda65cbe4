/*
 * Supplies the text of each panel selection and shows it in a framed window laid over the picture.
 * SetPanelInfoText fills the caller's entries and point from the tables here, LayoutInfoWindow
 * turns them into text rows and pixel corners, and ShowInfoWindow draws the window, waits for a
 * key and puts the picture back. The entries persist between calls and the first empty one ends
 * the text, so what an earlier selection left further on stays out of sight. The caller owns the
 * entries and the point and fills them before each showing.
 */
#include <cmath>
#include <string_view>
#include <vector>

#include "quisar/quisar.h"
#include "screen/screen.h"

namespace quisar {

namespace {

// Point and text of one selection. The views refer to string literals, so they stay valid for the
// whole run. Entry 1 is left out because SetPanelInfoText writes it itself.
struct PanelText {
  std::int16_t x, y;
  std::vector<std::string_view> lines;  // entries 2, 3, ... (UTF-8)
};

// The references' wording keeps the widths the window sizes rest on.
constexpr std::string_view kLagrangeReference = "J.-L. de Lagrange (1736-1813): algebraic approach";

// Indexed directly by selection, so the order must stay 0 to 9. A text other than that of 7 may
// hold at most 25 lines here, as 9 does: it then ends by entry 26, and the empty entry 27 cuts off
// entries 28 and 29, which 7 leaves behind.
const PanelText kTexts[] = {
    // 0: the operating procedure.
    {320, 244,
     {"               OPERATING PROCEDURE", " ", "Select a system by using the 4 cursor keys:",
      "  -the previous information window will disappear,", "  -a yellow frame will materialize the selection,",
      "  -the corresponding information window will appear.", " ",
      "Validate the selection by ENTER or select another", "  system by moving again the yellow frame.", " ",
      "F8: for return to Diversity of Approaches.", " ", "F10: END."}},
    // 1
    {320, 324,
     {"      1-EULER COLINEAR CONFIGURATION", " ", "3 bodies in 2D", " ", "Colinear configuration pulsating in size",
      "  while rotating around the centre of mass.", " ", "Homothetic speeds and accelerations.", " ",
      "Elliptic orbits.", " ", "Leonhard Euler, 1707-1783: algebraic approach", "  from Newton equations."}},
    // 2
    {320, 320,
     {"       2-LAGRANGE EQUILATERAL CONFIGURATION", " ", "3 bodies in 2D", " ",
      "Equilateral configuration pulsating in size while", "  rotating around the centre of mass.", " ",
      "Elliptic orbits. Robust system except in case", "  of passages close to the centre of mass.", " ",
      kLagrangeReference, "  from Newton equations."}},
    // 3
    {320, 320,
     {"       3-LAGRANGE FIVE STATIONARY POINTS", " ", "2 massive bodies on reciprocal circular orbits,",
      "3 asteroids at Lagrange colinear points,", "2 asteroids at Lagrange equilateral points.", " ",
      "Global rotation around the centre of mass.", " ", kLagrangeReference, "  from Newton equations."}},
    // 4
    {320, 320,
     {"           4-POLYGONAL CONFIGURATION", " ", "n equal-mass bodies in regular polygon.", " ",
      "Polygonal configuration pulsating in size while", "  rotating around the centre of mass.", " ",
      "The system of n elliptic orbits is no longer", "  robust when there are very close passages",
      "  around the centre of mass.", " ", "In such cases, turning to symmetric computation",
      "  would permit to recover some robustness."}},
    // 5
    {400, 254,
     {"      5-PYRAMIDAL CONFIGURATION", " ", "n equal-mass bodies in a regular polygon as", " in case n°4,", " ",
      "1 asteroid on the symetry axis.", " ", "If massive bodies are on a common circular ",
      " orbit, the asteroid presents a periodical", " movement but with its own period.", " ",
      "If massive bodies are on elliptical orbits,", " the asteroid movement is no longer", " periodical."}},
    // 6
    {490, 250,
     {"       6-ROSETTES", " ", "2 massive bodies on coplanar,", "  circular orbits,", " ",
      "1 asteroid in the same plane.", " ", "The rosette orbits are very robust.", " ", "3 families according to the",
      "  position of the asteroid orbit as", "  regards the orbit of the fellow", "  massive body:", "    -outside,",
      "    -crossing,", "    -satellised.", " ", "A dynamicist (1966):", "  numeric modelisation on empirical",
      "  initial parameters."}},
    // 7: the only text that reaches entries 28 and 29.
    {162, 245,
     {"        7-ORTHO SKEINS", " ", "2*n massive bodies on 2 entangled", "  regular polygons with",
      "    - opposite ascensional speed", "    - equal rotation speeds", "       * either same spin (ortho),",
      "       * or opposite spin (para)", " ", "One orbit for all bodies, or several",
      "  orbits with several bodies each,", "  or one orbit for each body.", " ", "Theorist and col (1983): general",
      "  algebraic study of motion for", "  electrons, ions, massive bodies.", " ", "O.Vardelle (1998): geometric",
      "  algorithms to create a catalogue,", "  and to find initial parameters.", "  Drawing according to symmetric",
      "  computation.", " ", "Two mathematicians, jointly (2000):", "  Algebraic approach through energy",
      "  functions for the most typical", "  ortho skein with 4 pseudo-circles", "  on a pseudo-sphere."}},
    // 8
    {240, 250,
     {"       8-GENERALISED GRAVITATION LAW", " ", "Gravitation law is  F = G * m * m'/ d²  and",
      "  corresponding potential law has the form:", "  P(d) = k * d^-1 .", " ",
      "Scholar (1993)  considered the generalised form", "  P(d) = k*d^a; He was searching for configurations",
      "  minimising the Lagrangian integral of action.", " ",
      "In case of 3 equal-mass bodies, this approach allowed", "  him to find some new orbits, even in the case of",
      "  gravitation: one 8-shaped orbit as well as this", "  astonishing system."}},
    // 9
    {400, 260,
     {"              9-SPECULATIVES", " ", "2D configurations with equal-mass bodies", " ",
      "Two centuries were needed after J.L.Lagrange", "  before to discover a large family of orbits",
      "  with crossings points on which equal-mass", "  bodies are circulating in a parade.", " ",
      "Scholar (1993) considering the generalised form", "  P(d) = k*d^a  was searching for configurations",
      "  minimising the Lagrangian action integral cf n°8.", " ", "Two mathematicians, jointly (1999): ",
      "  Perfect mathematical approach of 8-shaped orbit", "  with 3 equal-mass bodies; new openings.", " ",
      "Geometer (1999): double 8 with 4 bodies.", " ", "Analyst (1999, 2000): Numerical research for the",
      "  minimum of Lagrangian integral of action in ", "  order to get fhe initial parameters.",
      "  - 8-shaped orbits for 3 to 99 (odd) bodies", "  - large group of orbits with crossings having",
      "    4 to 11 equal-mass bodies."}},
};

// Selections 10 to 12 differ only by their title line.
constexpr std::string_view kSkeinTitles[] = {" 10-ORTHO AND PARA SKEINS WITH 4 BODIES",
                                             " 11-ORTHO AND PARA SKEINS WITH 6 BODIES",
                                             " 12-ORTHO AND PARA SKEINS WITH 8 BODIES"};
// Element 0 belongs to selection 10. The longest line has 41 characters, so x = 480 gives column
// 40, which the layout pulls back to 37, and x = 160 gives column 0, which it raises to 3.
constexpr InfoWindowPoint kSkeinPoints[] = {{480, 250}, {160, 250}, {160, 250}};
constexpr std::string_view kSkeinLines[] = {
    " ",
    "Comparison of ortho and para skeins with",
    " the same polar increment.",
    " In case of ortho, initial parameters",
    " were obtained through the geometric",
    " algorithm.",
    " In case of para, very sensitive to small",
    " variations in initial parameters, an",
    " empirical adjustment was necessary.",
    " ",
    "O.Vardelle 1998 (ortho), 2000 (para)",
};

// The text rows of the grid the panel sets, and the height of their cells.
constexpr int kRows = 60;
constexpr int kCellHeight = 8;

}  // namespace

// A selection outside 0..12 gets the blank entry 1 alone, and the point keeps its earlier value.
void SetPanelInfoText(int selection, InfoLines& lines, InfoWindowPoint& point) {
  for (int i = 0; i < 27; ++i) lines[i].clear();
  // Entry 1 is a blank line above the title. It must hold a space, since an empty entry here would
  // end the text before its first line.
  lines[0].assign(1, ' ');
  int entry = 1;  // element of entry 2
  if (selection >= 0 && selection <= 9) {
    const PanelText& t = kTexts[selection];
    point = {t.x, t.y};
    // Code page 437 has one byte per character, so size() in the layout counts columns: the ° of
    // n°4 takes two bytes in UTF-8 but one here.
    for (const std::string_view line : t.lines) lines[entry++] = scr::Cp437(line);
  } else if (selection >= 10 && selection <= 12) {
    point = kSkeinPoints[selection - 10];
    lines[entry++] = scr::Cp437(kSkeinTitles[selection - 10]);
    for (const std::string_view line : kSkeinLines) lines[entry++] = scr::Cp437(line);
  }
}

// Centres the text on the screen, shifts it by the distance of (x, y) from (320, 240), then holds
// it within bounds. Selection 0 has n = 14, L = 52 and the point (320, 244): row 23 + 0.5 rounds
// to 24, the column is 14 + 1 = 15, and the box runs from (102, 178) to (538, 302).
InfoWindowLayout LayoutInfoWindow(const InfoLines& lines, int x, int y) {
  InfoWindowLayout w;
  int n = 0, L = 0;
  // n is set before the test, so it ends as the number of entries ahead of the empty one. With
  // none empty it stops at 38, though entry 39 still counts in the width.
  for (int i = 1; i <= 39; ++i) {
    n = i - 1;
    const int length = static_cast<int>(lines[i - 1].size());
    if (length > L) L = length;
    if (lines[i - 1].empty()) break;
  }
  // The halving is done in whole numbers and the offset in fractions; in the default rounding mode
  // a sum ending in .5 goes to the even row.
  int s = static_cast<int>(std::nearbyint((kRows - n) / 2 + (y - 240) / double(kCellHeight)));
  if (s < 2) s = 2;
  // Keeps the last line, row s + n - 1, no lower than row 57, so y2 is at most 462. As n never
  // passes 38, this cannot take s under 20.
  if (n + s > kRows - 2) s = kRows - 2 - n;
  double col = (80 - L) / 2 + 1 + (x - 320) / 8.0;
  if (col < 3) col = 3;
  // The right bound comes last and wins; both bounds hold for texts up to 75 characters wide.
  // Selection 6, with L = 35 at x = 490, comes to 44.25 and is pulled back to 43, which puts x2 at
  // 626.
  if (L + col > 78) col = 78 - L;

  w.lines = n;
  w.width = L;
  w.row = s;
  w.column = col;
  // The text sits on whole columns while the frame keeps the fraction. For selection 7 col is
  // 3.25: the text starts at column 3, pixel 16, and x1 is 8, a margin of 8 pixels instead of the
  // 10 that a whole col gives.
  w.print_column = static_cast<int>(std::nearbyint(col));
  // 8 col is whole: (x - 320) / 8 is a multiple of 1/8.
  w.x1 = static_cast<int>(std::nearbyint(8 * col - 18));
  w.x2 = 8 * L + w.x1 + 20;
  // Row s starts at pixel 8 * (s - 1); the frame stands 6 pixels above it, and y2 lies 6 below the
  // end of the last row.
  w.y1 = (480 * s - 480) / kRows - 6;
  w.y2 = (480 * n) / kRows + w.y1 + 12;
  return w;
}

std::string ShowInfoWindow(const InfoLines& lines, int x, int y) {
  const InfoWindowLayout w = LayoutInfoWindow(lines, x, y);
  // Must come before the first outline, or the window itself would be put back at the end.
  const scr::SavedArea saved = scr::SaveArea(w.x1, w.y1, w.x2, w.y2);

  // The inside is cleared by a fill bounded by colour 1, which no thumbnail uses.
  scr::SetTextColour(scr::kLightGrey);
  scr::BoxOutline(w.x1, w.y1, w.x2, w.y2, scr::kBlue);
  // The blue outline has to be closed before this fill, which would otherwise run out over the
  // panel. Yellow replaces the blue only afterwards.
  scr::Fill(w.x1 + 10, w.y1 + 10, scr::kBlack, scr::kBlue);
  scr::BoxOutline(w.x1, w.y1, w.x2, w.y2, scr::kYellow);
  scr::BoxOutline(w.x1 + 1, w.y1 + 1, w.x2 - 1, w.y2 - 1, scr::kYellow);
  for (int k = 1; k <= w.lines; ++k) {
    scr::Locate(w.row + k - 1, w.print_column);
    scr::Print(lines[k - 1]);
  }
  scr::BoxOutline(w.x1, w.y1, w.x2, w.y2, scr::kYellow);

  std::string key = scr::WaitKey();

  // The whole rectangle black, then the picture that stood there.
  scr::BoxOutline(w.x1, w.y1, w.x2, w.y2, scr::kBlue);
  // The blue outline drawn over the yellow one bounds this fill again. The text and the inner
  // yellow line are not blue, so they are painted over.
  scr::Fill(w.x1 + 10, w.y2 - 10, scr::kBlack, scr::kBlue);
  // The fill leaves its blue border standing, so the outline is blackened separately.
  scr::BoxOutline(w.x1, w.y1, w.x2, w.y2, scr::kBlack);
  scr::PutArea(w.x1, w.y1, saved);
  return key;
}

}  // namespace quisar
