// Trivel's experiences computed without a screen, and scripted headless runs of
// its main flow in the test process, capturing the screen and the program's state
// at the script's snapshots. F4, which Trivel leaves unused, is trapped by the
// test to paint over the menu frames.
#include "trivel/trivel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "demos/menu_testing.h"
#include "screen/program_fixture.h"

namespace {

using pictures::EquilateralTables;

// ---------------------------------------------------------------------------
// The experiences, no screen

struct Body {
  double x, y, vx, vy;
};
struct Experience {
  int choice;
  int masses[3];
  Body bodies[3];
};
// Corners at 200 pixels from the origin, body 1 at the top; clockwise speeds.
constexpr double kCos30 = 173.20508075688775, kSin30 = 99.99999999999999;
const Experience kExperiences[] = {
    {1,
     {100, 100, 100},
     {{0, 200, 0.5374011469582803, 0},
      {kCos30, -kSin30, -0.2687005734791402, -0.46540304528876514},
      {-kCos30, -kSin30, -0.2687005734791402, 0.46540304528876514}}},
    {2,
     {100, 100, 100},
     {{0, 200, 0.28284271247461906, 0},
      {kCos30, -kSin30, -0.14142135623730956, -0.24494897427831785},
      {-kCos30, -kSin30, -0.14142135623730956, 0.24494897427831785}}},
    {3,
     {100, 60, 200},
     {{0, 200, 0.43333333333333335, -0.13471506281091272},
      {kCos30, -kSin30, -0.16666666666666666, -0.48112522432468824},
      {-kCos30, -kSin30, -0.16666666666666666, 0.2116950987028628}}},
};

// The tables of a run as it starts: the initial state loaded into X and V.
void ExpectStartState(const trivel::Trivel& t, const Experience& e) {
  const EquilateralTables& m = t.model;
  EXPECT_EQ(m.n, 3) << e.choice;
  for (int i = 0; i < 3; ++i) {
    const Body& b = e.bodies[i];
    EXPECT_EQ(m.mass[i], e.masses[i]) << e.choice << " body " << i + 1;
    EXPECT_DOUBLE_EQ(m.x[i][0], b.x) << e.choice << " body " << i + 1;
    EXPECT_DOUBLE_EQ(m.x[i][1], b.y) << e.choice << " body " << i + 1;
    EXPECT_DOUBLE_EQ(m.v[i][0], b.vx) << e.choice << " body " << i + 1;
    EXPECT_DOUBLE_EQ(m.v[i][1], b.vy) << e.choice << " body " << i + 1;
    EXPECT_EQ(m.x[i][2], 0);
    EXPECT_EQ(m.v[i][2], 0);
  }
  EXPECT_EQ(m.mass[3], 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(m.x[3][k] + m.v[3][k] + t.x0[3][k] + t.v0[3][k], 0);
}

// A model set up as the menu leaves it, loaded for a run.
std::unique_ptr<trivel::Trivel> Loaded(int choice) {
  auto t = std::make_unique<trivel::Trivel>();
  t->SetDrawingConstants();
  t->ResetModel();
  t->selection = choice;
  t->SetUpExperience();
  t->ClearPositions();
  t->CopyInitialState();
  return t;
}

void Step(trivel::Trivel& t) {
  t.EquilateralEulerStep();
  for (int i = 0; i < t.model.n; ++i)
    for (int k = 0; k < 3; ++k) t.model.x[i][k] = t.model.xn[i][k];
}

TEST(TrivelExperiences, StartFromTheirMassesPositionsAndSpeeds) {
  for (const Experience& e : kExperiences) {
    const auto t = Loaded(e.choice);
    ExpectStartState(*t, e);
    EXPECT_EQ(t->dt, 0.20000000298023224);
  }
}

TEST(TrivelExperiences, TheCentreOfMassIsAtTheOriginForEqualMassesAndOffItForTheThird) {
  const kit::Point centre[3] = {{0, 0}, {0, 0}, {-67.35753140545636, -16.666666666666657}};
  for (int c = 1; c <= 3; ++c) {
    const kit::Point g = Loaded(c)->CentreOfMass();
    EXPECT_NEAR(g.x, centre[c - 1].x, 1e-12) << c;
    EXPECT_NEAR(g.y, centre[c - 1].y, 1e-12) << c;
  }
  const double p[3] = {-67.35753140545636, -16.666666666666657, 0};
  const kit::Point s = trivel::ScreenPoint(p);  // about (252.6, 255.7)
  EXPECT_EQ(s.x, double(252.64246859454363f));
  EXPECT_EQ(s.y, double(255.66666666666666f));
  EXPECT_NE(s.x, 320 + p[0]);  // single precision, not double
}

TEST(TrivelExperiences, OrbitsOverAFullTurn) {
  // Each body's closest and farthest distance from the centre of mass over 12000
  // steps (a turn of the first experience, two of the others), and the spread of
  // the triangle's sides.
  struct Case {
    int choice;
    double near[3], far[3];
  } cases[] = {
      {1, {199.98, 199.98, 199.98}, {200.19, 200.19, 200.19}},  // one circle of radius 200
      {2, {32.17, 32.17, 32.17}, {200, 200, 200}},              // three identical ellipses
      {3, {68.13, 76.45, 40.45}, {226.90, 254.59, 134.72}},     // three sizes, one shape
  };
  for (const Case& c : cases) {
    const auto t = Loaded(c.choice);
    const kit::Point g = t->CentreOfMass();
    double near[3] = {1e9, 1e9, 1e9}, far[3] = {0, 0, 0}, spread = 0;
    for (int s = 0; s < 12000; ++s) {
      Step(*t);
      const auto& x = t->model.x;
      double side[3];
      for (int i = 0; i < 3; ++i) {
        const double r = std::hypot(x[i][0] - g.x, x[i][1] - g.y);
        near[i] = std::min(near[i], r);
        far[i] = std::max(far[i], r);
        const int j = (i + 1) % 3;
        side[i] = std::hypot(x[j][0] - x[i][0], x[j][1] - x[i][1]);
      }
      spread = std::max(spread, (std::max({side[0], side[1], side[2]}) - std::min({side[0], side[1], side[2]})) / side[0]);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(near[i], c.near[i], 0.01) << c.choice << " body " << i + 1;
      EXPECT_NEAR(far[i], c.far[i], 0.01) << c.choice << " body " << i + 1;
      // The same eccentricity for every body.
      EXPECT_NEAR(near[i] / far[i], near[0] / far[0], 1e-6) << c.choice << " body " << i + 1;
    }
    EXPECT_LT(spread, 1e-8) << c.choice;  // equilateral all along
  }
}

TEST(TrivelExperiences, TheStepUsesTheProgramsTimeStepAndLeavesTheOtherTablesAlone) {
  const auto t = Loaded(1);
  t->model.step_dt = double(0.4f);  // as the title picture leaves it
  t->EquilateralEulerStep();
  EXPECT_EQ(t->model.step_dt, 0.20000000298023224);
  // Body 1 at the top moves right and falls towards the centre.
  EXPECT_NEAR(t->model.xn[0][0], 0.5374011469582803 * 0.20000000298023224, 1e-12);
  EXPECT_LT(t->model.xn[0][1], 200);
  EXPECT_EQ(t->model.x[0][1], 200);  // the step-start positions stay
  for (int k = 0; k < 3; ++k) EXPECT_EQ(t->model.xn[3][k], 0);
}

TEST(TrivelFigure, F3ErasesItsLinesAndGivesOnlyTheLastBodyItsCircleBack) {
  // The bodies' trail marks at the start of the second experience; the triangle
  // goes through their centres, and side 2-3 runs along the horizontal arms of
  // bodies 2 and 3.
  scr::testing::StartHeadless("idle\nkey x\n");  // the key that ends the figure's wait
  scr::SetMode();
  scr::Clear();
  const auto t = Loaded(2);
  kit::Point p[3];
  for (int i = 0; i < 3; ++i) {
    p[i] = trivel::ScreenPoint(t->model.x[i]);
    kit::DrawBodyMark(p[i].x, p[i].y, t->trail_colour[i], 1);
  }
  t->ShowTriangle();
  auto at = [&](int body, int dx, int dy) {
    return scr::ReadPixel(std::nearbyint(p[body - 1].x) + dx, std::nearbyint(p[body - 1].y) + dy);
  };
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(at(i, 0, 0), 0) << "body " << i;  // the lines erased the centres
  EXPECT_EQ(at(1, 0, -1), 1);  // arms no line crossed stay
  EXPECT_EQ(at(2, 0, 1), 2);
  EXPECT_EQ(at(2, -1, 0), 0);  // body 2's arm under side 2-3 stays erased
  // Body 3 has its circle of radius 1 back in its trail colour.
  for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
    EXPECT_EQ(at(3, dx, dy), 4) << dx << ", " << dy;
  int grey = 0;
  for (int y = 0; y < scr::kHeight; ++y)
    for (int x = 0; x < scr::kWidth; ++x) grey += scr::ReadPixel(x, y) == 7;
  EXPECT_EQ(grey, 0);
}

// ---------------------------------------------------------------------------
// Scripted runs of the main flow

// The screen and the program's state at a capture.
struct Shot : scr::testing::Snapshot {
  EquilateralTables model;
  int selection;
  int delay;
  scr::TrapState f6, f7;
  bool f6_pending, f7_pending;
};

// The menu's frames: three choices, four nested boxes each.
constexpr demos::ChoiceFrames kFrames{3, 100, 51, 142, 4};

class Trivel : public scr::testing::ProgramTest<Shot> {
 protected:
  void Run(const std::string& script) {
    RunMain(script, [this] {
      scr::AttachHandler(4, &Trivel::Scribble, this);
      scr::Arm(4);
      program->EquilateralConfigurationsMain();
    });
  }
  Shot Capture() override {
    return {scr::testing::CurrentScreen(), program->model,    program->selection, program->delay.value,
            scr::KeyState(6),              scr::KeyState(7),  scr::KeyPending(6), scr::KeyPending(7)};
  }
  static void Scribble(void*) { demos::testing::ScribbleOverFrames(kFrames, 5); }
  // The frames as they stand in a shot: the selected one yellow, the others grey.
  static void ExpectFrames(const Shot& s, int selected, const std::string& what) {
    demos::testing::ExpectFrames(s, kFrames, selected, what);
  }
  // Light grey pixels about a point.
  static int GreyNear(const Shot& s, int x, int y) {
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) n += s.At(x + dx, y + dy) == 7;
    return n;
  }
  // Still at the start of the run: every body at its initial place.
  void ExpectAtStart(const Shot& s, const std::string& what) {
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s.model.x[i][k], program->x0[i][k]) << what << " body " << i + 1;
        EXPECT_EQ(s.model.v[i][k], program->v0[i][k]) << what << " body " << i + 1;
      }
  }

  std::unique_ptr<trivel::Trivel> program = std::make_unique<trivel::Trivel>();
};

