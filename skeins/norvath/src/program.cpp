/*
 * Drives the program as a loop over four steps: memory probe, title pages, catalogue and menu. The
 * catalogue step picks a skein, finds its geometry and launch values, and runs it once to closure
 * to learn how much memory a recording needs. The menu step reads those results from the shared
 * Program object, offers the presentations and starts the chosen one. Jumps between steps arrive
 * as exceptions that Run turns into the next step, so a step may be left at nearly any point.
 * Memory is a count kept by MemoryBudget, shared by the probe array and the orbit recording.
 */
#include "norvath/program.h"

#include <climits>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "kit/bigtext.h"
#include "kit/text.h"
#include "screen/screen.h"
#include "skeincore/catalogue.h"
#include "skeincore/launch_search.h"

void RunNorvath() {
  // The handlers attached in Run hold this object's address, so it has to outlive them. Run's loop
  // has no normal exit; only an exception or the end of the process leaves it.
  norvath::Program program;
  program.Run();
}

namespace norvath {

namespace {

// The sum of two of the program's 16-bit integers.
int AddInt16(int a, int b) {
  // The sum is checked before it is narrowed: 32765 + 5 gives 32770, above 32767, and throws.
  const long sum = static_cast<long>(a) + b;
  if (sum < -32768 || sum > 32767) throw std::overflow_error("Overflow");
  return static_cast<int>(sum);
}

}  // namespace

void MemoryBudget::Take(long bytes) {
  // Comparing with what is left avoids adding first, and a refused request leaves used_ unchanged.
  if (bytes < 0 || bytes > kCapacity - used_) throw std::bad_alloc();
  used_ += bytes;
}

void ProbeArray::SetRows(int last) {
  // The old rows go back before the new ones are taken, so only the new size has to fit. Zeroing
  // rows_ in between matters when Take throws: the array then counts as empty and the next call
  // gives nothing back twice.
  budget_.Give(rows_ * MemoryBudget::kRowBytes);
  rows_ = 0;
  budget_.Take((last + 1) * MemoryBudget::kRowBytes);
  rows_ = last + 1;
}

int MemoryProbe(ProbeArray& probe) {
  probe.SetRows(10);
  // The answer when sizes up to rows 0..600 all fit.
  int free_kb = 601;
  for (int n = 10; n <= 600; ++n) {
    try {
      probe.SetRows(n);
    } catch (const std::bad_alloc&) {
      // With 100 rows already in use, rows 0..500 fit and rows 0..501 do not, so the result is
      // 501.
      free_kb = n;
      break;
    }
  }
  // After a failed size the array holds no rows; this brings both outcomes to the same 11 rows.
  probe.SetRows(10);
  return free_kb;
}

void CrossingLabel::Draw(int count) {
  std::string text = "Number of equatorial crossings" + scr::NumberText(count);
  const int length = static_cast<int>(text.size());
  // Blanks paint their whole cells black: they cover what remains of a longer label.
  if (length < length_) text.append(static_cast<std::size_t>(length_ - length), ' ');
  kit::DrawBigText(text, 1, 1, 270, 472, scr::kLightGrey, kit::kNoFill);
  // The length without padding is kept, so blanks are added only once per shortening: 123 gives 34
  // characters, 45 then gives 33 plus one blank, and a following 7 gives 32 plus one.
  length_ = length;
}

// Other keys leave both angles alone. The angles do not wrap at 360; a step beyond the 16-bit
// range throws, which Run's trap turns into a return to the title page.
void TurnViewer(const std::string& key, int& rot_oy, int& rot_oz) {
  if (key == scr::key::kDown) rot_oy = AddInt16(rot_oy, -5);
  if (key == scr::key::kUp) rot_oy = AddInt16(rot_oy, 5);
  if (key == scr::key::kRight) rot_oz = AddInt16(rot_oz, -5);
  if (key == scr::key::kLeft) rot_oz = AddInt16(rot_oz, 5);
}

// The sign is dropped, so -5 and 5 give the same label.
std::string RotationLabel(const char* axis, int angle) {
  return std::string("Rot ") + axis + "=" + std::to_string(std::abs(angle)) + scr::Cp437("°");
}

Program::Program() = default;

void Program::Run() {
  // Start-up: every handler attached, only help, catalogue and navigation armed.
  scr::AttachHandler(1, [](void* self) { static_cast<Program*>(self)->ShowHelp(); }, this);
  scr::AttachHandler(
      3,
      [](void* self) {
        // The members are read when the key is pressed, so the figure follows the current
        // positions and inclination.
        auto& p = *static_cast<Program*>(self);
        skeincore::ShowCurrentConfiguration(p.N, p.state.positions, p.inclination, p.colours);
      },
      this);
  skeincore::AttachJumpKeys();
  kit::AttachNavigationKeys();
  kit::AttachSpeedKeys(delay);
  for (int f : {1, 7, 8, 9, 10}) scr::Arm(f);

  // The error trap: any run-time error starts again at the title page. Jumps,
  // hand-overs and the end of the program are no errors and pass through.
  Step at = Step::kProbe;
  // The try block sits inside this loop so that, after a catch has set the next step, the inner
  // loop starts afresh. No catch goes back to the probe, so free_memory_kb keeps its first value.
  for (;;) {
    try {
      for (;;) {
        switch (at) {
          case Step::kProbe:
            free_memory_kb = MemoryProbe(probe);
            at = Step::kTitle;
            break;
          case Step::kTitle:
            TitleStep();
            at = Step::kCatalogue;
            break;
          case Step::kCatalogue:
            CatalogueStep();
            at = Step::kMenu;
            break;
          case Step::kMenu:
            at = MenuStep();
            break;
        }
      }
    } catch (const scr::JumpTo<skeincore::ChoiceLabel>&) {
      at = Step::kCatalogue;
    } catch (const scr::JumpTo<skeincore::MenuLabel>&) {
      at = Step::kMenu;
    } catch (const std::exception&) {
      ErrorTrap();
      at = Step::kTitle;
    }
  }
}

void Program::ErrorTrap() {
  probe.SetRows(10);
  // The title page is drawn on the whole screen, over the picture as it stands.
  LiftViewport();
}

void Program::ShowHelp() { kit::ShowHelpWindow(help_lines, 320, 240, kHelpForm); }

void Program::SetViewerViewport() { scr::SetViewport(234, 0, 639, 470); }

void Program::LiftViewport() { scr::LiftViewport(); }

void Program::TitleStep() {
  probe.SetRows(10);
  scr::SetMode();
  SetGeneralHelp(help_lines);
  ShowSkeinTitlePage(colours);
  kit::WaitSpaceBar();
  ShowSkeinPrinciples();
}

void Program::LaunchSetUp() { skeincore::LaunchSkein(N, launch.vt, launch.va, state, stop_flag); }

// The memorisation run and all presentations advance through here, with one Pump ahead of each
// step.
void Program::SkeinStep() {
  scr::Pump();
  skeincore::AdvanceSkein(N, state, stop_flag);
}

void Program::CatalogueStep() {
  scr::Arm(1);
  scr::Arm(7);
  // A jump from the rotation viewer arrives with its viewport still set.
  LiftViewport();
  SetCatalogueHelp(help_lines);
  crossing_count = 0;
  // N can already follow the cursor here while geometry and launch still belong to the skein
  // computed before; they are replaced only further down.
  skeincore::SelectSkeinFromCatalogue(N, increment);

  SetPreparationHelp(help_lines);
  geometry = skeincore::FindSkeinGeometry(N, increment);
  skeincore::ShowSkeinGeometry(N, increment, geometry);
  scr::Arm(7);
  skeincore::FindLaunchingParameters(N, increment, geometry.crossings, launch, state);

  // The memorisation run: the orbit once to its closure, nothing drawn, to size
  // its recording.
  LaunchSetUp();
  stop_flag = false;
  closure_step_count = 0;
  // Each step stores three 2-byte coordinates per orbit, in units of 1000 bytes: one orbit over
  // 1736 steps needs 10.416.
  const double kb_per_step = skeincore::Int16Product(6, geometry.orbits) / 1000.0;
  do {
    SkeinStep();
    if (closure_step_count == INT32_MAX) throw std::overflow_error("Overflow");
    ++closure_step_count;
    memorisation_need = closure_step_count * kb_per_step;
  } while (!stop_flag);

  scr::SetTextColour(scr::kLightRed);
  scr::Locate(27, 1);
  // Ten units are held back for the probe array's resting size. With 601 free the limit is 591, so
  // a need of 10.4 is accepted and one of 597 refused.
  if (free_memory_kb - 10 >= memorisation_need) {
    rotation_available = true;
    scr::Print(scr::Using("Memorisation of this skein under parametric form (### Ko) is done inside       ",
                          {memorisation_need}));
    scr::Print(scr::Using("remining conventional memory (### Ko).                                         ",
                          {double(free_memory_kb)}));
  } else {
    rotation_available = false;
    scr::Print("Static presentation only will be proposed as there is not enough conventional  ");
    scr::Print(scr::Using("memory (### Ko) to show this skein with rotation in space (### Ko).            ",
                          {double(free_memory_kb), memorisation_need}));
  }
  kit::WaitSpaceBar();
}

Program::Step Program::MenuStep() {
  scr::Arm(1);
  SetPresentationMenuHelp(help_lines);
  presentation_choice = 1;
  // Clearing the screen clears all of it, also after the rotation viewer left its
  // viewport in place.
  LiftViewport();
  scr::Clear();
  skeincore::ShowSkeinGeometry(N, increment, geometry);
  kit::DrawBigTextUtf8("METHODS OF PRESENTATION", 2, 1, 116, 236, scr::kYellow);
  kit::DrawBigTextUtf8("F1: Help", 1, 1, 0, 463, scr::kLightGreen);

  scr::SetTextColour(scr::kLightGrey);
  scr::Locate(18, 15);
  scr::Print("Simultaneous drawing for the", false);
  scr::PrintNumber(N, false);
  scr::Print("bodies");
  scr::Locate(20, 15);
  if (geometry.orbits == 1) scr::Print("Drawing of the common orbit");
  if (geometry.orbits > 1) {
    scr::Print("Successive drawings for the", false);
    scr::PrintNumber(geometry.orbits, false);
    scr::Print("orbits");
  }
  scr::Locate(22, 15);
  scr::Print(rotation_available ? "Presentation with rotation in space"
                                     : "Rotation in space is not available for this skein.");
  scr::Locate(26, 1);
  scr::Print("All presentations show 3 views:");
  scr::Print("     on the left: front view (above) and view from above (below),");
  scr::Print("     on the right: perspective view.");

  for (;;) {
    for (int i = 1; i <= 3; ++i) {
      frame_colours[i] = i == presentation_choice ? scr::kYellow : scr::kLightGrey;
      // In the 30-row grid a text row is 16 pixels high. Item 1 is framed from y = 268 to 292,
      // around row 18 at 272 to 287; each further item lies 32 pixels lower, two rows down.
      scr::BoxOutline(80, 236 + 32 * i, 520, 260 + 32 * i, frame_colours[i]);
    }
    const std::string key = scr::WaitKey();
    if (key == scr::key::kEnter) break;
    if (key == scr::key::kDown) presentation_choice = presentation_choice + 1;
    if (key == scr::key::kUp) presentation_choice = presentation_choice - 1;
    // The choice stops at both ends instead of wrapping round.
    if (presentation_choice < 1) presentation_choice = 1;
    if (presentation_choice > 3) presentation_choice = 3;
  }

  // Keys 3 and 6 are first armed here, so they do nothing until a drawing has been started.
  for (int f : {11, 12, 3, 6, 7}) scr::Arm(f);
  SetGeneralHelp(help_lines);
  DrawingScreen();
  // Earlier runs left the bodies where they stopped; this puts them back at the launch.
  LaunchSetUp();
  inclination = -20;
  rot_oz = 0;
  crossing_count = 0;
  // SimultaneousPresentation relies on this reset, as it does not clear the flag itself.
  stop_flag = false;
  delay.value = 16384;
  scr::Locate(1, 40);
  scr::Print("Frontwards inclination of OZ:" + scr::NumberText(std::abs(inclination)));

  // The rotation, when it is not available, goes back to the catalogue; once
  // started it is left only through the function keys.
  if (presentation_choice == 3 && !rotation_available) return Step::kCatalogue;
  Present(presentation_choice);
  return Step::kMenu;
}

void Program::DrawingScreen() {
  scr::Clear();
  scr::SetMode();
  scr::SetTextRows(60);
  // Letters are 8 pixels high in the 60-row grid, so y = 471 ends on the same line, 478, as the
  // menu's 16-pixel label at 463.
  kit::DrawBigTextUtf8("F1: Help", 1, 1, 0, 471, scr::kLightGreen);
  scr::SetTextColour(scr::kLightGrey);
  scr::Locate(1, 1);
  scr::Print("Configuration with" + scr::NumberText(N) + " bodies");
  scr::Locate(2, 1);
  scr::Print("Polar increment = ", false);
  scr::PrintNumber(increment.nd, false);
  scr::Print("/", false);
  scr::PrintNumber(increment.dd);
}

}  // namespace norvath
