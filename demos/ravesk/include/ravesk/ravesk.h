// Ravesk: N equal masses at the vertices of a regular polygon, launched
// perpendicular to their radius at a fraction of the speed of a common circular
// orbit. Only body 1, the pilot, is integrated; the others are placed by rotation
// after every step, so the polygon stays regular while it pulsates and turns.
//
// The whole state of a run lives in one Ravesk object; RunRavesk creates it and
// runs its main flow, so a hand-over starts it from nothing.
#pragma once

#include "kit/geometry.h"
#include "kit/help.h"
#include "kit/keys.h"
#include "screen/screen.h"

void RunRavesk();

namespace ravesk {

// The help window: 18 entries scanned, centred.
inline constexpr kit::HelpForm kHelpForm{18, false, false, 1, true, scr::kBlue};

// Body slots 0..30; bodies are numbered from 1 and slot 0 stays unused.
constexpr int kBodySlots = 31;
// The demonstration: 13 bodies on radius 160 at 0.7 of the circular speed.
constexpr int kDemoBodies = 13;
constexpr double kDemoRadius = 160;
constexpr double kDemoSpeedFactor = double(0.7f);
// The title picture: 5 bodies at 0.4 of the circular speed, 1750 steps of 2.
constexpr double kPictureSpeedFactor = double(0.4f);
constexpr int kPictureSteps = 1750;
// Screen scales of the demonstration and of the title picture.
constexpr double kDisplayScale = double(1.4f);
constexpr double kPictureScale = double(0.58f);

struct Ravesk {
  Ravesk() = default;
  Ravesk(const Ravesk&) = delete;  // the help and speed keys point into the object
  Ravesk& operator=(const Ravesk&) = delete;

  // The program's main flow; it leaves only by a hand-over or the end.
  void RegularPolygonMain();

  // Pages.
  void DrawTitlePage();
  // The title picture about (x0, y0), the orbit pictures' pentagon; leaves N = 5,
  // its speed factor and its final positions in force.
  void DrawRegularPolygonPicture(int x0, int y0);
  // The principles page; then sets N, R and the speed factor of the demonstration.
  void ShowPolygonPrinciples();
  void DrawPolygonStartScreen();
  // The grey outline through the start markers.
  void DrawPolygonOutline();

  // Numbers (no screen needed).
  // Bodies 1..N on the circle of radius R, body 1 on the positive x axis.
  void SetPolygonStartPositions();
  // The circular speed of the polygon and the pilot's start velocity from it.
  void SetPilotInitialSpeed();
  // One step of time dt (1 in the demonstration, 2 in the title picture) into the
  // new positions and the new pilot velocity; the current state stays.
  void SymmetricPolygonStep(double dt = 1);
  // The new positions of bodies 1..N and the new pilot velocity become current.
  void AcceptPolygonStep();

  // Drawing of one step: the white heads at the new positions, then the trails.
  void DrawPolygonStep();
  // F3: the polygon of the current positions until a key is pressed.
  void ShowCurrentPolygon();

  void SetTitleHelpText();
  void SetAnimationHelpText();

  // Screen point of a position in the demonstration (y grows downwards).
  static double ScreenX(double x) { return 320 + kDisplayScale * x; }
  static double ScreenY(double y) { return 240 + kDisplayScale * y; }
  // Colour of body i in the demonstration.
  static int BodyColour(int i) { return i % 16; }

  int n = 0;                 // the body count N
  double radius = 0;         // R, the radius of the start polygon
  double speed_factor = 0;   // start speed over the circular speed
  double pi = kit::kPi;
  double position[kBodySlots][2] = {};  // current: the state at the start of the step
  double new_position[kBodySlots][2] = {};
  double velocity[2] = {};  // the pilot's
  double new_velocity[2] = {};
  double cube[kBodySlots] = {};  // |P_i - P_1|^3 of the current positions, i = 2..N
  double circular_speed = 0;

  kit::HelpLines help_lines = kit::HelpLines(18);
  kit::HelpKey help_key{&help_lines, kHelpForm};
  kit::DelayCount delay;
  double delay_work = 0;  // the busy delay's work value
};

}  // namespace ravesk
