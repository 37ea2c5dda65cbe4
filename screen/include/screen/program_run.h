// Runs of the package's program files for end-to-end tests: a fresh folder with a
// copy of the executable and links (or copies) for the programs that should stand
// in it, a key script, and what the run left (status, events.log, stderr,
// snapshots).
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace scr::testing {

// A snapshot as its colour indices.
struct Snapshot {
  std::vector<std::uint8_t> px;  // empty when the file could not be read
  bool ok() const { return px.size() == 640u * 480u; }
  int At(int x, int y) const { return px.at(static_cast<std::size_t>(y) * 640 + x); }
  // Pixels of `colour` in the rectangle between two corners, both included.
  int Count(int colour, int x1, int y1, int x2, int y2) const;
};
// Reads a palette PNG written by the layer; empty when it cannot.
Snapshot ReadSnapshot(const std::filesystem::path& path);

struct RunResult {
  int status;       // exit status, -1 when the process did not exit
  std::string log;  // events.log
  std::string err;  // stderr
};

// The start of a command line that runs the rest of it on a virtual X server of
// its own (tools/virtual-display), with a screen of `screen` (WxHxDEPTH).
std::string OnVirtualDisplay(const std::string& screen = "1400x1100x24");
// Whether a virtual X server can be started here (Xvfb is installed).
bool HaveVirtualDisplay();

class ProgramFolder {
 public:
  // How the program names stand beside the executable: as symbolic links to it,
  // or as plain copies of it (what `cp -L` or an archive makes of the links).
  enum Names { kLinks, kCopies };
  // `binary`: the package executable; `programs`: the names that stand for it.
  ProgramFolder(const std::string& binary, std::initializer_list<std::string> programs, Names names = kLinks);
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // Runs `program` with `script`; `prefix` comes before the command (the default
  // runs headless). events.log starts empty for every run.
  RunResult Run(const std::string& program, const std::string& script,
                const std::string& prefix = "env ORBITS_HEADLESS=1");
  std::string Read(const std::string& name) const;
  Snapshot Snap(const std::string& name) const { return ReadSnapshot(dir_ / name); }
  void Remove(const std::string& name) const;
  // Puts an executable shell script `name` in the folder.
  void AddScript(const std::string& name, const std::string& text) const;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace scr::testing
