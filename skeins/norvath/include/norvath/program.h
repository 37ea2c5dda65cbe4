// Norvath, the skein catalogue program: a catalogue of ortho skeins by body count
// and polar increment, the geometry of the chosen skein, the search of its launching
// speeds, a memorisation run to its closure, and three presentations (all bodies at
// once, one body after the other, the recorded orbits turned in space).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "kit/help.h"
#include "kit/keys.h"
#include "norvath/pages.h"
#include "screen/screen.h"
#include "skeincore/geometry.h"
#include "skeincore/integration.h"
#include "skeincore/main_flow.h"
#include "skeincore/replay.h"
#include "skeincore/three_view.h"

// The program's main flow; all its state lives inside the call.
void RunNorvath();

namespace norvath {

// The help window: 22 entries scanned, integer coordinates, 15 columns right of
// the centre.
inline constexpr kit::HelpForm kHelpForm{22, false, true, 16, true, scr::kBlue};

// The memory the program may use for its probe array and its recordings: a fixed
// budget, the same on every machine, so the probe finds 601 KB free.
class MemoryBudget {
 public:
  static constexpr long kRowBytes = 501 * 2;           // one row of the probe array
  static constexpr long kCapacity = 601 * kRowBytes;   // the probe at rows 0..600 fits
  // Takes `bytes` from the budget; throws std::bad_alloc when they are not free.
  void Take(long bytes);
  void Give(long bytes) { used_ -= bytes; }
  long used() const { return used_; }

 private:
  long used_ = 0;
};

// The probe work array, rows 0..n of 501 16-bit integers, counted in the budget.
class ProbeArray {
 public:
  explicit ProbeArray(MemoryBudget& budget) : budget_(budget) {}
  // Releases the array, then takes rows 0..last (std::bad_alloc when they do not
  // fit; the array is then empty).
  void SetRows(int last);
  int rows() const { return rows_; }

 private:
  MemoryBudget& budget_;
  int rows_ = 0;
};

// The first n of 10..600 at which the probe array of rows 0..n does not fit, or
// 601; the array is left at rows 0..10.
int MemoryProbe(ProbeArray& probe);

// The label of the equatorial crossings at the bottom of the drawing screens. It
// is drawn over the previous one; a shorter label leaves nothing of a longer one.
class CrossingLabel {
 public:
  void Draw(int count);

 private:
  int length_ = 0;  // characters of the label on screen
};

// The rotation viewer's keys: Down and Up turn about OY by -5 and +5 degrees,
// Right and Left about OZ by -5 and +5; other keys change nothing. The angles are
// 16-bit integers: a turn beyond their range raises std::overflow_error.
void TurnViewer(const std::string& key, int& rot_oy, int& rot_oz);

// The "Rot OY=" / "Rot OZ=" label text for an angle (its absolute value and the
// degree sign), code page 437.
std::string RotationLabel(const char* axis, int angle);

// The whole state of one run of the program.
struct Program : skeincore::Presentations {
  Program();
  // The key handlers hold pointers into the program.
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Run();

  // Resume points of the main flow.
  enum class Step { kProbe, kTitle, kCatalogue, kMenu };
  void TitleStep();
  void CatalogueStep();
  // The menu and the chosen presentation; the step to go on with.
  Step MenuStep();
  void ErrorTrap();

  // F1: the help window of the current screen.
  void ShowHelp();
  // The rotation viewer's viewport, and the whole screen again.
  void SetViewerViewport();
  void LiftViewport();

  void LaunchSetUp();
  // One step of a run, with the key pump.
  void SkeinStep();
  // Counts a crossing of the equatorial plane in the last step and redraws the label.
  void CountCrossing();
  void Delay();

  void DrawingScreen();
  void SimultaneousPresentation() override;
  void SuccessivePresentation() override;
  void RotationPresentation() override;

  // The skein.
  int N = 4;
  skeincore::PolarIncrement increment;  // ND/DD
  skeincore::SkeinGeometry geometry;    // orbits, lobes, crossings
  skeincore::LaunchingParameters launch;
  skeincore::BodyColours colours = skeincore::CatalogueColours();
  skeincore::SkeinState state;
  bool stop_flag = false;  // set at the closure of the run

  kit::HelpLines help_lines = kit::HelpLines(kHelpEntries);
  kit::DelayCount delay;

  MemoryBudget budget;
  ProbeArray probe{budget};
  int free_memory_kb = 0;

  std::int32_t closure_step_count = 0;
  double memorisation_need = 0;
  bool rotation_available = false;

  int presentation_choice = 1;
  std::array<int, 4> frame_colours{};

  int inclination = -20;  // also the viewer's rotation about OY
  int rot_oz = 0;
  int crossing_count = 0;
  CrossingLabel crossing_label;

  skeincore::StoredPath orbit_record;
  long record_bytes = 0;
};

}  // namespace norvath
