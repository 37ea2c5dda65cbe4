// Talmec, the review of the approaches to orbit studies: a review page listing the
// seven approaches, then chapters 1 to 5 (the fifth also holds chapter 6), each of
// one or more screens of text with small live orbit pictures on the right; after
// the last chapter it hands over to the methods comparison.
//
// The whole state of a run lives in one Talmec object; RunTalmec creates it and
// runs its main flow, so a hand-over starts it from nothing.
#pragma once

#include <span>
#include <string_view>

#include "kit/help.h"
#include "kit/keys.h"
#include "screen/screen.h"

void RunTalmec();

namespace talmec {

// The help window: 18 entries scanned, centred.
inline constexpr kit::HelpForm kHelpForm{18, false, false, 1, true, scr::kBlue};

constexpr int kChapters = 5;

// The label that F8 jumps to: the review page.
struct ReviewPageLabel {};

// A line of a page: printed from column 1 of its row in its colour, or, with a
// pixel row, drawn as enlarged text 2 x 1 at (0, big_y).
struct PageLine {
  int row;
  int colour;
  std::string_view text;  // UTF-8
  int big_y = -1;
};

// One screen of a chapter: its title (enlarged 2 x 1 at (0, 0), colour 14), its
// lines, the two lines of the bottom rows (enlarged 1 x 1 at pixel rows 447 and
// 463, colour 7; empty when none) and its pictures, drawn after the text.
struct ChapterScreen {
  std::string_view title;
  std::span<const PageLine> lines;
  std::string_view bottom_447;
  std::string_view bottom_463;
  void (*draw_pictures)();  // null when the screen has none
};

// The screens of chapter 1..5.
std::span<const ChapterScreen> ChapterScreens(int chapter);

// The review page's text, without the space-bar wait.
void DrawReviewPage();
// Clears the screen and builds one chapter screen, its pictures drawn to their end.
void ShowChapterScreen(const ChapterScreen& screen);

void SetHelpText(kit::HelpLines& lines);

struct Talmec {
  Talmec() = default;
  Talmec(const Talmec&) = delete;  // the help key points into the object
  Talmec& operator=(const Talmec&) = delete;

  // The program's main flow; it leaves through F9, F10 or the hand-over to the
  // methods comparison.
  void ApproachesMain();
  // Arms F8 again, fills the help lines and shows the review page.
  void ReviewPage();

  int chapter = 0;  // 0 on the review page, then 1..5
  int screen = 0;   // screen of the chapter, from 1
  kit::HelpLines help_lines = kit::HelpLines(18);
  kit::HelpKey help_key{&help_lines, kHelpForm};
};

}  // namespace talmec
