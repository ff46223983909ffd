// A starting program among journals that no change of the suite wrote: it reads and weighs each one and
// leaves it alone. Its time per journal must not grow with their number.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/file_change.h"
#include "rig/station.h"

namespace kotra::bench {
namespace {

// Each names, through a link, a file outside the station folder.
void StartAmongForeignJournals(benchmark::State& state) {
  rig::Station station;
  station.Write("LOGS/KOTMAIN.LOG", "the QSOs of a lifetime");
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    const std::string name = "F" + std::to_string(i);
    station.Write("~" + name + ".COMMIT",
                  "KOTRA change\n" + name + "\nLOGS/../../" + name + ".$$$\n~" + name + ".OLD\nend\n");
  }
  for (auto _ : state) CompleteOrTakeBackChanges(station.Files);
  state.counters["per journal"] =
      benchmark::Counter(static_cast<double>(count),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel("the same time per journal at every count");
}
BENCHMARK(StartAmongForeignJournals)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kotra::bench
