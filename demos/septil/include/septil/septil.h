// Septil: the five stationary points of a pair of massive bodies on circular
// orbits, each held by a massless asteroid: the colinear points, the equilateral
// points, or the block of seven bodies with all five.
//
// The whole state of a run lives in one Septil object; RunSeptil creates it and
// runs its main flow, so a restart or a hand-over starts from nothing.
#pragma once

#include "demos/body_state.h"
#include "demos/skeleton.h"
#include "kit/help.h"
#include "kit/keys.h"

void RunSeptil();

namespace septil {

// The menu: three choices, four nested frames each.
inline constexpr demos::ChoiceFrames kMenuFrames{3, 140, -70, 30, 4};

struct Septil {
  Septil() = default;
  Septil(const Septil&) = delete;  // the help key points into the object
  Septil& operator=(const Septil&) = delete;

  // The program's main flow; it leaves only through F8, F9 or F10.
  void StationaryPointsMain();

  void DrawTitlePage();
  // The title picture: a planar seven-body run of 650 steps around (x0, y0),
  // y upwards, on the program's body state.
  void DrawLagrangeBlockPicture(int x0, int y0);
  // The menu of the three experiments and the chosen experiment's set-up.
  void ChooseLagrangeConfiguration();
  void DrawAxes();
  void DrawStartMarkers();
  void PlotBodyTrails();
  // F3 (and once at every start): the triangles of the current configuration
  // until a key is pressed.
  void ShowLagrangeTriangles();
  void SetTitleHelpText();
  void SetMenuHelpText();
  void SetAnimationHelpText();

  int colours[7] = {};  // BodyColours, body 1 first
  int selection = 1;    // the menu's choice, 1..3
  demos::BodyState state;
  kit::HelpLines help_lines = kit::HelpLines(18);
  kit::HelpKey help_key{&help_lines, kit::kCentredHelp};
  kit::DelayCount delay;
  double delay_work = 0;  // the busy delay's work value
};

}  // namespace septil
