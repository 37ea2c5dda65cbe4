/*
 * Draws a grid of skein configurations, one row per even body count and one column per polar
 * increment, and lets the user pick one with the cursor keys and Enter. SelectSkeinFromCatalogue
 * runs the loop: it draws the screen once, then frames the cursor's cell, shows its details and
 * applies a key until a valid cell is accepted. The grid, the details box and the Enter test share
 * one classification, SkeinCellStatus, so a cell's colour, its message and its acceptance agree.
 * The cursor is the only state carried from key to key.
 */
#include "skeincore/catalogue.h"

#include <algorithm>

#include "kit/bigtext.h"
#include "kit/text.h"
#include "screen/screen.h"

namespace skeincore {

// Fractions in lowest terms, grouped by denominator. The cursor's column is the index plus 1, and
// the grid lines further down are laid out for exactly 25 columns, so a longer table needs a new
// layout too.
const std::array<PolarIncrement, kCatalogueColumns> kCatalogueIncrements = {{
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},                  // columns 1-5
    {3, 2}, {5, 2}, {7, 2}, {9, 2},                          // 6-9
    {4, 3}, {5, 3}, {7, 3}, {8, 3}, {10, 3}, {11, 3},        // 10-15
    {5, 4}, {7, 4}, {9, 4}, {11, 4}, {13, 4}, {15, 4},       // 16-21
    {6, 5}, {7, 5}, {8, 5}, {9, 5},                          // 22-25
}};

// Columns count from 1; at() throws std::out_of_range for column 0 or one past the end.
PolarIncrement CatalogueIncrement(int column) { return kCatalogueIncrements.at(column - 1); }

namespace {

// The float 1.65 widened to double is slightly below 1.65, so a ratio of exactly 1.65 would not
// count as unstable.
constexpr double kUnstableRatio = double(1.65f);
constexpr int kMostCrossings = 24;

}  // namespace

CellStatus SkeinCellStatus(int n, PolarIncrement increment, const SkeinGeometry& geometry) {
  // A floating-point division would not trap: it would give infinity or NaN, neither of which is
  // below the limit, and the cell would pass as stable.
  if (increment.nd == 0) throw SkeinRunTimeError("Division by zero");
  // Tested first, so a cell that is also too complex reports as unstable. With nd/dd = 3/1, 4
  // bodies give 4 / 3 = 1.33, unstable, while 6 bodies give 2 and go on to the crossing test,
  // where 24 still passes and 25 does not.
  if (Int16Product(increment.dd, n) / static_cast<double>(increment.nd) < kUnstableRatio) return CellStatus::kUnstable;
  if (geometry.crossings > kMostCrossings) return CellStatus::kTooComplex;
  return CellStatus::kValid;
}

CellStatus CatalogueCellStatus(int n, int column) {
  const PolarIncrement inc = CatalogueIncrement(column);
  return SkeinCellStatus(n, inc, FindSkeinGeometry(n, inc));
}

// A valid cell takes the two colours of the legend lines for orbits and crossings; a refused one
// shows both numbers in a single colour.
CellColours StatusColours(CellStatus status) {
  switch (status) {
    case CellStatus::kUnstable:
      return {scr::kLightBlue, scr::kLightBlue};
    case CellStatus::kTooComplex:
      return {scr::kLightGrey, scr::kLightGrey};
    case CellStatus::kValid:
      break;
  }
  return {scr::kLightMagenta, scr::kMagenta};
}

// Returns true only for Enter on a valid cell; Enter elsewhere leaves the cursor where it was.
// Steps of 2 keep n on a row of the grid, and a move past an edge is clamped back, which also
// keeps the column valid for CatalogueIncrement.
bool ApplyCatalogueKey(const std::string& key, CatalogueCursor& cursor) {
  if (key == scr::key::kEnter) return CatalogueCellStatus(cursor.n, cursor.column) == CellStatus::kValid;
  if (key == scr::key::kDown) cursor.n = cursor.n + 2;
  if (key == scr::key::kUp) cursor.n = cursor.n - 2;
  if (key == scr::key::kRight) cursor.column = cursor.column + 1;
  if (key == scr::key::kLeft) cursor.column = cursor.column - 1;
  cursor.column = std::clamp(cursor.column, 1, kCatalogueColumns);
  cursor.n = std::clamp(cursor.n, kCatalogueFirstBodies, kCatalogueLastBodies);
  return false;
}

