#include "skeincore/main_flow.h"

#include "kit/keys.h"
#include "screen/screen.h"

namespace skeincore {

void AttachJumpKeys() {
  kit::AttachJumpKey<MenuLabel>(6);
  kit::AttachJumpKey<ChoiceLabel>(7);
}

void Presentations::Present(int choice) {
  switch (choice) {
    case 1:
      SimultaneousPresentation();
      break;
    case 2:
      SuccessivePresentation();
      break;
    default:
      RotationPresentation();
      break;
  }
}

void SystemProgram::RunTableAndMenu() {
  bool at_table = true;
  for (;;) {
    try {
      for (;;) {
        if (at_table) SystemTableStep();
        at_table = !MenuStep();
      }
    } catch (const scr::JumpTo<ChoiceLabel>&) {
      at_table = true;
    } catch (const scr::JumpTo<MenuLabel>&) {
      at_table = false;
    }
  }
}

bool SystemProgram::MenuStep() {
  MenuScreen();
  ChooseVisualisationMethod(menu_, system.orbit_count, presentation_choice);
  if (presentation_choice == 4) return false;
  PresentationSetUp();
  Present(presentation_choice);
  return true;
}

}  // namespace skeincore
