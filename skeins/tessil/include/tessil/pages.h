// Tessil's title page, its page on the initial configuration and the key help of
// each of its screens.
#pragma once

#include "kit/help.h"
#include "skeincore/three_view.h"

namespace tessil {

// The program's help strings: entries 1..18.
constexpr int kHelpEntries = 18;

// The title page over the screen as it stands; returns without waiting. The
// para-skein picture takes the colour table for its own colours.
void ShowFourBodyTitlePage(skeincore::BodyColours& colours);
// The page on the initial configuration, on a cleared screen; returns without
// waiting.
void ShowInitialConfigurationPage();

// The help-line setters: every entry emptied, the screen's lines filled and the
// point the window is centred on set.
void SetIntroKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point);
void SetSelectionKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point);
void SetDrawingKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point);
void SetRotationKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point);

}  // namespace tessil
