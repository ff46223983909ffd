/*
 * Times two uses of the country data, finding the country of one call and building the DXCC
 * statistic of a whole log, with the country files and the band table loaded before the loops.
 */
#include "measuring.h"
#include "rig/qsos.h"
#include "rig/session.h"
#include "shared/country/country_lookup.h"
#include "shared/ui/dxcc_update.h"

namespace kotra::bench {
namespace {

void CountryLookup(benchmark::State& state) {
  rig::Station station;
  station.AddShippedData();
  const CountryFiles countries = LoadCountryFiles(station.Files);
  const std::vector<std::string> calls = rig::CallsOf(rig::RealisticLog(30000));
  std::size_t next = 0;
  // Goes round all the calls, so that the figure is no single call's; DoNotOptimize keeps the
  // unused result from being dropped.
  for (auto _ : state) benchmark::DoNotOptimize(FindCountryOfCall(countries, calls[next++ % calls.size()]));
  state.SetLabel("at most 2 us");
}
BENCHMARK(CountryLookup)->Unit(benchmark::kMicrosecond);

void DxccStatistic(benchmark::State& state) {
  rig::Station station;
  station.AddShippedData();
  station.Write("KOTMAIN.LOG", rig::RealisticLog(static_cast<int>(state.range(0))));
  const BandTable bands = LoadBandTable(station.Files);
  const LogFile log(station.Files, "KOTMAIN.LOG");
  for (auto _ : state) {
    const rig::Session run(station, [&](Ui& ui) { BuildDxccStatistic(ui, bands, log); });
    // A run that ends without its summary is reported as an error, not as a fast time.
    if (!run.Shows("Updated to DXCC")) state.SkipWithError("no summary");
  }
  state.SetLabel("at most 100 ms for 30,000 QSOs, and linear");
}
BENCHMARK(DxccStatistic)->Arg(3000)->Arg(30000)->Arg(300000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kotra::bench
