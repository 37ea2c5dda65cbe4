/*
 * Handles systems of two polygons, n/2 bodies each, with opposite heights, and the screens on
 * which the user picks a system and a presentation. SetSystemInitialConditions places the bodies
 * and launches the pilot, then AdvanceSystem saves the state, measures distances, moves the pilot
 * and rebuilds the rest by ortho or para symmetry. The table and the menu each loop on keys,
 * redrawing their highlight, until Enter accepts an entry. Table content and layout come from the
 * caller's SystemTable.
 */
#include "skeincore/system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kit/bigtext.h"
#include "kit/geometry.h"
#include "kit/text.h"
#include "screen/screen.h"

namespace skeincore {

namespace {

// Fixed, whatever the number of bodies.
constexpr double kSystemTimeStep = double(0.005f);
constexpr double kClosureRadius = double(0.01f);  // compared with the squared distance

// The count must be even because odd and even bodies form the two polygons.
void CheckSystemBodyCount(int n) {
  if (n < 2 || n > kMaxBodies || n % 2 != 0)
    throw std::out_of_range("two-polygon body count " + std::to_string(n) + " is not even in 2.." +
                            std::to_string(kMaxBodies));
}

}  // namespace

std::string_view KindName(SkeinKind kind) { return kind == SkeinKind::kPara ? "Para" : "Ortho"; }

void SetSystemInitialConditions(int n, double tangential, double ascensional, BodyPositions& positions,
                                PilotVector& velocity) {
  CheckSystemBodyCount(n);
  const double step = kit::kTwoPi / n;
  // Places the pilot at (1, 0, 0) only to work out the circular speed; the final positions are set
  // further down.
  SetPolygonPositions(n, step, 0, positions);
  // The inward pull on the pilot at (1, 0, 0); the y terms cancel, the z terms are 0.
  double s = 0;
  for (int i = 2; i <= n; ++i) {
    double d2 = 0;
    for (int k = 1; k <= 3; ++k) {
      const double d = positions[1][k] - positions[i][k];
      d2 = d2 + d * d;
    }
    // Adds up all three components, which works because only the x terms survive the sum. For n =
    // 4 it gives 0.957, so vc is about 0.978.
    for (int k = 1; k <= 3; ++k) s = s + (positions[1][k] - positions[i][k]) / (std::sqrt(d2) * d2);
  }
  const double vc = std::sqrt(s);
  // Turns the polygon by half a step, 45 degrees for n = 4, which puts the bodies symmetrically
  // about the x axis as ParaSymmetry needs. The velocity is turned by the same angle, so it stays
  // perpendicular to the pilot's radius.
  SetPolygonPositions(n, step, step / 2, positions);
  velocity[1] = std::cos(step / 2 + kit::kHalfPi) * tangential * vc;
  velocity[2] = std::sin(step / 2 + kit::kHalfPi) * tangential * vc;
  velocity[3] = ascensional * vc;
}

// Must run before a step, since PilotEulerStep reads the step-start copies and overwrites the
// pilot's current values.
void SaveStepStart(int n, SkeinState& state) {
  CheckSystemBodyCount(n);
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 3; ++k) state.step_start_positions[i][k] = state.positions[i][k];
  for (int k = 1; k <= 3; ++k) state.step_start_velocity[k] = state.pilot_velocity[k];
}

// Leaves pilot_distances as they are; AdvanceSystem measures them again before use.
void ClearSystemState(int n, SkeinState& state) {
  CheckSystemBodyCount(n);
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 3; ++k) state.step_start_positions[i][k] = state.positions[i][k] = 0;
  for (int k = 1; k <= 3; ++k) state.step_start_velocity[k] = state.pilot_velocity[k] = 0;
}

void ParaSymmetry(int n, double angle_step, BodyPositions& positions) {
  CheckSystemBodyCount(n);
  const double x1 = positions[1][1], y1 = positions[1][2], z1 = positions[1][3];
  const double r = std::sqrt(x1 * x1 + y1 * y1);
  double theta;
  kit::PolarAngle(y1, x1, theta);
  // Odd bodies, at the pilot's height, are the pilot turned by whole polygon steps. They must be
  // placed first, because the even bodies are copied from them.
  for (int m = 3; m <= n - 1; m += 2) {
    positions[m][1] = std::cos((m - 1) * angle_step + theta) * r;
    positions[m][2] = std::sin((m - 1) * angle_step + theta) * r;
    positions[m][3] = z1;
  }
  for (int q = 2; q <= n; q += 2) {
    // Each even body is an odd one with y and z negated, a half turn about the x axis, so the two
    // polygons go round in opposite directions. With n = 4, body 2 comes from body 3 and body 4
    // from body 1.
    const BodyPosition& odd = positions[n - q + 1];
    positions[q][1] = odd[1];
    positions[q][2] = -odd[2];
    positions[q][3] = -z1;
  }
}

