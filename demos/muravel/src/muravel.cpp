/*
 * Runs the whole SPECULATIVES program: a title page, a page of text, then orbits of 3, 4 and 5
 * bodies on three pages, and last the hand-over to another program file. SpeculativesMain sets the
 * order, waiting for the space bar between pages and choosing the help text that F1 shows. The
 * page methods lay out the screen and pass each orbit to RunSpeculativeOrbit, which comes back
 * once the orbit has closed. One OrbitState serves all the orbits in turn. F7 travels as an
 * exception from whatever page is running to the top of the loop.
 */
#include "muravel/muravel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "demos/skeleton.h"
#include "pictures/speculative.h"
#include "screen/screen.h"

namespace muravel {

namespace {

using demos::PageText;

constexpr PageText kTitleTexts[] = {
    {"SPECULATIVES", 2, 2, 370, 80, scr::kYellow},
    {"2D SYSTEMS WITH EQUAL-MASS BODIES", 2, 1, 24, 220, scr::kLightCyan},
    {"Orbits identified by the minima of", 2, 1, 24, 244, scr::kLightCyan},
    {"the function of action.", 2, 1, 24, 268, scr::kLightCyan},
    {"Computation by Euler steps with", 2, 1, 24, 328, scr::kBrown},
    {"circukar permutation among all", 2, 1, 24, 352, scr::kBrown},
    {"the bodies.", 2, 1, 24, 376, scr::kBrown},
};

constexpr const char* kWhyLines[] = {
    "The approach through FUNCTIONS OF ENERGY ( as for these SPECULATIVES ) and",
    "the approach through geometry ( as for the SKEINS ) are quite different.",
    "",
    "In case of the SKEINS, systems are more or less visualised before starting",
    "computation and even before being sure that they do exist.",
    "",
    "In case of the approach through FUNCTIONS OF ENERGY, the first step is to get",
    "mathematical evidence for the existence of one particular orbit, then to",
    "get initial parameters and....to enter in deep speculation about the topology",
    "of this orbit: this topology will remain speculative as long as the drawing by",
    "the computer is not completed.",
    "",
    "The approach through FUNCTIONS OF ENERGY having allowed the discovery of a",
    "large number of 2D orbits, the challenge now would be to apply the same",
    "approach in case of 3D orbits because the geometric approach works only for",
    "systems with a high degree of symmetry.",
};

}  // namespace

void Muravel::SpeculativesMain() {
  // Every key is installed now; F1 and the navigation keys work at once, F7 from
  // the end of the first pass through the page on the name.
  kit::AttachHelpKey(help_key);
  // The tag type must be the one named in the catch clause below, or the jump would pass the loop
  // by.
  kit::AttachJumpKey<PagesEntry>(7);
  kit::AttachNavigationKeys();
  // F7 is left out because its jump is caught only inside the loop; thrown from the title page it
  // would leave this method.
  demos::ArmKeys({1, 8, 9, 10});
  SetSpeculativesTitleHelp();
  DrawTitlePage();
  kit::WaitSpaceBar();

  // The empty handler lets the next pass begin. The object outlives the jump, so the orbit state,
  // cell bounds and help lines keep what the abandoned page left in them.
  for (;;) {
    try {
      // PagesEntry (F7 jumps here; F7 stays held until the figure eight begins,
      // and F1 is armed again in case the jump left it from the help window).
      demos::ArmKeys({1});
      // A jump can come from a half-drawn page, so each pass sets up the screen again instead of
      // relying on what it finds.
      scr::SetMode();
      scr::SetTextRows(30);
      scr::Clear();
      // No help setter: the help in force is that of the title page on the first
      // pass, that of the page left by F7 afterwards.
      ShowWhySpeculativesPage();
      kit::WaitSpaceBar();
      // DrawFigureEightPage does not clear the screen itself, unlike the two pages after it, so
      // the text must go here.
      scr::Clear();

      demos::ArmKeys({7});
      SetFigureEightHelp();
      DrawFigureEightPage();
      kit::WaitSpaceBar();

      // The help changes before the drawing starts, so that F1 pressed while the orbits are being
      // drawn already shows the text of this page.
      SetFourBodyOrbitsHelp();
      DrawFourBodyPage();
      kit::WaitSpaceBar();

      SetFiveBodyOrbitsHelp();
      DrawFiveBodyPage();
      kit::WaitSpaceBar();

      kit::ChainRun("Ferrolin.exe");
    } catch (const scr::JumpTo<PagesEntry>&) {
    }
  }
}

void Muravel::DrawTitlePage() {
  demos::DrawTitleFrames();
  pictures::DrawSpeculative(150, 100, pictures::SpeculativeForm::Title());
  demos::DrawPageTexts(kTitleTexts);
  demos::PrintF1Label("F1: HELP");
}

void Muravel::ShowWhySpeculativesPage() {
  demos::DrawPageTexts({{"Why SPECULATIVES ?", 2, 2, 150, 36, scr::kYellow}});
  scr::Locate(7, 1);
  scr::SetTextColour(scr::kLightGrey);
  for (const char* line : kWhyLines) scr::Print(scr::Cp437(line));
}

void Muravel::DrawFigureEightPage() {
  demos::DrawPageTexts({{"with 3 bodies", 3, 2, 176, 20, scr::kYellow}});
  scr::BoxOutline(0, 100, 639, 381, scr::kDarkGrey);
  // Divisor 1 keeps the catalogue's full scale; the pages with several cells divide it by 3 or 4.
  RunSpeculativeOrbit(orbit, 1, 319, 239, 1);
}

// Fills four x bounds and three y bounds, which is all that 3 columns and 2 rows read; the
// remaining entries keep older values.
void Muravel::DrawFourBodyPage() {
  scr::Clear();
  demos::DrawPageTexts({{"with 4 bodies", 3, 2, 176, 60, scr::kYellow}});
  const std::int16_t xs[] = {0, 213, 426, 639}, ys[] = {120, 240, 470};
  std::copy(std::begin(xs), std::end(xs), x_bounds);
  std::copy(std::begin(ys), std::end(ys), y_bounds);
  // The members row and column are the loop counters because DrawOrbitCell reads them. The numbers
  // run on from the figure eight, orbit 1: row 1, column 1 gives 3 + 1 - 2 = 2, and row 2, column
  // 3 gives 6 + 3 - 2 = 7.
  for (row = 1; row <= 2; ++row)
    for (column = 1; column <= 3; ++column) DrawOrbitCell(3 * row + column - 2, 3);
}

void Muravel::DrawFiveBodyPage() {
  const std::int16_t xs[] = {0, 160, 320, 480, 639}, ys[] = {32, 98, 190, 312, 479};
  std::copy(std::begin(xs), std::end(xs), x_bounds);
  std::copy(std::begin(ys), std::end(ys), y_bounds);
  scr::Clear();
  demos::DrawPageTexts({{"with 5 bodies", 3, 2, 176, 0, scr::kYellow}});
  // Continues the catalogue after orbit 7: row 1, column 1 gives 4 + 1 + 3 = 8, and row 4, column
  // 4 gives 16 + 4 + 3 = 23, the last orbit.
  for (row = 1; row <= 4; ++row)
    for (column = 1; column <= 4; ++column) DrawOrbitCell(4 * row + column + 3, 4);
}

// Needs the page's bounds, row and column to be set first. Cell c lies between bounds c - 1 and c,
// so neighbouring cells share an edge.
void Muravel::DrawOrbitCell(int number, int divisor) {
  const int xa = x_bounds[column - 1], xb = x_bounds[column];
  const int ya = y_bounds[row - 1], yb = y_bounds[row];
  scr::BoxOutline(xa, ya, xb, yb, scr::kDarkGrey);
  // Halves go to the even pixel in the default rounding mode: the cell from 426 to 639 has its
  // middle at 532.5 and is centred on 532, while 213 to 426 gives 319.5 and so 320.
  const int cx = static_cast<int>(std::nearbyint((xa + xb) / 2.0));
  const int cy = static_cast<int>(std::nearbyint((ya + yb) / 2.0));
  RunSpeculativeOrbit(orbit, number, cx, cy, divisor);
}

// F7 is not listed, as it is not yet armed while the title page stands.
void Muravel::SetSpeculativesTitleHelp() {
  kit::SetHelpLines(help_lines, {"Bar....to withdraw first the help window", "Bar....to proceed to the next step",
                                 "F8.....return to APPROACHES", "F9.....return to SYNOPTIC", "F10....END."});
}

void Muravel::SetFigureEightHelp() {
  kit::SetHelpLines(help_lines,
                    {"This 8 shaped orbit with 3 same mass bodies is the",
                     "most simple and the most robust of SPECULATIVES.", " ", "Bar....to remove first the help window",
                     "Bar....to proceed to the next step", "F7.....to begin again SPECULATIVES",
                     "F8.....return to APPROACHES", "F9.....return to SYNOPTIC", "F10....END."});
}

void Muravel::SetFourBodyOrbitsHelp() {
  kit::SetHelpLines(
      help_lines,
      {"The 6 orbits with 4 bodies as identified by research", "are presented on the same view.", " ",
       "The drawing of some of these orbits is effective on only",
       "1/3 or 2/3 of the whole revolution; complete drawing", "would necessitate BCD computation which is very slow.",
       " ", "Bar....to remove first the help window", "Bar....to proceed to the next step",
       "F7.....to gegin again SPECULATIVES", "F8.....return tu APPROACHES", "F9.....return to SYNOPTIC",
       "F10....END."});
}

void Muravel::SetFiveBodyOrbitsHelp() {
  kit::SetHelpLines(
      help_lines,
      {"The 16 orbits with 4 bodies among the 19 identified by", "research are presented on the same view.", " ",
       "The drawing of some of these orbits is effective on only",
       "a fraction of the whole revolution; complete drawing", "would necessitate BCD computation which is very slow.",
       " ", "Bar....to remove first the help window", "Bar....to proceed to the next step",
       "F7.....to gegin again SPECULATIVES", "F8.....return tu APPROACHES", "F9.....return to SYNOPTIC",
       "F10....END."});
}

}  // namespace muravel

void RunMuravel() {
  // The help key holds a pointer to this object's help lines, so the object has to stay in place
  // for the whole run.
  muravel::Muravel program;
  program.SpeculativesMain();
}
