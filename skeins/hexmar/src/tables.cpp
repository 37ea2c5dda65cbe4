/*
 * Builds the two fixed tables of systems, each once on first request, from small helpers that pair
 * a system's numbers with the coloured lines of its cell. Position carries the meaning: the cells
 * list the whole ortho column from the top row down, then the whole para column, and the row
 * labels follow the same row order. The chosen cell's system later supplies the starting speeds
 * and the number of orbits to record.
 */
#include "hexmar/tables.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace hexmar {

namespace {

using skeincore::SkeinKind;
using skeincore::SkeinSystem;
using skeincore::SystemCell;
using skeincore::SystemTable;
using skeincore::TableLine;

constexpr int kTitleColour = scr::kYellow, kTextColour = scr::kLightGrey, kUnstableColour = scr::kDarkGrey;

// The arguments are the tangential factor, the ascensional factor and the number of distinct
// orbits. The rotation presentation records bodies 1 up to that number, one per orbit, so 3 orbits
// of six bodies means that bodies 1, 2 and 3 stand for all.
SkeinSystem Ortho(double t, double a, int orbits) { return {SkeinKind::kOrtho, t, a, orbits, 0}; }
SkeinSystem Para(double t, double a, int orbits) { return {SkeinKind::kPara, t, a, orbits, 0}; }

// A six-body cell: its name in yellow, then its description.
SystemCell Described(SkeinSystem system, std::string_view name, std::initializer_list<std::string_view> text) {
  SystemCell cell{system, {{name, kTitleColour}}, true};
  for (const std::string_view line : text) cell.lines.push_back({line, kTextColour});
  return cell;
}

// An eight-body cell has two grey lines and no yellow name, to fit its lower frame.
SystemCell Stable(SkeinSystem system, std::string_view first, std::string_view second) {
  return {system, {{first, kTextColour}, {second, kTextColour}}, true};
}

// Keeps the place of a system in its column, so that the cells after it stay on their rows. Its
// factors and orbit count are zero and its flag is false, unlike in every other cell, so it holds
// nothing to run.
SystemCell Unstable() {
  return {Para(0, 0, 0), {{"8 lobe orbit", kUnstableColour}, {"UNSTABLE", kUnstableColour}}, false};
}

std::vector<TableLine> Label(std::initializer_list<std::string_view> lines) {
  std::vector<TableLine> label;
  for (const std::string_view line : lines) label.push_back({line, kTitleColour});
  return label;
}

// Sets no layout fields and so relies on the defaults of SystemTable, which have to suit five rows
// of cells.
SystemTable MakeHexmarTable() {
  SystemTable t;
  t.title = "6 BODIES";
  t.para_header = "PARA SYSTEMS";
  t.row_labels = {
      Label({"  POLAR", "INCREMENT", "    1", " (Pi/3)"}),   Label({"  POLAR", "INCREMENT", "    2", "(2*Pi/3)"}),
      Label({"  POLAR", "INCREMENT", "    3", "  (Pi)"}),    Label({"  POLAR", "INCREMENT", "    4", "(4*Pi/3)"}),
      Label({"  POLAR", "INCREMENT", "    5", "(5*Pi/3)"}),
  };
  // Naming the list keeps its strings' array alive until the function returns, long enough for
  // each cell that shares it.
  const std::initializer_list<std::string_view> two_by_three = {"2 orbits with 3 bodies each,",
                                                                "6 equatorial crossings per", "  orbit"};
  // Ten cells for five rows: cell 8 is row 3 of the second column, the para system of increment 3.
  // The casts matter: 0.983f widened to double differs slightly from 0.983, and the starting
  // speeds, and with them the closure of the orbit, depend on the exact value.
  t.cells = {
      Described(Ortho(1, 0, 2), "Parade of 6 bodies ", {"on the same circle in", "the equatorial plane"}),
      Described(Ortho(double(0.983f), double(0.19f), 2), "Indian wristband", two_by_three),
      Described(Ortho(double(0.718f), double(0.75f), 3), "Almost 3 circles on a sphere",
                {"3 orbits with 2 bodies each,", "2 equatorial crossings per", "  orbit"}),
      Described(Ortho(double(0.537f), double(0.855f), 2), "Ortho skein", two_by_three),
      Described(Ortho(double(0.304f), double(0.8485f), 1), "Ortho skein",
                {"1 common orbit,", "6 equatorial crossings for", "  this orbit"}),
      Described(Para(double(0.7734f), double(0.54987f), 2), "Two tricorns", two_by_three),
      Described(Para(double(0.642655f), 0.7830113, 2), "Two folded crescents", two_by_three),
      Described(Para(double(0.5265f), double(0.88715f), 6), "Six simple orbits",
                {"6 individual orbits,", "2 equatorial crossings per", "  orbit"}),
      Described(Para(0.394867825, 0.9151568055, 2), "Para skein", two_by_three),
      Described(Para(0.208515977, 0.867403925, 2), "Para skein", two_by_three),
  };
  return t;
}

SystemTable MakeOktrinTable() {
  SystemTable t;
  t.title = " 8 bodies";
  t.para_header = "PARA SYSTEMS ";
  t.rows = 7;
  // Text and frames must advance together: 3 text rows of 16 pixels make the 48 pixels of
  // frame_step. The frame of row 1 starts at 48 + 10 = 58 and that of row 7 at 346.
  t.text_row_step = 3;
  t.text_row_offset = 2;
  t.frame_step = 48;
  t.frame_offset = 10;
  t.frame_height = 40;
  t.printed_help_label = true;
  t.refused_enter_redraws = true;
  t.row_labels = {
      Label({"INCREMT=1", " (Pi/4)"}),  Label({"INCREMT=2", " (Pi/2)"}), Label({"INCREMT=3", "(3*Pi/4)"}),
      Label({"INCREMT=4", "  (Pi)"}),   Label({"INCREMT=5", "(5*Pi/4)"}), Label({"INCREMT=6", "(3*Pi/2)"}),
      Label({"INCREMT=7", "(7*Pi/4)"}),
  };
  // Rounds to float before widening, as the casts in the six-body table do; a plain double literal
  // would start a slightly different system.
  auto f = [](float v) { return double(v); };
  // Seven ortho cells, then seven para cells; the unstable ones are cells 10, 12 and 14, which are
  // rows 3, 5 and 7 of the para column.
  t.cells = {
      Stable(Ortho(1, 0, 1), "One equatorial circle", "Parade of 8 bodies"),
      Stable(Ortho(f(0.9f), f(0.52f), 8), "8 individual orbits", "6 eq. crossings per orbit,"),
      Stable(Ortho(f(0.81f), f(0.662f), 8), "8 complicated orbits", "10 eq crossings per orbit"),
      Stable(Ortho(f(0.715f), f(0.776f), 8), "8 individual orbits", "2 eq. crossings per orbit"),
      Stable(Ortho(f(0.61f), f(0.847f), 1), "One common orbit", "8 eq. crossings per orbit"),
      Stable(Ortho(f(0.477f), f(0.87f), 4), "4 orbits, 2 bodies per orbit", "4 eq. crossings per orbit"),
      Stable(Ortho(f(0.271f), f(0.845f), 1), "One common orbit", "8 eq. crossings per orbit"),
      Stable(Para(f(0.80855f), f(0.504f), 2), "2 quadricorns (4 bodies each)", "8 eq. crossings per orbit"),
      Stable(Para(f(0.711f), f(0.7171775f), 4), "4 tile-shaped orbits", "4 eq. crossings per orbit,"),
      Unstable(),
      Stable(Para(f(0.56036f), f(0.89f), 8), "8 individual orbits", "2 eq. crossings per orbit"),
      Unstable(),
      Stable(Para(f(0.3656198f), f(0.915f), 4), "4 orbits, 2 bodies per orbit", "4 eq. crossings per orbit"),
      Unstable(),
  };
  return t;
}

}  // namespace

// The same object is returned on every call, so its address can be kept, as the builds do.
const SystemTable& HexmarSystemTable() {
  static const SystemTable table = MakeHexmarTable();
  return table;
}

const SystemTable& OktrinSystemTable() {
  static const SystemTable table = MakeOktrinTable();
  return table;
}

}  // namespace hexmar
