// The main flow that the skein programs share: the labels F6 and F7 jump to, the
// run of the presentation the menu chose, and the loop of the programs that pick a
// system from a table (SelectSkeinSystem) and a presentation from the menu of
// ChooseVisualisationMethod.
#pragma once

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
// menu, again and again.
class SystemProgram : public Presentations {
 public:
  // The program's menu form.
  explicit SystemProgram(const VisualisationMenuForm& menu) : menu_(menu) {}

  // After the start-up: the table, then the menu and the chosen presentation, the
  // menu again after each presentation and the table after item 4. A jump to
  // ChoiceLabel goes on at the table, one to MenuLabel at the menu.
  [[noreturn]] void RunTableAndMenu();

  // The key handlers hold pointers into the program.
  SystemProgram(const SystemProgram&) = delete;
  SystemProgram& operator=(const SystemProgram&) = delete;

  SkeinSystem system;  // the accepted system of the table
  int presentation_choice = 1;

 protected:
  // The table on the whole screen until a system is accepted into `system`.
  virtual void SystemTableStep() = 0;
  // The screen and the help lines as the menu finds them.
  virtual void MenuScreen() = 0;
  // The keys, help lines and start state of a presentation of `system`.
  virtual void PresentationSetUp() = 0;

 private:
  // The menu and the chosen presentation; false when the menu chose the table.
  bool MenuStep();

  VisualisationMenuForm menu_;
};

}  // namespace skeincore
