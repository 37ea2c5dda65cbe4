/*
 * Draws a grid of twelve thumbnails once, then lets the cursor keys move a yellow frame over it,
 * with an information window after each move. SynopticMain drives this: it arms the function keys,
 * draws the panel, then repeats text, window, key and grid until Enter. The selection kept between
 * rounds picks the text, the framed cell and finally the program to start. The loop never redraws
 * the thumbnails, so it relies on the window restoring the pixels under it.
 */
#include "quisar/quisar.h"

#include <string>

#include "kit/bigtext.h"
#include "kit/help.h"
#include "kit/keys.h"
#include "pictures/lagrange.h"
#include "pictures/ortho_skein.h"
#include "pictures/para_skein.h"
#include "pictures/planar.h"
#include "pictures/polygon.h"
#include "pictures/rosette.h"
#include "pictures/speculative.h"
#include "screen/screen.h"

namespace quisar {

void DrawPanelGrid(int selection) {
  scr::BoxOutline(1, 1, 638, 478, scr::kDarkGrey);
  scr::BoxOutline(2, 2, 637, 477, scr::kDarkGrey);
  int frame_colour[kCells + 1];
  for (int& c : frame_colour) c = scr::kDarkGrey;
  // With no cell selected, element 0 takes the yellow; the loop below starts at cell 1 and never
  // reads it.
  if (selection >= 0 && selection <= kCells) frame_colour[selection] = scr::kYellow;
  // The cell frames come after the outer boxes: a yellow frame on the screen's
  // edge covers them there, and the next call puts the grey back.
  for (int r = 1; r <= 3; ++r)
    for (int k = 1; k <= 4; ++k) {
      const int n = 4 * (r - 1) + k;
      // Text cells are 8 pixels square in the 60-row grid: cell 7 (r 2, k 3) prints at row 22,
      // column 42, which is pixel (328, 168), 8 pixels in from its corner (320, 160).
      scr::Locate(20 * r - 18, 20 * k - 18);
      scr::SetTextColour(scr::kLightGrey);
      scr::Print(std::to_string(n));
      const CellCorner c = CellCornerOf(n);
      // Two nested outlines give a frame two pixels thick. Neighbours share no pixel (cell 1 ends
      // at x 159, cell 2 starts at 160), so a grey frame drawn later cannot cover the yellow one.
      for (int i = 0; i <= 1; ++i)
        scr::BoxOutline(c.x + i, c.y + i, c.x + kCellSize - 1 - i, c.y + kCellSize - 1 - i, frame_colour[n]);
    }
}

void DrawThumbnail(int n) {
  switch (n) {
    case 1: pictures::DrawColinearEuler(100, 88, 21); break;
    case 2: pictures::DrawEquilateralLagrange(238, 88, 80); break;
    case 3: pictures::DrawStationaryPoints(398, 81, 52); break;
    case 4: pictures::DrawPolygonal(555, 79, 132, pictures::PolygonForm::Panel()); break;
    case 5: pictures::DrawPyramid(78, 240); break;
    case 6: pictures::DrawRosette(238, 240, pictures::RosetteForm::Panel()); break;
    case 7: pictures::DrawOrthoSkein(399, 240, 73, pictures::OrthoSkeinForm::Panel()); break;
    case 8: pictures::DrawBraid(559, 237, 64); break;
    case 9: pictures::DrawSpeculative(65, 400, 72, pictures::SpeculativeForm::Panel()); break;
    case 10: pictures::DrawParaSkein4(239, 400, 75, pictures::ParaSkein4Form::Panel()); break;
    case 11: pictures::DrawParaSkein6(399, 400, 75, pictures::ParaSkein6Form::Panel()); break;
    case 12: pictures::DrawParaSkein8(559, 400, 72, pictures::ParaSkein8Form::Panel()); break;
    default: break;
  }
}

int MoveSelection(int selection, const std::string& key) {
  if (key == scr::key::kDown) selection += 4;
  if (key == scr::key::kUp) selection -= 4;
  if (key == scr::key::kRight) selection += 1;
  if (key == scr::key::kLeft) selection -= 1;
  // The number is clamped, not the row or column: Down from 10 gives 14, held to 12; Up from 2
  // gives -2, held to 0, which unframes; Right from 4 goes to 5, on the next row.
  if (selection < 0) selection = 0;
  if (selection > kCells) selection = kCells;
  return selection;
}

void ClosingScreen() {
  scr::Disarm(1);  // F8 and F10 stay armed
  scr::Clear();
  for (int i = 0; i <= 6; i += 2) scr::BoxOutline(i, i, 639 - i, 479 - i, scr::kYellow);
  kit::DrawBigText("       MERCI", 3, 2, 80, 140, scr::kYellow, kit::kNoFill);
  kit::DrawBigText("POUR VOTRE ATTENTION", 3, 2, 80, 240, scr::kYellow, kit::kNoFill);
  kit::DrawBigText("O.V. 2000", 1, 1, 540, 452, scr::kYellow, kit::kNoFill);
  kit::WaitSpaceBar();
  scr::Clear();
  scr::SetTextColour(scr::kLightGrey);
  scr::EndProgram();
}

void Quisar::SynopticMain() {
  // F8 and F10 act from here on, in the thumbnails too; F9 is not trapped.
  scr::AttachHandler(8, [](void*) { kit::ChainRun("Talmec.exe"); });
  scr::Arm(8);
  scr::AttachHandler(10, [](void*) { scr::EndProgram(); });
  scr::Arm(10);
  scr::SetMode();
  scr::SetTextRows(60);

  DrawPanelGrid(0);
  for (int n = 1; n <= kCells; ++n) DrawThumbnail(n);

  // Keys pressed during the thumbnails would close the first window at once.
  for (int i = 0; i < 10; ++i) scr::Inkey();
  // F1 armed with no handler: swallowed, it never reaches the key read.
  scr::AttachHandler(1, nullptr);
  scr::Arm(1);

  for (;;) {
    // After cell 7, entries 28 and 29 keep its last lines; the other texts stop at an earlier
    // empty entry, so these stay hidden.
    SetPanelInfoText(panel_selection, info_lines, info_window_point);
    panel_key = ShowInfoWindow(info_lines, info_window_point.x, info_window_point.y);
    // Enter leaves before the move, so the selection is still the one just explained.
    if (panel_key == scr::key::kEnter) break;
    panel_selection = static_cast<std::int16_t>(MoveSelection(panel_selection, panel_key));
    DrawPanelGrid(panel_selection);
  }

  if (panel_selection >= 1 && panel_selection <= kCells) kit::ChainRun(kPanelPrograms[panel_selection - 1]);
  ClosingScreen();
}

}  // namespace quisar

void RunQuisar() {
  quisar::Quisar program;
  program.SynopticMain();
}
