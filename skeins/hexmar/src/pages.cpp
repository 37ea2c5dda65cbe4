/*
 * Keeps the facts that differ between the two builds and paints the pages shown ahead of the
 * system table. BuildFor hands out one of two constant Build records, and the pages and most help
 * setters pick their wording and places from the body count in it. The pages draw at fixed pixels
 * or text rows over a screen the caller has already set up, and leave the waiting to the caller.
 * The help setters draw nothing: they overwrite the caller's lines and window point, which then
 * stay in force until another setter runs.
 */
#include "hexmar/pages.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "hexmar/tables.h"
#include "kit/text.h"
#include "pictures/para_skein.h"
#include "screen/screen.h"

namespace hexmar {

namespace {

// Any count other than 6 takes the eight-body branch; BuildFor calls this with 6 and 8 only, so a
// third build needs its own branch here.
Build MakeBuild(int bodies) {
  Build b;
  b.bodies = bodies;
  if (bodies == 6) {
    // Entry 0 is a filler, so that a body's number is its index. The colours depend on the build:
    // body 6 is 15 here and 6 in the eight-body list. The two entries past body 6 stay zero.
    b.colours = {0, 10, 13, 9, 14, 11, 15};
    // The table is a static inside its function, so this pointer stays valid for the rest of the
    // process.
    b.table = &HexmarSystemTable();
    b.menu = {6, 130, 92, true};
    b.simultaneous_label = kFrenchCrossingLabel;
    b.simultaneous_label_x = 300;
    // The run of # and . fixes the printed form: a minimum of 0.9995 comes out as "Rayon mini
    // =0.9995".
    b.radius_min = "Rayon mini =#.####";
    b.radius_max = "Rayon maxi =#.####";
  } else {
    b.colours = {0, 10, 13, 9, 14, 11, 6, 12, 15};
    b.table = &OktrinSystemTable();
    b.menu = {8, 130, 76, false};
    b.help_label = false;
    b.simultaneous_label = "Number of equatorial crossings:";
    // The label has 31 characters of 8 pixels, so from 340 it ends at 587, clear of the count
    // drawn from 616.
    b.simultaneous_label_x = 340;
    b.radius_min = "Radius mini =#.####";
    b.radius_max = "Radius maxi =#.####";
    // The French label is 40 characters wide and ends at 619 when it starts at 300. The four
    // blanks after it run from 620 past the right edge, and so wipe the digits of the previous
    // body's count.
    b.blank_count_before_body = true;
    b.rot_oz_step = 2.5;
  }
  return b;
}

// Four nested yellow frames, insets 0, 2, 4 and 6.
void TitleFrames() {
  // The last round, i = 6, runs from (6, 6) to (633, 473); text of the title page has to stay
  // inside that box.
  for (int i = 0; i <= 6; i += 2) scr::BoxOutline(i, i, 639 - i, 479 - i, scr::kYellow);
}

// A line of enlarged text with the pixel of its top left corner. The pointers are to string
// literals, so copying the entries is cheap and leaves nothing to free.
struct PlacedText {
  const char* text;
  int x, y, colour;
};

// One heading with the text lines under it; a line is printed as it stands, without wrapping, so
// it must fit the 80 columns.
struct Section {
  const char* heading;
  std::vector<const char*> lines;
};

// Headings in yellow, text in grey, an empty row between the sections.
void PrintSections(int first_row, const std::vector<Section>& sections) {
  // The row runs on through all the sections. Starting at 7, a section with one line takes rows 7
  // and 8, row 9 stays empty and the next heading lands on row 10.
  int row = first_row;
  for (const Section& s : sections) {
    kit::PrintAt(row++, 1, s.heading, scr::kYellow);
    for (const char* line : s.lines) kit::PrintAt(row++, 1, line, scr::kLightGrey);
    ++row;
  }
}

}  // namespace

// Returns a fresh copy, so a caller may let a picture overwrite its colours and come back here for
// the build's own. Entries beyond the body count keep the defaults of the type.
skeincore::BodyColours Build::BodyColours() const {
  skeincore::BodyColours c;
  for (int i = 1; i <= bodies; ++i) c.entry[i] = colours[i];
  return c;
}

// Both records are made on the first call, whatever count is asked for, and live until the process
// ends; Program relies on this by holding a reference.
const Build& BuildFor(int bodies) {
  static const Build six = MakeBuild(6);
  static const Build eight = MakeBuild(8);
  if (bodies == 6) return six;
  if (bodies == 8) return eight;
  throw std::out_of_range("no two-polygon build of " + std::to_string(bodies) + " bodies");
}

// Draws the frames and the picture first, then the texts. The colours table is changed on return
// and must be filled again from the build before bodies are drawn with it; PresentationSetUp does
// so.
void ShowTwoPolygonTitlePage(const Build& build, skeincore::BodyColours& colours) {
  TitleFrames();
  std::vector<PlacedText> texts;
  int plain_row;
  const char* plain;
  if (build.bodies == 6) {
    pictures::DrawParaSkein6(140, 100, 100, pictures::ParaSkein6Form::Title(&colours));
    texts = {
        {"  SIMPLE 3D ORBITS", 270, 45, scr::kYellow},
        {"        WITH", 270, 80, scr::kYellow},
        {" 6 EQUAL-MASS BODIES", 264, 115, scr::kYellow},
        {"SIMPLE BUT VERY TYPICAL SKEINS:", 24, 204, scr::kLightCyan},
        {"the two polygons are two equilateral", 24, 228, scr::kLightCyan},
        {"triangles either with same spin", 24, 252, scr::kLightCyan},
        {"(ortho) or opposite spin (para).", 24, 276, scr::kLightCyan},
        {"SYMMETRIC COMPUTATION METHOD:", 24, 342, scr::kBrown},
        {"Euler steps on a pilot body followed", 24, 366, scr::kBrown},
        {"by ortho or para symmetry.", 24, 390, scr::kBrown},
    };
    plain_row = 10;
    plain = "(comparison of ortho and para skeins)";
  } else {
    pictures::DrawParaSkein8(134, 110, 106, pictures::ParaSkein8Form::Title(&colours));
    texts = {
        {"  SIMPLE 3D ORBITS", 270, 60, scr::kYellow},
        {"        WITH", 270, 95, scr::kYellow},
        {" 8 EQUAL-MASS BODIES", 262, 130, scr::kYellow},
        {"SIMPLE BUT VERY TYPICAL SKEINS:", 24, 200, scr::kLightCyan},
        {"the 2 polygons are two squares either", 24, 224, scr::kLightCyan},
        {"with same spin (ortho) or opposite", 24, 248, scr::kLightCyan},
        {"spin (para).", 24, 272, scr::kLightCyan},
        {"SYMMETRIC COMPUTATION METHOD:", 24, 310, scr::kBrown},
        {"Euler steps on a pilot body followed", 24, 334, scr::kBrown},
        {"by ortho or para symmetry.", 24, 358, scr::kBrown},
        {"Despite this precaution, some PARA", 24, 382, scr::kBrown},
        {"systems are unstable.", 24, 406, scr::kBrown},
    };
    plain_row = 11;
    plain = "(comparison or ortho and para skeins)";
  }
  // Taken by position: both lists open with their three heading lines. The loop doesn't check the
  // size, so a list must never have fewer than three entries.
  for (std::size_t i = 0; i < 3; ++i)
    kit::DrawBigTextUtf8(texts[i].text, 2, 1, texts[i].x, texts[i].y, texts[i].colour);
  // This line goes by text row and column, not by pixel, and needs the 30-row grid. There row 10
  // starts at y = 144, just below the third heading, which covers 115 to 130; the eight-body
  // headings sit 15 pixels lower, hence row 11.
  kit::PrintAt(plain_row, 36, plain, scr::kYellow);
  for (std::size_t i = 3; i < texts.size(); ++i)
    kit::DrawBigTextUtf8(texts[i].text, 2, 1, texts[i].x, texts[i].y, texts[i].colour);
  if (build.bodies == 6)
    kit::PrintAt(28, 4, "F1:HELP", scr::kLightGreen);
  else
    kit::DrawBigTextUtf8("F1: HELP", 1, 1, 24, 447, scr::kLightGreen);
}

// Clears first because the title page is still on the screen. The places assume the 30-row grid:
// the double-height heading at y = 30 ends at 61, and the first section, on row 7, starts at 96.
void ShowCommonElementsPage(const Build& build) {
  scr::Clear();
  if (build.bodies == 6) {
    kit::DrawBigTextUtf8("COMMON ELEMENTS", 2, 2, 160, 30, scr::kYellow);
    PrintSections(7, {
        {"Initial configuration", {"Initial configuration as regular hexagon in equatorial plane"}},
        {"Ascensional speed",
         {"Same modulus for the 6 bodies but upwards for the 3 bodies of one equilateral",
          "triangle and downwards for the 3 bodies of the other triangle."}},
        {"Tangential speed",
         {"Same modulus but 2 possibilities for the spin:",
          "     ORTHO Configuration : same spin for the 2 triangles,",
          "     PARA Configuration: opposite spin for the 2 triangles."}},
        {"Simple orbits",
         {"This presentation is limited to simple orbits by using simple integers for the",
          "polar increment (1, 2, 3, 4, 5) instead of a ratio of simple integers; orbit",
          "closures appear after a limited number of equatorial crossings (2 or 6)."}},
        {"Computation method",
         {"In case of 6 bodies, symmetric computation becomes necessary at least for",
          "the PARA systems which are very sensitive to all variations. "}},
    });
    kit::PrintAt(28, 1, "F1: HELP ", scr::kLightGreen);
  } else {
    kit::DrawBigTextUtf8("COMMON FEATURES", 2, 2, 160, 20, scr::kYellow);
    // Started at row 5, the sections end on row 26, as the six-body ones do from row 7. Row 28
    // belongs to the help line, so there is room for one more line and no more.
    PrintSections(5, {
        {"Initial configuration",
         {"Initial configuration is a regular octogon in equatorial plane which can be",
          "considered as 2 entangled squares."}},
        {"Ascensional speed",
         {"Same modulus for the 8 bodies but upwards for the 4 bodies of one square and",
          "downwards for the 4 bodies of the other square."}},
        {"Tangential speed",
         {"Same modulus but 2 possibilities for the spin:",
          "     ORTHO Configuration : same spin for the 2 squares,",
          "     PARA Configuration: opposite spin for the 2 squares."}},
        {"Simple orbits",
         {"This presentation is limited to simple orbits by using simple integers for",
          "the polar increment (1 to 7) and orbit closure occurs after a limited",
          "number of equatorial crossings (2 to 8)."}},
        {"Computation method",
         {"In case of 8 bodies, symmetric computation becomes compulsory for all the",
          "PARA systems which are very sensitive to all variations and rounding errors.",
          "Despite this precaution, some systems remain unstable."}},
    });
    kit::PrintAt(28, 1, "F1: HELP", scr::kLightGreen);
  }
}

// In force on the opening pages, and again from PresentationSetUp until a presentation puts its
// own help in place.
void SetIntroKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point) {
  kit::SetHelpLines(lines, {"Spacing bar: to withdraw this window.", "Spacing bar: to proceed for next step.",
                            "F8: to read again DIVERSITY OF APPROACHES.", "F9: to return to the synoptic panel.",
                            "F10: END."});
  point = {320, 400};
}

