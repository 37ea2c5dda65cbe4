// Ravesk's numbers, its drawing routines and scripted headless runs of its main
// flow in the test process, capturing the screen and the program's state at the
// script's snapshots.
#include "ravesk/ravesk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kit/marks.h"
#include "pictures/polygon.h"
#include "screen/program_fixture.h"

namespace {

using ravesk::Ravesk;

// A fresh 13-body demonstration at its start.
std::unique_ptr<Ravesk> DemoAtStart() {
  auto r = std::make_unique<Ravesk>();
  r->n = ravesk::kDemoBodies;
  r->radius = ravesk::kDemoRadius;
  r->speed_factor = ravesk::kDemoSpeedFactor;
  r->SetPolygonStartPositions();
  r->SetPilotInitialSpeed();
  return r;
}

double Radius(const double p[2]) { return std::sqrt(p[0] * p[0] + p[1] * p[1]); }

// Bodies 2..N at the pilot's distance and turned by (i - 1) 2 pi / N from it.
void ExpectRegular(const Ravesk& r, const double (&p)[ravesk::kBodySlots][2], int step) {
  const double r1 = Radius(p[1]);
  const double a1 = std::atan2(p[1][1], p[1][0]);
  for (int i = 2; i <= r.n; ++i) {
    ASSERT_NEAR(Radius(p[i]), r1, 1e-11 * r1) << "step " << step << " body " << i;
    const double turn = std::remainder(std::atan2(p[i][1], p[i][0]) - a1 - (i - 1) * 2 * M_PI / r.n, 2 * M_PI);
    ASSERT_NEAR(turn, 0, 1e-11) << "step " << step << " body " << i;
  }
}

TEST(RaveskNumbers, ThirteenBodiesStartOnTheirPolygonAtSevenTenthsOfTheCircularSpeed) {
  const auto r = DemoAtStart();
  EXPECT_EQ(r->position[1][0], 160);
  EXPECT_EQ(r->position[1][1], 0);
  ExpectRegular(*r, r->position, 0);
  EXPECT_NEAR(r->circular_speed, 0.18650, 5e-6);
  EXPECT_EQ(r->velocity[0], 0);
  EXPECT_NEAR(r->velocity[1], 0.13055, 5e-6);
  EXPECT_EQ(r->velocity[1], r->circular_speed * double(0.7f));
}

TEST(RaveskNumbers, ThePilotSwingsBetween160And51Point9AndTurnsOnceIn2906Steps) {
  const auto r = DemoAtStart();
  double lowest = 1e9, highest = 0;
  int first_turn = 0;
  for (int step = 1; step <= 3000 && first_turn == 0; ++step) {
    const double y_before = r->position[1][1];
    r->SymmetricPolygonStep();
    ExpectRegular(*r, r->new_position, step);
    const double d = Radius(r->new_position[1]);
    lowest = std::min(lowest, d);
    highest = std::max(highest, d);
    if (y_before < 0 && r->new_position[1][1] >= 0) first_turn = step;
    r->AcceptPolygonStep();
  }
  EXPECT_EQ(first_turn, 2906);
  EXPECT_NEAR(lowest, 51.9, 0.05);
  EXPECT_NEAR(highest, 160, 1e-3);
}

TEST(RaveskNumbers, AStepLeavesTheCurrentStateAndTheBodiesPastNAlone) {
  const auto r = DemoAtStart();
  r->position[14][0] = r->new_position[14][0] = 7;  // a slot past N
  double before[ravesk::kBodySlots][2];
  std::memcpy(before, r->position, sizeof before);
  const double v = r->velocity[1];
  r->SymmetricPolygonStep();
  EXPECT_EQ(std::memcmp(before, r->position, sizeof before), 0);
  EXPECT_EQ(r->velocity[1], v);
  EXPECT_EQ(r->new_position[14][0], 7);
  EXPECT_NE(r->new_position[1][1], 0);
  r->AcceptPolygonStep();
  EXPECT_EQ(r->position[1][1], r->new_position[1][1]);
  EXPECT_EQ(r->velocity[1], r->new_velocity[1]);
  EXPECT_EQ(r->position[14][0], 7);
}

TEST(RaveskNumbers, TheTitlePicturesPentagonComesDownTo13Point9) {
  // The title picture's run (N = 5, 0.4 of the circular speed, steps of 2), and
  // the same run on the panel's radius of 132, which closes near step 813.
  struct Case {
    double radius;
    double lowest;
    int lowest_step;
    double final_radius;
  } cases[] = {{160, 13.9, 0, 0}, {132, 11.5, 813, 130}};
  for (const Case& c : cases) {
    Ravesk r;
    r.n = 5;
    r.radius = c.radius;
    r.speed_factor = ravesk::kPictureSpeedFactor;
    r.SetPolygonStartPositions();
    r.SetPilotInitialSpeed();
    double lowest = 1e9;
    int lowest_step = 0;
    for (int step = 1; step <= ravesk::kPictureSteps; ++step) {
      r.SymmetricPolygonStep(2);
      ExpectRegular(r, r.new_position, step);
      if (Radius(r.new_position[1]) < lowest) lowest = Radius(r.new_position[1]), lowest_step = step;
      r.AcceptPolygonStep();
    }
    EXPECT_NEAR(lowest, c.lowest, 0.05) << c.radius;
    if (c.lowest_step) {
      EXPECT_NEAR(lowest_step, c.lowest_step, 2) << c.radius;
    }
    if (c.final_radius) {
      EXPECT_NEAR(Radius(r.position[1]), c.final_radius, 0.5) << c.radius;
    }
  }
}

// ---------------------------------------------------------------------------
// Drawing routines on their own.

int At(int x, int y) { return scr::Framebuffer()[y * scr::kWidth + x]; }

TEST(RaveskDrawing, TheTrailOfAStepIsDrawnOverItsWhiteHead) {
  scr::testing::StartHeadless();
  Ravesk r;
  r.n = 2;
  // Body 1 from screen (320, 240) to (322, 240): the two circles touch at (321, 240).
  r.new_position[1][0] = 2 / ravesk::kDisplayScale;
  r.position[2][0] = 100 / ravesk::kDisplayScale;  // body 2 stays at (420, 240)
  r.new_position[2][0] = r.position[2][0];
  r.DrawPolygonStep();
  EXPECT_EQ(At(320, 240), 1);
  EXPECT_EQ(At(321, 240), 1);  // trail over head
  EXPECT_EQ(At(320, 239), 1);
  EXPECT_EQ(At(322, 240), 15);  // the head's centre
  EXPECT_EQ(At(323, 240), 15);
  EXPECT_EQ(At(322, 239), 15);
  EXPECT_EQ(At(420, 240), 2);  // a body that does not move shows no head
  EXPECT_EQ(At(421, 240), 2);
}

TEST(RaveskDrawing, TheTitlePictureIsThePanelsPentagonPixelForPixel) {
  // The title picture as the program's own pilot step draws it: N = 5 on radius
  // 160 at 0.4 of the circular speed, 1750 steps of 2, white heads under the
  // trails, then the final pentagon in grey.
  const scr::testing::Snapshot own = scr::testing::RenderOnBlank([] {
    Ravesk r;
    r.n = 5;
    r.radius = 160;
    r.speed_factor = ravesk::kPictureSpeedFactor;
    r.SetPolygonStartPositions();
    r.SetPilotInitialSpeed();
    const auto sx = [](double x) { return 120 + ravesk::kPictureScale * x; };
    for (int step = 0; step < ravesk::kPictureSteps; ++step) {
      r.SymmetricPolygonStep(2);
      for (int i = 1; i <= 5; ++i) {
        kit::DrawBodyMark(sx(r.new_position[i][0]), sx(r.new_position[i][1]), kit::kHeadColour, 1);
        kit::DrawBodyMark(sx(r.position[i][0]), sx(r.position[i][1]), 15 - i % 14, 1);
      }
      r.AcceptPolygonStep();
    }
    for (int i = 1; i <= 5; ++i) {
      const int j = i < 5 ? i + 1 : 1;
      scr::Line(sx(r.position[i][0]), sx(r.position[i][1]), sx(r.position[j][0]), sx(r.position[j][1]), 7);
    }
  });
  const scr::testing::Snapshot panel =
      scr::testing::RenderOnBlank([] { pictures::DrawPolygonal(120, 120, 160); });
  const scr::testing::Snapshot title = scr::testing::RenderOnBlank([] {
    Ravesk r;
    r.DrawRegularPolygonPicture(120, 120);
  });
  EXPECT_EQ(640 * 480 - own.Count(0, 0, 0, 639, 479), 3621);
  EXPECT_EQ(own.px, panel.px);
  EXPECT_EQ(title.px, panel.px);
}

TEST(RaveskDrawing, F3ShowsThePolygonUntilAKeyThenErasesItAndMarksBody13) {
  auto r = DemoAtStart();
  for (int step = 0; step < 200; ++step) r->SymmetricPolygonStep(), r->AcceptPolygonStep();
  std::vector<std::uint8_t> shown;
  scr::testing::StartHeadless("idle\nsnap capture.png\nkey x\n");  // a capture; x ends the wait
  const scr::testing::ScopedCapture capture(
      [&] { shown.assign(scr::Framebuffer(), scr::Framebuffer() + scr::kWidth * scr::kHeight); });
  scr::SetTextRows(60);
  r->ShowCurrentPolygon();
  ASSERT_EQ(shown.size(), std::size_t(scr::kWidth * scr::kHeight));

  auto sx = [&](int i) { return Ravesk::ScreenX(r->position[i][0]); };
  auto sy = [&](int i) { return Ravesk::ScreenY(r->position[i][1]); };
  auto count_near = [](const std::uint8_t* fb, double x, double y, int colour) {
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        count += fb[(scr::RoundToInt(y) + dy) * scr::kWidth + scr::RoundToInt(x) + dx] == colour;
    return count;
  };
  for (int i = 1; i <= 13; ++i) {
    const int j = i < 13 ? i + 1 : 1;
    const double mx = (sx(i) + sx(j)) / 2, my = (sy(i) + sy(j)) / 2;
    EXPECT_GT(count_near(shown.data(), mx, my, 7), 0) << "side " << i << "-" << j;
    EXPECT_EQ(count_near(scr::Framebuffer(), mx, my, 7), 0) << "side " << i << "-" << j;
  }
  // Body 13 keeps a circle of radius 1 in colour 15 - (13 MOD 14) = 2.
  const long x13 = scr::RoundToInt(sx(13)), y13 = scr::RoundToInt(sy(13));
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) EXPECT_EQ(At(x13 + dx, y13 + dy), 2);
  int coloured = 0;
  for (int i = 0; i < scr::kWidth * scr::kHeight; ++i) coloured += scr::Framebuffer()[i] != 0;
  EXPECT_EQ(coloured, 4);  // nothing else is left on the cleared screen
}

