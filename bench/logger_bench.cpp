/*
 * Times the kotra logger on a log of about 30,000 QSOs: starting, typing a call, storing, changing
 * the first record, paging, searching, listing, and receiving on COM1. BusyStation writes the
 * files, and Logger starts the program on them and brings it to the form or the log pages. Each
 * timed step ends when certain cells of the screen show the expected text. So a round must first
 * leave other text in those cells, or the wait would be over at once.
 */
#include "measuring.h"
#include "rig/qsos.h"
#include "shared/text/format.h"
#include "shared/text/text.h"

namespace kotra::bench {
namespace {

// A station whose log holds `count` QSOs, with the terminal on COM1.
struct BusyStation : rig::Station {
  explicit BusyStation(int count = 30000) {
    AddShippedData();
    Write("KOTMAIN.LOG", rig::RealisticLog(count));
    // The port setting begins at offset 45 of the file and fills 16 characters.
    Write("KOTRA.DAT", Blanks(45) + Fit("COM1:9600,N,8,1", 16));
  }
};

struct Logger : rig::TerminalSession {
  explicit Logger(const rig::Station& station, std::vector<std::string> environment = {})
      : TerminalSession(
            station, {.Program = "kotra", .Words = {"KOTMAIN.LOG"}, .Environment = std::move(environment)}) {
    // The constructor returns only with the first screen up, so timing the construction, as
    // LoggerStart does, times the whole start.
    Await(*this, "Version #");
  }