void DrawCatalogueScreen() {
  scr::Clear();
  scr::SetMode();
  scr::SetTextRows(60);

  struct Title {
    const char* text;  // UTF-8
    int xs, ys, x, y, colour;
  };
  static constexpr Title kTitles[] = {
      {"CATALOGUE OF ORTHO SKEINS", 2, 2, 114, 0, scr::kYellow},
      {"In lines: number of bodies", 1, 2, 0, 46, scr::kYellow},
      {"In columns: polar increment° between two equatorial crossings ( ratio N/D )", 1, 2, 0, 64, scr::kLightGreen},
      {"In each square, 2 basic parameters for the configuration:", 1, 2, 0, 298, scr::kLightGrey},
      {"Number of orbits (above)", 1, 2, 0, 316, scr::kLightMagenta},
      {"Number of equatorial crossings per orbit (below)", 1, 2, 220, 316, scr::kMagenta},
      {"  Details of", 1, 2, 0, 382, scr::kLightGrey},
      {"Configuration", 1, 2, 0, 398, scr::kLightGrey},
  };
  for (const Title& t : kTitles) kit::DrawBigTextUtf8(t.text, t.xs, t.ys, t.x, t.y, t.colour);
  // A triple bar and a triangle pointing right.
  kit::DrawBigText("\xF0\x10", 1, 2, 108, 392, scr::kLightGrey, kit::kNoFill);
  kit::DrawBigText("F1: Help", 1, 1, 0, 471, scr::kLightGreen, kit::kNoFill);

  scr::Locate(58, 1);
  scr::SetTextColour(scr::kLightGreen);
  scr::Print(scr::Cp437("° Increment unit is the polar angle between 2 initial positions"));

  for (int n = kCatalogueFirstBodies; n <= kCatalogueLastBodies; n += 2)
    kit::DrawBigText(scr::NumberText(n), 1, 1, 0, 76 + 12 * n, scr::kYellow, kit::kNoFill);

  scr::SetTextColour(scr::kLightGreen);
  scr::Locate(13, 1);
  scr::Print(" N:");
  scr::Locate(14, 1);
  scr::Print(" D:");
  for (int e = 1; e <= kCatalogueColumns; ++e) {
    const PolarIncrement inc = CatalogueIncrement(e);
    scr::Locate(13, 3 * e + 2);
    scr::Print(scr::Using("##", {double(inc.nd)}));
    scr::Locate(14, 3 * e + 2);
    scr::Print(scr::Using("##", {double(inc.dd)}));
  }

  for (int n = kCatalogueFirstBodies; n <= kCatalogueLastBodies; n += 2)
    for (int e = 1; e <= kCatalogueColumns; ++e) {
      const PolarIncrement inc = CatalogueIncrement(e);
      const SkeinGeometry g = FindSkeinGeometry(n, inc);
      const CellColours c = StatusColours(SkeinCellStatus(n, inc, g));
      // Rows 10 + 1.5 N and 11 + 1.5 N: whole numbers, N being even.
      scr::SetTextColour(c.orbits);
      // A text row is 8 pixels high, so the two rows fit inside the cursor frame: for n = 4 they
      // are rows 16 and 17, pixels 120 to 135, within the frame's 117 to 137.
      scr::Locate(10 + 3 * n / 2, 3 * e + 2);
      scr::Print(scr::Using("##", {double(g.orbits)}));
      scr::SetTextColour(c.crossings);
      // One column further left than the orbits because the field is one character wider; the
      // units of both numbers line up.
      scr::Locate(11 + 3 * n / 2, 3 * e + 1);
      scr::Print(scr::Using("###", {double(g.crossings)}));
    }

  // Drawn after the text because the three-character crossings field starts at pixel 24 e, left of
  // the cell's line at 24 e + 3.
  scr::BoxOutline(1, 89, 629, 285, scr::kLightGrey);
  for (int e = 0; e <= 26; ++e) scr::Line(24 * e + 3, 91, 24 * e + 3, 282, scr::kDarkGrey);
  for (int h = 1; h <= 9; ++h) scr::Line(3, 24 * h + 67, 627, 24 * h + 67, scr::kDarkGrey);
}

// Frames the cell, its body count at the left and its increment at the top. The frames run 2
// pixels inside the grid lines, so erasing them in black leaves the grid whole: for column 1 the
// frame spans x = 29 to 49 between lines at 27 and 51.
void DrawCatalogueCursor(const CatalogueCursor& cursor, bool erase) {
  const int e = cursor.column, n = cursor.n;
  scr::BoxOutline(24 * e + 5, 12 * n + 69, 24 * e + 25, 12 * n + 89, erase ? scr::kBlack : scr::kWhite);
  scr::BoxOutline(5, 12 * n + 69, 25, 12 * n + 89, erase ? scr::kBlack : scr::kYellow);
  scr::BoxOutline(24 * e + 5, 93, 24 * e + 25, 113, erase ? scr::kBlack : scr::kLightGreen);
}

