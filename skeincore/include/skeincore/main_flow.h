// The main flow that the skein programs share: the labels F6 and F7 jump to, the
// run of the presentation the menu chose, and the whole flow and shared state of
// the programs that pick a system from a table (SelectSkeinSystem) and a
// presentation from the menu of ChooseVisualisationMethod.
#pragma once

#include "kit/help.h"
#include "kit/keys.h"
#include "skeincore/replay.h"
#include "skeincore/system.h"

namespace skeincore {

// Labels of a skein program's main flow: F7 jumps back to the choice of a skein
// (the system table, or the catalogue), F6 to the presentation menu.
struct ChoiceLabel {};
struct MenuLabel {};

// Attaches F6 (to MenuLabel) and F7 (to ChoiceLabel); attached, not armed.
void AttachJumpKeys();

// The three presentations of a skein, items 1 to 3 of the presentation menus.
class Presentations {
 public:
  virtual ~Presentations() = default;

  virtual void SimultaneousPresentation() = 0;
  virtual void SuccessivePresentation() = 0;
  virtual void RotationPresentation() = 0;

  // Runs the presentation of menu item `choice`: 1 all bodies at once, 2 one body
  // after the other, any other the rotation in space.
  void Present(int choice);
};

// A program that picks a system from its table, then a presentation of it from the
// menu, again and again: the four-body and the two-polygon programs. It holds
// the state they share; each program gives its menu form, its help lines and
// its own steps.
class SystemProgram : public Presentations {
 public:
  // `speed_keys_from_start`: F11 and F12 armed at the start, not only from the
  // first presentation on.
  SystemProgram(const VisualisationMenuForm& menu, int help_entries, bool speed_keys_from_start)
      : help_lines(kit::HelpLines(help_entries)), menu_(menu), speed_keys_from_start_(speed_keys_from_start) {}
  // The key handlers hold pointers into the program.
  SystemProgram(const SystemProgram&) = delete;
  SystemProgram& operator=(const SystemProgram&) = delete;

  // The main flow: the keys attached (F1 the help window at help_point, F3
  // ShowFigure, F6 and F7 AttachJumpKeys, the navigation keys, the speed keys on
  // `delay`), F1 and F8 to F10 armed, the start-up, then the table, the menu and
  // the chosen presentation, the menu again after each presentation and the table
  // after item 4. A jump to ChoiceLabel goes on at the table, one to MenuLabel at
  // the menu.
  [[noreturn]] void Run();
  // The busy delay after a drawn step.
  void Delay();

  SkeinSystem system;  // the accepted system of the table
  int presentation_choice = 1;

  kit::HelpLines help_lines;
  kit::HelpWindowPoint help_point;
  kit::HelpKey help_key{&help_lines, kit::kPositionedHelp, &help_point};
  kit::DelayCount delay;
  double delay_work = 1;

  int inclination = -20;  // the perspective's tilt; the viewer's turn about OY
  double rot_oz = 0;      // the viewer's turn about OZ
  int crossing_count = 0;
  int run_steps = 0;  // steps of the current run
  StoredPath orbit_record;

 protected:
  // The start-up pages.
  virtual void StartUp() = 0;
  // F3: the figure of the current configuration, until a key.
  virtual void ShowFigure() = 0;
  // The table on the whole screen until a system is accepted into `system`.
  virtual void SystemTableStep() = 0;
  // The screen and the help lines as the menu finds them.
  virtual void MenuScreen() = 0;
  // The help lines and the start state of the program's bodies for a
  // presentation of `system`, after the keys, turns, count and delay that every
  // presentation starts from are set.
  virtual void PresentationSetUp() = 0;

 private:
  void AttachKeys();
  [[noreturn]] void RunTableAndMenu();
  // The menu and the chosen presentation; false when the menu chose the table.
  bool MenuStep();

  VisualisationMenuForm menu_;
  bool speed_keys_from_start_;
};

}  // namespace skeincore