// ---------------------------------------------------------------------------
// Scripted runs of the main flow.

// The screen and the program's state at a capture.
struct Shot : scr::testing::Snapshot {
  int n;
  double position[ravesk::kBodySlots][2];
  double velocity[2];
  double speed_factor;
  int delay;
  int rows;
  kit::HelpLines help;
  scr::TrapState trap[13];
  bool pending[13];
};

class RaveskRun : public scr::testing::ProgramTest<Shot> {
 protected:
  void Run(const std::string& script) {
    RunMain(script, [this] {
      try {
        program->RegularPolygonMain();
      } catch (const scr::HandOver& h) {
        started = h.file;
      }
    });
    if (!failed_start.empty()) started = failed_start;
  }
  Shot Capture() override {
    const Ravesk& r = *program;
    Shot s;
    s.px = scr::testing::CurrentScreen().px;
    s.n = r.n;
    std::memcpy(s.position, r.position, sizeof s.position);
    s.velocity[0] = r.velocity[0];
    s.velocity[1] = r.velocity[1];
    s.speed_factor = r.speed_factor;
    s.delay = r.delay.value;
    s.rows = scr::TextRows();
    s.help = r.help_lines;
    for (int k = 1; k <= 12; ++k) s.trap[k] = scr::KeyState(k);
    for (int k = 1; k <= 12; ++k) s.pending[k] = scr::KeyPending(k);
    return s;
  }