// Set for the system table and left in force on the menu, since MenuScreen sets no help. The entry
// holding a single space is a real line of the window and gives the empty row, for eight lines in
// all.
void SetSelectionKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point) {
  kit::SetHelpLines(lines, {"To make a selection:", "     -press bar to withdraw this window,",
                            "     -move a yellow frame with the 4 cursor keys,", "     -validate by ENTER. ", " ",
                            "F8: to read again DIVERSITY OF APPROACHES.", "F9: to return to the synoptic panel.",
                            "F10: end."});
  point = {320, 380};
}

// The simultaneous presentation sets this only after its two opening pictures; the successive one
// sets it again for every body. With twelve lines it is the tallest window, so it is centred on
// the middle of the screen.
void SetDrawingKeysHelp(const Build& build, kit::HelpLines& lines, kit::HelpWindowPoint& point) {
  const bool six = build.bodies == 6;
  kit::SetHelpLines(lines, {six ? "F3: to see the 2 triangles...spacing bar after."
                                : "F3: to see the 2 squares...spacing bar after.",
                            six ? "F11: for faster drawing." : "F11: press key for faster drawing.",
                            six ? "F12: for slower drawing." : "F12: press key fos slower drawing.", " ",
                            "Spacing bar: to withdraw this window.", "Spacing bar: to proceed to next step.", " ",
                            "F6: to begin again the same system.", "F7: to choose another systeme.",
                            "F8: to read again DIVERSITY OF APPROACHES.", "F9: to return to the synoptic panel.",
                            "F10: END."});
  point = {320, 240};
}

// Centred at x = 450 rather than 320 to keep the window inside the viewer's viewport, which starts
// at x = 234; the static views to its left are not redrawn after a key.
void SetRotationKeysHelp(const Build& build, kit::HelpLines& lines, kit::HelpWindowPoint& point) {
  kit::SetHelpLines(lines, {build.bodies == 6 ? "The 2 views on the left are static."
                                              : "The 2 views on the left ars statics.",
                            "The right one can be oriented with", "        ...the 4 keys of the cursor.", " ",
                            "Spacing bar: to withdraw this window.", "F6:  to begin again the same system.",
                            "F7:  to choose another systeme.", "F8: to read again DIVERSITY OF APPROACHES.",
                            "F9: to return to the synoptic panel.", "F10: END."});
  point = {450, 250};
}

}  // namespace hexmar
