/*
 * Times the domstat program from the entered year to the finished lists over 30,000 QSOs, and then
 * its idling with the lists on the screen.
 */
#include "measuring.h"
#include "rig/qsos.h"

namespace kotra::bench {
namespace {

// The worst case: every QSO is of the year, and with another domestic station.
void AddDomesticLog(const rig::Station& station) {
  constexpr int Count = 30000;
  std::string log;
  for (int n = 0; n < Count; ++n) {
    // 7919 shares no factor with 30,000, so each number from 0 to 29,999 comes once, out of order:
    // n = 1 gives OH17919 and n = 4 gives OH11676.
    const int scattered = n * 7919 % Count;
    log += rig::Record({.Call = "OH" + std::to_string(10000 + scattered), .Mode = n % 2 == 0 ? "SSB" : "CW"});
  }
  station.AddShippedData();
  station.Write("KOTMAIN.LOG", log);
}

void ListYear(rig::TerminalSession& run) { Await(run.Type("1993").Press(Key::Enter), "MIXED 30000"); }

void DomesticLists(benchmark::State& state) {
  const rig::Station station;
  AddDomesticLog(station);
  for (auto _ : state) {
    // The year is asked once at the start, so each round needs a new program; waiting for the
    // question keeps the start out of the time.
    rig::TerminalSession run(station, {.Program = "domstat", .Words = {"KOTMAIN.LOG"}});
    Await(run, "Vuosiluku ?");
    Measure(state, [&] { ListYear(run); });
  }
  state.SetLabel("at most 50 ms for 30,000 QSOs");
}
BENCHMARK(DomesticLists)->UseManualTime()->Unit(benchmark::kMillisecond);

void DomStatIdling(benchmark::State& state) {
  const rig::Station station;
  AddDomesticLog(station);
  rig::TerminalSession run(station, {.Program = "domstat", .Words = {"KOTMAIN.LOG"}});
  Await(run, "Vuosiluku ?");
  ListYear(run);
  MeasureIdling(state, run);
  state.SetLabel("no processor time");
}
BENCHMARK(DomStatIdling)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kotra::bench