// Holds until the program blocks waiting for a key, like idle, but also ends, to
// fail the test rather than hang it, if the program goes on drawing.
const std::string kUntilBlocked = "ticks 2000000\n";

// From the title page through the menu to the start figure of a choice.
using demos::testing::ToStartFigure;
// On to the animation: the space bar shows the triangle, a key starts the run.
std::string ToAnimation(int choice) { return ToStartFigure(choice) + "key Space\nidle\nkey x\nticks 3000\n"; }

TEST_F(Trivel, TheMenuLoadsTheChosenExperience) {
  for (const Experience& e : kExperiences) {
    program = std::make_unique<trivel::Trivel>();
    shots.clear();
    Run(ToStartFigure(e.choice) + "snap capture.png\nkey F10\n");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(program->selection, e.choice);
    program->model = shots[0].model;
    ExpectStartState(*program, e);
    // The start markers' colours, not the title picture's.
    const int markers[3] = {9, 10, 12};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shots[0].model.marker_colour[i], markers[i]);
  }
}

TEST_F(Trivel, TheStartFigureShowsAxesMarkersLabelsCentreOfMassThenTheTriangle) {
  Run(ToStartFigure(3) + "snap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& s = shots[0];
  // Half-axes: the negative halves dark grey, the positive ones light grey.
  EXPECT_EQ(s.At(100, 239), 8);
  EXPECT_EQ(s.At(320, 420), 8);
  EXPECT_EQ(s.At(600, 239), 7);
  EXPECT_EQ(s.At(320, 100), 7);
  EXPECT_EQ(s.At(320, 239), 7);
  // Markers, point and circles 1 to 3: body 1 at (320, 39), 2 at (493.2, 339), 3 at
  // (146.8, 339); the top pixel of the circle of radius 3.
  EXPECT_EQ(s.At(320, 39), 9);
  EXPECT_EQ(s.At(320, 36), 9);
  EXPECT_EQ(s.At(493, 336), 10);
  EXPECT_EQ(s.At(147, 336), 12);
  // "M1=100", "M2=60" and "M3=200" in 2 x 2 in the marker colours.
  EXPECT_GT(s.Count(9, 328, 16, 423, 47), 150);
  EXPECT_GT(s.Count(10, 504, 344, 583, 375), 120);
  EXPECT_GT(s.Count(12, 48, 344, 143, 375), 150);
  EXPECT_EQ(s.Count(9, 0, 0, 639, 479), s.Count(9, 316, 35, 324, 43) + s.Count(9, 328, 16, 423, 47));
  // The white centre of mass at about (252.6, 255.7): its point and circle of radius 2.
  EXPECT_EQ(s.At(253, 256), 15);
  EXPECT_EQ(s.At(253, 254), 15);
  EXPECT_EQ(s.At(253, 253), 0);
  EXPECT_GT(s.Count(10, 0, 463, 63, 470), 10);  // "F1: Help"
  EXPECT_EQ(s.Count(7, 330, 60, 480, 230), 0);  // no triangle yet

  // After the space bar the triangle in light grey between the markers.
  const Shot& t = shots[1];
  EXPECT_GT(GreyNear(t, 407, 189), 0);  // the middle of side 1-2
  EXPECT_EQ(t.At(300, 339), 7);         // side 2-3
  EXPECT_GT(GreyNear(t, 233, 189), 0);  // the middle of side 3-1
  ExpectAtStart(t, "triangle");
}

TEST_F(Trivel, TheAnimationDrawsTrailsInTheirColoursAndWhiteHeads) {
  Run(ToAnimation(1) + "ticks 20000\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot& s = shots[0];
  EXPECT_EQ(s.delay, 16384);
  // Clockwise: body 1 leaves the top to the right, body 2 goes down the right,
  // body 3 up the left, each trail in its colour ahead of the start marker.
  EXPECT_GT(s.Count(1, 324, 30, 400, 60), 30);
  EXPECT_GT(s.Count(2, 440, 340, 500, 400), 30);
  EXPECT_GT(s.Count(4, 120, 280, 160, 336), 30);
  EXPECT_EQ(s.Count(1, 0, 0, 316, 479), 0);
  // A white head at each body's current place.
  for (int i = 0; i < 3; ++i) {
    const kit::Point p = trivel::ScreenPoint(s.model.x[i]);
    int white = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        white += s.At(static_cast<int>(std::nearbyint(p.x)) + dx, static_cast<int>(std::nearbyint(p.y)) + dy) == 15;
    EXPECT_GT(white, 0) << "body " << i + 1;
  }
}

TEST_F(Trivel, TheMenuClampsTheSelectionAndRedrawsAfterEveryKey) {
  Run("idle\nkey Space\nidle\n"
      "key F4\nkey Up\nidle\nsnap capture.png\n"                             // Up on choice 1
      "key F4\nkey Down Down Down Down\nidle\nsnap capture.png\n"            // Down past choice 3
      "key F4\nkey Space\nkey Q\nkey x\nkey Left\nidle\nsnap capture.png\n"  // keys that only redraw
      "key F4\nkey F6\nidle\nsnap capture.png\n"                             // F6 is disarmed in the menu
      "key Up\nidle\nsnap capture.png\n"
      "key Enter\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 6u);
  ExpectFrames(shots[0], 1, "Up on choice 1");
  ExpectFrames(shots[1], 3, "Down on choice 3");
  ExpectFrames(shots[2], 3, "space bar, Q, x, Left");
  ExpectFrames(shots[3], 3, "F6");
  EXPECT_EQ(shots[3].f6, scr::TrapState::kDisarmed);
  EXPECT_FALSE(shots[3].f6_pending);
  ExpectFrames(shots[4], 2, "Up");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shots[i].model.n, 0) << i;  // still in the menu
  // The page: its title, and the three choices' texts inside their frames.
  EXPECT_GT(shots[0].Count(14, 0, 0, 607, 31), 1500);
  EXPECT_GT(shots[0].Count(7, 20, 160, 560, 235), 1000);
  EXPECT_GT(shots[0].Count(7, 20, 360, 560, 435), 1000);
  EXPECT_GT(shots[0].Count(10, 0, 463, 63, 470), 10);
  EXPECT_EQ(program->selection, 2);
  EXPECT_EQ(shots[5].model.mass[1], 100);  // Enter chose the second experience
  EXPECT_DOUBLE_EQ(shots[5].model.v[0][0], 0.28284271247461906);
}

TEST_F(Trivel, F6BeginsTheSameExperienceAgainFromItsStartFigure) {
  Run(ToAnimation(3) + "key F11 F11\nticks 3000\nsnap capture.png\n" +  // animating, faster
      "key F6\nidle\nsnap capture.png\n" +                            // the start figure again
      "key Space\nidle\nkey x\nticks 3000\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].delay, 4096);
  EXPECT_NE(shots[0].model.x[0][0], 0);  // the bodies have moved

  const Shot& again = shots[1];
  EXPECT_EQ(again.selection, 3);
  EXPECT_EQ(again.f6, scr::TrapState::kHeld);
  EXPECT_EQ(again.f7, scr::TrapState::kArmed);
  ExpectAtStart(again, "after F6");
  EXPECT_EQ(again.model.mass[2], 200);
  EXPECT_EQ(again.Count(1, 0, 0, 639, 479), 0);  // no trail left
  EXPECT_EQ(again.At(253, 256), 15);

  EXPECT_EQ(shots[2].delay, 16384);
  EXPECT_EQ(shots[2].f6, scr::TrapState::kArmed);
  EXPECT_GT(shots[2].Count(1, 0, 0, 639, 479), 0);
}

TEST_F(Trivel, KeysTypedDuringTheAnimationDoNotEndTheStartFigureAfterF6) {
  // More space bars than the space-bar wait drops on its own.
  Run(ToAnimation(1) + "key Space Space Space Space Space Space Space Enter\nticks 300\nkey F6\n" + kUntilBlocked +
      "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  ExpectAtStart(shots[0], "after F6");
  EXPECT_EQ(shots[0].Count(7, 330, 60, 480, 230), 0);  // still waiting for the space bar
}

TEST_F(Trivel, ASecondF6IsRememberedUntilTheNextAnimationArmsIt) {
  Run(ToAnimation(2) + "key F6\nidle\nkey F6\nsnap capture.png\n" +  // held: remembered on the start figure
      "key Space\nidle\nkey x\n" + kUntilBlocked + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].f6, scr::TrapState::kHeld);
  EXPECT_TRUE(shots[0].f6_pending);
  // Arming F6 at the animation start began the run again at once: the start
  // figure waits for the space bar, nothing drawn.
  EXPECT_EQ(shots[1].f6, scr::TrapState::kHeld);
  EXPECT_FALSE(shots[1].f6_pending);
  ExpectAtStart(shots[1], "after the remembered F6");
  EXPECT_EQ(shots[1].Count(2, 0, 0, 639, 479), 0);
  EXPECT_EQ(shots[1].Count(7, 330, 60, 480, 230), 0);  // no triangle: before the space bar
}

TEST_F(Trivel, F7GoesBackToTheMenuWithChoiceOneAndF6Disarmed) {
  Run(ToAnimation(3) + "key F7\nidle\nsnap capture.png\n" +  // the menu
      "key Enter\nidle\nkey Space\nidle\nkey x\nticks 3000\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].selection, 1);
  EXPECT_EQ(shots[0].model.n, 0);  // the model was reset
  EXPECT_EQ(shots[0].f7, scr::TrapState::kHeld);
  EXPECT_EQ(shots[0].f6, scr::TrapState::kDisarmed);
  ExpectFrames(shots[0], 1, "menu after F7");
  EXPECT_EQ(shots[1].selection, 1);
  EXPECT_EQ(shots[1].model.mass[2], 100);
  EXPECT_EQ(shots[1].f7, scr::TrapState::kArmed);
  EXPECT_EQ(shots[1].f6, scr::TrapState::kArmed);
}

TEST_F(Trivel, F6PressedRightAfterF7FindsItDisarmedInTheMenu) {
  // F6 comes at the first step boundary after F7's jump, before the menu is drawn.
  Run(ToAnimation(2) + "key F7 F6\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].model.n, 0);
  EXPECT_EQ(shots[0].f6, scr::TrapState::kDisarmed);
  ExpectFrames(shots[0], 1, "menu");
}

TEST_F(Trivel, ASecondF7IsRememberedUntilTheNextAnimationArmsIt) {
  Run(ToAnimation(2) + "key F7\nidle\n" +
      "key F7\n" + kUntilBlocked + "snap capture.png\n" +   // pressed in the menu: nothing happens yet
      "key Enter\n" + kUntilBlocked + "snap capture.png\n" +  // the start figure of choice 1
      "key Space\nidle\nkey x\n" + kUntilBlocked +  // the animation arms F7: back to the menu
      "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].model.n, 0);
  EXPECT_EQ(shots[0].f7, scr::TrapState::kHeld);
  EXPECT_TRUE(shots[0].f7_pending);
  ExpectFrames(shots[0], 1, "menu with F7 remembered");

  EXPECT_EQ(shots[1].model.n, 3);
  EXPECT_EQ(shots[1].At(320, 36), 9);  // body 1's marker

  EXPECT_EQ(shots[2].model.n, 0);
  EXPECT_EQ(shots[2].f7, scr::TrapState::kHeld);
  EXPECT_FALSE(shots[2].f7_pending);
  ExpectFrames(shots[2], 1, "menu after the remembered F7");
}

TEST_F(Trivel, F3ShowsTheTriangleUntilAKeyThenErasesItAndTheRunGoesOn) {
  Run(ToAnimation(1) + "ticks 20000\nkey F3\n" + kUntilBlocked + "snap capture.png\nkey x\n" +  // x ends the wait
      "ticks 3000\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& frozen = shots[0];
  const Shot& later = shots[1];
  ASSERT_EQ(frozen.model.n, 3);
  // Points a quarter of the way along each side, away from where the sides cross
  // those of the start figure's triangle, which stays on the screen.
  auto quarter = [](const Shot& s, int a, int b, double f) {
    const kit::Point p = trivel::ScreenPoint(s.model.x[a - 1]), q = trivel::ScreenPoint(s.model.x[b - 1]);
    return std::pair<int, int>{static_cast<int>(std::nearbyint(p.x + (q.x - p.x) * f)),
                               static_cast<int>(std::nearbyint(p.y + (q.y - p.y) * f))};
  };
  for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 1}})
    for (const double f : {0.25, 0.75}) {
      const auto [x, y] = quarter(frozen, a, b, f);
      EXPECT_GT(GreyNear(frozen, x, y), 0) << a << "-" << b << " at " << f;
      EXPECT_EQ(GreyNear(later, x, y), 0) << a << "-" << b << " at " << f;  // erased in 0
    }
  // The run went on from the frozen step.
  EXPECT_NE(later.model.x[0][0], frozen.model.x[0][0]);
  const double r = std::hypot(later.model.x[0][0], later.model.x[0][1]);
  EXPECT_NEAR(r, 200, 0.2);
  EXPECT_EQ(scr::KeyState(3), scr::TrapState::kArmed);
}

TEST_F(Trivel, F3InTheMenuReturnsAtOnce) {
  Run(ToAnimation(1) + "key F7\nidle\nkey F3\n" + kUntilBlocked + "snap capture.png\n" + kUntilBlocked +
      "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  for (const Shot& s : shots) {
    EXPECT_EQ(s.model.n, 0);
    ExpectFrames(s, 1, "menu after F3");
    EXPECT_EQ(s.At(320, 239), 14);  // no line drawn at the origin over frame 1
  }
  EXPECT_EQ(scr::KeyState(3), scr::TrapState::kArmed);
}

TEST_F(Trivel, F1ShowsTheHelpOfEachScreenCentredAndTakesItAwayWithoutATrace) {
  // The window's outer frame: menu, 8 lines of up to 48 characters; start figure,
  // 5 of up to 40; animation, 10 of up to 46.
  struct Box {
    int x1, y1, x2, y2;
  } boxes[] = {{118, 154, 522, 294}, {150, 170, 490, 262}, {126, 138, 514, 310}};
  Run("idle\nkey Space\nidle\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\n"
      "key Enter\nidle\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\n"
      "key Space\nidle\nkey x\nticks 3000\nkey F1\nidle\nsnap capture.png\nkey Space\nticks 100\nkey F10\n");
  ASSERT_EQ(shots.size(), 5u);
  for (int i = 0; i < 3; ++i) {
    const Shot& s = shots[2 * i];
    const Box& b = boxes[i];
    EXPECT_EQ(s.At(b.x1, b.y1), 14) << i;
    EXPECT_EQ(s.At(b.x2, b.y2), 14) << i;
    EXPECT_EQ(s.At(b.x1 + 1, b.y1 + 1), 14) << i;
    EXPECT_NE(s.At(b.x1 - 1, b.y1 + 5), 14) << i;
    EXPECT_NE(s.At(b.x2 + 1, b.y2 - 5), 14) << i;
    EXPECT_GT(s.Count(1, b.x1, b.y1, b.x2, b.y2), 1000) << i;  // the blue dots
  }
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(shots[2 * i + 1].px != shots[2 * i].px) << i;
  // Taken away: the menu and the start figure as they were.
  ExpectFrames(shots[1], 1, "menu after the help");
  EXPECT_EQ(shots[3].Count(1, 0, 0, 639, 479), 0);
  EXPECT_EQ(shots[3].At(253 + 67, 256 - 17), 15);  // the centre of mass at the origin
}

TEST_F(Trivel, TheSpeedKeysStopAtTheirLimitsAndEveryAnimationStartsAt16384) {
  std::string faster, slower;
  for (int i = 0; i < 16; ++i) faster += "key F11\n";
  for (int i = 0; i < 16; ++i) slower += "key F12\n";
  Run(ToAnimation(1) + faster + "ticks 50\nsnap capture.png\n" + slower + "ticks 50\nsnap capture.png\n" + "key F11\nkey F6\nidle\nsnap capture.png\n" +
      "key Space\nidle\nkey x\nticks 50\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[0].delay, 1);
  EXPECT_EQ(shots[1].delay, 16384);
  EXPECT_EQ(shots[2].delay, 8192);  // the start figure keeps the count until the next run
  EXPECT_EQ(shots[3].delay, 16384);
}

}  // namespace
