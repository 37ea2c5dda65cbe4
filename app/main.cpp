// The package's executable: runs the program named by the file it was started as.
#include <span>

#include "screen/runner.h"

namespace orbits {
std::span<const scr::ProgramEntry> Programs();
}

int main(int argc, char** argv) { return scr::RunPackage(argc, argv, orbits::Programs()); }
