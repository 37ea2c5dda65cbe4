// The catalogue of 7 x 25 ortho skeins: one row per even body count N from 4 to 16,
// one column per polar increment of a fixed table; a cursor picks a skein.
#pragma once

#include <array>
#include <string>

#include "skeincore/geometry.h"

namespace skeincore {

constexpr int kCatalogueColumns = 25;
constexpr int kCatalogueFirstBodies = 4;
constexpr int kCatalogueLastBodies = 16;

// The polar increments of columns 1..25 (element 0 is column 1).
extern const std::array<PolarIncrement, kCatalogueColumns> kCatalogueIncrements;
PolarIncrement CatalogueIncrement(int column);

enum class CellStatus { kValid, kUnstable, kTooComplex };

// Unstable when DD N / ND < 1.65 (too much kinetic energy at launch), too complex
// when the orbit has more than 24 crossings, valid otherwise. Throws
// SkeinRunTimeError when ND is 0.
CellStatus SkeinCellStatus(int n, PolarIncrement increment, const SkeinGeometry& geometry);
CellStatus CatalogueCellStatus(int n, int column);

// The colours of a cell's two numbers.
struct CellColours {
  int orbits;
  int crossings;
};
CellColours StatusColours(CellStatus status);

// The catalogue's cursor: a body count (4..16, step 2) and a column (1..25).
struct CatalogueCursor {
  int n = kCatalogueFirstBodies;
  int column = 1;
};
// Applies one key to the cursor: true when the key is Enter on a valid cell, which
// ends the choice. The arrows move without wrapping; other keys change nothing.
bool ApplyCatalogueKey(const std::string& key, CatalogueCursor& cursor);

// The screen of the catalogue: titles, headers, the 175 cells and the grid, on the
// 60-row text grid.
void DrawCatalogueScreen();
// The three cursor frames (cell, row label, column header), in their colours or
// in colour 0 to erase them.
void DrawCatalogueCursor(const CatalogueCursor& cursor, bool erase);
// The details box of the skein under the cursor.
void DrawCatalogueDetails(const CatalogueCursor& cursor);

// The choice screen. `n` holds the cursor's body count while the cursor moves (the
// program's key handlers read it); the increment is written only when Enter
// chooses a valid cell.
void SelectSkeinFromCatalogue(int& n, PolarIncrement& increment);

}  // namespace skeincore
