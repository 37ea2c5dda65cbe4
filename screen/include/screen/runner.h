// Runs the package's programs in one process: the program named by the file the
// executable was started as, then each program it hands over to.
#pragma once

#include <span>

namespace scr {

struct ProgramEntry {
  const char* name;  // "Talmec": started by the file "Talmec.exe" or "Talmec"
  void (*run)();     // the program's main flow; all its state lives inside it
};

// Chooses the backend from the environment (ORBITS_HEADLESS, ORBITS_SCRIPT,
// ORBITS_OUT), runs the program named by argv[0] and every program it starts,
// and returns the process status.
int RunPackage(int argc, char** argv, std::span<const ProgramEntry> programs);

}  // namespace scr