  void OpenForm() { Await(Press(Key::Enter), "Realtime On"); }
  void OpenPages() { Await(Press({Key::Enter, Key::F6}), "[F1-F5]"); }
};

void LoggerStart(benchmark::State& state, bool hasIndex) {
  const BusyStation station;
  { const Logger writesTheIndex(station); }
  for (auto _ : state) {
    // The index must go before every round, since each start without one would leave it there for
    // the next.
    if (!hasIndex) station.Remove("KOTMAIN.IND");
    // Declared outside the timed work, so that ending the program is not part of the start, and
    // its peak memory can still be read.
    std::optional<Logger> run;
    Measure(state, [&] { run.emplace(station); });
    state.counters["peak_MB"] = static_cast<double>(run->PeakKilobytes()) / 1024;
  }
  state.SetLabel("at most 40 ms and 12 MB");
}
BENCHMARK_CAPTURE(LoggerStart, WithIndex, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoggerStart, WithoutIndex, false)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each key changes all fifteen rows of the panel.
void LoggerCallKey(benchmark::State& state) {
  const BusyStation station;
  Logger run(station);
  run.OpenForm();
  AwaitAt(run.Type("OH"), 20, 62, "OH0");
  bool typed = false;
  for (auto _ : state) {
    // Alternates between adding the 5 and erasing it with DEL, so each key changes the call: OH5,
    // OH0, OH5.
    typed = !typed;
    Measure(state, [&] { AwaitAt(run.Type(typed ? "5" : "\x7f"), 20, 62, typed ? "OH5" : "OH0"); });
  }
  state.SetLabel("at most 0.5 ms");
}
BENCHMARK(LoggerCallKey)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int StoredQsos = 500;

void LoggerStore(benchmark::State& state) {
  // The 500 stored QSOs bring the log from 29,500 to 30,000. The first is DL29501, after which the
  // form shows 29,502 as the next number.
  int count = 30000 - StoredQsos;
  const BusyStation station(count);
  Logger run(station);
  run.OpenForm();
  for (auto _ : state) {
    const std::string call = "DL" + std::to_string(++count);
    // The call must be on the screen before Enter is timed, or the time would include the typing.
    AwaitAt(run.Type(call), 18, 20, call);
    Measure(state, [&] { AwaitAt(run.Press(Key::Enter), 4, 40, Format("##,###", count + 1)); });
  }
  state.counters["bound_ms"] = 2 * BareAppendMs(station) + 0.5;
  state.SetLabel("at most twice a bare append and sync, plus 0.5 ms");
}
BENCHMARK(LoggerStore)->Iterations(StoredQsos)->UseManualTime()->Unit(benchmark::kMillisecond);

void LoggerChangeFirstRecord(benchmark::State& state, bool timesInsertion) {
  const BusyStation station(29999);
  Logger run(station);
  run.OpenPages();
  const std::string firstCall = run.TextAt(3, 26, 12);
  // Both steps run in every round, but exactly one goes through Measure, since an iteration takes
  // a single time. Running the other untimed brings the log back to 29,999 QSOs.
  const auto step = [&state](bool timed, const std::function<void()>& work) {
    timed ? Measure(state, work) : work();
  };
  for (auto _ : state) {
    AwaitAt(run.Press(Key::Ins).Type("OH1NEW"), 18, 20, "OH1NEW");
    step(timesInsertion, [&] { AwaitAt(run.Press(Key::Enter), 3, 26, "OH1NEW"); });
    Await(run.Press(Key::Del), "Are You Sure");
    step(!timesInsertion, [&] { AwaitAt(run.Type("y"), 3, 26, firstCall); });
  }
  state.counters["bound_ms"] = 3 * BareCopyMs(station, "KOTMAIN.LOG") + 15;
  state.counters["peak_MB"] = static_cast<double>(run.PeakKilobytes()) / 1024;
  state.SetLabel("at most three times a bare rewrite and sync, plus 15 ms");
}
BENCHMARK_CAPTURE(LoggerChangeFirstRecord, Insert, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoggerChangeFirstRecord, Delete, false)->UseManualTime()->Unit(benchmark::kMillisecond);

void LoggerWaiting(benchmark::State& state, bool inTerminal) {
  const BusyStation station;
  // Stands in for the device on COM1. Declared before the program, it outlives it.
  const rig::PseudoTerminal cluster;
  Logger run(station, {"KOTRA_COM1=" + cluster.Path()});
  run.OpenForm();
  if (inTerminal) Await(run.Press(Key::F2), "Exit with Check on");
  MeasureIdling(state, run);
  state.SetLabel("at most 0.1 % of a core");
}
BENCHMARK_CAPTURE(LoggerWaiting, InForm, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LoggerWaiting, InTerminal, true)->Iterations(1)->Unit(benchmark::kSecond);

void LoggerPaging(benchmark::State& state) {
  const BusyStation station;
  Logger run(station);
  run.OpenPages();
  bool atEnd = false;
  for (auto _ : state) {
    atEnd = !atEnd;
    // End must bring 30000 to the last row and Home 21, for a page holds 21 QSOs in rows 3 to 23.
    Measure(state,
            [&] { AwaitAt(run.Press(atEnd ? Key::End : Key::Home), 23, 6, atEnd ? "30000" : "   21"); });
  }
  state.SetLabel("at most 0.5 ms");
}
BENCHMARK(LoggerPaging)->UseManualTime()->Unit(benchmark::kMillisecond);

void LoggerSearchWithoutHit(benchmark::State& state) {
  const BusyStation station;
  Logger run(station);
  run.OpenPages();
  const std::string pageRow = run.TextAt(19, 18, 7);
  for (auto _ : state) {
    AwaitAt(run.Press(Key::F2).Type("NO SUCH"), 19, 18, "NO SUCH");
    Measure(state, [&] { AwaitAt(run.Press(Key::Enter), 13, 22, "Not Found"); });
    // Waits until the page's own cells are back, so that the next round cannot take the old NO
    // SUCH for its own typing.
    AwaitAt(run.Type(" "), 19, 18, pageRow);
  }
  state.SetLabel("at most 20 ms");
}
BENCHMARK(LoggerSearchWithoutHit)->UseManualTime()->Unit(benchmark::kMillisecond);

void LoggerListing(benchmark::State& state) {
  const BusyStation station;
  Logger run(station);
  run.OpenPages();
  const std::string pageRow = run.TextAt(17, 28, 11);
  for (auto _ : state) {
    AwaitAt(run.Press(Key::F3).Type("a\r"), 17, 28, "How many ??");
    Measure(state, [&] { AwaitAt(run.Press(Key::Enter), 17, 28, pageRow); });
    // The returning page only shows that the question is gone; the last QSO on the paper shows
    // that the whole log was listed.
    if (!Contains(station.TakePrinted(), "30000 ")) state.SkipWithError("the last QSO is missing");
  }
  state.SetLabel("at most 300 ms");
}
BENCHMARK(LoggerListing)->UseManualTime()->Unit(benchmark::kMillisecond);

// The burst has no line ends, so a single lost byte would move its last word.
void LoggerTerminalBurst(benchmark::State& state) {
  const BusyStation station;
  rig::PseudoTerminal cluster;
  Logger run(station, {"KOTRA_COM1=" + cluster.Path()});
  run.OpenForm();
  Await(run.Press(Key::F2), "Exit with Check on");
  int bursts = 0;
  for (auto _ : state) {
    const std::string lastWord = "END" + std::to_string(++bursts);
    // The filler is a whole number of rows, so from column 1 the last word lands at column 1
    // again.
    const std::string burst = std::string(1280 * ScreenColumns, 'x') + lastWord;
    Measure(state, [&] {
      std::string_view rest = burst;
      // Send may take only part of the burst, so the rest is offered again while the session is
      // being waited on. If the time runs out, the wait for the last word below reports it.
      std::ignore = run.WaitUntil([&] {
        rest.remove_prefix(cluster.Send(rest));
        return rest.empty();
      });
      AwaitAt(run, 23, 1, lastWord);
    });
    // Brings the cursor back to column 1 for the next burst.
    cluster.Send("\r");
  }
  state.SetLabel("100 KB, nothing lost");
}
BENCHMARK(LoggerTerminalBurst)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kotra::bench
