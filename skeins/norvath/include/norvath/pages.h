// The skein catalogue's title page, its six pages of principles and the key help
// of each of its screens.
#pragma once

#include "kit/help.h"
#include "skeincore/three_view.h"

namespace norvath {

// The program's help strings: entries 1..20, of which 19 and 20 stay empty.
constexpr int kHelpEntries = 20;

// Draws the title page over the screen as it stands (the mode is set, not
// cleared, when it is already set); returns without waiting.
void ShowSkeinTitlePage(skeincore::BodyColours& colours);
// Shows the six pages of principles, each ended by the space bar.
void ShowSkeinPrinciples();

// The text of principle page `page` (1..6): its heading and its rows from row 3
// (an empty string is an empty row).
struct PrinciplePage {
  const char* heading;
  std::initializer_list<const char*> rows;
  bool help_label;  // "F1: Help" at the bottom
};
const PrinciplePage& Principles(int page);

// Help-line setters, one per screen.
void SetGeneralHelp(kit::HelpLines& lines);
void SetCatalogueHelp(kit::HelpLines& lines);
void SetPreparationHelp(kit::HelpLines& lines);
void SetPresentationMenuHelp(kit::HelpLines& lines);
void SetDrawingHelp(kit::HelpLines& lines);
void SetRotationHelp(kit::HelpLines& lines);

}  // namespace norvath
