// The pages, help lines and fixed texts of the two-polygon skein programs, and
// what the eight-body build changes in them.
#pragma once

#include <array>
#include <string_view>

#include "kit/help.h"
#include "skeincore/system.h"
#include "skeincore/three_view.h"

namespace hexmar {

// The program's help strings: entries 1..20; the setters fill at most 12.
constexpr int kHelpEntries = 20;

// One build of the program: six bodies (Hexmar) or eight (Oktrin).
struct Build {
  int bodies = 6;
  std::array<int, 9> colours{};  // body i in entry i
  const skeincore::SystemTable* table = nullptr;
  skeincore::VisualisationMenuForm menu;
  // "F1: HELP" enlarged at (0, 463) on the presentation screens.
  bool help_label = true;
  // The simultaneous presentation's crossing label and its place; the successive
  // presentation always uses the French one at (300, 464).
  std::string_view simultaneous_label;
  int simultaneous_label_x = 300;
  // The radius lines after a simultaneous run (templates of # and .).
  std::string_view radius_min, radius_max;
  // The successive presentation blanks the previous body's count with the French
  // label and four trailing blanks before each body's run.
  bool blank_count_before_body = false;
  double rot_oz_step = 5;  // degrees about OZ per Left or Right in the viewer

  skeincore::BodyColours BodyColours() const;
};

// The builds by body count: 6 (Hexmar) and 8 (Oktrin); std::out_of_range otherwise.
const Build& BuildFor(int bodies);

// The French crossing label of the presentations.
inline constexpr std::string_view kFrenchCrossingLabel = "Nombre de traversées du plan équatorial:";

// The title page over the screen as it stands (the mode set, not cleared, when it
// is already set); returns without waiting. The para-skein picture takes the
// colours table for its own colours.
void ShowTwoPolygonTitlePage(const Build& build, skeincore::BodyColours& colours);
// The page of the features common to all systems, on a cleared screen; returns
// without waiting.
void ShowCommonElementsPage(const Build& build);

// The help-line setters: every entry emptied, the screen's lines filled and the
// point the window is centred on set.
void SetIntroKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point);
void SetSelectionKeysHelp(kit::HelpLines& lines, kit::HelpWindowPoint& point);
void SetDrawingKeysHelp(const Build& build, kit::HelpLines& lines, kit::HelpWindowPoint& point);
void SetRotationKeysHelp(const Build& build, kit::HelpLines& lines, kit::HelpWindowPoint& point);

}  // namespace hexmar
