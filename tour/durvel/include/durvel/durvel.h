// Durvel, the comparison of the computation methods: a page on the general and
// the symmetric methods, then the same 13-body polygon integrated side by side by
// both for 3000 steps, with commentary below the panels at fixed steps; at the end
// it hands over to the synoptic panel.
//
// The whole state of a run lives in one Durvel object; RunDurvel creates it and
// runs its main flow, so a hand-over starts it from nothing.
#pragma once

#include <cstdint>

#include "durvel/methods.h"
#include "kit/help.h"
#include "kit/keys.h"
#include "screen/screen.h"

void RunDurvel();

namespace durvel {

// The help window: 18 entries scanned, centred, no inner outline, dots in colour 6.
inline constexpr kit::HelpForm kHelpForm{18, false, false, 1, false, scr::kBrown};

constexpr int kComparisonSteps = 3000;

// The label that F6 jumps to: the comparison's set-up.
struct RepeatComparison {};

// The page that explains both methods.
void ShowMethodsPage();

// The two panels: the outline, the divider, the step counter's box, the panel
// titles, and the start polygon of each method at (x + 160, y + 200) and
// (x + 480, y + 200).
void DrawComparisonFrame(int n, const PlanePositions& general, const PlanePositions& symmetric);

// The bodies at their current positions, leaving their tracks; a general body is
// drawn only while |x| < 157 and |y| < 164, so that it stays in its panel.
void DrawComparisonBodies(int n, const PlanePositions& general, const PlanePositions& symmetric);

// The step counter, and at the commentary's steps (after a space-bar wait, but at
// step 1) its lines below the panels.
void ShowStepCommentary(int step);
// Whether the commentary changes at `step`.
bool IsCommentaryStep(int step);

void SetIntroHelpText(kit::HelpLines& lines);
void SetComparisonHelpText(kit::HelpLines& lines);

struct Durvel {
  Durvel() = default;
  Durvel(const Durvel&) = delete;  // the help key points into the object
  Durvel& operator=(const Durvel&) = delete;

  // The program's main flow; it leaves through F8, F9, F10 or the hand-over to
  // the synoptic panel.
  void MethodMain();

  Comparison comparison;
  std::int16_t step = 0;  // of the comparison, 1..3000; 0 before it runs
  kit::HelpLines help_lines = kit::HelpLines(18);
  kit::HelpKey help_key{&help_lines, kHelpForm};
};

}  // namespace durvel