bool SystemClosureTest(int n, const BodyPositions& start, const BodyPositions& positions) {
  // The pilot starts at the angle pi / n, half a polygon step, so closure is measured from there.
  const double dx = positions[1][1] - std::cos(kit::kPi / n);
  const double dy = positions[1][2] - std::sin(kit::kPi / n);
  const double z = positions[1][3];
  // Needs a strict passage from below to above, so neither the launch step from z = 0 nor a
  // downward crossing counts.
  return dx * dx + dy * dy + z * z < kClosureRadius && start[1][3] < 0 && z > 0;
}

void SymmetricSystemStep(int n, SkeinKind kind, SkeinState& state, bool& stop_flag) {
  CheckSystemBodyCount(n);
  PilotEulerStep(n, kSystemTimeStep, state);
  const double step = kit::kTwoPi / n;
  if (kind == SkeinKind::kOrtho)
    OrthoSymmetry(n, step, state.positions);
  else
    ParaSymmetry(n, step, state.positions);
  // Sets the flag but leaves a raised one alone; the caller clears it before a run.
  if (SystemClosureTest(n, state.step_start_positions, state.positions)) stop_flag = true;
}

// The order matters: the distances are measured on the positions just saved, and the step uses
// both.
void AdvanceSystem(int n, SkeinKind kind, SkeinState& state, bool& stop_flag) {
  SaveStepStart(n, state);
  ComputeDistancesFromPilot(n, state.step_start_positions, state.pilot_distances);
  SymmetricSystemStep(n, kind, state, stop_flag);
}

bool PilotCrossedEquator(const BodyPositions& start, const BodyPositions& positions) {
  // The product is negative only when the signs differ; a height of exactly 0 at either end is not
  // counted.
  return positions[1][3] * start[1][3] < 0;
}

void CountEquatorialCrossings(const BodyPositions& start, const BodyPositions& positions, int& count) {
  if (!PilotCrossedEquator(start, positions)) return;
  count = count + 1;
  kit::DrawBigText(scr::NumberText(count), 1, 1, 616, 464, scr::kLightGrey, kit::kNoFill);
}

// ---------------------------------------------------------------------------
// The tables

namespace {

constexpr int kTitleColour = scr::kYellow, kTextColour = scr::kLightGrey;

void PrintLines(const std::vector<TableLine>& lines, int first_row, int column) {
  int row = first_row;
  for (const TableLine& line : lines) kit::PrintAt(row++, column, line.text, line.colour);
}

// Three nested boxes, insets 0 to 2.
void TripleFrame(int x1, int y1, int x2, int y2, int colour) {
  for (int i = 0; i <= 2; ++i) scr::BoxOutline(x1 + i, y1 + i, x2 - i, y2 - i, colour);
}

// Shared by the row labels and the cells, so that their frames line up.
int FrameTop(const SystemTable& table, int row) { return table.frame_step * row + table.frame_offset; }

}  // namespace

TableKey ApplySystemTableKey(const SystemTable& table, const std::string& key, SystemCursor& cursor) {
  if (key == scr::key::kEnter) {
    // Cell 0 means nothing is highlighted, and cells are numbered from 1, so both ends are checked
    // before indexing.
    const bool highlighted = cursor.cell >= 1 && cursor.cell <= static_cast<int>(table.cells.size());
    if (highlighted && table.cells[cursor.cell - 1].selectable) return TableKey::kAccepted;
    // Only the highlight is cleared; row and column stay, so the next key moves on from there.
    if (table.refused_enter_redraws) cursor.cell = 0;
    return TableKey::kRefused;
  }
  if (key == scr::key::kDown) ++cursor.row;
  if (key == scr::key::kUp) --cursor.row;
  if (key == scr::key::kRight) ++cursor.column;
  if (key == scr::key::kLeft) --cursor.column;
  cursor.row = std::clamp(cursor.row, 1, table.rows);
  cursor.column = std::clamp(cursor.column, 1, 2);
  // Numbers the cells down the first column, then down the second: with 4 rows, column 2 and row 3
  // give 7. Keys other than arrows also get here and restore a cleared highlight.
  cursor.cell = table.rows * cursor.column + cursor.row - table.rows;
  return TableKey::kMoved;
}

