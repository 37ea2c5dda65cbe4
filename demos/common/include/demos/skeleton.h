// The pieces that the demonstration programs' main flows are built from: the
// framed title page, the framed-choice menu, the figure that F3 shows, and the
// labels that F6 and F7 jump to.
//
// Each program keeps its own main flow and calls these in the order its flow
// needs; the per-program differences are the arguments.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "kit/marks.h"
#include "screen/screen.h"

namespace demos {

// ---------------------------------------------------------------------------
// Pages

// A line of enlarged text (kit::DrawBigText, no fill); the text is UTF-8.
struct PageText {
  std::string_view text;
  int xs, ys;  // enlargement
  int x, y;    // top-left pixel
  int colour;
};
void DrawPageTexts(std::span<const PageText> texts);
void DrawPageTexts(std::initializer_list<PageText> texts);

// Sets the 640 x 480 mode and draws the title page's four nested yellow frames,
// two pixels apart, at the edge of the screen.
void DrawTitleFrames();
// The F1 label of a title page printed at row 28, column 4 in colour 10 (the
// programs whose label is enlarged text draw it as a PageText instead).
void PrintF1Label(std::string_view text);

// ---------------------------------------------------------------------------
// Framed-choice menu: one frame across the screen per choice, the selected one
// yellow, the others grey, from top(k) = step k + top to bottom(k) = step k +
// bottom, with `insets` nested boxes.
struct ChoiceFrames {
  int choices;
  int step, top, bottom;
  int insets;
};

// Draws the frames of every choice, choice `selection` (1..n) in yellow.
void DrawChoiceFrames(const ChoiceFrames& frames, int selection);

// Runs the menu: selection = 1, drops the keys pressed before, clears the
// screen, draws the page once
// (draw_page), then redraws the frames after every key until Enter. Cursor Down
// and Up move the selection, clamped to 1..n; any other key is passed to
// other_key, if given, and changes nothing else. Returns with the screen cleared;
// `selection` holds the choice.
void RunFramedChoiceMenu(const ChoiceFrames& frames, int& selection, const std::function<void()>& draw_page,
                         const std::function<void(const std::string& key)>& other_key = {});

// ---------------------------------------------------------------------------
// Figure of the current configuration (F3): segments between bodies.
void DrawSegments(std::span<const kit::Segment> segments, std::span<const kit::Point> points, int colour);
// Draws the segments in `colour`, waits without a time limit until a key is
// pressed (the key stays pending), then draws them again in colour 0. The caller
// repairs what the erasing crossed.
void ShowFigureUntilKey(std::span<const kit::Segment> segments, std::span<const kit::Point> points, int colour);

// ---------------------------------------------------------------------------
// Keys and labels of the main flow.

// Labels of the main flow: catch scr::JumpTo<MenuEntry> around the menu (F7)
// and scr::JumpTo<RunEntry> around a run's start (F6); kit::AttachJumpKey
// attaches the keys.
struct MenuEntry {};
struct RunEntry {};

// Arms the keys in order. A press remembered while a key was held runs its
// handler at once, before the next key is armed.
void ArmKeys(std::initializer_list<int> fkeys);

// Drops the keys waiting in the queue, so that a screen reads only the keys
// pressed while it is shown (not one left from an earlier wait or typed during
// an animation).
void DropWaitingKeys();

}  // namespace demos
