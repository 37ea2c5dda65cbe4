// Pelvane: the rosettes of an asteroid about two massive bodies. After its title
// page it draws its twelve rosettes in a 4 x 3 grid, lets the user pick one with
// the cursor keys and Enter, and draws the chosen one large with its masses,
// distances and revolution counters, slowly until its first closure, where it
// waits for a key, then at full speed without end. Enter with no rosette
// selected starts "Ferrolin.exe".
//
// The whole state of a run lives in one Pelvane object; RunPelvane creates it and
// runs its main flow, so a hand-over starts it from nothing.
#pragma once

#include "kit/help.h"
#include "kit/keys.h"
#include "pelvane/rosettes.h"

void RunPelvane();

namespace pelvane {

// Labels of the main flow: the grid (F7) and the big view (F6).
struct GridEntry {};
struct BigViewEntry {};

struct Pelvane {
  Pelvane() = default;
  Pelvane(const Pelvane&) = delete;  // the key handlers point into the object
  Pelvane& operator=(const Pelvane&) = delete;

  // The program's main flow; it leaves through F8, F9, F10 or Enter with no
  // rosette selected.
  void RosettesMain();

  void DrawTitlePage();
  // The twelve rosettes, each for exactly its turns, the selected one first.
  void DrawGrid();
  // Frames every cell, the selected one in yellow, and moves the selection on the
  // cursor keys until Enter.
  void SelectRosette();
  void DrawCellFrames();
  // The selected rosette drawn large; never returns.
  void DrawBigView();
  // The new positions of the three bodies as points (with a circle in the big
  // view) at `scale` pixels per unit about (cx, cy).
  void DrawRosetteStep(double s, int cx, int cy);
  void ShowRosetteInfo();
  void ShowRevolutionCounters();
  // F4: the drawing area right of the labels back to black.
  void ClearDrawing();
  void SetRosettesTitleHelp();
  void SetRosetteSelectionHelp();
  void SetRosetteDrawingHelp();

  RosetteBodies bodies;
  int colours[3] = {};        // BodyColours, body 1 first
  int selection = 1;          // 1..12, or 0 for no cell
  int frame_colours[13] = {}; // per cell 0..12; entry 0 is never drawn
  int turns = 0;              // the pair's revolutions per closure of the rosette
  int revolutions = 0;
  int closures = 0;
  double scale = 0;           // pixels per length unit
  int cx = 0, cy = 0;         // the drawing centre
  kit::HelpLines help_lines = kit::HelpLines(18);
  kit::HelpKey help_key{&help_lines, kit::kCentredHelp};
  kit::DelayCount delay;
  double delay_work = 0;      // the busy delay's work value
};

}  // namespace pelvane
