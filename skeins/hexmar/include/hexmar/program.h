// Hexmar and Oktrin, the two-polygon skein programs: simple ortho and para skeins
// of two equilateral triangles (six bodies) or two squares (eight bodies), chosen
// from a fixed table of systems and presented in three views, all bodies at once or
// one body after the other, or recorded and turned in space with the cursor keys.
#pragma once

#include <string>

#include "hexmar/pages.h"
#include "skeincore/integration.h"
#include "skeincore/main_flow.h"
#include "skeincore/system.h"
#include "skeincore/three_view.h"

// The programs' main flows; all their state lives inside the call.
void RunHexmar();
void RunOktrin();

namespace hexmar {

// The steps the recording of the rotation presentation holds per orbit. The
// parade, which never closes, stops there.
constexpr int kRecordedStepsMax = 4000;

// The crossing count at (616, 464) in colour 7, with its leading blank, padded with
// blanks to the right edge of the screen so nothing of a longer count remains.
void DrawCrossingCount(int count);

// The whole state of one run of the program.
struct Program : skeincore::SystemProgram {
  explicit Program(int bodies);

  // The steps of the main flow (program.cpp).
  void StartUp() override;
  void ShowFigure() override;
  void SystemTableStep() override;
  void MenuScreen() override;
  void PresentationSetUp() override;
  // One step of a run: the key pump, then the step-start copy, the distances and
  // the symmetric system step.
  void SystemStep();
  void DrawHelpLabel();
  void DrawCrossingLabel(std::string_view label, int x);

  // The presentations (presentations.cpp).
  // All bodies at once to the closure, then the radii of the pilot's orbit.
  void SimultaneousPresentation() override;
  // Every body in turn to the closure, on the same picture.
  void SuccessivePresentation() override;
  // The orbits recorded to the closure (or kRecordedStepsMax), then turned.
  void RotationPresentation() override;

  const Build& build;
  const int N;
  skeincore::BodyColours colours;
  skeincore::SkeinState state;
  bool stop_flag = false;
  double radius_min2 = 1, radius_max2 = 1;
  int recorded_steps = 0;  // records of the rotation presentation
};

}  // namespace hexmar
