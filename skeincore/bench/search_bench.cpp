// The launching-parameter search for every valid cell of the catalogue: one
// benchmark per cell and one for all of them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "screen/testing.h"
#include "skeincore/catalogue.h"
#include "skeincore/launch_search.h"

namespace {

// Times the launching-parameter search on the catalogue cells whose status is valid. The cells and
// their crossing counts are worked out during static initialization, before main, so that work
// stays outside the timed loops. Each cell gets its own benchmark and a last one runs them all in
// sequence, through the same function. The searches of a run share one work state, one set of
// factors and one tally of outcomes.
struct Cell {
  int n;
  skeincore::PolarIncrement inc;
  int crossings;
};

std::vector<Cell> ValidCells() {
  std::vector<Cell> cells;
  for (int n = skeincore::kCatalogueFirstBodies; n <= skeincore::kCatalogueLastBodies; n += 2)
    for (int e = 1; e <= skeincore::kCatalogueColumns; ++e)
      if (skeincore::CatalogueCellStatus(n, e) == skeincore::CellStatus::kValid) {
        const skeincore::PolarIncrement inc = skeincore::CatalogueIncrement(e);
        cells.push_back({n, inc, skeincore::FindSkeinGeometry(n, inc).crossings});
      }
  return cells;
}

// Counts how the crossings of a search ended.
struct Outcomes : skeincore::LaunchSearchDisplay {
  int limits = 0, abandoned = 0;
  void CrossingDone(int, int, skeincore::CrossingEnd how) override {
    // The comparison adds 0 or 1; a converged crossing adds to neither count.
    limits += how == skeincore::CrossingEnd::kIterationLimit;
    abandoned += how == skeincore::CrossingEnd::kAbandoned;
  }
};

void Search(benchmark::State& st, std::vector<Cell> cells) {
  scr::testing::StartHeadless();  // the virtual drawings call the key pump
  skeincore::SkeinState state;
  skeincore::LaunchingParameters p;
  Outcomes outcomes;
  for (auto _ : st) {
    // Cleared on each pass, so the counters describe the last pass however many iterations run.
    outcomes = Outcomes{};
    for (const Cell& c : cells) {
      skeincore::FindLaunchingParameters(c.n, c.inc, c.crossings, p, state, outcomes);
      benchmark::DoNotOptimize(p);
    }
  }
  st.counters["iteration_limits"] = outcomes.limits;
  st.counters["abandoned"] = outcomes.abandoned;
  // Each search overwrites p, so after several cells it would hold only the last one's factors.
  if (cells.size() == 1) {
    st.counters["VT"] = p.vt;
    st.counters["VA"] = p.va;
  }
}

// The bool exists to run the lambda before main, where the library looks up the registered
// benchmarks.
const bool registered = [] {
  const std::vector<Cell> cells = ValidCells();
  for (const Cell& c : cells) {
    const std::string name = "Search/N" + std::to_string(c.n) + "/" + std::to_string(c.inc.nd) + ":" +
                             std::to_string(c.inc.dd) + "/NC" + std::to_string(c.crossings);
    // The fixed single iteration keeps the library from repeating a long search to fill its
    // minimum time.
    benchmark::RegisterBenchmark(name.c_str(), Search, std::vector<Cell>{c})->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  benchmark::RegisterBenchmark("SearchAllValidCells", Search, cells)->Unit(benchmark::kMillisecond)->Iterations(1);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
