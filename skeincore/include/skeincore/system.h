// Skein systems of two polygons: N equal masses (G = 1, N even) start on the unit
// circle of the equatorial plane, body i at polar angle (i - 1) 2 pi / N + pi / N;
// the odd bodies form one regular polygon and the even bodies the other. Only the
// pilot (body 1) is integrated; the others are placed after every step by ortho
// symmetry (both polygons turn the same way) or para symmetry (they turn opposite
// ways). A system's launching factors come from a fixed table the user picks from.
//
// The state is a SkeinState (integration.h), indexed from 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"
#include "skeincore/integration.h"

namespace skeincore {

enum class SkeinKind { kOrtho, kPara };
// "Ortho" or "Para".
std::string_view KindName(SkeinKind kind);

// A system of a table: its symmetry, its launching factors (multiples of the
// circular speed of the polygon) and the number of distinct orbits that the
// rotation presentation records and the presentation menu announces.
struct SkeinSystem {
  SkeinKind kind = SkeinKind::kOrtho;
  double tangential_factor = 0;
  double ascensional_factor = 0;
  int orbit_count = 0;
  int step_count = 0;  // steps of a fixed-length presentation (the four-body table); 0 otherwise
};

// ---------------------------------------------------------------------------
// The symmetric system step. n is the program's body count: even, 2..kMaxBodies
// (std::out_of_range otherwise).

// Places bodies 1..n on the polygon turned by pi / n and launches the pilot:
// tangentially (counter-clockwise seen from above) at tangential x vc and upwards
// at ascensional x vc, vc being the circular speed of the polygon at radius 1.
void SetSystemInitialConditions(int n, double tangential, double ascensional, BodyPositions& positions,
                                PilotVector& velocity);
// Copies bodies 1..n of positions and the pilot velocity into their step-start copies.
void SaveStepStart(int n, SkeinState& state);
// Zeroes bodies 1..n of both position arrays and both velocity vectors.
void ClearSystemState(int n, SkeinState& state);

// Places the bodies from the pilot (r its distance from OZ, theta its polar angle,
// z1 its height): the odd bodies m = 3, 5, ..., n - 1 at angle (m - 1) angle_step +
// theta, radius r, height z1; then each even body q is the half-turn about OX of odd
// body n - q + 1: (x, -y, -z1).
void ParaSymmetry(int n, double angle_step, BodyPositions& positions);

// The closure of a system's orbit: the pilot back within 0.1 of its start point
// (cos(pi / n), sin(pi / n), 0), having crossed the equatorial plane upwards
// during the step (strictly below before, strictly above after).
bool SystemClosureTest(int n, const BodyPositions& start, const BodyPositions& positions);

// One step of dt = 0.005 from step_start_positions, pilot_distances (taken on them)
// and step_start_velocity: the pilot's semi-implicit Euler step, then the placement
// of bodies 2..n by the kind's symmetry. Sets stop_flag at closure and never
// clears it. The step-start inputs are not changed.
void SymmetricSystemStep(int n, SkeinKind kind, SkeinState& state, bool& stop_flag);

// The step sequence of a run: SaveStepStart, ComputeDistancesFromPilot on the
// step-start positions, SymmetricSystemStep.
void AdvanceSystem(int n, SkeinKind kind, SkeinState& state, bool& stop_flag);

// True when the pilot's height changed sign strictly during the step (touching the
// plane is no crossing).
bool PilotCrossedEquator(const BodyPositions& start, const BodyPositions& positions);
// On a crossing adds 1 to count and draws the new count (with its leading blank) as
// enlarged text in colour 7 at (616, 464); draws nothing otherwise.
void CountEquatorialCrossings(const BodyPositions& start, const BodyPositions& positions, int& count);

// ---------------------------------------------------------------------------
// The framed table of systems: one row per polar increment, the ortho column and
// the para column, a yellow frame moved with the cursor keys, Enter to accept.

// A line of text (UTF-8) and its colour.
struct TableLine {
  std::string_view text;
  int colour = scr::kLightGrey;
};

struct SystemCell {
  SkeinSystem system;
  std::vector<TableLine> lines;  // from the first text row of the table row, column 14 or 49
  bool selectable = true;        // false for an unstable system
};

struct SystemTable {
  std::string_view title;        // row 2, column 2, colour 14
  std::string_view para_header;  // enlarged 2 x 2 at (400, 10), after "ORTHO SYSTEMS" at (120, 10)
  int rows = 5;                  // table rows; cell = rows x column + row - rows
  // Table row r starts at text row text_row_step x r + text_row_offset; its frames
  // run from y0 = frame_step x r + frame_offset to y0 + frame_height.
  int text_row_step = 5, text_row_offset = 0;
  int frame_step = 80, frame_offset = -22, frame_height = 72;
  // "F1: HELP" printed at row 28, column 1, instead of enlarged at (0, 463).
  bool printed_help_label = false;
  // Enter on no cell or an unselectable one draws the table again with no frame
  // highlighted (the cursor's row and column kept); otherwise it is ignored.
  bool refused_enter_redraws = false;
  std::vector<std::vector<TableLine>> row_labels;  // row r at index r - 1, column 2
  std::vector<SystemCell> cells;                   // cell c at index c - 1
};

// The cursor of the table: row and column 0 and no cell until the first key.
struct SystemCursor {
  int row = 0;
  int column = 0;
  int cell = 0;
};
enum class TableKey { kMoved, kAccepted, kRefused };
// Applies one key: Enter accepts a highlighted selectable cell or is refused
// (leaving the cursor as it was); any other key moves by its arrow, if it is one,
// then clamps row and column into the table, so it highlights at least cell 1.
TableKey ApplySystemTableKey(const SystemTable& table, const std::string& key, SystemCursor& cursor);

// Draws the table's fixed parts on the screen as it is (the caller clears it and
// sets the 30-row grid): title, headers, row labels, cell texts, help label and
// the grey header and row-label frames.
void DrawSystemTable(const SystemTable& table);
// The cell frames, the highlighted cell's in colour 14 (0: none) and the others in 7.
void DrawSystemCellFrames(const SystemTable& table, int highlighted);

// The choice: draws the table, lets the user pick with the cursor keys and Enter
// (trapped function keys act meanwhile) and writes the accepted cell's system to
// `chosen`, which is not touched before. Returns the accepted cell.
int SelectSkeinSystem(const SystemTable& table, SkeinSystem& chosen);

// ---------------------------------------------------------------------------
// The presentation menu: 1 simultaneous drawing, 2 successive drawing, 3
// presentation with spatial rotation, 4 another system.

struct VisualisationMenuForm {
  int bodies = 6;
  int title_x = 130, title_y = 92;  // "VISUALISATION METHOD", enlarged 2 x 1
  bool help_label = true;           // "F1: HELP" at row 28, column 1
};

// Clears the screen, shows the menu with item 1 highlighted, moves with Up and
// Down and returns the item on Enter in `choice`.
void ChooseVisualisationMethod(const VisualisationMenuForm& form, int orbit_count, int& choice);

}  // namespace skeincore
