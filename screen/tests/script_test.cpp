// The key script's language, from text: commands, refusals, and key names both ways.
#include <gtest/gtest.h>

#include <string>

#include "screen/screen.h"
#include "internal.h"

namespace {

using scr::detail::ParseScript;
using scr::detail::ScriptCommand;

// The commands of a script as a line of text: "key:CODE idle ticks:N snap:NAME".
std::string Commands(const std::string& text) {
  // The name "s" is what the parser puts before the line number in its errors, as in "s:2: unknown
  // key F01". An empty error means that the whole script was accepted.
  const auto parsed = ParseScript("s", text);
  EXPECT_EQ(parsed.error, "") << text;
  std::string out;
  for (const auto& c : parsed.commands) {
    if (!out.empty()) out += ' ';
    switch (c.kind) {
      // A key command holds the key's code, not its name, so KeyName turns it back and the
      // expected lines can say Space or F12.
      case ScriptCommand::kKey: out += "key:" + scr::detail::KeyName(c.text); break;
      case ScriptCommand::kIdle: out += "idle"; break;
      case ScriptCommand::kTicks: out += "ticks:" + std::to_string(c.count); break;
      case ScriptCommand::kSnap: out += "snap:" + c.text; break;
    }
  }
  return out;
}

// For text, the part from # on is dropped but the blank before it is still typed: "text ab c #
// note" ends in key:Space, while "key a #" gives only key:a. The ticks case is 2^64 - 1, so the
// count must keep all 64 unsigned bits.
TEST(ScriptParser, CommandsCommentsAndLineEnds) {
  const struct {
    const char* text;
    const char* commands;
  } cases[] = {
      {"idle\nticks 5\r\nsnap a.png\n", "idle ticks:5 snap:a.png"},
      {"  key Enter\tF12 a  \n", "key:Enter key:F12 key:a"},
      {"# a comment\n\n   \nkey a # a note\nidle# close\n", "key:a idle"},
      {"key #\n", "key:#"},  // the one line where # is a key
      {"key a #\n", "key:a"},
      {"text ab c # note\n", "key:a key:b key:Space key:c key:Space"},
      {"text\n", ""},
      {"key F1 F9 F10 Up Down Left Right Esc Backspace Tab Space\n",
       "key:F1 key:F9 key:F10 key:Up key:Down key:Left key:Right key:Esc key:Backspace key:Tab key:Space"},
      {"ticks 18446744073709551615", "ticks:18446744073709551615"},  // no line end at the end
  };
  for (const auto& c : cases) EXPECT_EQ(Commands(c.text), c.commands) << c.text;
  // Every command knows its line.
  const auto parsed = ParseScript("s", "idle\n\n# x\nkey a b\n");
  ASSERT_EQ(parsed.commands.size(), 3u);
  EXPECT_EQ(parsed.commands[0].line, 1);
  EXPECT_EQ(parsed.commands[2].line, 4);
}

TEST(ScriptParser, RefusalsNameTheLineAndQuoteAShortPrintableWord) {
  const std::string long_word(100000, 'x');
  const struct {
    // A std::string with an explicit length, where given, keeps a zero byte inside the script; a
    // plain literal would end there.
    std::string text;
    // Each unprintable byte is quoted as \x and two hex digits, so the two bytes of é give
    // \xc3\xa9. A word of 100000 letters is cut to 40 and "...".
    std::string error;
  } cases[] = {
      {"idle\nkey F01\n", "s:2: unknown key F01"},
      {"key F012\n", "s:1: unknown key F012"},
      {"key F0\n", "s:1: unknown key F0"},
      {std::string("key \0\n", 6), "s:1: unknown key \\x00"},
      {"key \x01\n", "s:1: unknown key \\x01"},
      {"key a\x7f\n", "s:1: unknown key a\\x7f"},
      {"key \xc3\xa9\n", "s:1: unknown key \\xc3\\xa9"},
      {"key " + long_word + "\n", "s:1: unknown key " + std::string(40, 'x') + "..."},
      {std::string("id\0le\n", 6), "s:1: unknown command id\\x00le"},
      {"idle\vx\n", "s:1: unknown command idle\\x0bx"},
      {"key # note\n", "s:1: key needs a key name (a # starts a comment; the line `key #` presses #)"},
      {"key # a\n", "s:1: key needs a key name (a # starts a comment; the line `key #` presses #)"},
      {"text a\x01" "b\n", "s:1: text takes printable characters only: a\\x01b"},
      {"text a\tb\n", "s:1: text takes printable characters only: a\\x09b"},
      {std::string("snap events.log\0.png\n", 21), "s:1: snap needs one plain file name NAME.png"},
      {"snap a\x1b.png\n", "s:1: snap needs one plain file name NAME.png"},
      {"idle " + long_word + "\n", "s:1: idle takes nothing after it: " + std::string(40, 'x') + "..."},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseScript("s", c.text);
    EXPECT_EQ(parsed.error, c.error) << c.text.substr(0, 40);
    // A refusal leaves no commands at all, not even those before the bad line: the idle ahead of
    // "key F01" is dropped as well.
    EXPECT_TRUE(parsed.commands.empty());
  }
}

// Key names and codes are one table read both ways, and function keys' numbers
// are those of scr::key::Function.
TEST(ScriptParser, KeyNamesAndCodesAgree) {
  for (const char* name : {"Enter", "Space", "Esc", "Backspace", "Tab", "Up", "Down", "Left", "Right", "F1", "F10",
                           "F11", "F12", "a", "#", "~"}) {
    const auto parsed = ParseScript("s", std::string("key ") + name);
    // Stops the test before commands[0] would be read from an empty list.
    ASSERT_EQ(parsed.commands.size(), 1u) << name;
    EXPECT_EQ(scr::detail::KeyName(parsed.commands[0].text), name);
  }
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(scr::detail::FunctionKeyOf(scr::key::Function(n)), n);
  // The explicit lengths keep the leading zero byte, without which the last two would be empty
  // strings. Any code that is no function key gives 0, which no function key's number uses.
  for (const std::string& other : {scr::key::kUp, scr::key::kEnter, std::string("\0;x", 3), std::string("\0\x87", 2)})
    EXPECT_EQ(scr::detail::FunctionKeyOf(other), 0);
}

}  // namespace
