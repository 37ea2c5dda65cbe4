/*
 * Runs an animated N-body demonstration in which one body, the pilot, is integrated and the others
 * are copies of it turned about the origin. The main flow shows a title page and a principles
 * page, then loops over a start figure and an endless animation. Each animation step computes a
 * new state from the current one, draws both, and only then makes the new one current, so the
 * order step, draw, accept matters. The body count, radius and speed factor must be set before the
 * start positions, and those before the pilot's speed.
 */
#include "ravesk/ravesk.h"

#include <cmath>
#include <string>

#include "demos/skeleton.h"
#include "kit/bigtext.h"
#include "pictures/polygon.h"
#include "screen/screen.h"

namespace ravesk {

namespace {

using demos::PageText;

constexpr PageText kTitleTexts[] = {
    {"REGULAR POLYGON", 2, 1, 300, 50, scr::kYellow},
    {"WITH SAME MASS", 2, 1, 308, 74, scr::kYellow},
    {"    BODIES", 2, 1, 308, 100, scr::kYellow},
};

// Printed under the title at column 35 of rows 10 to 12.
constexpr const char* kTitleLines[] = {
    "Can be considered as a generalisation",
    "       of Lagrange equilateral",
    "        with same mass bodies",
};

// At scale 2 by 1 a character is 16 pixels wide, so the longest line here, 38 characters from x =
// 24, ends at 24 + 608 = 632 and just fits the 640-pixel screen.
constexpr PageText kTitleDescription[] = {
    {"2D CONSERVATIVE CONFIGURATION:", 2, 1, 24, 248, scr::kLightCyan},
    {"The polygon is pulsating in size while", 2, 1, 24, 272, scr::kLightCyan},
    {"rotating around the center of mass.", 2, 1, 24, 296, scr::kLightCyan},
    {"COMPUTATION METHOD:", 2, 1, 24, 352, scr::kBrown},
    {"Euler step on the pilot body and", 2, 1, 24, 376, scr::kBrown},
    {"position of other bodies by symetry", 2, 1, 24, 400, scr::kBrown},
    {"F1: Help", 1, 1, 24, 447, scr::kLightGreen},
};

// The page states the speed factor that the demonstration uses (kDemoSpeedFactor).
constexpr const char* kPrincipleLines[] = {
    "The configuration remains a regular polygon all along the motion provided",
    "that the symetry is preserved against rounding errors as it is the case with",
    "the symeric method for computation.",
    "",
    "The polygon is pulsating in size while rotating around the center of mass.",
    "",
    "Trajectories are identical ellipses confocal on origin.",
    "",
    "The demonstration, which follows, is with 13 bodies and with speeds equal",
    "to 70% of the speed for a common circular orbit.",
};

}  // namespace

void Ravesk::RegularPolygonMain() {
  // Every key is installed now; F1 and the navigation keys work at once, the
  // drawing keys from the first animation on. F8 stays free; F7 is armed with no
  // handler, so that it does nothing.
  kit::AttachHelpKey(help_key);
  // The lambda captures nothing, so the object reaches it through the untyped last argument.
  scr::AttachHandler(3, [](void* self) { static_cast<Ravesk*>(self)->ShowCurrentPolygon(); }, this);
  kit::AttachJumpKey<demos::RunEntry>(6);
  scr::AttachHandler(9, [](void*) { kit::ChainRun("Quisar.exe"); });
  scr::AttachHandler(10, [](void*) { scr::EndProgram(); });
  kit::AttachSpeedKeys(delay);
  demos::ArmKeys({1, 9, 10});
  pi = kit::kPi;

  SetTitleHelpText();
  DrawTitlePage();
  kit::WaitSpaceBar();
  ShowPolygonPrinciples();
  kit::WaitSpaceBar();
  scr::SetMode();  // already set: the page stays

  // F6 throws out of any depth to the catch below and the loop begins again. N, R and the speed
  // factor are kept from the principles page, so the restart rebuilds the same figure. A hand-over
  // is a different exception and passes through to the caller.
  for (;;) {
    try {
      // RunEntry (F6 jumps here; F6 stays held until the next animation).
      demos::ArmKeys({1});
      scr::Clear();
      SetPolygonStartPositions();
      SetPilotInitialSpeed();
      DrawPolygonStartScreen();
      DrawPolygonOutline();
      kit::WaitSpaceBar();

      // Set on each start of the animation, so speed changes from before an F6 last only until the
      // space bar here. Each F11 stroke halves the value: 14 strokes take 16384 down to 1.
      delay.value = 16384;
      // F6 pressed during the start figure is remembered and jumps as soon as it is armed here.
      demos::ArmKeys({11, 12, 3, 6, 7});
      // This text also stays in force on the start figure after an F6, since the title's text is
      // not set again.
      SetAnimationHelpText();
      for (;;) {
        SymmetricPolygonStep();
        DrawPolygonStep();
        kit::BusyDelay(delay.value, delay_work);
        AcceptPolygonStep();
        const std::string key = scr::Inkey();  // any other key is dropped
        if (key == "F" || key == "f") break;
      }
      kit::WaitSpaceBar();
      kit::ChainRun("Quisar.exe");
    } catch (const scr::JumpTo<demos::RunEntry>&) {
    }
  }
}

void Ravesk::DrawTitlePage() {
  demos::DrawTitleFrames();
  DrawRegularPolygonPicture(120, 120);
  demos::DrawPageTexts(kTitleTexts);
  scr::SetTextColour(scr::kYellow);
  for (int k = 0; k < 3; ++k) {
    scr::Locate(10 + k, 35);
    scr::Print(kTitleLines[k]);
  }
  demos::DrawPageTexts(kTitleDescription);
}

void Ravesk::DrawRegularPolygonPicture(int x0, int y0) {
  // The pulsating pentagon of the orbit pictures: the same run as the program's
  // own with N = 5, radius 160 and the picture's speed factor.
  pi = kit::kPi;
  n = pictures::kPolygonBodies;
  speed_factor = kPictureSpeedFactor;
  radius = 160;
  const pictures::PolygonRun run = pictures::DrawPolygonal(x0, y0, 160);
  // The picture's end points count from 0, the body slots from 1.
  for (int i = 1; i <= n; ++i) {
    position[i][0] = run.end[i - 1].x;
    position[i][1] = run.end[i - 1].y;
  }
}

void Ravesk::ShowPolygonPrinciples() {
  scr::Clear();
  demos::DrawPageTexts({{"REGULAR POLYGON CONFIGURATION", 2, 1, 50, 50, scr::kYellow}});
  scr::Locate(8, 1);
  scr::SetTextColour(scr::kLightGrey);
  for (const char* line : kPrincipleLines) scr::Print(line);
  demos::DrawPageTexts({{"F1: Help", 1, 1, 0, 463, scr::kLightGreen}});
  // The title picture left 5 bodies at 0.4 of the circular speed in force; without these three
  // lines the demonstration would run with them.
  n = kDemoBodies;
  radius = kDemoRadius;
  speed_factor = kDemoSpeedFactor;
}

void Ravesk::DrawPolygonStartScreen() {
  scr::SetTextRows(60);
  scr::Clear();
  scr::Line(0, 240, 639, 240, scr::kLightGrey);
  scr::Line(320, 0, 320, 479, scr::kLightGrey);
  for (int i = 1; i <= n; ++i)
    kit::DrawBodyMark(ScreenX(position[i][0]), ScreenY(position[i][1]), BodyColour(i), 3);
  demos::DrawPageTexts({{"F9: return to synoptic pannel", 1, 1, 0, 472, scr::kLightRed},
                        {"F1: Help", 1, 1, 578, 472, scr::kLightGreen}});
}

void Ravesk::DrawPolygonOutline() {
  // Drawn through the mirror image of the start polygon, which is the polygon
  // itself: it is symmetric about the x axis.
  for (int i = 1; i <= n; ++i) {
    // The last side closes the polygon from body N back to body 1.
    const int j = i < n ? i + 1 : 1;
    // The minus sign mirrors y, so body i's corner falls on the marker of body N + 2 - i: with 13
    // bodies, body 2's on body 13's.
    scr::Line(ScreenX(position[i][0]), 240 - kDisplayScale * position[i][1], ScreenX(position[j][0]),
              240 - kDisplayScale * position[j][1], scr::kLightGrey);
  }
}

void Ravesk::SetPolygonStartPositions() {
  for (int i = 1; i <= n; ++i) position[i][0] = position[i][1] = 0;
  velocity[0] = velocity[1] = 0;
  const double step = 2.0 / n * pi;
  for (int i = 1; i <= n; ++i) {
    position[i][0] = radius * std::cos((i - 1) * step);
    position[i][1] = radius * std::sin((i - 1) * step);
  }
}

// Needs the start positions, with the pilot on the positive x axis: its pull towards the centre is
// then purely along x. A circular orbit needs speed squared = pull times radius, with unit masses
// and unit gravitational constant. For N = 2 and R = 160 the sum is 320 / 320^3 * 160 = 0.0015625,
// giving a speed of about 0.0395.
void Ravesk::SetPilotInitialSpeed() {
  for (int i = 2; i <= n; ++i) {
    const double dx = position[i][0] - position[1][0], dy = position[i][1] - position[1][1];
    const double q = dx * dx + dy * dy;
    // Distance cubed without a call to pow: dx = 3, dy = 4 gives q = 25 and 5 * 25 = 125.
    cube[i] = std::sqrt(q) * q;
  }
  double a = 0;
  for (int i = 2; i <= n; ++i) a = a + (position[1][0] - position[i][0]) / cube[i] * radius;
  circular_speed = std::sqrt(a);
  velocity[0] = 0;
  velocity[1] = circular_speed * speed_factor;
}

void Ravesk::SymmetricPolygonStep(double dt) {
  const double step = 2.0 / n * pi;
  for (int i = 2; i <= n; ++i) {
    const double dx = position[i][0] - position[1][0], dy = position[i][1] - position[1][1];
    const double q = dx * dx + dy * dy;
    cube[i] = std::sqrt(q) * q;
  }
  for (int j = 0; j < 2; ++j) {
    double sum = 0;
    for (int i = 2; i <= n; ++i) sum = sum + (position[i][j] - position[1][j]) / cube[i];
    // The velocity is advanced first and the position then uses the new velocity; using the old
    // one would be a different Euler scheme with another orbit. Both axes read only the current
    // positions, so their order is free.
    new_velocity[j] = velocity[j] + dt * sum;
    new_position[1][j] = position[1][j] + dt * new_velocity[j];
  }
  // The other bodies get the pilot's new distance and angle plus their fixed turn, so rounding
  // errors cannot accumulate into a distorted polygon.
  const double x = new_position[1][0], y = new_position[1][1];
  const double r = std::sqrt(x * x + y * y);
  double h = 0;
  kit::PolarAngle(y, x, h);
  for (int i = 2; i <= n; ++i) {
    new_position[i][0] = r * std::cos((i - 1) * step + h);
    new_position[i][1] = r * std::sin((i - 1) * step + h);
  }
}

void Ravesk::AcceptPolygonStep() {
  for (int i = 1; i <= n; ++i) {
    position[i][0] = new_position[i][0];
    position[i][1] = new_position[i][1];
  }
  velocity[0] = new_velocity[0];
  velocity[1] = new_velocity[1];
}

void Ravesk::DrawPolygonStep() {
  // Per body the head first, so the trail point of the same step is on top.
  for (int i = 1; i <= n; ++i) {
    // The next step's trail mark falls on this same point with the same radius and covers the
    // head, so no erasing is needed.
    kit::DrawBodyMark(ScreenX(new_position[i][0]), ScreenY(new_position[i][1]), kit::kHeadColour, 1);
    kit::DrawBodyMark(ScreenX(position[i][0]), ScreenY(position[i][1]), BodyColour(i), 1);
  }
}

void Ravesk::ShowCurrentPolygon() {
  kit::Point p[kBodySlots - 1];
  for (int i = 1; i <= n; ++i) p[i - 1] = {ScreenX(position[i][0]), ScreenY(position[i][1])};
  kit::Segment sides[kBodySlots - 1];
  // Sides name bodies from 1, while body i's point is stored at p[i - 1].
  for (int i = 1; i <= n; ++i) sides[i - 1] = {i, i < n ? i + 1 : 1};
  demos::ShowFigureUntilKey(std::span(sides, n), std::span(p, n), scr::kLightGrey);
  // The colour stays within 2 to 15; for N = 13 it is 15 - 13 = 2.
  scr::Circle(p[n - 1].x, p[n - 1].y, 1, 15 - n % 14);
}

void Ravesk::SetTitleHelpText() {
  kit::SetHelpLines(help_lines, {"Bar....to remove the help window", "Bar....to start drawing",
                                 "F9.....to return to the synoptic pannel", "F10....END"});
}

void Ravesk::SetAnimationHelpText() {
  kit::SetHelpLines(help_lines,
                    {"F3....to visualize the current polygon,", "      then bar to start again the drawing.",
                     "F11...strokes to speed up the drawing.", "F12...strokes to slow down the drawing.", " ",
                     "Bar...to remove first the help window.", "Bar...to proceed to next step.", " ",
                     "F6....to begin again.", "F9....return to the synoptic pannel.", "F10...END"});
}

}  // namespace ravesk

void RunRavesk() {
  ravesk::Ravesk program;
  program.RegularPolygonMain();
}
