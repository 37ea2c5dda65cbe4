// The display, keyboard, clock and program-start layer that every program calls.
//
// A 640 x 480 indexed framebuffer (colours 0..15) with a text grid of 80 columns by
// 30 rows (8 x 16 cells) or 60 rows (8 x 8 cells), a key queue, function-key traps
// delivered between steps of the work, waits, a beep and starting programs by name.
// Two backends stand behind it: an SDL2 window and a headless one driven by a key
// script (see the README). Programs never know which one runs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scr {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kColumns = 80;

// The colours of the standard 16-colour palette.
constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kCyan = 3;
constexpr int kRed = 4;
constexpr int kMagenta = 5;
constexpr int kBrown = 6;
constexpr int kLightGrey = 7;
constexpr int kDarkGrey = 8;
constexpr int kLightBlue = 9;
constexpr int kLightGreen = 10;
constexpr int kLightCyan = 11;
constexpr int kLightRed = 12;
constexpr int kLightMagenta = 13;
constexpr int kYellow = 14;
constexpr int kWhite = 15;

// ---------------------------------------------------------------------------
// Graphics

// Sets the 640 x 480 mode: clears the screen and selects the 30-row grid, unless the
// mode is already set, in which case the picture and the grid stay as they are.
void SetMode();
// Switches the text grid between 30 and 60 rows; the picture stays, the viewport is
// lifted and the cursor goes to row 1, column 1.
void SetTextRows(int rows);

// Real coordinates go to the nearest pixel, a half to the even one. Anything outside
// the screen or the viewport, huge, infinite or NaN is silently not drawn.
void SetPixel(double x, double y, int colour);
// Colour of a pixel, 0..15; -1 outside the screen.
int ReadPixel(double x, double y);
void Line(double x1, double y1, double x2, double y2, int colour);
void BoxOutline(double x1, double y1, double x2, double y2, int colour);
void FilledBox(double x1, double y1, double x2, double y2, int colour);
// Circle of a radius of 0 (one pixel) to 4 pixels, one fixed pattern per radius.
void Circle(double x, double y, int radius, int colour);
// Boundary fill from (x, y): every pixel of the 4-connected region that is not of
// the border colour takes the fill colour, also those that already had it.
void Fill(double x, double y, int fill, int border);

// A rectangle of saved pixels; its memory is released with the object.
struct SavedArea {
  int width = 0;
  int height = 0;
  std::vector<std::int8_t> pixels;  // -1 for pixels that were off the screen
};
// Saves the rectangle between two corners, both included.
SavedArea SaveArea(int x1, int y1, int x2, int y2);
// Puts a saved rectangle back with its top-left corner at (x, y).
void PutArea(int x, int y, const SavedArea& area);

// Limits drawing (and clearing) to the rectangle between two corners.
void SetViewport(int x1, int y1, int x2, int y2);
void LiftViewport();
// The viewport in force, to put it back after drawing outside it.
struct ViewportState {
  bool set = false;
  int x1 = 0, y1 = 0, x2 = kWidth - 1, y2 = kHeight - 1;
};
ViewportState CurrentViewport();
void RestoreViewport(const ViewportState& v);
// Clears the viewport, or the whole screen and homes the cursor when none is set.
void Clear();

// ---------------------------------------------------------------------------
// Text grid. Texts are code page 437 bytes; see Cp437() for UTF-8 source texts.

int TextRows();        // 30 or 60
void SetTextColour(int colour);
int TextColour();
void Locate(int row, int column);  // rows and columns from 1
int CursorRow();
int CursorColumn();
// The cursor and the text colour, to put them back after printing elsewhere. The
// column may be 81: a wrap held back after a text that filled column 80.
struct TextState {
  int row = 1, column = 1, colour = 0;
};
TextState CurrentTextState();
void RestoreTextState(const TextState& t);
// Prints at the cursor; each character paints its whole cell (glyph pixels in the
// text colour, the rest in 0). A text that reaches past column 80 goes on at the
// next row; a line end after a text that fills column 80 adds no empty row. The
// cursor never moves below the last row (nothing scrolls).
void Print(std::string_view text, bool line_end = true);
// Prints a number as an item of a line: NumberText plus a trailing blank.
void PrintNumber(double value, bool line_end = true);

// Converts UTF-8 text to code page 437 bytes (é, è, °, ² ... one byte each);
// characters without a code page 437 glyph become '?'.
std::string Cp437(std::string_view utf8);

// Number to text: a blank ahead of a number that is not negative, up to 15
// significant digits, exponent form for very large or small magnitudes.
std::string NumberText(double value);
// Real to integer: to the nearest, a half to the even one.
long RoundToInt(double value);
// Formats the numbers of a template line: each run of '#' (with an optional '.' and
// a leading '+') takes the next value, rounded to its digits and right-aligned; the
// other characters stand as they are. A number too wide for its field is printed in
// full behind a '%'.
std::string Using(std::string_view templ, std::initializer_list<double> values);

// Typed entry of a number at the cursor, with echo; Enter ends it and Backspace
// takes back a character. An entry that is no number is erased and asked again.
// The prompt, if any, is printed first followed by "? ".
double InputNumber(std::string_view prompt = "");

