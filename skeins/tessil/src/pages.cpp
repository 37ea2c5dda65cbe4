/*
 * Paints the two introductory text pages and fills the help lines for four kinds of screen. The
 * title page draws over the existing screen with fixed pixel positions, while the configuration
 * page clears it and flows its sections down text rows. Neither page waits for a key, so the
 * caller has to pause before the next drawing. The help setters draw nothing: they write into the
 * caller's lines and point, which take effect when the help window is shown.
 */
#include "tessil/pages.h"

#include <string_view>
#include <vector>

#include "kit/bigtext.h"
#include "kit/text.h"
#include "pictures/para_skein.h"
#include "screen/screen.h"

namespace tessil {

namespace {

// Holds views, not copies, of the text; string literals suit it because they last for the whole
// program.
struct Section {
  std::string_view heading;
  std::vector<std::string_view> lines;
};

}  // namespace

void ShowFourBodyTitlePage(skeincore::BodyColours& colours) {
  // Four nested frames with a gap of one pixel between them: the insets are 0, 2, 4 and 6, so the
  // innermost runs from (6, 6) to (633, 473) and text should stay inside it.
  for (int i = 0; i <= 6; i += 2) scr::BoxOutline(i, i, 639 - i, 479 - i, scr::kYellow);
  pictures::DrawParaSkein4(132, 100, 100, pictures::ParaSkein4Form::Title(&colours));
  kit::DrawBigTextUtf8("  SIMPLE 3D ORBITS", 2, 1, 270, 40, scr::kYellow);
  kit::DrawBigTextUtf8("        WITH", 2, 1, 270, 72, scr::kYellow);
  kit::DrawBigTextUtf8(" 4 EQUAL-MASS BODIES", 2, 1, 262, 104, scr::kYellow);
  kit::PrintAt(10, 36, "(Comparison of ortho and para skeins)", scr::kYellow);
  // With 24 pixels per line, the five lines of this block start at 204, 228, 252, 276 and 300. A
  // sixth would start at 324 and crowd the next block, which begins at 340.
  int y = 204;
  for (const std::string_view line :
       {"SIMPLE BUT VERY TYPICAL SKEINS:", "polygons are reduced to the diagonals",
        "of the initial square; these diagonals", "have either same spin (ortho)) or", "opposite spin (para)."}) {
    kit::DrawBigTextUtf8(line, 2, 1, 24, y, scr::kLightCyan);
    y += 24;
  }
  // The position is set afresh instead of continuing from the block above, so adding a line there
  // does not push this block down.
  y = 340;
  for (const std::string_view line :
       {"REGULAR COMPUTATION METHOD:", "Euler steps with circular permutation", "among all the bodies."}) {
    kit::DrawBigTextUtf8(line, 2, 1, 24, y, scr::kBrown);
    y += 24;
  }
  kit::PrintAt(28, 4, "F1: HELP", scr::kLightGreen);
}

void ShowInitialConfigurationPage() {
  scr::Clear();
  // Each section takes one row for its heading, one per line and one blank. The 6 headings, 16
  // lines and 6 blanks use 28 rows, the last text being on row 27; lines are broken by hand, so a
  // longer text needs a new entry here.
  const std::vector<Section> sections = {
      {"Initial Configuration:", {"a square in the equatorial (horizontal) plane."}},
      {"Ascensional speed:",
       {"same modulus for the 4 bodies but direction is upwards for the 2 bodies of one",
        "diagonal and downwards for the two bodies of the other diagonal."}},
      {"Tangential speed:",
       {"same modulus but with two possibilities regarding the spin:",
        "     -ortho configuration: same spin for both diagonals,",
        "     -para configuration: opposite spin for each diagonal."}},
      {"Simple orbits",
       {"This presentation is limited to simple orbits by using simple integers for the",
        "polar increment (1, 2, 3) instead of a ratio of simple integers; doing so, orbit",
        "closures appear after a limited number of equatorial crossings (2 or 4)."}},
      {"Method for computation:",
       {"Regular Euler method because such configurations limited to 4 bodies with a",
        "small number of equatorial crossings and no close passages are not too",
        "sensitive as regards rounding errors: symmetric computation is not necessary",
        "in this case, even for PARA systems, but will become compulsory with 6 bodies."}},
      {"Radius < 1",
       {"The cases with a radius not equal to 1 for the first equatorial crossing,",
        "are reported only in this chapter ( 4 bodies ) because they become highly",
        "difficult to grasp when the number of bodies is larger."}},
  };
  int row = 1;
  for (const Section& s : sections) {
    // The increment after each print moves to the next free row, so the first section fills rows 1
    // and 2, leaves row 3 blank and the second starts on row 4.
    kit::PrintAt(row++, 1, s.heading, scr::kYellow);
    for (const std::string_view line : s.lines) kit::PrintAt(row++, 1, line, scr::kLightGrey);
    ++row;
  }
  // Placed by pixel and not by row, so this line stays put when sections grow and could then be
  // overwritten or crowded by them.
  kit::DrawBigText("F1: HELP", 1, 1, 0, 463, scr::kLightGreen, kit::kNoFill);
}

// Sets 5 of the 18 entries; the point, at mid-width and y = 400, puts the window in the lower part
// of the screen.
void SetIntroKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point) {
  kit::SetHelpLines(lines, {"Spacing bar: to withdraw this window.", "Spacing bar: to proceed for next step.",
                            "F8: to read again DIVERSITY OF APPROACHES.", "F9: to return to the synoptic panel.",
                            "F10: END."});
  point = {320, 400};
}

// Uses 8 entries. The lone space is a real entry that makes a spacer row, so it counts towards the
// limit of 18.
void SetSelectionKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point) {
  kit::SetHelpLines(lines, {"To make a selection:", "     -press bar to remove this window,",
                            "     -move a yellow frame with the 4 cursor keys,", "     -validate by ENTER. ", " ",
                            "F8: to read again DIVERSITY OF APPROACHES.", "F9: to return to the synoptic panel.",
                            "F10: end."});
  point = {320, 380};
}

// The longest list, 12 entries with two spacers, centred on the 640 by 480 screen. The
// simultaneous and successive presentations both install it before their steps begin.
void SetDrawingKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point) {
  kit::SetHelpLines(lines, {"F3: to see the tetrahedron...spacing bar after.", "F11: press key for faster drawing.",
                            "F12: press key fos slower drawing.", " ", "Spacing bar: to withdraw this window.",
                            "Spacing bar: to proceed to next step.", " ", "F6: to begin again the same system.",
                            "F7: to choose another systeme.", "F8: to read again DIVERSITY OF APPROACHES.",
                            "F9: to return to the synoptic panel.", "F10: END."});
  point = {320, 240};
}

// The F3, F11 and F12 lines of the drawing help are absent here and the cursor keys take their
// place. The centre at x = 450 moves the window towards the right-hand view.
void SetRotationKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point) {
  kit::SetHelpLines(lines, {"The 2 views on the left ars statics.", "The right one can be oriented with",
                            "        ...the 4 keys of the cursor.", " ", "Spacing bar: to withdraw this window.",
                            "F6:  to begin again the same system.", "F7:  to choose another system.",
                            "F8: to read again DIVERSITY OF APPROACHES.", "F9: to return to the synoptic panel.",
                            "F10: END."});
  point = {450, 250};
}

}  // namespace tessil
