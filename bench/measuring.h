// What the benchmarks share. They time the real executables from the key to the screen's last byte.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

#include "rig/terminal_session.h"

namespace kotra::bench {

// Both throw when the screen does not come.
void Await(rig::TerminalSession& run, std::string_view text);
void AwaitAt(rig::TerminalSession& run, int row, int column, std::string_view text);

// For a benchmark with UseManualTime: makes the time of `work` the time of this iteration.
void Measure(benchmark::State& state, const std::function<void()>& work);

// Milliseconds that the bare system calls take on the station's disk, the yardsticks of the synced changes.
double BareAppendMs(const rig::Station& station);
double BareCopyMs(const rig::Station& station, const std::string& name);

// Reports the share of a core that the program uses while it is left alone.
void MeasureIdling(benchmark::State& state, rig::TerminalSession& run);

}  // namespace kotra::bench
