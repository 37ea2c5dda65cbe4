// Tessil, the program of ortho and para skeins of four bodies: a title page and a
// page on the initial configuration, a table of ten systems, a menu of three
// presentations (the four bodies together, one body after the other, the recorded
// orbits turned in space with the cursor keys) and the presentations themselves.
#pragma once

#include <string>

#include "skeincore/main_flow.h"
#include "skeincore/system.h"
#include "skeincore/three_view.h"
#include "tessil/four_body.h"
#include "tessil/pages.h"

// The program's main flow; all its state lives inside the call.
void RunTessil();

namespace tessil {

// The body colours: 9, 10, 12, 14 for bodies 1..4.
skeincore::BodyColours FourBodyColours();

// The crossing labels of the presentations.
inline constexpr std::string_view kCrossingLabel = "Number of equatorial crossings:";

// The whole state of one run of the program.
struct Program : skeincore::SystemProgram {
  Program();

  // The steps of the main flow (program.cpp).
  void StartUp() override;
  void ShowFigure() override;
  void SystemTableStep() override;
  void MenuScreen() override;
  void PresentationSetUp() override;
  // One step of a run: the key pump, then the step sequence.
  void FourBodyStep();
  void CountCrossing();
  void Restart();  // the four bodies back at their start

  // The presentations (presentations.cpp).
  // The four bodies together to the closure and 30 steps more, then the radii.
  void SimultaneousPresentation() override;
  // Every body in turn for the system's step count, on the same picture.
  void SuccessivePresentation() override;
  // The orbits recorded for the system's step count, then turned.
  void RotationPresentation() override;

  FourBodyState state;
  skeincore::BodyColours colours = FourBodyColours();
  ClosureWatch watch;  // the simultaneous run's closure and radii
};

}  // namespace tessil
