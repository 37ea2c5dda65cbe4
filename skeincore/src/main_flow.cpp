/*
 * Drives the program: it attaches the keys, then alternates between the system table and the
 * presentation menu. Jump keys throw label exceptions, which unwind whatever is running back to
 * RunTableAndMenu.
 */
#include "skeincore/main_flow.h"

#include "kit/keys.h"
#include "screen/screen.h"

namespace skeincore {

// F6 returns to the menu and F7 to the system table.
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

void SystemProgram::Run() {
  AttachKeys();
  StartUp();
  RunTableAndMenu();
}

void SystemProgram::AttachKeys() {
  kit::AttachHelpKey(help_key);
  scr::AttachHandler(3, [](void* self) { static_cast<SystemProgram*>(self)->ShowFigure(); }, this);
  AttachJumpKeys();
  kit::AttachNavigationKeys();
  kit::AttachSpeedKeys(delay);
  // Arms only the keys usable from the start; 3, 6 and 7 wait until MenuStep has a choice.
  for (int f : {1, 8, 9, 10}) scr::Arm(f);
  if (speed_keys_from_start_)
    for (int f : {11, 12}) scr::Arm(f);
}

void SystemProgram::RunTableAndMenu() {
  // The try block sits inside the outer loop, so a caught jump only sets at_table and the loop
  // resumes.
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
  // Choice 4 returns false, which sends the caller back to the table.
  if (presentation_choice == 4) return false;
  // Nothing here reaches the screen or the pump, so no key acts before the set-up
  // is complete, whatever the order.
  for (int f : {11, 12, 3, 6, 7}) scr::Arm(f);
  inclination = -20;
  rot_oz = 0;
  crossing_count = 0;
  delay.value = 16384;
  PresentationSetUp();
  Present(presentation_choice);
  return true;
}

void SystemProgram::Delay() { kit::BusyDelay(delay.value, delay_work); }

}  // namespace skeincore
