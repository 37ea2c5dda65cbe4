// Prints the random pair script of a seed (see random_script.h), for
// tools/random-scripts.sh.
#include <cstdlib>
#include <iostream>

#include "random_script.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: random_script SEED [PAIRS]\n";
    return 2;
  }
  const int pairs = argc == 3 ? std::atoi(argv[2]) : 250;
  std::cout << orbits::testing::RandomPairScript(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)), pairs);
  return 0;
}
