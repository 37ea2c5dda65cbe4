// Trivel: Lagrange's equilateral configurations of three bodies. Three
// experiences to choose from: equal masses at the circular speed, equal masses
// below it (three identical confocal ellipses), and three different masses in a
// rigid rotation below the circular rate (three confocal ellipses of different
// sizes about a centre of mass off the origin), drawn without end in pixel units
// about the screen centre, y pointing up.
//
// The whole state of a run lives in one Trivel object; RunTrivel creates it and
// runs its main flow, so a restart or a hand-over starts from nothing.
#pragma once

#include "demos/skeleton.h"
#include "kit/help.h"
#include "kit/keys.h"
#include "pictures/lagrange.h"

void RunTrivel();

namespace trivel {

// The menu: three choices, four nested frames each.
inline constexpr demos::ChoiceFrames kMenuFrames{3, 100, 51, 142, 4};

inline constexpr int kSlots = pictures::kEquilateralSlots;  // bodies 1..4; 1..3 are used
inline constexpr int kChoices = 3;

// The screen point of a position: (320 + x, 239 - y) in single precision.
kit::Point ScreenPoint(const double (&p)[3]);

struct Trivel {
  Trivel() = default;
  Trivel(const Trivel&) = delete;  // the key handlers point into the object
  Trivel& operator=(const Trivel&) = delete;

  // The program's main flow; it leaves only through q in the menu, F8, F9 or F10.
  void EquilateralConfigurationsMain();

  void SetTitleHelpText();
  void SetMenuHelpText();
  void SetAnimationHelpText();
  void DrawTitlePage();
  // The title picture at (x0, y0), computed in the program's own tables.
  void DrawEquilateralPicture(int x0, int y0);
  // Marker and trail colours, G, the time step and pi.
  void SetDrawingConstants();
  // N, the masses and every position and velocity table to 0.
  void ResetModel();
  // The menu of the three experiences, then the chosen one's set-up.
  void ChooseExperience();
  // N, the masses and the initial state of experience `selection` (1..3) into a
  // model just reset, with G and pi set. No screen needed.
  void SetUpExperience();
  void ClearPositions();
  void CopyInitialState();
  // The centre of mass of the initial positions.
  kit::Point CentreOfMass() const;
  // The start figure: half-axes, start markers and mass labels.
  void DrawAxesAndLabels();
  void MarkCentreOfMass();
  // One semi-implicit Euler step of bodies 1..N with the program's time step:
  // writes the new positions and updates the velocities in place.
  void EquilateralEulerStep();
  // Trail mark at each body's step-start position, white head at its new one.
  void DrawEquilateralStep();
  // The lines between the bodies at their current positions, body N back to 1.
  void DrawTriangle(int colour);
  // F3: the current triangle until a key is pressed, then erased.
  void ShowTriangle();

  // N, Mass, X, XN, V, G, the step's time step, Pi and the marker colours; the
  // title picture computes in these tables too.
  pictures::EquilateralTables model;
  double x0[kSlots][3] = {};  // initial positions of the chosen experience, pixels
  double v0[kSlots][3] = {};  // and velocities, pixels per time unit
  double dt = 0;              // the animation's time step
  int trail_colour[kSlots] = {};
  int selection = 1;  // the menu's choice, 1..3
  kit::HelpLines help_lines = kit::HelpLines(18);
  kit::HelpKey help_key{&help_lines, kit::kCentredHelp};
  kit::DelayCount delay;
  double delay_work = 0;  // the busy delay's work value
};

}  // namespace trivel
