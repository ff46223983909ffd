/*
 * Starts the kotlabel program, waits for its menu and reports how much of a core it uses while no
 * key comes.
 */
#include "measuring.h"

namespace kotra::bench {
namespace {

void LabelCopierIdling(benchmark::State& state) {
  const rig::Station station;
  rig::TerminalSession run(station, {.Program = "kotlabel"});
  Await(run, "M E N U");
  MeasureIdling(state, run);
  state.SetLabel("no processor time");
}
BENCHMARK(LabelCopierIdling)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kotra::bench
