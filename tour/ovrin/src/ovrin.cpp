/*
 * Runs the title program as one straight sequence: title page, montage, one showing of the help
 * window, acknowledgements, then the chain to the next program. TitleMain sets up the keys, help
 * text and screen mode first, and the drawing methods rely on that mode. Progress comes from waits
 * between the steps, while F1, F9 and F10 act through handlers that can cut in during a wait or in
 * the middle of a picture. The help lines filled by SetHelpText serve both F1 and the scheduled
 * showing.
 */
#include "ovrin/ovrin.h"

#include "kit/text.h"
#include "pictures/ortho_skein.h"
#include "pictures/planar.h"
#include "pictures/rosette.h"
#include "pictures/speculative.h"
#include "screen/screen.h"

namespace ovrin {

// The header fixes the size at 24, so a 25th string does not compile, while a dropped one leaves
// an empty row at the end. Each string is one screen row of at most 80 characters once converted
// to code page 437; the empty strings are the paragraph gaps.
const std::array<std::string_view, 24> kAcknowledgements = {
    "I am pleased to thank those persons who helped me in the preparation of",
    "this work.",
    "",
    "A visit in summer 2000 to a scientific institution in Paris, at the kind",
    "invitation of one of its astronomers, proved very fruitful: there, on the",
    "basis of a recent publication by two researchers in celestial mechanics, we",
    "could compare our very different approaches of orbits in three dimensions.",
    "",
    "During the same visit and through demonstrations on the computer, I was able to",
    "discover visually the two-dimensional 8-shaped orbit recently found by two",
    "mathematicians, and to see the demonstrations of the generalisations, with",
    "large odd numbers of bodies, that a third researcher had worked out.",
    "I also received  the private communication of the numerical values of initial",
    "parameters obtained by a fellow researcher; these critical values allowed",
    "me to elaborate the demonstrations of the many new orbits in two dimensions.",
    "I nicknamed them 'speculatives' because they invite to deep speculation!",
    "",
    "My warm thanks also go to two members of an astronomical society, who kindly",
    "gave their time and their care to a careful reading of the final English",
    "version.",
    "",
    "Lastly, the many discussions held at home were a great help in search of simple",
    "and pleasant ways for the presentation of the mathematical, and sometimes",
    "highly mathematical, works reported in this document.",
};

void Ovrin::TitleMain() {
  // Every key works from the start, before anything is drawn; F8 is not used.
  kit::AttachHelpKey(help_key);
  // The handlers capture nothing and ignore their argument, so they need no state from this
  // object.
  scr::AttachHandler(9, [](void*) { kit::ChainRun("Quisar.exe"); });
  scr::AttachHandler(10, [](void*) { scr::EndProgram(); });
  for (const int f : {1, 9, 10}) scr::Arm(f);
  SetHelpText();
  scr::SetMode();

  DrawTitlePage();
  scr::Wait(12);  // a key cuts it short and stays pending
  scr::Clear();

  // Needs the cleared screen: the four pictures accumulate, with no clearing between them.
  DrawMontage();

  // The key help, shown once as F1 shows it.
  kit::ShowHelpWindow(help_lines, 320, 240, help_key.form);
  // A second wait, after the one that closes the help window: it holds the restored montage until
  // another space bar.
  kit::WaitSpaceBar();
  scr::Clear();

  DrawAcknowledgementsPage();
  kit::WaitSpaceBar();
  scr::Clear();
  kit::ChainRun("Talmec.exe");
}

void Ovrin::DrawTitlePage() {
  // Steps of 2 leave one black pixel between the frames; the innermost runs from (6, 6) to (633,
  // 473).
  for (const int i : {0, 2, 4, 6}) scr::BoxOutline(i, i, 639 - i, 479 - i, scr::kYellow);
  kit::DrawBigTextUtf8("ALONG THE DISCOVERY", 3, 3, 100, 100, scr::kYellow);
  // The eight leading spaces indent the word: 8 x 8 x 3 = 192 pixels, so it starts at x = 292.
  kit::DrawBigTextUtf8("        OF", 3, 3, 100, 180, scr::kYellow);
  kit::DrawBigTextUtf8("VELTRANE ORBITS", 3, 3, 110, 260, scr::kYellow);
  kit::DrawBigTextUtf8("F1: Help", 1, 1, 40, 436, scr::kLightGreen);
}

void Ovrin::DrawMontage() {
  pictures::DrawColinearEuler(140, 68, 30, pictures::PictureForm{.set_mode = false, .real_scale = true});
  kit::DrawBigTextUtf8("FROM ELLIPSES...", 3, 2, 234, 30, scr::kYellow);
  scr::Wait(2);

  // 14 characters of 24 pixels end at x = 445, just left of the rosette, which reaches 84 pixels
  // from x = 540, to 456.
  kit::DrawBigTextUtf8("...TO ROSETTES", 3, 2, 110, 140, scr::kYellow);
  pictures::DrawRosette(540, 164, pictures::RosetteForm::Montage());
  scr::Wait(2);

  kit::DrawBigTextUtf8("TO SKEINS", 3, 2, 0, 270, scr::kYellow);
  // The montage form fixes its own scale; the scale argument is not used.
  pictures::DrawOrthoSkein(320, 280, 0, pictures::OrthoSkeinForm::Montage());
  scr::Wait(2);

  // The caption is split around the skein: this part lies to its right, the next one below it.
  kit::DrawBigTextUtf8("... AND", 3, 2, 450, 270, scr::kYellow);
  kit::DrawBigTextUtf8("TO SPECULATIVES", 3, 2, 30, 410, scr::kYellow);
  pictures::DrawSpeculative(500, 425, pictures::SpeculativeForm::Montage());
  scr::Wait(10);
}

void Ovrin::DrawAcknowledgementsPage() {
  kit::DrawBigTextUtf8("Acknowlegments", 3, 2, 130, 16, scr::kYellow);
  scr::SetTextColour(scr::kLightGrey);
  // Printing starts at row 5 and moves down a row per string, so the last lands on 5 + 23 = 28,
  // above the label at y = 463.
  scr::Locate(kAcknowledgementsFirstRow, 1);
  for (const std::string_view row : kAcknowledgements) scr::Print(scr::Cp437(row));
  kit::DrawBigTextUtf8("F1: Help", 1, 1, 0, 463, scr::kLightGreen);
}

void Ovrin::SetHelpText() {
  // Fills 13 of the 20 lines; the others stay empty.
  kit::SetHelpLines(help_lines, {
                                    "In order to keep the whole area of the screen for the",
                                    "drawings, no mouse is installed and all commands will be",
                                    "operated from the keyboard:",
                                    "   -the spacing bar to proceed to the next step,",
                                    "   -the 4 cursor keys for a selection,",
                                    "   -key  ENTER  for execution of a selection,",
                                    "   -keys  F2  to  F12  for local commands.",
                                    "   -F1  for calling a help window at any time.",
                                    "Presently, active commands are:",
                                    "   -spacing bar to withdraw the help window,",
                                    "   -spacing bar to proceed to the next step,",
                                    "   -F9: to the synoptic panel of orbit demonstrations,",
                                    "   -F10: End.",
                                });
}

}  // namespace ovrin

void RunOvrin() {
  ovrin::Ovrin program;
  program.TitleMain();
}
