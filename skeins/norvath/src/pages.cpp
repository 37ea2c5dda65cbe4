/*
 * Keeps the fixed wording of the skein catalogue program and puts two parts of it on screen: a
 * title page and a sequence of principle pages. The principles are a static table that Principles
 * indexes from 1 and ShowSkeinPrinciples walks in order, pausing after each page. The title page
 * is drawn in one pass over the current screen and returns at once, so the caller decides how long
 * it stays. The help setters draw nothing; each hands the wording for one screen to the caller's
 * HelpLines. No mutable state is kept here, so the functions can be called in any order and
 * repeated.
 */
#include "norvath/pages.h"

#include <array>

#include "kit/text.h"
#include "pictures/ortho_skein.h"
#include "screen/screen.h"

namespace norvath {

namespace {

// The rows members are initializer_lists, which only refer to their strings' backing arrays. Those
// arrays live as long as this table because the braces initialise the members in place; a
// PrinciplePage filled from a local list and returned from a function would be left dangling. The
// longest page is the first, with 26 rows: starting at row 3 it ends at row 28 of the 30 that
// ShowSkeinPrinciples sets, so two rows remain below it. Check that count before adding a row.
const std::array<PrinciplePage, 6> kPages = {{
    {"Principles of SKEINS configurations",
     {
         "Equal-mass bodies, in an even number N=2*n, are initially located at the apices",
         "of a regular polygon with N sides, centred at the origin in the equatorial",
         "plane XOY.",
         "",
         "This configuration is the entanglement of two regular polygons with n sides:",
         "the polygon of the odd bodies and the polygon of the even bodies.",
         "",
         "Both polygons receive the same vertical speed, in opposite directions, and",
         "the same tangential speed, either with the same spin",
         "(ortho skeins) or with opposite spin (para skeins).",
         "",
         "Para skeins are the subject of chapters 10, 11 and 12 of the synoptic panel;",
         "this chapter (7) deals with ortho skeins only.",
         "",
         "Seen as two massive bodies, the two polygons move apart and come back,",
         "crossing each other periodically in the equatorial plane.",
         "They behave as mutually transparent attractors.",
         "",
         "The motion of the bodies is the combination of three motions:",
         "     -periodic variation of the distance between the 2 planes,",
         "     -continuous rotation of the 2 polygons,",
         "     -periodic variation in size of the 2 polygons.",
         "",
         "Each body follows a three-dimensional orbit which winds around a torus, as",
         "the thread of a ball of wool: hence the names of skeins and of ball winded",
         "orbits.",
     },
     true},
    {"Orbits closure",
     {
         "For particular initial speed vectors, the bodies pass again through their",
         "initial position with the same speed vector, after an even number of",
         "equatorial crossings.",
         "The motion is then made of one or several repetitive orbits.",
     },
     false},
    {"Different approaches for Ortho and Para Skeins",
     {
         "Ortho skeins react more smoothly than para skeins to changes of the initial",
         "parameters. For them, this program:",
         "",
         "     -builds a catalogue of ortho skeins by number of bodies and by polar",
         "      increment,",
         "     -computes the geometry of the skein chosen in this catalogue,",
         "     -finds the initial conditions of this skein by iterative virtual drawings,",
         "     -presents the skein in three views, and with rotation in space about two",
         "      axes.",
         "",
         "Para skeins can meet close encounters between their bodies,",
         "leading quickly to explosion of the configuration.",
         "No systematic search of their initial conditions is possible: only typical",
         "para orbits, found empirically, are shown in the last three chapters of the",
         "synoptic panel.",
         "",
         "In both cases the computation is symmetric: one body only is integrated, the",
         "pilot body, and the positions of the other ones are deduced from its position",
         "by the symmetries of the configuration (see the last page of these",
         "principles).",
     },
     true},
    {"Mathematival definition of a SKEIN",
     {
         "For a given even number of bodies, two parameters define a skein.",
         "",
         "Kinematically:",
         "     1-one value for initial tangential speeds,",
         "     2-one value for initial ascensional speeds.",
         "",
         "Geometrically:",
         "     1-one polar angle for the first equatorial crossing,",
         "     2-one polar radius for the first equatorial crossing.",
         "",
         "In this chapter all the equatorial crossings are kept at radius 1, so that the",
         "geometric definition reduces to one parameter only: the polar increment, which",
         "is the polar angle turned by a body between two successive equatorial",
         "crossings, counted in units of the polar angle between two initial positions",
         "of bodies.",
     },
     true},
    {"Ortho skeins: from geometric definition to kinetic definition and drawing",
     {
         "The catalogue is rebuilt for each experimentation; it offers the choice of a",
         "skein by its number of bodies and by its polar increment.",
         "",
         "The translation of the geometric definition into kinetic terms takes 8 steps:",
         "     1-start from arbitrary initial speeds, tangential and ascensional,",
         "     2-run a virtual drawing, without display, up to the first crossing,",
         "     3-observe the differences in polar radius and in polar angle between",
         "       the observed crossing and the target crossing,",
         "     4-compute the 4 partial derivatives of polar angle and polar radius",
         "       versus tangential speed and ascensional speed,",
         "     5-compute the corrections of both speeds,",
         "     6-apply only a fraction of these corrections,",
         "     7-repeat steps 2 to 6 until the crossing is close enough to its target,",
         "     8-when the orbit has more than two crossings, repeat the whole process",
         "       on the successive crossings of odd number.",
         "",
         "The table of the search shows every iteration: rank of the crossing, rank of",
         "the virtual drawing, both speeds, observed and target polar angles and the",
         "observed polar radius.",
         "",
         "The skein is then memorised and drawn with all its bodies at once, or one",
         "body after the other, and, when memory allows it, it is presented with",
         "rotation in space.",
     },
     true},
    {"Algorithm of one step of symmetric computation",
     {
         "Rounding errors of a general computation break the polygonal symmetry of the",
         "configuration, and the deviation grows exponentially: after a few orbits the",
         "skein falls apart. A symmetric computation is therefore compulsory.",
         "",
         "One step of symmetric computation:",
         "     -coordinates of all bodies and speed of body n°1,",
         "     -distances of all bodies from body n°1,",
         "     -sum of the accelerations exerted on body n°1 by all the other bodies,",
         "     -new coordinates and new speed of body n°1 after the time increment dT,",
         "     -change of the coordinates of body n°1 to cylindrical coordinates",
         "      (polar radius, polar angle, height),",
         "     -cylindrical coordinates of the other bodies by the polygonal symmetries:",
         "      same polar radius, polar angle increased by 2*pi/N from one body to the",
         "      next, same height for odd bodies and opposite height for even bodies,",
         "     -back to Cartesian coordinates for all bodies.",
         "",
         "One body only is integrated: the computing time is divided by the number of",
         "bodies, and the symmetry is kept exactly, whatever the number of steps.",
         "",
         "The closure of the orbit is detected when body n°1 crosses again the",
         "equatorial plane upwards, close to its initial position.",
         "",
         "",
         "Ready for next step of computation.....",
     },
     true},
}};

}  // namespace

// Page 1 is element 0 and page 6 is element 5. The checked at() throws std::out_of_range for other
// numbers; page 0 gives -1, which becomes a huge unsigned index and is refused too. The reference
// points into the static table, so callers may keep it.
const PrinciplePage& Principles(int page) { return kPages.at(page - 1); }

// Paints from back to front: frame, skein picture, then texts, so lettering stays on top wherever
// they overlap. Nothing is cleared here, so a caller that needs an empty background has to clear
// the screen first.
void ShowSkeinTitlePage(skeincore::BodyColours& colours) {
  scr::SetMode();
  // Four nested outlines, two pixels apart: i = 0, 2, 4, 6 goes from corners (0,0)-(639,479) to
  // (6,6)-(633,473). The coordinates assume a screen of 640 by 480 pixels.
  for (int i = 0; i <= 6; i += 2) scr::BoxOutline(i, i, 639 - i, 479 - i, scr::kYellow);
  // The palette goes on as a non-const pointer to the caller's object, which is why this function
  // takes a non-const reference and cannot be given a temporary.
  pictures::DrawOrthoSkein(120, 114, 0, pictures::OrthoSkeinForm::Title(&colours));
  struct Text {
    const char* text;
    int x, y, colour;
  };
  // Positions are in pixels, set by hand. The two paragraphs on the left use a pitch of 24 lines
  // (220, 244, ... 340 and 372, 396, 420) with a wider gap of 32 between them, so an inserted line
  // means moving those below it. Leading spaces in a text also shift its visible start to the
  // right of x.
  static constexpr Text kTexts[] = {
      {"   ORTHO SKEINS", 268, 40, scr::kYellow},
      {"  or", 356, 68, scr::kLightGrey},
      {"BALL WINDED ORBITS", 268, 100, scr::kYellow},
      {"with an even number", 260, 130, scr::kLightGrey},
      {"of equal-mass bodies", 252, 160, scr::kLightGrey},
      {"Two parallel planar and polygonal", 16, 220, scr::kLightCyan},
      {"configurations, rotating with the", 16, 244, scr::kLightCyan},
      {"same spin around a common axis, are", 16, 268, scr::kLightCyan},
      {"periodically crossing each other;", 16, 292, scr::kLightCyan},
      {"they behave as mutually transparent", 16, 316, scr::kLightCyan},
      {"attractors.", 16, 340, scr::kLightCyan},
      {"INTEGRATION METHOD: The behavior of", 16, 372, scr::kBrown},
      {"the chosen pilot body is applied to", 13, 396, scr::kBrown},
      {"the other ones in strict symmetry.", 16, 420, scr::kBrown},
  };
  for (const Text& t : kTexts) kit::DrawBigTextUtf8(t.text, 2, 1, t.x, t.y, t.colour);
  kit::DrawBigTextUtf8("F1: Help", 1, 1, 16, 447, scr::kLightGreen);
}

// Blocks until the last page has been dismissed. On return page 6 is still displayed, the screen
// is still in 30-row text and the text colour is light grey, so the next screen must set what it
// needs itself.
void ShowSkeinPrinciples() {
  scr::SetMode();
  // The page layout depends on this row count: with the usual 25 rows the longest page, which
  // reaches row 28, would not fit.
  scr::SetTextRows(30);
  // Needed because setting a mode that is already active leaves the picture standing; without it
  // the first page would be written over the previous screen.
  scr::Clear();
  for (int p = 1; p <= 6; ++p) {
    const PrinciplePage& page = Principles(p);
    // Page 1 starts on the screen cleared before the loop; later pages must wipe their
    // predecessor, since a short page such as the second, with 4 rows, would otherwise leave old
    // lines visible beneath it.
    if (p > 1) scr::Clear();
    scr::SetTextColour(scr::kYellow);
    scr::Locate(1, 1);
    // The source strings are UTF-8 while the text screen shows code page 437. The conversion
    // matters for characters such as the degree sign in "n°1", which takes two bytes in UTF-8 and
    // one in the code page.
    scr::Print(scr::Cp437(page.heading));
    scr::SetTextColour(scr::kLightGrey);
    // Row 1 holds the heading and row 2 stays blank.
    int row = 3;
    for (const char* line : page.rows) {
      // The cursor is placed afresh for each line, so the layout does not depend on where Print
      // leaves it. An empty string prints nothing but still advances row, which makes the blank
      // lines: on page 1 the fourth entry is empty, so row 6 stays blank and the fifth lands on
      // row 7.
      scr::Locate(row++, 1);
      scr::Print(scr::Cp437(line));
    }
    if (page.help_label) kit::DrawBigTextUtf8("F1: Help", 1, 1, 0, 463, scr::kLightGreen);
    kit::WaitSpaceBar();
  }
}

// The two Bar entries describe successive presses: the first closes the help window, the next one
// moves the program on.
void SetGeneralHelp(kit::HelpLines& lines) {
  kit::SetHelpLines(lines, {"Bar...to withdraw the help window", "Bar...to proceed to next step",
                            "F8....to APPROACHES", "F9....to synoptic panel", "F10...END."});
}

// Selection here is by cursor keys and ENTER, so the bar is listed only for closing the window.
// The strings are passed on as UTF-8 without conversion; the accented letter in the fourth entry
// makes it one byte longer than its character count, which matters to code that measures widths.
// Spacer entries hold one space, where the principle pages use empty strings.
void SetCatalogueHelp(kit::HelpLines& lines) {
  kit::SetHelpLines(lines, {"Use the 4 keys of the cursor in order ", "to select one skein (white frame) by",
                            "     -its number of bodies (yellow frame)", "     -its polar incrément (green frame).",
                            " ", "ENTER for parameters computation", " ", "Bar...to withdraw first the help window",
                            "F8....to APPROACHES", "F9....to synoptic panel", "F10...END."});
}

// Same wording as the general help plus F7, offered here because a skein has already been chosen
// and can be given up for another.
void SetPreparationHelp(kit::HelpLines& lines) {
  kit::SetHelpLines(lines, {"Bar...to withdraw the help window", "Bar...to proceed to next step",
                            "F7....to choose another skein", "F8....to APPROACHES", "F9....to synoptic panel",
                            "F10...END."});
}

// Like the catalogue, this screen is left with ENTER, so no entry offers the bar for proceeding.
void SetPresentationMenuHelp(kit::HelpLines& lines) {
  kit::SetHelpLines(lines, {"Use keys UP and DOWN of the cursor in order", "to select one method of presentation.",
                            "ENTER to validate.", " ", "Bar...to withdraw first the help window",
                            "F7....to choose another SKEIN", "F8....to APPROACHES", "F9....to synoptic panel",
                            "F10...END."});
}

// F6 joins the list here because there is now a drawing to begin again. With 11 entries the text
// stays well within the 18 that kHelpEntries leaves for use.
void SetDrawingHelp(kit::HelpLines& lines) {
  kit::SetHelpLines(lines, {"F3....to show the current configuration,...bar", "F11...strokes to speed up the drawing",
                            "F12...strokes to slow down the drawing", " ", "Bar...to withdraw first the help window",
                            " ", "F6....to begin again the same skein", "F7....return to the catalogue",
                            "F8....to APPROACHES", "F9....to synoptic panel", "F10...END."});
}

// The longest of the help texts, with 13 entries. Its cursor keys are those TurnViewer answers, Up
// and Down about OY and Left and Right about OZ, so a change of keys there has to be repeated
// here.
void SetRotationHelp(kit::HelpLines& lines) {
  kit::SetHelpLines(lines, {"Use keys UP and DOWN of the cursor in order", "to make the skein to rotate around OY axis.",
                            " ", "Use keys LEFT and RIGHT of the cursor in order",
                            "to make the skein to rotate around OZ axis.", " ", "Bar...to withdraw first the help window",
                            " ", "F6....to begin again the same skein", "F7....return to the catalogue",
                            "F8....to APPROACHES", "F9....to synoptic panel", "F10...END."});
}

}  // namespace norvath
