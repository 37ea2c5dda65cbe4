// Text grid, code page 437 texts, number formats and typed number entry.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../font_data.h"
#include "internal.h"

namespace scr {

using detail::L;

namespace {

// Cells count from 1 and are not range checked here, so callers keep row and col inside the grid.
// Pixels outside the glyph are set to 0, which erases whatever the cell held.
void PaintCell(int row, int col, unsigned char ch) {
  auto& l = L();
  const int x0 = (col - 1) * 8, y0 = (row - 1) * l.cell_h;
  const auto fg = static_cast<std::uint8_t>(l.text_colour & 15);
  for (int j = 0; j < l.cell_h; ++j) {
    const unsigned bits = l.cell_h == 16 ? kFont8x16[ch][j] : kFont8x8[ch][j];
    std::uint8_t* out = &l.fb[y0 + j][x0];
    for (int i = 0; i < 8; ++i) out[i] = (bits & (0x80u >> i)) ? fg : 0;
  }
  l.dirty = true;
}

// Code page 437 characters 128..255 as Unicode code points.
constexpr char32_t kHigh[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5, 0x20A7, 0x192,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0x2310, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x3B1, 0xDF, 0x393, 0x3C0, 0x3A3, 0x3C3, 0xB5, 0x3C4, 0x3A6, 0x398, 0x3A9, 0x3B4, 0x221E, 0x3C6,
    0x3B5, 0x2229, 0x2261, 0xB1, 0x2265, 0x2264, 0x2320, 0x2321, 0xF7, 0x2248, 0xB0, 0x2219, 0xB7,
    0x221A, 0x207F, 0xB2, 0x25A0, 0xA0};

}  // namespace

// Gives one output byte per decoded character, so the result's size is also its width in columns.
// Characters outside the table and invalid lead bytes become '?'.
std::string Cp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t cp;
    std::size_t n;
    if (b < 0x80) {
      cp = b, n = 1;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F, n = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F, n = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07, n = 4;
    } else {
      out += '?', ++i;
      continue;
    }
    // A sequence cut off by the end of the text gives a single '?' and stops, before the loop
    // below could read past the end.
    if (i + n > utf8.size()) {
      out += '?';
      break;
    }
    // For é, bytes C3 A9, this gives 3 << 6 | 0x29 = 0xE9, which is kHigh[2] and so comes out as
    // byte 0x82.
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    char c = '?';
    for (int k = 0; k < 128; ++k)
      if (kHigh[k] == cp) {
        c = static_cast<char>(0x80 + k);
        break;
      }
    out += c;
  }
  return out;
}

int TextColour() { return L().text_colour; }
void SetTextColour(int colour) { L().text_colour = colour & 15; }

void Locate(int row, int column) {
  auto& l = L();
  l.cur_row = std::max(1, std::min(row, l.rows));
  l.cur_col = std::max(1, std::min(column, kColumns));
}

int CursorRow() { return L().cur_row; }
// After a full row cur_col is kColumns + 1 while the wrap is held back; callers see the last
// column instead.
int CursorColumn() { return std::min(L().cur_col, kColumns); }

TextState CurrentTextState() {
  const auto& l = L();
  return {l.cur_row, l.cur_col, l.text_colour};
}

void RestoreTextState(const TextState& t) {
  auto& l = L();
  l.cur_row = std::max(1, std::min(t.row, l.rows));
  // Unlike Locate this admits kColumns + 1, so a wrap still held back at the save is held back
  // again.
  l.cur_col = std::max(1, std::min(t.column, kColumns + 1));
  l.text_colour = t.colour & 15;
}

void Print(std::string_view text, bool line_end) {
  auto& l = L();
  for (char ch : text) {
    // Each character is a step at which a key handler may run, so the cursor is read only
    // afterwards.
    Pump();
    if (l.cur_col > kColumns) {  // wrap held back until a character follows
      l.cur_col = 1;
      if (l.cur_row < l.rows) ++l.cur_row;
    }
    PaintCell(l.cur_row, l.cur_col, static_cast<unsigned char>(ch));
    ++l.cur_col;
  }
  if (line_end) {
    Pump();
    // From a held-back wrap this moves down one row, not two. On the last row nothing scrolls and
    // the next text overwrites that row.
    l.cur_col = 1;
    if (l.cur_row < l.rows) ++l.cur_row;
  }
}

void PrintNumber(double value, bool line_end) { Print(NumberText(value) + " ", line_end); }

