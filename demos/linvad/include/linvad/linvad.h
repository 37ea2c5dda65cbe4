// Linvad: Euler's colinear configurations of three bodies. The user types the
// masses of bodies 2 and 3, a speed and a tangent; the program places the bodies
// by the root of Euler's equation, integrates one turn without drawing to learn
// its extent, fits the picture to the screen, draws that same turn with a fixed
// delay and, after the space bar, starts "Ferrolin.exe".
//
// The whole state of a run lives in one Linvad object; RunLinvad creates it and
// runs its main flow, so a hand-over starts it from nothing.
#pragma once

#include <vector>

#include "kit/help.h"
#include "kit/keys.h"
#include "linvad/colinear.h"

void RunLinvad();

namespace linvad {

// The label that F7 jumps to: a new entry of the parameters.
struct NewEntry {};

struct Linvad {
  Linvad() = default;
  Linvad(const Linvad&) = delete;  // the help key points into the object
  Linvad& operator=(const Linvad&) = delete;

  // The program's main flow; it leaves through F8, F9, F10 or the hand-over to
  // "Ferrolin.exe" after the drawn turn.
  void LinearConfigurationsMain();

  void SetTitleHelpText();
  void DrawTitlePage();
  // The typed-entry page: masses, the computed positions, speed and tangent.
  void EnterInitialParameters();
  // One turn integrated from the initial state without drawing; widens the box.
  void RunScale();
  // Beep, fit the box to the screen, clear it, and go back to the initial state.
  void FitToScreen();
  void DrawColinearStart();
  void DrawColinearStep();
  // The fitted turn, drawn step by step with the busy delay.
  void DrawTurn();

  double m[kBodies] = {};  // masses; body 1 has mass 1
  BodyVectors x0 = demos::MakeBodyVectors(kBodies), v0 = demos::MakeBodyVectors(kBodies);
  BodyVectors x = demos::MakeBodyVectors(kBodies), v = demos::MakeBodyVectors(kBodies);
  BodyVectors xn = demos::MakeBodyVectors(kBodies), vn = demos::MakeBodyVectors(kBodies);
  DistanceTable d = demos::MakeDistanceTable(kBodies);
  std::vector<int> body_colours = std::vector<int>(kBodies, 0);
  EulerRoot root;              // the root of the last entry
  Box box;                     // never reset: later runs widen the box of earlier ones
  ScaleRunResult scale_run;    // the last scale run
  Fit fit;
  long drawn_steps = 0;        // steps of the drawn turn so far
  kit::HelpLines help_lines = kit::HelpLines(18);
  kit::HelpKey help_key{&help_lines, kit::kCentredHelp};
  kit::DelayCount delay{512};  // fixed: Linvad has no speed keys
  double delay_work = 1;       // the busy delay's work value
};

}  // namespace linvad
