// Ovrin, the title program and first program of the tour: a framed title page, a
// montage of four orbit pictures with captions, one showing of the key help, a
// page of acknowledgements, and the hand-over to the review of the approaches.
//
// The whole state of a run lives in one Ovrin object; RunOvrin creates it and runs
// its main flow, so a hand-over starts it from nothing.
#pragma once

#include <array>
#include <string_view>

#include "kit/help.h"
#include "kit/keys.h"
#include "screen/screen.h"

void RunOvrin();

namespace ovrin {

// The help window: 19 entries scanned, centred.
inline constexpr kit::HelpForm kHelpForm{19, false, false, 1, true, scr::kBlue};

// The text of the acknowledgements page, rows 5 to 28 of the 30-row grid.
inline constexpr int kAcknowledgementsFirstRow = 5;
extern const std::array<std::string_view, 24> kAcknowledgements;

struct Ovrin {
  Ovrin() = default;
  Ovrin(const Ovrin&) = delete;  // the help key points into the object
  Ovrin& operator=(const Ovrin&) = delete;

  // The program's main flow: it runs straight through to the hand-over to
  // "Talmec.exe", unless F9 or F10 leaves earlier.
  void TitleMain();

  void DrawTitlePage();
  // The four pictures with their captions, each drawn to its end and followed by
  // a wait that a key cuts short.
  void DrawMontage();
  void DrawAcknowledgementsPage();
  void SetHelpText();

  kit::HelpLines help_lines = kit::HelpLines(20);
  kit::HelpKey help_key{&help_lines, kHelpForm};
};

}  // namespace ovrin