// Positive numbers carry a blank where the minus would stand: 5 gives " 5" and -5 gives "-5". Zero
// is handled apart, as a negative zero would otherwise print its sign.
std::string NumberText(double value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  if (value == 0) return " 0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", value);
  std::string s = buf;
  // Drop the exponent's '+' and leading zeros: 1E+20 -> 1E+20, 1.5E-07 -> 1.5E-07.
  if (s[0] != '-') s.insert(s.begin(), ' ');
  return s;
}

// Takes one value per field from left to right; fields beyond the last value show 0 and surplus
// values are ignored.
std::string Using(std::string_view templ, std::initializer_list<double> values) {
  std::string out;
  auto next = values.begin();
  std::size_t i = 0;
  while (i < templ.size()) {
    const bool plus = templ[i] == '+' && i + 1 < templ.size() &&
                      (templ[i + 1] == '#' || (templ[i + 1] == '.' && i + 2 < templ.size() && templ[i + 2] == '#'));
    const bool starts = templ[i] == '#' || (templ[i] == '.' && i + 1 < templ.size() && templ[i + 1] == '#');
    if (!plus && !starts) {
      out += templ[i++];
      continue;
    }
    // A field: [+] #... [. #...]
    std::size_t j = i + (plus ? 1 : 0);
    int before = 0, after = 0;
    bool point = false;
    while (j < templ.size() && templ[j] == '#') ++before, ++j;
    if (j < templ.size() && templ[j] == '.') {
      point = true;
      ++j;
      while (j < templ.size() && templ[j] == '#') ++after, ++j;
    }
    const int width = static_cast<int>(j - i);
    const double v = next != values.end() ? *next++ : 0.0;
    char buf[64];
    if (plus)
      std::snprintf(buf, sizeof buf, "%+.*f", after, v);
    else
      std::snprintf(buf, sizeof buf, "%.*f", after, v);
    std::string num = buf;
    if (!point && after == 0 && num.find('.') != std::string::npos) num.erase(num.find('.'));
    // A value below 1 in magnitude keeps its zero only where the template has a
    // digit before the point.
    if (before == 0) {
      // For .## the value 0.5 goes from 0.50 to .50. The check on the preceding character keeps
      // 10.50 whole, where "0." also occurs.
      const auto z = num.find("0.");
      if (z != std::string::npos && (z == 0 || num[z - 1] == '-' || num[z - 1] == '+')) num.erase(z, 1);
    }
    // With ##.## the width is 5: 3.14159 becomes " 3.14", while 123.456 overflows to %123.46.
    if (static_cast<int>(num.size()) > width)
      out += "%" + num;
    else
      out += std::string(width - num.size(), ' ') + num;
    i = j;
  }
  return out;
}

// Returns only once a finite number is entered; Enter on an empty or unreadable line clears it and
// reads again at the same place.
double InputNumber(std::string_view prompt) {
  if (!prompt.empty()) Print(std::string(prompt) + "? ", false);
  const int row = CursorRow(), col = CursorColumn();
  for (;;) {
    std::string typed;
    for (;;) {
      const std::string k = WaitKey();
      if (k == key::kEnter) break;
      if (k == key::kBackspace) {
        if (!typed.empty()) {
          typed.pop_back();
          Locate(row, col + static_cast<int>(typed.size()));
          Print(" ", false);
          Locate(row, col + static_cast<int>(typed.size()));
        }
        continue;
      }
      // Longer key codes, such as the two bytes of function keys, are ignored. The column limit
      // keeps the input on one row, which Locate needs to find it again.
      if (k.size() == 1 && static_cast<unsigned char>(k[0]) >= 32 && static_cast<unsigned char>(k[0]) < 127 &&
          col + static_cast<int>(typed.size()) <= kColumns) {
        typed += k;
        Print(k, false);
      }
    }
    // A number: optional blanks, a decimal number with an optional exponent.
    const char* b = typed.c_str();
    while (*b == ' ') ++b;
    char* end = nullptr;
    const double v = *b ? std::strtod(b, &end) : 0.0;
    // The test of *b comes first because end is still null for blank input.
    bool ok = *b && end != b && std::isfinite(v);
    if (ok)
      for (const char* p = end; *p; ++p) ok = ok && *p == ' ';
    if (ok && (std::strpbrk(b, "xXnNiI") != nullptr)) ok = false;  // no hex, nan, inf
    if (ok) {
      Print("", true);
      return v;
    }
    Locate(row, col);
    Print(std::string(typed.size(), ' '), false);
    Locate(row, col);
  }
}

}  // namespace scr