// ---------------------------------------------------------------------------
// Keys. A key is one character, or two for an extended key: code 0 then the scan
// code. Enter is "\r", the space bar " ".

namespace key {
inline const std::string kEnter = "\r";
inline const std::string kSpace = " ";
inline const std::string kEscape = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kTab = "\t";
inline const std::string kUp = std::string("\0H", 2);     // 0, 72
inline const std::string kDown = std::string("\0P", 2);   // 0, 80
inline const std::string kLeft = std::string("\0K", 2);   // 0, 75
inline const std::string kRight = std::string("\0M", 2);  // 0, 77
inline const std::string kHome = std::string("\0G", 2);   // 0, 71
inline const std::string kEnd = std::string("\0O", 2);    // 0, 79
inline const std::string kPageUp = std::string("\0I", 2);    // 0, 73
inline const std::string kPageDown = std::string("\0Q", 2);  // 0, 81
inline const std::string kInsert = std::string("\0R", 2);    // 0, 82
inline const std::string kDelete = std::string("\0S", 2);    // 0, 83
// The extended key of function key n (1..12).
std::string Function(int n);
}  // namespace key

// The next key, or an empty string when none is pending. Polls; never blocks.
std::string Inkey();
// The next key; blocks (sleeping) until there is one.
std::string WaitKey();
// Waits up to `seconds` (negative: without limit) or until a key is pressed during
// the wait; the key stays pending. Returns true when a key ended the wait.
bool Wait(double seconds = -1);
void Beep();
// Lets `seconds` of wall-clock time pass at a step boundary: the window backend
// sleeps while it reads window events, presents the picture when due and runs the
// handlers of trapped keys as they are pressed. Headless time does not pass: it
// returns at once.
void Rest(double seconds);

// Function-key traps F1..F12. A press of an armed key never reaches the key read: it
// runs the key's handler at the next step boundary (the pump). While the handler
// runs the key is held; a further press is remembered and runs it again once it
// returns. A handler that jumps away throws; the key stays held until armed again.
// An armed key without a handler is swallowed; a disarmed key reaches the key read.
using KeyHandler = void (*)(void* context);
void AttachHandler(int fkey, KeyHandler handler, void* context = nullptr);
void Arm(int fkey);
void Disarm(int fkey);
enum class TrapState { kDisarmed, kArmed, kHeld };
TrapState KeyState(int fkey);
bool KeyPending(int fkey);

// The step boundary: every primitive and wait calls it. Cheap when nothing is due;
// otherwise presents the picture, reads window events and runs pending traps.
void PumpSlow();
extern std::uint64_t g_pump_count;
extern std::uint64_t g_pump_due;
inline void Pump() {
  if (++g_pump_count >= g_pump_due) PumpSlow();
}

// While a PresentHold lives the window keeps showing what it showed: for work
// that borrows part of the screen and puts it back. Holds nest.
class PresentHold {
 public:
  PresentHold();
  ~PresentHold();
  PresentHold(const PresentHold&) = delete;
  PresentHold& operator=(const PresentHold&) = delete;
};

// ---------------------------------------------------------------------------
// Leaving the work: exceptions that unwind to a label of the main flow or to the
// program's entry. They do not derive from std::exception, so a program's trap of
// run-time errors never catches them.
struct Unwind {
  virtual ~Unwind() = default;
  mutable bool owner_found = false;  // set by the trap whose handler jumped
};
// A jump to a label of a program's main flow: throw JumpTo<SomeLabelTag>{}.
template <class Label>
struct JumpTo : Unwind {};
// Ends the running program at once with a status.
struct ProgramEnd : Unwind {
  explicit ProgramEnd(int s = 0) : status(s) {}
  int status;
};
// Ends the running program and starts another (thrown by StartProgram).
struct HandOver : Unwind {
  std::string file;  // as asked for, e.g. "Talmec.exe"
  std::string name;  // package program to start, empty for an outside program
  std::string path;  // outside program to run
};
// A program file that cannot be started: a run-time error the program may trap.
struct StartFailure : std::runtime_error {
  StartFailure(std::string f, const std::string& reason)
      : std::runtime_error("cannot start " + f + ": " + reason), file(std::move(f)) {}
  std::string file;
};

// Starts another program by file name in place of the running one: a program of
// the package whose file stands beside the running one starts from nothing in the
// same process and window; any other file that stands there is run in place of the
// process. Throws HandOver on success and StartFailure when there is no such file.
[[noreturn]] void StartProgram(const std::string& file);
// Ends the running program with status 0.
[[noreturn]] void EndProgram();

// ---------------------------------------------------------------------------
// Introspection for tests and tools.
const std::uint8_t* Framebuffer();  // kWidth * kHeight colour indices, row-major
// Writes the screen as a 640 x 480 palette PNG, whole under a temporary name
// beside `path` and then renamed to it; false on failure.
bool WritePng(const std::string& path);
// Appends a line to events.log when a log is open.
void LogEvent(std::string_view line);
// The standard 16-colour palette as 0xRRGGBB.
extern const std::uint32_t kPalette[16];

}  // namespace scr