  std::unique_ptr<Ravesk> program = std::make_unique<Ravesk>();
  std::string started;  // the program file asked for
};

// Holds until the program blocks waiting for a key, like idle, but also ends, to
// fail the test rather than hang it, if the program goes on drawing.
const std::string kUntilBlocked = "ticks 3000000\n";
// Captures a shot; the script goes on a tick later.
const std::string kShot = "snap capture.png\nticks 1\n";
// From the title page through the principles page to the start figure.
const std::string kToStartFigure = "idle\nkey Space\nidle\nkey Space\nidle\n";

// The step of the demonstration whose current state is that of a shot, or -1.
int StepOf(const Shot& s, int most = 20000) {
  const auto r = DemoAtStart();
  for (int step = 0; step <= most; ++step) {
    if (std::memcmp(r->position, s.position, sizeof s.position) == 0 && r->velocity[0] == s.velocity[0] &&
        r->velocity[1] == s.velocity[1])
      return step;
    r->SymmetricPolygonStep();
    r->AcceptPolygonStep();
  }
  return -1;
}

TEST_F(RaveskRun, TheTitlePictureGivesWayToTheDemonstrationOnThePrinciplesPage) {
  Run("idle\n" + kShot + "key Space\nidle\n" + kShot + "key F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& title = shots[0];
  EXPECT_EQ(title.n, 5);
  EXPECT_EQ(title.speed_factor, double(0.4f));
  // The final pentagon of the picture in grey through the last positions.
  for (int i = 1; i <= 5; ++i) {
    const int j = i < 5 ? i + 1 : 1;
    const double mx = 120 + ravesk::kPictureScale * (title.position[i][0] + title.position[j][0]) / 2;
    const double my = 120 + ravesk::kPictureScale * (title.position[i][1] + title.position[j][1]) / 2;
    EXPECT_GT(title.Count(7, scr::RoundToInt(mx) - 1, scr::RoundToInt(my) - 1, scr::RoundToInt(mx) + 1,
                          scr::RoundToInt(my) + 1),
              0)
        << "side " << i;
  }
  // Trails in colours 14 to 10 (bodies 1 to 5), inside the picture's square; the
  // page's texts use 14, 11, 6 and 10, never 12 or 13.
  for (int c = 10; c <= 14; ++c) EXPECT_GT(title.Count(c, 20, 20, 220, 220), 100) << c;
  for (const int c : {12, 13}) EXPECT_EQ(title.Count(c, 8, 8, 631, 471), title.Count(c, 20, 20, 220, 220)) << c;
  EXPECT_EQ(title.Count(11, 8, 8, 631, 247), title.Count(11, 20, 20, 220, 220));
  // The texts: title lines, the three printed lines at column 35 of rows 10 to
  // 12, description, method and label.
  EXPECT_GT(title.Count(14, 300, 50, 540, 115), 600);
  for (int row = 10; row <= 12; ++row) EXPECT_GT(title.Count(14, 272, 16 * (row - 1), 639, 16 * row - 1), 150) << row;
  EXPECT_EQ(title.Count(14, 230, 192, 631, 471), 0);
  EXPECT_GT(title.Count(11, 24, 248, 631, 311), 800);
  EXPECT_GT(title.Count(6, 24, 352, 631, 415), 800);
  EXPECT_GT(title.Count(10, 24, 447, 87, 462), 30);  // "F1: Help"

  const Shot& principles = shots[1];
  EXPECT_EQ(principles.n, 13);
  EXPECT_EQ(principles.speed_factor, double(0.7f));
  EXPECT_EQ(principles.rows, 30);
  EXPECT_GT(principles.Count(14, 50, 50, 513, 65), 300);  // the heading, 29 characters 2 x 1
  EXPECT_EQ(principles.Count(14, 0, 66, 639, 479), 0);
  // Ten lines from row 8; rows 11, 13 and 15 are the empty ones.
  for (int row = 8; row <= 17; ++row) {
    const int y = 16 * (row - 1);
    const int lit = principles.Count(7, 0, y, 639, y + 15);
    if (row == 11 || row == 13 || row == 15)
      EXPECT_EQ(lit, 0) << row;
    else
      EXPECT_GT(lit, 300) << row;
  }
  EXPECT_EQ(principles.Count(7, 0, 16 * 17, 639, 479), 0);
  EXPECT_GT(principles.Count(10, 0, 463, 63, 478), 30);  // "F1: Help"
  EXPECT_TRUE(ended);
}

TEST_F(RaveskRun, TheStartFigureInTheSixtyRowGrid) {
  Run(kToStartFigure + kShot + "key F1\nidle\n" + kShot + "key Space\nidle\n" + kShot + "key F10\n");
  ASSERT_EQ(shots.size(), 3u);
  const Shot& s = shots[0];
  EXPECT_EQ(s.rows, 60);
  EXPECT_EQ(s.n, 13);
  EXPECT_EQ(StepOf(s, 0), 0);
  EXPECT_EQ(s.At(10, 240), 7);  // axes
  EXPECT_EQ(s.At(320, 10), 7);
  // Each body's marker: the pixel of its circle of radius 3 that points away from
  // the centre, clear of the outline.
  for (int i = 1; i <= 13; ++i) {
    const double a = (i - 1) * 2 * M_PI / 13;
    const long x = scr::RoundToInt(Ravesk::ScreenX(s.position[i][0])) + scr::RoundToInt(3 * std::cos(a));
    const long y = scr::RoundToInt(Ravesk::ScreenY(s.position[i][1])) + scr::RoundToInt(3 * std::sin(a));
    EXPECT_EQ(s.At(x, y), i) << "body " << i;
    // The grey outline through the marker's centre, halfway to the next body.
    const int j = i < 13 ? i + 1 : 1;
    const double mx = (Ravesk::ScreenX(s.position[i][0]) + Ravesk::ScreenX(s.position[j][0])) / 2;
    const double my = (Ravesk::ScreenY(s.position[i][1]) + Ravesk::ScreenY(s.position[j][1])) / 2;
    EXPECT_GT(s.Count(7, scr::RoundToInt(mx) - 1, scr::RoundToInt(my) - 1, scr::RoundToInt(mx) + 1,
                      scr::RoundToInt(my) + 1),
              0)
        << "side " << i;
  }
  EXPECT_GT(s.Count(12, 0, 472, 231, 479), 60);   // "F9: return to synoptic pannel"
  EXPECT_GT(s.Count(10, 578, 472, 639, 479), 30);  // "F1: Help", clipped at the edge
  EXPECT_EQ(s.Count(12, 232, 472, 577, 479), 0);

  // The title help, centred in the 60-row grid: four lines of at most 39
  // characters from row 28, column 21.
  const Shot& help = shots[1];
  EXPECT_EQ(help.At(150, 210), 14);
  EXPECT_EQ(help.At(482, 254), 14);
  EXPECT_EQ(help.At(151, 211), 14);
  EXPECT_EQ(help.At(149, 210), s.At(149, 210));
  EXPECT_EQ(help.Count(1, 0, 0, 639, 479) - help.Count(1, 150, 210, 482, 254),
            s.Count(1, 0, 0, 639, 479) - s.Count(1, 150, 210, 482, 254));  // dots inside the box only
  EXPECT_GT(help.Count(14, 160, 216, 480, 247), 200);  // the four lines
  EXPECT_EQ(shots[2].px, s.px);                         // and gone without a trace
}

TEST_F(RaveskRun, TheAnimationRunsTheStepsAndDrawsTheTrailsInTheBodyColours) {
  Run(kToStartFigure + "key Space\nticks 4000\n" + kShot + "key F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11\n" +
      kShot + "key F11\nticks 20000\n" + kShot + "key F12 F12 F12 F12 F12 F12 F12 F12 F12 F12 F12 F12 F12 F12 F12\n" +
      kShot + "key F10\n");
  ASSERT_EQ(shots.size(), 4u);
  const Shot& first = shots[0];
  EXPECT_EQ(first.delay, 16384);
  EXPECT_EQ(first.help[0], "F3....to visualize the current polygon,");
  EXPECT_EQ(first.help[10], "F10...END");
  EXPECT_EQ(first.help[11], "");
  for (const int k : {1, 3, 6, 7, 9, 10, 11, 12}) EXPECT_EQ(first.trap[k], scr::TrapState::kArmed) << "F" << k;
  for (const int k : {2, 4, 8}) EXPECT_EQ(first.trap[k], scr::TrapState::kDisarmed) << "F" << k;
  EXPECT_EQ(shots[1].delay, 1);
  EXPECT_EQ(shots[2].delay, 1);
  EXPECT_EQ(shots[3].delay, 16384);

  // Every step's point of every body is in its trail, but where the last white
  // head covers it.
  const Shot& s = shots[2];
  const int steps = StepOf(s);
  ASSERT_GT(steps, 100);
  const auto r = DemoAtStart();
  int checked = 0;
  for (int step = 0; step < steps; ++step) {
    for (int i = 1; i <= 13; ++i) {
      const double x = Ravesk::ScreenX(r->position[i][0]), y = Ravesk::ScreenY(r->position[i][1]);
      const double hx = Ravesk::ScreenX(s.position[i][0]), hy = Ravesk::ScreenY(s.position[i][1]);
      if (std::hypot(x - hx, y - hy) < 3) continue;
      ASSERT_EQ(s.At(scr::RoundToInt(x), scr::RoundToInt(y)), i) << "body " << i << " step " << step;
      ++checked;
    }
    r->SymmetricPolygonStep();
    r->AcceptPolygonStep();
  }
  EXPECT_GT(checked, 13 * (steps - 30));
}

TEST_F(RaveskRun, F3FreezesTheCurrentPolygonAndTheRunGoesOn) {
  // F3 near the pilot's closest approach, when the polygon is small: no trail
  // comes inside it, so what is grey there is the figure.
  Run(kToStartFigure + "key Space\nkey F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11\nticks 170000\n" +
      "key F3\n" + kUntilBlocked + kShot + "key x\nticks 3000\n" + kShot + "key F10\n");  // x ends the wait
  ASSERT_EQ(shots.size(), 2u);
  const Shot& frozen = shots[0];
  const Shot& later = shots[1];
  const int at = StepOf(frozen), after = StepOf(later);
  ASSERT_GT(at, 1200);
  ASSERT_LT(at, 1700);
  EXPECT_GT(after, at + 20);
  int sides = 0;
  for (int i = 1; i <= 13; ++i) {
    const int j = i < 13 ? i + 1 : 1;
    const double mx = (Ravesk::ScreenX(frozen.position[i][0]) + Ravesk::ScreenX(frozen.position[j][0])) / 2;
    const double my = (Ravesk::ScreenY(frozen.position[i][1]) + Ravesk::ScreenY(frozen.position[j][1])) / 2;
    if (std::abs(mx - 320) < 5 || std::abs(my - 240) < 5) continue;  // near an axis
    if (i == 6 || i == 7) continue;  // body 7's trail is grey too
    const long x = scr::RoundToInt(mx), y = scr::RoundToInt(my);
    EXPECT_GT(frozen.Count(7, x - 1, y - 1, x + 1, y + 1), 0) << "side " << i;
    EXPECT_EQ(later.Count(7, x - 1, y - 1, x + 1, y + 1), 0) << "side " << i;
    ++sides;
  }
  EXPECT_GE(sides, 7);
}

TEST_F(RaveskRun, OtherKeysAreReadAndIgnoredAndTheLetterFLeavesForThePanel) {
  for (const char* letter : {"F", "f"}) {
    program = std::make_unique<Ravesk>();
    shots.clear();
    started.clear();
    Run(kToStartFigure + "key Space\nticks 3000\n" + kShot + "key x Space Enter F7 F8 F2 Up\nticks 3000\n" + kShot +
        "key " + letter + "\n" + kUntilBlocked + kShot + "key x F3\nidle\n" + kShot + "key Space\n");
    ASSERT_EQ(shots.size(), 4u) << letter;
    const int before = StepOf(shots[0]), ignored = StepOf(shots[1]);
    EXPECT_GT(before, 5) << letter;
    EXPECT_GT(ignored, before + 5) << letter;
    EXPECT_EQ(shots[1].trap[7], scr::TrapState::kArmed) << letter;
    // After the letter the picture stays until the space bar: F3 still shows the
    // polygon, and the run does not go on.
    EXPECT_EQ(StepOf(shots[3]), StepOf(shots[2])) << letter;
    EXPECT_EQ(started, "Quisar.exe") << letter;
  }
}

TEST_F(RaveskRun, F6BeginsAgainFromTheStartFigureAsOftenAsItIsPressed) {
  std::string script = kToStartFigure + kShot + "key Space\nticks 3000\nkey F11 F11 F11\nkey F6\n" + kUntilBlocked +
                       kShot;
  for (int i = 0; i < 20; ++i) script += "key Space\nticks 2000\nkey F6\n" + kUntilBlocked;
  script += kShot + "key F6\n" + kUntilBlocked + kShot + "key Space\n" + kUntilBlocked +
            kShot + "key Space\nticks 2000\n" + kShot + "key F10\n";
  Run(script);
  ASSERT_EQ(shots.size(), 6u);
  const Shot& first = shots[0];
  for (std::size_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(StepOf(shots[k], 0), 0) << k;
    EXPECT_EQ(shots[k].px, first.px) << k;  // the same start figure every time
    EXPECT_EQ(shots[k].help[0], "F3....to visualize the current polygon,") << k;
    EXPECT_EQ(shots[k].trap[6], scr::TrapState::kHeld) << k;
  }
  EXPECT_EQ(first.help[1], "Bar....to start drawing");
  EXPECT_EQ(shots[1].delay, 2048);  // set again when the animation starts
  EXPECT_FALSE(shots[2].pending[6]);
  // F6 in the start figure is remembered, and begins again as soon as the space
  // bar has armed it.
  EXPECT_TRUE(shots[3].pending[6]);
  EXPECT_FALSE(shots[4].pending[6]);
  EXPECT_GT(StepOf(shots[5]), 5);
  EXPECT_EQ(shots[5].delay, 16384);
  EXPECT_EQ(shots[5].trap[6], scr::TrapState::kArmed);
}

TEST_F(RaveskRun, F6FromTheHelpWindowLeavesNothingBehind) {
  // The jump abandons the window and leaves F1 held; the start figure arms it
  // again, and the help of the animation stays in force there.
  Run(kToStartFigure + kShot + "key Space\nticks 3000\nkey F1\n" + kUntilBlocked + "key F6\n" + kUntilBlocked + kShot +
      "key F1\n" + kUntilBlocked + kShot + "key Space\n" + kUntilBlocked + kShot + "key F10\n");
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[1].px, shots[0].px);  // the start figure, no trace of the window
  EXPECT_EQ(shots[1].trap[1], scr::TrapState::kArmed);
  EXPECT_EQ(StepOf(shots[1], 0), 0);
  EXPECT_EQ(shots[2].At(142, 178), 14);  // the animation's eleven lines
  EXPECT_EQ(shots[2].At(498, 278), 14);
  EXPECT_EQ(shots[3].px, shots[0].px);
  EXPECT_TRUE(ended);
}