void DrawSystemTable(const SystemTable& table) {
  kit::PrintAt(2, 2, table.title, kTitleColour);
  kit::DrawBigText("ORTHO SYSTEMS", 2, 2, 120, 10, kTitleColour, kit::kNoFill);
  kit::DrawBigTextUtf8(table.para_header, 2, 2, 400, 10, kTitleColour);
  for (int r = 1; r <= table.rows; ++r) {
    const int first_row = table.text_row_step * r + table.text_row_offset;
    // A table may have fewer labels or cells than its grid; the missing ones get no text, but
    // their frames are still drawn.
    if (r <= static_cast<int>(table.row_labels.size())) PrintLines(table.row_labels[r - 1], first_row, 2);
    for (int j = 1; j <= 2; ++j) {
      const int cell = table.rows * j + r - table.rows;
      if (cell <= static_cast<int>(table.cells.size())) PrintLines(table.cells[cell - 1].lines, first_row, j == 1 ? 14 : 49);
    }
  }
  if (table.printed_help_label)
    kit::PrintAt(28, 1, "F1: HELP", scr::kLightGreen);
  else
    kit::DrawBigText("F1: HELP", 1, 1, 0, 463, scr::kLightGreen, kit::kNoFill);
  TripleFrame(0, 0, 86, 50, kTextColour);
  TripleFrame(95, 0, 362, 50, kTextColour);
  TripleFrame(372, 0, 639, 50, kTextColour);
  for (int r = 1; r <= table.rows; ++r) {
    const int y0 = FrameTop(table, r);
    TripleFrame(0, y0, 86, y0 + table.frame_height, kTextColour);
  }
}

void DrawSystemCellFrames(const SystemTable& table, int highlighted) {
  for (int r = 1; r <= table.rows; ++r)
    for (int j = 1; j <= 2; ++j) {
      // Gives 95 and 372, the left edges of the two heading frames, whose width of 267 is used
      // here too.
      const int x0 = 277 * j - 182, y0 = FrameTop(table, r);
      const int cell = table.rows * j + r - table.rows;
      TripleFrame(x0, y0, x0 + 267, y0 + table.frame_height, cell == highlighted ? kTitleColour : kTextColour);
    }
}

int SelectSkeinSystem(const SystemTable& table, SkeinSystem& chosen) {
  DrawSystemTable(table);
  SystemCursor cursor;
  for (;;) {
    // Redrawing every frame on each pass also removes the previous highlight, so no old cell
    // number is needed.
    DrawSystemCellFrames(table, cursor.cell);
    switch (ApplySystemTableKey(table, scr::WaitKey(), cursor)) {
      case TableKey::kAccepted:
        // Written only on acceptance, which guarantees that the cell is in range and selectable.
        chosen = table.cells[cursor.cell - 1].system;
        return cursor.cell;
      case TableKey::kRefused:
        if (table.refused_enter_redraws) DrawSystemTable(table);
        break;
      case TableKey::kMoved:
        break;
    }
  }
}

// ---------------------------------------------------------------------------
// The presentation menu

void ChooseVisualisationMethod(const VisualisationMenuForm& form, int orbit_count, int& choice) {
  scr::Clear();
  // A local selection; choice receives it only on Enter, so a jump out of the menu leaves the
  // caller's value unchanged.
  int item = 1;
  kit::DrawBigText("VISUALISATION METHOD", 2, 1, form.title_x, form.title_y, kTitleColour, kit::kNoFill);
  const std::string bodies = std::to_string(form.bodies);
  kit::PrintAt(8, 19, "Simultaneous drawing for the " + bodies + " bodies", kTextColour);
  scr::Locate(10, 19);
  scr::SetTextColour(kTextColour);
  if (orbit_count == 1) {
    scr::Print("Drawing of the common orbit");
  } else if (orbit_count > 1) {
    scr::Print("Successive drawing of", false);
    scr::PrintNumber(orbit_count, false);  // " 2 ": the sign blank before it, a blank after
    scr::Print("orbits");
  }
  kit::PrintAt(12, 19, "Presentation with spatial rotation", kTextColour);
  kit::PrintAt(14, 19, "To choose another system", kTextColour);
  scr::Locate(18, 1);
  for (const std::string_view line : {
           "The 2 first presentations consist in 3 views:",
           "     on the left, front view (above) and above view (below),",
           "     on the right, perspective view with OZ rotated 20° frontwards.",
           "",
           "In case of presentation with spatial rotation, the perspective view is",
           "presented with OZ in vertical position but it can be oriented by rotation",
           "either around OY or around OZ.",
       })
    scr::Print(scr::Cp437(line));
  if (form.help_label) kit::PrintAt(28, 1, "F1: HELP", scr::kLightGreen);
  for (;;) {
    // The boxes are 32 pixels apart to follow the text on rows 8, 10, 12 and 14.
    for (int i = 1; i <= 4; ++i) scr::BoxOutline(124, 32 * i + 76, 476, 32 * i + 100, i == item ? kTitleColour : kTextColour);
    const std::string key = scr::WaitKey();
    if (key == scr::key::kEnter) {
      choice = item;
      return;
    }
    // The selection stops at the first and last items instead of wrapping round.
    if (key == scr::key::kDown) item = std::min(item + 1, 4);
    if (key == scr::key::kUp) item = std::max(item - 1, 1);
  }
}

}  // namespace skeincore
