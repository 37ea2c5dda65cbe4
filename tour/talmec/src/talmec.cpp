/*
 * Shows a review page, then the chapter screens in order, each held until the space bar, and hands
 * over to Durvel.exe after the last. What to draw comes from tables: a local one for the review
 * page, ChapterScreens for the rest. F8 arrives as a JumpTo exception that unwinds the wait or
 * picture under way to ApproachesMain, whose loop then starts again from the review page.
 */
#include "talmec/talmec.h"

#include <string_view>

#include "kit/text.h"
#include "screen/screen.h"

namespace talmec {

namespace {

struct ReviewLine {
  int colour;
  std::string_view text;
};

// Rows 5 to 27.
constexpr ReviewLine kReviewLines[] = {
    {scr::kLightGrey, "The royal route of equations of motions being often unworkable, studies of"},
    {scr::kLightGrey, "orbits were undertaken along very different approaches."},
    {scr::kLightGrey, ""},
    {scr::kYellow, "Mathematical approaches:"},
    {scr::kLightGrey, ""},
    {scr::kLightGrey, "     1-equations by integration of differential laws from Newton,"},
    {scr::kLightGrey, ""},
    {scr::kLightGrey, "     2-demonstration of geometrical properties,"},
    {scr::kLightGrey, ""},
    {scr::kLightGrey, "     3-global algebraic reasoning on energy functions."},
    {scr::kLightGrey, ""},
    {scr::kYellow, "Experimental approaches with computers:"},
    {scr::kLightGrey, ""},
    {scr::kLightGrey, "     4-empirical acquisition of initial paramaters (positions, speed vectors),"},
    {scr::kLightGrey, ""},
    {scr::kLightGrey, "     5-obtention of initial parameters through geometric algorithms,"},
    {scr::kLightGrey, ""},
    {scr::kLightGrey, "     6-stability evaluation by Lyapunov exponent,"},
    {scr::kLightGrey, ""},
    {scr::kLightGrey, "     7-computation methods in this study."},
    {scr::kLightGrey, ""},
    {scr::kLightGrey, "Each one of these approaches will be presented hereafter."},
    {scr::kLightGrey, ""},
};

}  // namespace

void DrawReviewPage() {
  kit::DrawBigTextUtf8("Different approaches for orbit studies", 2, 1, 20, 16, scr::kYellow);
  scr::Locate(5, 1);
  // The position is set once, so each print moves down one row and the empty entries hold the
  // gaps: 23 entries from row 5 end on row 27.
  for (const ReviewLine& line : kReviewLines) {
    scr::SetTextColour(line.colour);
    scr::Print(scr::Cp437(line.text));
  }
  kit::DrawBigTextUtf8("F1...HELP    F8...to come back to this review of Approaches.", 1, 1, 0, 447, scr::kLightGrey);
  kit::DrawBigTextUtf8("F9...shortcut towards the synoptic of demonstrations.", 1, 1, 0, 463, scr::kLightGrey);
}

void ShowChapterScreen(const ChapterScreen& screen) {
  scr::Clear();
  kit::DrawBigTextUtf8(screen.title, 2, 1, 0, 0, scr::kYellow);
  for (const PageLine& line : screen.lines) {
    // A big_y of 0 or more is a pixel height for enlarged text; a negative one selects plain text
    // at line.row.
    if (line.big_y >= 0) {
      kit::DrawBigTextUtf8(line.text, 2, 1, 0, line.big_y, line.colour);
      continue;
    }
    scr::Locate(line.row, 1);
    scr::SetTextColour(line.colour);
    scr::Print(scr::Cp437(line.text));
  }
  // The two bottom rows take no printed line.
  if (!screen.bottom_447.empty()) kit::DrawBigTextUtf8(screen.bottom_447, 1, 1, 0, 447, scr::kLightGrey);
  if (!screen.bottom_463.empty()) kit::DrawBigTextUtf8(screen.bottom_463, 1, 1, 0, 463, scr::kLightGrey);
  // Pictures come last, over the finished text, and may be absent. F8 can throw out of this call,
  // leaving the picture partial.
  if (screen.draw_pictures) screen.draw_pictures();
}

// The fifth entry continues the F9 line, indented to sit under its text.
void SetHelpText(kit::HelpLines& lines) {
  kit::SetHelpLines(lines, {" -Bar....to remove the help window", " -Bar....to proceed to the next step",
                            " -F8.....to read again APPROACHES", " -F9.....short cut towards the synoptic",
                            "         panel of demonstrations", " -F10....END"});
}

void Talmec::ReviewPage() {
  chapter = 0;
  screen = 0;
  scr::Arm(8);  // F8 left held by its jump here acts again at once
  SetHelpText(help_lines);
  scr::Clear();
  scr::SetMode();
  // 30 rows of 16 pixels fill the 480-pixel height; the review text needs 27 of them.
  scr::SetTextRows(30);
  DrawReviewPage();
}

void Talmec::ApproachesMain() {
  kit::AttachHelpKey(help_key);
  kit::AttachNavigationKeys();
  // In this program F8 goes back to its own review page.
  kit::AttachJumpKey<ReviewPageLabel>(8);
  for (const int f : {1, 9, 8, 10}) scr::Arm(f);

  for (;;) {
    try {
      // Inside the try, so that F8 on the review page itself also restarts it.
      ReviewPage();
      kit::WaitSpaceBar();
      for (chapter = 1; chapter <= kChapters; ++chapter) {
        screen = 0;
        for (const ChapterScreen& s : ChapterScreens(chapter)) {
          // Waits only between screens; the wait after the inner loop holds the chapter's last
          // one.
          if (screen > 0) kit::WaitSpaceBar();
          ++screen;
          ShowChapterScreen(s);
        }
        kit::WaitSpaceBar();
      }
      // The loop leaves chapter one past the end, 6 after five chapters, so it is put back to the
      // last one shown.
      chapter = kChapters;
      kit::ChainRun("Durvel.exe");
    } catch (const scr::JumpTo<ReviewPageLabel>&) {
    }
  }
}

}  // namespace talmec

void RunTalmec() {
  talmec::Talmec program;
  program.ApproachesMain();
}
