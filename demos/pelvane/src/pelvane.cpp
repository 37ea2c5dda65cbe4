#include "pelvane/pelvane.h"

#include <cmath>
#include <string>

#include "demos/skeleton.h"
#include "pictures/rosette.h"
#include "screen/screen.h"

namespace pelvane {

namespace {

using demos::PageText;

constexpr PageText kTitleTexts[] = {
    {"ROSETTES", 3, 2, 320, 100, scr::kYellow},
    {"ROBUST PLANAR CONFIGURATIONS:", 2, 1, 24, 224, scr::kLightCyan},
    {"2 massive bodies on circular orbits", 2, 1, 24, 248, scr::kLightCyan},
    {"and 1 massless asteroid introduced", 2, 1, 24, 272, scr::kLightCyan},
    {"in position of apohelion.", 2, 1, 24, 296, scr::kLightCyan},
    {"GENERAL METHOD OF COMPUTATION:", 2, 1, 24, 344, scr::kBrown},
    {"Euler steps with circular permutation", 2, 1, 24, 368, scr::kBrown},
    {"among the three bodies.", 2, 1, 24, 392, scr::kBrown},
};

// The centre of the big view; a drawing about it marks every point with a circle.
constexpr int kBigX = 400;
constexpr int kBigY = 240;

// A label followed by a number, with a blank ahead of a number that is not
// negative.
std::string Labelled(const char* label, double value) { return label + scr::NumberText(value); }

}  // namespace

void Pelvane::RosettesMain() {
  // Every key is installed now; F1 and the navigation keys work at once, the
  // drawing keys from the first big view on.
  kit::AttachHelpKey(help_key);
  scr::AttachHandler(4, [](void* self) { static_cast<Pelvane*>(self)->ClearDrawing(); }, this);
  scr::AttachHandler(
      6,
      [](void* self) {
        // With no cell selected there is no rosette to begin again.
        if (static_cast<Pelvane*>(self)->selection == 0) return;
        throw scr::JumpTo<BigViewEntry>{};
      },
      this);
  kit::AttachJumpKey<GridEntry>(7);
  kit::AttachNavigationKeys();
  kit::AttachSpeedKeys(delay);
  demos::ArmKeys({1, 8, 9, 10});
  bodies.m[0] = 100;
  bodies.x[1][0] = 100;
  selection = 1;
  colours[0] = 14;
  colours[1] = 10;
  colours[2] = 13;
  SetRosettesTitleHelp();
  DrawTitlePage();
  kit::WaitSpaceBar();
  scr::Clear();

  bool to_grid = true;
  for (;;) {
    try {
      if (to_grid) {
        // GridEntry (F7 jumps here; F7 stays held until the next big view).
        SetRosetteSelectionHelp();
        // Keys left from an earlier screen (the key that let the big view go on
        // after its closure, above all an Enter) must not choose unseen.
        demos::DropWaitingKeys();
        scr::Clear();
        DrawGrid();
        SelectRosette();
        if (selection == 0) kit::ChainRun("Ferrolin.exe");
      }
      // BigViewEntry (F6 jumps here).
      DrawBigView();
    } catch (const scr::JumpTo<GridEntry>&) {
      to_grid = true;
    } catch (const scr::JumpTo<BigViewEntry>&) {
      to_grid = false;
    }
  }
}

void Pelvane::DrawTitlePage() {
  demos::DrawTitleFrames();
  pictures::DrawRosette(130, 116, pictures::RosetteForm::Title());
  demos::DrawPageTexts(kTitleTexts);
  demos::PrintF1Label("F1: Help");
}

void Pelvane::DrawGrid() {
  for (const int n : GridOrder(selection)) {
    revolutions = 0;
    const Cell c = GridCell(n);
    const int frame = n == selection ? scr::kYellow : scr::kLightGrey;
    scr::BoxOutline(c.x0, c.y0, c.x0 + 158, c.y0 + 158, frame);
    scr::BoxOutline(c.x0 + 1, c.y0 + 1, c.x0 + 157, c.y0 + 157, frame);
    SetUpRosette(n, kCellReach, turns, bodies, scale);
    cx = c.x0 + 79;
    cy = c.y0 + 79;
    for (;;) {
      RosetteStep(bodies);
      DrawRosetteStep(scale, cx, cy);
      if (RevolutionPassed(bodies) && ++revolutions == turns) break;
      AcceptRosetteStep(bodies);
    }
  }
}

void Pelvane::DrawCellFrames() {
  for (int& c : frame_colours) c = scr::kLightGrey;
  frame_colours[selection] = scr::kYellow;
  for (int n = 1; n <= kRosettes; ++n) {
    const Cell c = GridCell(n);
    scr::BoxOutline(c.x0, c.y0, c.x0 + 158, c.y0 + 158, frame_colours[n]);
    scr::BoxOutline(c.x0 + 1, c.y0 + 1, c.x0 + 157, c.y0 + 157, frame_colours[n]);
  }
}

void Pelvane::SelectRosette() {
  for (;;) {
    DrawCellFrames();
    const std::string key = scr::WaitKey();  // trapped keys act meanwhile
    if (key == scr::key::kEnter) return;
    selection = MoveSelection(selection, key);
  }
}

void Pelvane::DrawBigView() {
  scr::Clear();
  demos::DrawPageTexts({{"F1: Help", 1, 1, 0, 463, scr::kLightGreen}});
  SetRosetteDrawingHelp();
  demos::ArmKeys({11, 12, 4, 6, 7});
  revolutions = 0;
  closures = 0;
  delay.value = 16384;
  // Only a rosette of the table can be drawn; with no cell selected the grid
  // comes back.
  if (!SetUpRosette(selection, kBigReach, turns, bodies, scale)) throw scr::JumpTo<GridEntry>{};
  cx = kBigX;
  cy = kBigY;
  ShowRosetteInfo();
  for (;;) {
    RosetteStep(bodies);
    DrawRosetteStep(scale, kBigX, kBigY);
    if (RevolutionPassed(bodies)) {
      revolutions = revolutions + 1;
      closures = revolutions / turns;
      ShowRevolutionCounters();
      if (revolutions == turns) scr::Wait();  // the first closure stands until a key
    }
    if (closures < 1) kit::BusyDelay(delay.value, delay_work);
    AcceptRosetteStep(bodies);
  }
}

void Pelvane::DrawRosetteStep(double s, int x0, int y0) {
  for (int i = 0; i < 3; ++i) {
    const double px = std::nearbyint(bodies.xn[i][0] * s + x0);
    const double py = std::nearbyint(bodies.xn[i][1] * s + y0);
    scr::SetPixel(px, py, colours[i]);
    if (x0 == kBigX) scr::Circle(px, py, 1, colours[i]);
  }
}

void Pelvane::ShowRosetteInfo() {
  const std::string texts[] = {
      Labelled("RANG:", turns),
      Labelled("M1=", bodies.m[0]),
      Labelled("R1=", std::floor(bodies.x[0][0])),
      Labelled("M2=", bodies.m[1]),
      Labelled("R2=", std::floor(bodies.x[1][0])),
      Labelled("M3=", bodies.m[2]),
      Labelled("R3=", std::floor(bodies.x[2][0])),
  };
  const int y[] = {16, 112, 136, 256, 280, 400, 424};
  const int colour[] = {7, 14, 14, 10, 10, 13, 13};
  for (int i = 0; i < 7; ++i) demos::DrawPageTexts({{texts[i], 2, 1, 0, y[i], colour[i]}});
}

void Pelvane::ShowRevolutionCounters() {
  // The pair turns together: one counter under each massive body's labels, and
  // the closures under the asteroid's.
  const std::string pair = Labelled("Orb:", revolutions);
  demos::DrawPageTexts({{pair, 2, 2, 8, 160, colours[0]},
                        {pair, 2, 2, 8, 304, colours[1]},
                        {Labelled("Orb:", closures), 2, 2, 8, 448, colours[2]}});
}

void Pelvane::ClearDrawing() {
  for (int x = 160; x <= 639; ++x)
    for (int y = 0; y <= 479; ++y) scr::SetPixel(x, y, scr::kBlack);
}

void Pelvane::SetRosettesTitleHelp() {
  kit::SetHelpLines(help_lines, {"Bar....to first withdraw the help window", "Bar....to proceed to the next step",
                                 "F8.....return to APPROACHES", "F9.....return to SYNOPTIC", "F10....END"});
}

void Pelvane::SetRosetteSelectionHelp() {
  kit::SetHelpLines(help_lines, {"Select one ROSETTE by moving the yellow", "frame thanks to the 4 cursor keys.",
                                 "Press ENTER to validate the choice.", " ",
                                 "Bar....to first withdraw the help window", "F8.....return to APPROACHES",
                                 "F9.....return to SYNOPTIC", "F10....END."});
}

void Pelvane::SetRosetteDrawingHelp() {
  kit::SetHelpLines(help_lines, {"Drawing begins slowly....", "     ...F11: strokes to speed up",
                                 "     ...F12: strokes to slow down.", "Drawing stops at the closure of the orbit...",
                                 "     ...Bar:to start again the drawing",
                                 "F4: to clear the drawing during the computation",
                                 "F6: to begin again the same orbit.", " ",
                                 "Bar...to first withdraw the help window", " ", "F7:  to choose another ROSETTE.",
                                 "F8:  return to APPROACHES.", "F9:  return to SYNOPTIC.", "F10: END."});
}

}  // namespace pelvane

void RunPelvane() {
  pelvane::Pelvane program;
  program.RosettesMain();
}
