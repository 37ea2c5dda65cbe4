// The key script's language: text to commands, or a refusal at its line.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

#include "internal.h"
#include "script.h"

namespace scr::detail {

namespace {

// The keys with names of their own; F1 to F12 and single characters besides.
struct NamedKey {
  const char* name;
  const std::string& code;
};
const NamedKey kNamedKeys[] = {
    {"Enter", key::kEnter}, {"Space", key::kSpace}, {"Esc", key::kEscape}, {"Backspace", key::kBackspace},
    {"Tab", key::kTab},     {"Up", key::kUp},       {"Down", key::kDown},  {"Left", key::kLeft},
    {"Right", key::kRight},
};

bool IsControl(unsigned char c) { return c < 32 || c == 127; }

// A character that a script may press by itself: printable, not a blank.
bool IsKeyCharacter(unsigned char c) { return c > 32 && c != 127; }

// A count of decimal digits that fits in 64 bits.
bool ParseCount(std::string_view word, std::uint64_t& n) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  return ec == std::errc() && end == word.data() + word.size();
}

// The key code of a script key name, empty when there is no such key.
std::string KeyCodeOf(std::string_view name) {
  for (const auto& k : kNamedKeys)
    if (name == k.name) return k.code;
  if (name.size() == 1 && IsKeyCharacter(static_cast<unsigned char>(name[0]))) return std::string(name);
  // F1 to F12, written without leading zeros.
  std::uint64_t f = 0;
  if (name.size() >= 2 && name[0] == 'F' && name[1] != '0' && ParseCount(name.substr(1), f) && f >= 1 && f <= 12)
    return key::Function(static_cast<int>(f));
  return {};
}

// A word as a message may quote it.
std::string Quoted(std::string_view word) { return PrintableForm(word, 40); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The words of a line, split at blanks.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return words;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    words.push_back(line.substr(start, i - start));
  }
}

// The line without its comment: a '#' starts one wherever it stands, except in
// a line of the two words `key #`, which presses the # key.
std::string_view WithoutComment(std::string_view line) {
  const auto hash = line.find('#');
  if (hash == std::string_view::npos) return line;
  const auto words = Words(line);
  if (words.size() == 2 && words[0] == "key" && words[1] == "#") return line;
  return line.substr(0, hash);
}

}  // namespace

std::string KeyName(const std::string& code) {
  for (const auto& k : kNamedKeys)
    if (code == k.code) return k.name;
  if (const int f = FunctionKeyOf(code)) return "F" + std::to_string(f);
  return Quoted(code);
}

ParsedScript ParseScript(const std::string& name, std::string_view text) {
  ParsedScript parsed;
  int number = 0;
  while (!text.empty()) {
    const auto eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CR LF line ends
    line = WithoutComment(line);
    const auto words = Words(line);
    if (words.empty()) continue;
    auto refuse = [&](const std::string& why) {
      parsed.commands.clear();
      parsed.error = name + ":" + std::to_string(number) + ": " + why;
      return parsed;
    };
    const auto add = [&](ScriptCommand::Kind kind, std::string s, std::uint64_t n) {
      parsed.commands.push_back({kind, std::move(s), n, number});
    };
    const std::string_view cmd = words[0];
    if (cmd == "idle") {
      if (words.size() > 1) return refuse("idle takes nothing after it: " + Quoted(words[1]));
      add(ScriptCommand::kIdle, "", 0);
    } else if (cmd == "ticks") {
      std::uint64_t n = 0;
      if (words.size() != 2 || !ParseCount(words[1], n))
        return refuse("ticks needs one count from 0 to 18446744073709551615");
      add(ScriptCommand::kTicks, "", n);
    } else if (cmd == "snap") {
      const std::string_view file = words.size() == 2 ? words[1] : std::string_view();
      if (!IsPlainPngName(file)) return refuse("snap needs one plain file name NAME.png");
      add(ScriptCommand::kSnap, std::string(file), 0);
    } else if (cmd == "key") {
      if (words.size() == 1) return refuse("key needs a key name (a # starts a comment; the line `key #` presses #)");
      for (std::size_t i = 1; i < words.size(); ++i) {
        std::string code = KeyCodeOf(words[i]);
        if (code.empty()) return refuse("unknown key " + Quoted(words[i]));
        add(ScriptCommand::kKey, std::move(code), 0);
      }
    } else if (cmd == "text") {
      // Everything after the word and one blank, trailing blanks too.
      const std::size_t start = static_cast<std::size_t>(cmd.data() - line.data()) + cmd.size() + 1;
      const std::string_view s = start < line.size() ? line.substr(start) : std::string_view();
      if (std::any_of(s.begin(), s.end(), [](char c) { return IsControl(c); }))
        return refuse("text takes printable characters only: " + Quoted(s));
      for (char c : s) add(ScriptCommand::kKey, std::string(1, c), 0);
    } else {
      return refuse("unknown command " + Quoted(cmd));
    }
  }
  return parsed;
}

bool ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
  const auto fail = [&](const std::string& why) {
    error = "cannot read key script " + path + ": " + why;
    return false;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fail("is a directory");
  }
  const auto too_large = [&] {
    ::close(fd);
    error = "key script " + path + " is larger than 1 MiB";
    return false;
  };
  if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > kMaxScriptBytes) return too_large();
  text.clear();
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      return fail(std::strerror(e));
    }
    text.append(buf, static_cast<std::size_t>(n));
    if (text.size() > kMaxScriptBytes) return too_large();
  }
  ::close(fd);
  return true;
}

}  // namespace scr::detail
