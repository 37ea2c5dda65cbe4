// Random key scripts of the kind a user's restless hands make: pairs of a
// stretch of work and one to three keys, ending with a pause and F10.
#pragma once

#include <iterator>
#include <random>
#include <string>

namespace orbits::testing {

// `pairs` times: `ticks` 200 to 40000, then one to three keys drawn from Enter,
// Space, the cursor keys, Esc, Backspace, Tab, F1 to F7, F11, F12, digits and
// letters; then `ticks 20000` and `key F10`. The same seed gives the same script.
inline std::string RandomPairScript(unsigned seed, int pairs = 250) {
  static const char* const kNamed[] = {"Enter", "Space", "Up", "Down", "Left", "Right", "Esc", "Backspace", "Tab",
                                       "F1",    "F2",    "F3", "F4",   "F5",   "F6",    "F7",  "F11",       "F12"};
  static const std::string kCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> ticks(200, 40000), count(1, 3), kind(0, 1);
  std::uniform_int_distribution<std::size_t> named(0, std::size(kNamed) - 1), character(0, kCharacters.size() - 1);
  std::string script;
  for (int i = 0; i < pairs; ++i) {
    script += "ticks " + std::to_string(ticks(random)) + "\nkey";
    for (int n = count(random); n > 0; --n)
      script += kind(random) ? std::string(" ") + kNamed[named(random)] : std::string(" ") + kCharacters[character(random)];
    script += "\n";
  }
  return script + "ticks 20000\nkey F10\n";
}

}  // namespace orbits::testing