namespace {

const char* PolygonLine(int n) {
  switch (n) {
    case 4: return "4 bodies, square, 2 diagonals";
    case 6: return "6 bodies, hexagon, 2 eq. triangles";
    case 8: return "8 bodies, octogon, 2 squares";
    case 10: return "10 bodies, decagon, 2 pentagons";
    case 12: return "12 bodies, dodecagon, 2 hexagons";
    case 14: return "14 bodies, polygon 14, 2 heptagons";
    case 16: return "16 bodies, polygon 16, 2 octogons";
    default: return "";
  }
}

}  // namespace

void DrawCatalogueDetails(const CatalogueCursor& cursor) {
  scr::BoxOutline(130, 364, 628, 435, scr::kLightRed);
  // Blanks the inside of the box, since the messages differ in length and rows and the previous
  // cell's text would otherwise show through.
  for (int y = 365; y <= 434; ++y)
    for (int x = 131; x <= 627; ++x) scr::SetPixel(x, y, scr::kBlack);

  const int n = cursor.n;
  const PolarIncrement inc = CatalogueIncrement(cursor.column);
  const SkeinGeometry g = FindSkeinGeometry(n, inc);
  switch (SkeinCellStatus(n, inc, g)) {
    case CellStatus::kUnstable:
      kit::PrintAt(47, 18, "SYSTEM IS UNSTABLE", scr::kLightBlue);
      kit::PrintAt(49, 18, "Required initial speeds imply too much kinetic energy.", scr::kLightGrey);
      kit::PrintAt(51, 18, "Orbits can not exist or at least do not have enough stability", scr::kLightGrey);
      kit::PrintAt(52, 18, "to allow the algorithmic search of initial parameters.", scr::kLightGrey);
      kit::PrintAt(54, 18, "Choose a case written in pink.", scr::kLightMagenta);
      break;
    case CellStatus::kTooComplex:
      kit::PrintAt(47, 18, "SYSTEM IS TOO COMPLEX", scr::kLightGrey);
      kit::PrintAt(49, 18, "The number of equatorial crossings is excessive.", scr::kLightGrey);
      kit::PrintAt(51, 18, "The algorithmic search of initial parameters would be", scr::kLightGrey);
      kit::PrintAt(52, 18, "hazardous and the drawings would be very confused.", scr::kLightGrey);
      kit::PrintAt(54, 18, "Choose a case written in pink.", scr::kLightMagenta);
      break;
    case CellStatus::kValid: {
      kit::PrintAt(47, 18, "Initial configuration:", scr::kYellow);
      kit::PrintAt(47, 41, PolygonLine(n), scr::kYellow);
      kit::PrintAt(48, 18,
                   "polar increment between 2 equatorial crossings: " + kit::NumberWithoutBlank(inc.nd) + "/" +
                       kit::NumberWithoutBlank(inc.dd),
                   10);
      // Stays empty, and nothing is printed, if there are more orbits than bodies. For 12 bodies
      // on 4 orbits the last form applies, with 12 / 4 = 3 bodies per orbit.
      std::string orbits;
      if (g.orbits == 1)
        orbits = scr::Using("one common orbit for the ## bodies", {double(n)});
      else if (g.orbits == n)
        orbits = scr::Using("## individual orbits", {double(g.orbits)});
      else if (g.orbits < n)
        orbits = scr::Using("## orbits with ## bodies per orbit", {double(g.orbits), double(n) / g.orbits});
      if (!orbits.empty()) kit::PrintAt(50, 18, orbits, scr::kLightMagenta);
      kit::PrintAt(52, 18, kit::NumberWithoutBlank(g.crossings) + " equatorial crossings per orbit", scr::kMagenta);
      kit::PrintAt(54, 18, kit::NumberWithoutBlank(g.lobes) + " lobes per orbit on XOY projection", scr::kCyan);
      break;
    }
  }
}

// n follows the cursor after every key, even before a choice is made, whereas increment is written
// only once a cell is accepted.
void SelectSkeinFromCatalogue(int& n, PolarIncrement& increment) {
  DrawCatalogueScreen();
  CatalogueCursor cursor;
  n = cursor.n;
  for (;;) {
    DrawCatalogueCursor(cursor, false);
    DrawCatalogueDetails(cursor);
    scr::Inkey();  // a key pressed while the details were drawn is dropped
    const std::string key = scr::WaitKey();
    // Must come before the key is applied: afterwards the cursor holds the new cell, and the old
    // frames would stay on the screen.
    DrawCatalogueCursor(cursor, true);
    const bool chosen = ApplyCatalogueKey(key, cursor);
    n = cursor.n;
    if (chosen) break;
  }
  increment = CatalogueIncrement(cursor.column);
}

}  // namespace skeincore
