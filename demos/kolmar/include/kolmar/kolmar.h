// Kolmar: pyramidal configurations. Equal masses of 100 on a regular polygon in
// the plane z = 0 turn about the z axis, and an asteroid (body 1) on that axis,
// held there by the polygon's attraction, oscillates along it. Five pyramids to
// choose from, drawn in an oblique projection.
//
// The whole state of a run lives in one Kolmar object; RunKolmar creates it and
// runs its main flow, so a restart or a hand-over starts from nothing.
#pragma once

#include "demos/body_state.h"
#include "demos/skeleton.h"
#include "kit/help.h"
#include "kit/keys.h"

void RunKolmar();

namespace kolmar {

// The menu: five choices, three nested frames each.
inline constexpr demos::ChoiceFrames kMenuFrames{5, 90, -48, 22, 3};

// Body colours, body 1 (the asteroid) first.
inline constexpr int kBodyColours[7] = {6, 9, 10, 12, 13, 14, 15};
inline constexpr int kChoices = 5;

// The oblique projection of the animation: (y - 0.8 x + 320, -z + 0.6 x + 239)
// as a single-precision point; y runs right, z up and x to the lower left.
kit::Point ObliqueProjection(const double (&p)[3]);
// A point towards the viewer and above the polygon's plane (x and z at least
// -0.001 as a single-precision value): its marks get a larger circle.
bool NearSide(const double (&p)[3]);

// Sets n, the masses and the initial state of pyramid `choice` (1..5) into a
// state just reset, with its g and pi set. No screen needed.
void SetUpPyramid(int choice, demos::BodyState& s);

struct Kolmar {
  Kolmar() = default;
  Kolmar(const Kolmar&) = delete;  // the key handlers point into the object
  Kolmar& operator=(const Kolmar&) = delete;

  // The program's main flow; it leaves only through F8, F9 or F10.
  void PyramidsMain();

  void DrawTitlePage();
  // The title picture: a square of four masses with an asteroid on its axis, 540
  // steps in the oblique projection scaled down by 2.1 about (x0, y0), then the
  // pyramid's edges; it runs on the program's body state.
  void DrawPyramidPicture(int x0, int y0);
  // The menu of the five pyramids and the chosen pyramid's set-up.
  void SelectPyramid();
  // The start figure: half-axes, their labels and the start markers.
  void DrawObliqueAxes();
  // One step: trail marks at the step-start positions, white heads at the new ones.
  void DrawBodiesOblique();
  // F3: the polygon, then the edges from the asteroid, each stage until a key.
  void ShowPyramidEdges();
  void SetTitleHelpText();
  void SetMenuHelpText();
  void SetAnimationHelpText();

  int colours[7] = {};  // BodyColours, body 1 first
  int selection = 1;    // the menu's choice, 1..5
  demos::BodyState state;
  kit::HelpLines help_lines = kit::HelpLines(18);
  kit::HelpKey help_key{&help_lines, kit::kCentredHelp};
  kit::DelayCount delay;
  double delay_work = 0;  // the busy delay's work value
  // A pyramid is loaded (from the run's start to the next menu): F6 can begin it
  // again. Steps are being drawn: F3 has a configuration to show.
  bool loaded = false;
  bool animating = false;
};

}  // namespace kolmar
