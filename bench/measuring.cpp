/*
 * Carries out the waiting and timing that the benchmarks share. Waits go through Require, which
 * turns a missing text into an exception that carries the screen and the error output. Timings go
 * through SecondsOf on the steady clock, either once for an iteration or averaged by MeanMs over
 * several rounds of bare system calls.
 */
#include "measuring.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace kotra::bench {
namespace {

using namespace std::chrono_literals;

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MeanMs(int rounds, const std::function<void()>& work) {
  double seconds = 0;
  for (int i = 0; i < rounds; ++i) seconds += SecondsOf(work);
  return 1000 * seconds / rounds;
}

Descriptor Open(const rig::Station& station, const std::string& name, int flags) {
  return Descriptor(open((station.Folder / name).c_str(), flags, 0666));
}

void Require(bool happened, const rig::TerminalSession& run, std::string_view text) {
  if (!happened)
    throw std::runtime_error("no \"" + std::string(text) + "\" on\n" + run.Text() + run.ErrorOutput());
}

}  // namespace

void Await(rig::TerminalSession& run, std::string_view text) { Require(run.WaitFor(text), run, text); }

void AwaitAt(rig::TerminalSession& run, int row, int column, std::string_view text) {
  // Compares just as many cells as the text has, blanks included, so what follows it on the row
  // does not matter.
  const auto shown = [&] { return run.TextAt(row, column, static_cast<int>(text.size())) == text; };
  Require(run.WaitUntil(shown), run, text);
}

void Measure(benchmark::State& state, const std::function<void()>& work) {
  // Call it once per iteration, as a second call would replace the first time.
  state.SetIterationTime(SecondsOf(work));
}

double BareAppendMs(const rig::Station& station) {
  const Descriptor file = Open(station, "BARE.TMP", O_WRONLY | O_CREAT | O_APPEND);
  return MeanMs(200, [&] {
    WriteAll(file.Number(), std::string(78, ' '));
    fsync(file.Number());
  });
}

double BareCopyMs(const rig::Station& station, const std::string& name) {
  std::string block(256 * 1024, '\0');
  return MeanMs(5, [&] {
    const Descriptor from = Open(station, name, O_RDONLY);
    const Descriptor to = Open(station, "BARE.TMP", O_WRONLY | O_CREAT | O_TRUNC);
    // The last block is mostly short, hence the cut to count: 600,000 bytes come as 262,144 twice
    // and then 75,712.
    for (ssize_t count = 0; (count = read(from.Number(), block.data(), block.size())) > 0;) {
      WriteAll(to.Number(), std::string_view(block).substr(0, count));
    }
    fsync(to.Number());
  });
}

void MeasureIdling(benchmark::State& state, rig::TerminalSession& run) {
  // Lets the work that follows the last awaited text settle before the processor time is first
  // read.
  std::this_thread::sleep_for(100ms);
  const std::chrono::nanoseconds before = run.ProcessorTime();
  double seconds = 0;
  // This is the benchmark's own loop, so a caller must not run one over the same state. Processor
  // time of 2 ms in one 2 s round gives 0.1 percent.
  for (auto _ : state) seconds += SecondsOf([] { std::this_thread::sleep_for(2s); });
  state.counters["core_percent"] =
      100 * std::chrono::duration<double>(run.ProcessorTime() - before).count() / seconds;
}

}  // namespace kotra::bench
