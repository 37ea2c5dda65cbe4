/*
 * Draws an explanatory page, then runs the general and the symmetric computation of one polygon
 * side by side, with a step counter and timed commentary. MethodMain drives it all: it sets up
 * both position sets, draws the frame, and for each step shows the commentary, advances both
 * methods and plots the bodies. The Comparison in the Durvel object carries the numbers from step
 * to step, and the drawing functions only read it. F6 comes back as an exception that restarts the
 * loop, so the set-up inside the loop must rebuild whatever a run changes.
 */
#include "durvel/durvel.h"

#include <cmath>
#include <string>
#include <string_view>

#include "kit/text.h"
#include "screen/screen.h"

namespace durvel {

namespace {

// One row of the methods page. The text is UTF-8 and is converted when printed; an empty text
// leaves its row blank.
struct PageLine {
  int colour;
  std::string_view text;
};

// The 26 entries fill text rows 3 to 28 exactly. One more would run into the enlarged text that
// ShowMethodsPage places at y = 447.
constexpr PageLine kMethodsPage[] = {
    {scr::kYellow, "General method"},
    {scr::kLightGrey, "-to consider the bodies, one by one, by circular permutation, and for each one:"},
    {scr::kLightGrey, "     -to consider the 3 directions of coordinates, and for each one:"},
    {scr::kLightGrey, "         -to sum the accelerations coming from each of the other bodies"},
    {scr::kLightGrey, "         -to compute the speed variation in this direction,"},
    {scr::kLightGrey, "         -to compute the coordinate variation in this direction."},
    {scr::kLightGrey, ""},
    {scr::kYellow, "Symmetric method"},
    {scr::kLightGrey, "-to consider one pilot body:"},
    {scr::kLightGrey, "     -to consider the 3 directions of coordinates, and for each one:"},
    {scr::kLightGrey, "         -to sum the accelerations coming from each of the other bodies"},
    {scr::kLightGrey, "         -to compute the speed variation in this direction,"},
    {scr::kLightGrey, "         -to compute the coordinate variation in this direction,"},
    {scr::kLightGrey, "-to compute coordinates variations of the other bodies by symmetry:"},
    {scr::kLightGrey, "     -to pass from Cartesian coordinates to cylindric coordinates,"},
    {scr::kLightGrey, "     -to consider polar radius, polar angle and altitude for the pilot body,"},
    {scr::kLightGrey, "     -to compute by symmetry the polar coordinates of the other bodies,"},
    {scr::kLightGrey, "     -to pass from cylindrical coordinates to Cartesian coordinates."},
    {scr::kLightGrey, ""},
    {scr::kLightGrey, "Symmetric computation can be applied only to symmetric configurations but,"},
    {scr::kLightGrey, "in such a case, it is faster (duration ~n instead of n²) and rounding errors"},
    {scr::kLightGrey, "do not create exponential deterioration of symmetry."},
    {scr::kLightGrey, ""},
    {scr::kYellow, "Comparison of the 2 methods"},
    {scr::kLightGrey, "Following is an experimental comparison of the 2 methods in case of a polygonal"},
    {scr::kLightGrey, "configuration. The advantage of symmetric computation is very important in the "},
};

// A commentary line: printed at its row and column in its colour, padded with
// blanks to the width of a panel so that it covers what stood there before.
struct CommentaryLine {
  // Entries with the same step appear together. Both readers scan the whole table, so correctness
  // does not depend on the entries being sorted.
  int step;
  int row;
  int column;
  std::string_view text;
  int colour = scr::kLightGrey;
  bool padded = true;
};

// At 8 pixels a character, the left field covers columns 2 to 39 (x = 8 to 311) and the right one
// columns 42 to 79 (x = 328 to 631). Full padding therefore spares the divider at x = 319 and the
// outer frame.
constexpr int kPanelWidth = 38;
constexpr int kLeft = 2;
constexpr int kRight = 42;

// A row that a step does not name keeps its earlier text: step 200 replaces left rows 23 to 26,
// while row 28 stays until step 980. To blank a row, an entry with empty text is needed, and its
// padding does the erasing.
constexpr CommentaryLine kCommentary[] = {
    {1, 23, kLeft, "Rounding errors (10^-15) create random"},
    {1, 24, kLeft, "errors in position of each body and"},
    {1, 25, kLeft, "irregularities in distances between"},
    {1, 26, kLeft, "the bodies."},
    {1, 27, kLeft, ""},
    {1, 28, kLeft, "These errors are not yet visible."},
    {1, 23, kRight, "Similar rounding errors create random"},
    {1, 24, kRight, "errors in position of the pilot body"},
    {1, 25, kRight, "but do not create irregularities in"},
    {1, 26, kRight, "distances between the bodies."},

    {200, 23, kLeft, "These irregularities in distances are"},
    {200, 24, kLeft, "further amplified by the attraction"},
    {200, 25, kLeft, "law because of its form ( 1/d²)."},
    {200, 26, kLeft, ""},

    {800, 23, kLeft, "Rounding errors become relatively more"},
    {800, 24, kLeft, "important when distances are smaller"},
    {800, 25, kLeft, "and irregularities on the numerical"},
    {800, 26, kLeft, "values are growing."},
    {800, 23, kRight, "The algebraic sum of irregularities is"},
    {800, 24, kRight, "less than the sum of their absolute"},
    {800, 25, kRight, "values ( < 10^-12 ) and far too small"},
    {800, 26, kRight, "to be visible on a graphic."},

    {980, 23, kLeft, "Irregularities in symmetry are growing"},
    {980, 24, kLeft, "by auto amplification ( 1 / d² ) and"},
    {980, 25, kLeft, "are now reaching 10^-3 or even 10^-2."},
    {980, 26, kLeft, ""},
    {980, 27, kLeft, "Closures of the ellipses are showing"},
    {980, 28, kLeft, "various gaps."},
    {980, 23, kRight, "As symmetry is fully preserved, all"},
    {980, 24, kRight, "ellipses are showing exactly the same"},
    {980, 25, kRight, "gap before closure."},
    {980, 26, kRight, ""},

    {1790, 23, kLeft, "Near apogee, the low speeds render the"},
    {1790, 24, kLeft, "bodies more sensitive to cumulative"},
    {1790, 25, kLeft, "errors and some trajectories are"},
    {1790, 26, kLeft, "becoming erratic."},
    {1790, 27, kLeft, ""},
    {1790, 28, kLeft, ""},
    {1790, 23, kRight, "The second revolution begins exactly"},
    {1790, 24, kRight, "as the first one."},
    {1790, 25, kRight, ""},

    {2100, 23, kLeft, ""},
    {2100, 24, kLeft, "All trajectories are now erratic and"},
    {2100, 25, kLeft, "the whole system is disrupted."},
    {2100, 26, kLeft, ""},
    {2100, 23, kRight, ""},
    {2100, 24, kRight, "The whole system would remain stable"},
    {2100, 25, kRight, "over many revolutions."},

    {3000, 28, kLeft, "F1...Help", scr::kLightGreen, false},
    {3000, 28, kRight, "F8...to read again APPROACHES", scr::kLightGreen, false},
};

}  // namespace

void ShowMethodsPage() {
  // Doubled in width only, the title takes 16 pixels of height, which is row 1; row 2 stays empty.
  kit::DrawBigTextUtf8("7-METHODS FOR COMPUTATION", 2, 1, 0, 0, scr::kYellow);
  scr::Locate(3, 1);
  for (const PageLine& line : kMethodsPage) {
    scr::SetTextColour(line.colour);
    scr::Print(scr::Cp437(line.text));
  }
  // The last two lines belong on the bottom rows, where no line is printed.
  kit::DrawBigTextUtf8("case of 3D systems such as the SKEINS which are operating with 2 polygonal", 1, 1, 2, 447,
               scr::kLightGrey);
  kit::DrawBigTextUtf8("configurations.", 1, 1, 1, 463, scr::kLightGrey);
}

// Adds the panel centre to each position without flipping y, so positive y points down the screen.
// Body 1 at (150, 0) lands on pixel (310, 200) on the left and (630, 200) on the right.
void DrawComparisonFrame(int n, const PlanePositions& general, const PlanePositions& symmetric) {
  scr::BoxOutline(0, 0, 639, 479, scr::kLightGrey);
  scr::Line(319, 479, 319, 65, scr::kLightGrey);
  scr::Line(319, 45, 319, 0, scr::kLightGrey);
  scr::BoxOutline(259, 45, 373, 65, scr::kLightGrey);  // round the step counter
  kit::DrawBigTextUtf8("General", 2, 2, 100, 10, scr::kYellow);
  kit::DrawBigTextUtf8("Symmetric", 2, 2, 420, 10, scr::kYellow);
  for (int i = 1; i <= n; ++i) {
    const auto& g = general[i - 1];
    const auto& s = symmetric[i - 1];
    // The body number doubles as its colour, so 13 bodies take colours 1 to 13 and none falls on
    // the background colour 0.
    scr::SetPixel(g[0] + 160, g[1] + 200, i);
    scr::Circle(g[0] + 160, g[1] + 200, 1, i);
    scr::SetPixel(s[0] + 480, s[1] + 200, i);
    scr::Circle(s[0] + 480, s[1] + 200, 1, i);
    // Each body is joined to the one before it; body 1 has none and takes body n, which closes the
    // polygon.
    const int before = i == 1 ? n : i - 1;
    const auto& gb = general[before - 1];
    const auto& sb = symmetric[before - 1];
    scr::Line(g[0] + 160, g[1] + 200, gb[0] + 160, gb[1] + 200, scr::kLightGrey);
    scr::Line(s[0] + 480, s[1] + 200, sb[0] + 480, sb[1] + 200, scr::kLightGrey);
  }
}

void DrawComparisonBodies(int n, const PlanePositions& general, const PlanePositions& symmetric) {
  for (int i = 1; i <= n; ++i) {
    const auto& g = general[i - 1];
    const auto& s = symmetric[i - 1];
    // With the centre at x = 160, the limit keeps a mark's middle between 3 and 317, and its
    // circle of radius 1 short of the divider at 319. The symmetric bodies need no such test: they
    // share the pilot's radius, which starts at its greatest, about 150.
    if (std::abs(g[0]) < 157 && std::abs(g[1]) < 164) {
      scr::SetPixel(g[0] + 160, g[1] + 200, i);
      scr::Circle(g[0] + 160, g[1] + 200, 1, i);
    }
    scr::SetPixel(s[0] + 480, s[1] + 200, i);
    scr::Circle(s[0] + 480, s[1] + 200, 1, i);
  }
}

// Reads the steps from kCommentary itself, so a new pause needs only new entries there.
bool IsCommentaryStep(int step) {
  for (const CommentaryLine& line : kCommentary)
    if (line.step == step) return true;
  return false;
}

void ShowStepCommentary(int step) {
  // The counter is not padded: within a run the number never gets shorter, and a restart clears
  // the screen. Even with four digits it ends inside the box drawn by DrawComparisonFrame.
  scr::Locate(4, 34);
  scr::SetTextColour(scr::kLightRed);
  scr::Print(scr::Cp437("Step n°:") + scr::NumberText(step));
  scr::SetTextColour(scr::kLightGrey);
  if (!IsCommentaryStep(step)) return;
  // The wait comes after the counter but before the new lines, so the old commentary can be read
  // to the end. Step 1 skips it because MethodMain has just waited on the start frame.
  if (step != 1) kit::WaitSpaceBar();
  for (const CommentaryLine& line : kCommentary) {
    if (line.step != step) continue;
    std::string text = scr::Cp437(line.text);
    // The length is taken after conversion, since a character such as ² is two bytes in UTF-8 but
    // one in code page 437. "the bodies." has 11 characters and gets 27 blanks. The size test also
    // keeps the unsigned subtraction from wrapping on a longer text.
    if (line.padded && text.size() < kPanelWidth) text.append(kPanelWidth - text.size(), ' ');
    scr::SetTextColour(line.colour);
    scr::Locate(line.row, line.column);
    scr::Print(text);
  }
}

void SetIntroHelpText(kit::HelpLines& lines) {
  kit::SetHelpLines(lines, {"Bar...to remove the help window", "Bar...to proceed to next step",
                            "F8....return to APPROACHES", "F9....shortcut towards the SYNOPTIC", "F10...END"});
}

// Adds the F6 line, so it is set only once that key is armed.
void SetComparisonHelpText(kit::HelpLines& lines) {
  kit::SetHelpLines(lines, {"Bar...to remove the help window", "Bar...to proceed to next step",
                            "F6....to begin again the comparison", "F8....return to APPROACHES",
                            "F9....to go to SYNOPTIC", "F10...END"});
}

void Durvel::MethodMain() {
  // Every key is attached now; F6 is armed only once a comparison is ready to run.
  kit::AttachHelpKey(help_key);
  kit::AttachJumpKey<RepeatComparison>(6);
  kit::AttachNavigationKeys();
  // F6 is left out, so a press on the methods page or at the first start frame is dropped.
  for (const int f : {1, 8, 9, 10}) scr::Arm(f);
  comparison = Comparison{};
  scr::SetMode();
  SetIntroHelpText(help_lines);
  ShowMethodsPage();
  kit::WaitSpaceBar();

  Comparison& c = comparison;
  for (;;) {
    try {
      // RepeatComparison (F6 jumps here; F6 stays held until the space bar below).
      step = 0;
      scr::Clear();
      // Positions come first because the launching velocities are computed from them. Together the
      // two calls overwrite all positions and velocities, so a restart keeps nothing of the
      // interrupted run.
      InitPolygonPositions(c.n, c.R, c.general_positions, c.symmetric_positions);
      InitPolygonVelocities(c.n, c.R, c.f, c.general_positions, c.pilot_velocity, c.general_velocities);
      DrawComparisonFrame(c.n, c.general_positions, c.symmetric_positions);
      kit::WaitSpaceBar();

      // After a restart the key is held and remembers a press made during the wait; arming it
      // before the pump lets that press act before step 1.
      scr::Arm(6);
      scr::Pump();  // an F6 pressed meanwhile begins again at once
      SetComparisonHelpText(help_lines);
      for (step = 1; step <= kComparisonSteps; ++step) {
        // The commentary precedes the computation, so during the pause at step 200 the panels show
        // the tracks of 199 steps.
        ShowStepCommentary(step);
        GeneralMethodStep(c.n, c.k, c.masses, c.dt, c.general_positions, c.general_velocities);
        SymmetricMethodStep(c.n, c.k, c.masses, c.dt, c.symmetric_positions, c.pilot_velocity);
        DrawComparisonBodies(c.n, c.general_positions, c.symmetric_positions);
      }
      // The loop leaves the counter at 3001; this brings it back into its range for the final
      // wait.
      step = kComparisonSteps;

      // F6 is still armed here, so the comparison can be repeated from its end instead of handing
      // over.
      kit::WaitSpaceBar();
      kit::ChainRun("Quisar.exe");
    } catch (const scr::JumpTo<RepeatComparison>&) {
    }
  }
}

}  // namespace durvel

void RunDurvel() {
  // The object lives on this stack frame for the whole flow, which keeps the help key's pointer to
  // its lines valid.
  durvel::Durvel program;
  program.MethodMain();
}
