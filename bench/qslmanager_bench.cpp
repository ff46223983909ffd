/*
 * Times the kotraman program on a sorted log of a million QSOs: starting, turning pages, searching
 * in vain, deleting a QSO and merging another log. AddBigLog writes the log and OpenPages brings
 * the program to its pages. Every timed benchmark ends in Report, which sets the peak memory
 * beside the time. Deleting and merging share MeasureRewrite and differ only in their keys and in
 * the change of the count.
 */
#include <algorithm>

#include "measuring.h"
#include "rig/qsos.h"

namespace kotra::bench {
namespace {

constexpr int QsoCount = 1'000'000;
const rig::Launch Manager = {.Program = "kotraman", .Words = {"BIG.ABC"}};

void AddBigLog(const rig::Station& station) {
  station.AddShippedData();
  station.Write("BIG.ABC", rig::SortedByCall(rig::RealisticLog(QsoCount)));
}

void OpenPages(rig::TerminalSession& run) {
  Await(run, "M E N U");
  Await(run.Press(Key::Enter), "[F1-F7]");
}

// Waits until `key` has changed the first row of the page.
void TurnPage(rig::TerminalSession& run, Key key) {
  // The row is read before the key is sent, as any difference from it counts as the new page. A
  // key that leaves row 3 as it is therefore ends in the exception.
  const std::string before = run.Row(3);
  if (!run.Press(key).WaitUntil([&] { return run.Row(3) != before; }))
    throw std::runtime_error("no new page");
}

void Report(benchmark::State& state, const rig::TerminalSession& run, const std::string& bound) {
  // A reference into the state's counters, which start at 0, so over several programs the highest
  // peak remains.
  double& peak = state.counters["peak_MB"].value;
  peak = std::max(peak, static_cast<double>(run.PeakKilobytes()) / 1024);
  state.SetLabel("at most " + bound + ", and 16 MB");
}

void ManagerStart(benchmark::State& state) {
  const rig::Station station;
  AddBigLog(station);
  for (auto _ : state) {
    // Lives outside the timed work, so the end of the program is not timed and Report can still
    // ask for its peak.
    std::optional<rig::TerminalSession> run;
    Measure(state, [&] { Await(run.emplace(station, Manager), "M E N U"); });
    Report(state, *run, "20 ms");
  }
}
BENCHMARK(ManagerStart)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void ManagerPageKey(benchmark::State& state, Key forth, Key back) {
  const rig::Station station;
  AddBigLog(station);
  rig::TerminalSession run(station, Manager);
  OpenPages(run);
  bool goesForth = true;
  for (auto _ : state) {
    Measure(state, [&] { TurnPage(run, goesForth ? forth : back); });
    // Going forth and back keeps each key changing the page, and 1,000 rounds never reach the end
    // of the log.
    goesForth = !goesForth;
  }
  Report(state, run, "1 ms");
}
BENCHMARK_CAPTURE(ManagerPageKey, paging, Key::CtrlPgDn, Key::PgUp)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ManagerPageKey, jump, CharacterKey('V'), CharacterKey('F'))
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

void ManagerSearchWithoutHit(benchmark::State& state) {
  const rig::Station station;
  AddBigLog(station);
  for (auto _ : state) {
    // A new program for each round, so that no search profits from what an earlier one left in its
    // memory.
    rig::TerminalSession run(station, Manager);
    OpenPages(run);
    Await(run.Press(Key::F1).Type("nowhere"), "NOWHERE");
    Measure(state, [&] { Await(run.Press(Key::Enter), "Not Found"); });
    Report(state, run, "500 ms");
  }
}
BENCHMARK(ManagerSearchWithoutHit)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// `ask` leads up to the last question, and `answer` starts the work that changes the count by `change`.
void MeasureRewrite(benchmark::State& state, const std::function<void(rig::TerminalSession&)>& ask,
                    Key answer, int change) {
  const rig::Station station;
  AddBigLog(station);
  // The log that ManagerMerge adds by typing its name. It is merged again in every round, and all
  // its 30,000 QSOs are expected to count each time.
  station.Write("NEW.ABC", rig::SortedByCall(rig::RealisticLog(30000)));
  state.counters["bare_copy_ms"] = BareCopyMs(station, "BIG.ABC");
  rig::TerminalSession run(station, Manager);
  OpenPages(run);
  int count = QsoCount;
  for (auto _ : state) {
    ask(run);
    // Five deletions lead from 999,999 to 999,995, and five merges from 1,030,000 to 1,150,000.
    // The new count on the screen marks the end of the rewrite.
    count += change;
    Measure(state, [&] { AwaitAt(run.Press(answer), 1, 43, std::to_string(count)); });
  }
  Report(state, run, "3 times the bare copy");
}

void ManagerDelete(benchmark::State& state) {
  const auto ask = [](rig::TerminalSession& run) { Await(run.Press(Key::Del), "Are You Sure"); };
  MeasureRewrite(state, ask, CharacterKey('y'), -1);
}
BENCHMARK(ManagerDelete)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void ManagerMerge(benchmark::State& state) {
  const auto ask = [](rig::TerminalSession& run) {
    Await(run.Press(Key::F3).Type("cnew").Press({Key::Enter, Key::Down}), "Check Dupes");
  };
  MeasureRewrite(state, ask, Key::Enter, 30000);
}
BENCHMARK(ManagerMerge)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kotra::bench
