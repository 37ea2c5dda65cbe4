// Tresvan: a braid of three equal masses, found by minimising the action, with
// the attraction of a power law of the distance set to Newton's law. A title
// page with the braid picture, a text page, the start positions, then about one
// period drawn step by step with trails and, after the space bar, "Ferrolin.exe".
//
// The whole state of a run lives in one Tresvan object; RunTresvan creates it
// and runs its main flow, so a hand-over starts it from nothing.
#pragma once

#include <vector>

#include "kit/help.h"
#include "kit/keys.h"
#include "tresvan/braid.h"

void RunTresvan();

namespace tresvan {

struct Tresvan {
  Tresvan() = default;
  Tresvan(const Tresvan&) = delete;  // the help and speed keys point into the object
  Tresvan& operator=(const Tresvan&) = delete;

  // The program's main flow; it leaves through F8, F9, F10 or the hand-over to
  // "Ferrolin.exe" after the drawing.
  void BraidsMain();

  void SetTitleHelpText();
  void DrawTitlePage();
  void ShowBraidsText();
  // One drawn step: the origin in white, each body's trail mark at xa in its
  // colour and its white head at xb, and the centre of mass of xb in yellow.
  void DrawBraidStep(const BodyVectors& xa, const BodyVectors& xb);
  // The drawing after the start picture: kDrawnSteps steps from the initial
  // state, each followed by the busy delay.
  void DrawBraid();

  double exponent = 0;  // of the potential: -1, Newton's law
  double scale = 0;     // pixels per length unit: 200
  BodyVectors x0 = demos::MakeBodyVectors(kBodies), v0 = demos::MakeBodyVectors(kBodies);
  BodyVectors x = demos::MakeBodyVectors(kBodies), v = demos::MakeBodyVectors(kBodies);
  BodyVectors xn = demos::MakeBodyVectors(kBodies), vn = demos::MakeBodyVectors(kBodies);
  DistanceTable d = demos::MakeDistanceTable(kBodies);
  std::vector<int> body_colours = std::vector<int>(kBodies, 0);
  int step_count = 0;  // steps drawn so far
  kit::HelpLines help_lines = kit::HelpLines(18);
  kit::HelpWindowPoint help_point{320, 400};
  kit::HelpKey help_key{&help_lines, kit::kPositionedHelp, &help_point};
  kit::DelayCount delay{4096};
  double delay_work = 1;  // the busy delay's work value
};

}  // namespace tresvan