TEST_F(RaveskRun, HelpWindowsOfTheTitleAndOfTheAnimation) {
  Run("idle\n" + kShot + "key F1\nidle\n" + kShot + "key Space\nidle\n" + kShot +
      std::string("key Space\nidle\nkey Space\nidle\nkey Space\nticks 3000\nkey F1\n") + kUntilBlocked +
      kShot + "key F8 F1\n" + kUntilBlocked + kShot + "key Space\n" + kUntilBlocked + kShot + "key Space\nticks 300\nkey F10\n");
  ASSERT_EQ(shots.size(), 6u);
  // The title help in the 30-row grid: rows 13 to 16 from column 21.
  const Shot& title = shots[1];
  EXPECT_EQ(title.At(150, 186), 14);
  EXPECT_EQ(title.At(482, 262), 14);
  EXPECT_EQ(title.Count(1, 150, 186, 482, 262), title.Count(1, 0, 0, 639, 479));
  EXPECT_EQ(shots[2].px, shots[0].px);

  // The animation help: eleven lines of at most 42 characters from row 24,
  // column 20 of the 60-row grid.
  const Shot& animation = shots[3];
  EXPECT_EQ(animation.At(142, 178), 14);
  EXPECT_EQ(animation.At(498, 278), 14);
  EXPECT_EQ(animation.At(143, 179), 14);
  EXPECT_EQ(animation.At(144, 180), 1);  // the dotted ground
  EXPECT_GT(animation.Count(14, 152, 184, 488, 271), 600);
  // F8 has no handler: the window drops it. F1 pressed in the window is held and
  // opens it once more after the space bar; the run does not move meanwhile.
  EXPECT_EQ(shots[4].trap[8], scr::TrapState::kDisarmed);
  EXPECT_EQ(shots[4].trap[1], scr::TrapState::kHeld);
  EXPECT_TRUE(shots[4].pending[1]);
  EXPECT_EQ(shots[4].px, animation.px);
  EXPECT_EQ(shots[5].px, animation.px);
  EXPECT_FALSE(shots[5].pending[1]);
  EXPECT_EQ(StepOf(shots[4]), StepOf(animation));
  EXPECT_EQ(StepOf(shots[5]), StepOf(animation));
  EXPECT_TRUE(ended);
}

}  // namespace
