#include "measuring.h"
#include "rig/qsos.h"

namespace kotra::bench {
namespace {

constexpr std::string_view Bound = "at most 100 ms; at most 20 times a tenth of the QSOs";

struct ToolRun {
  std::string_view Keys;                       // from the tool's letter up to the key that starts the work
  std::string_view Prompt;                     // what is shown before that key
  std::string_view Start;                      // that key, as the terminal sends it
  std::string_view Done;                       // what is shown when the work is done
  std::string (*Source)(int count) = nullptr;  // the content of the file X.X, for a tool that reads one
  std::string (*Log)(int count) = rig::RealisticLog;
};

std::string Repeated(std::string_view piece, int count) {
  std::string content;
  for (int i = 0; i < count; ++i) content += piece;
  return content;
}

std::string OneCall(int count) { return Repeated(rig::Record({}), count); }
std::string HamAscii(int count) { return Repeated("0001 1 2350 QD1ABC     599 001 579 002 20\r\n", count); }
std::string Results(int count) { return Repeated("08/15/93 1201       40 QD1ABC         599\r\n", count); }
std::string ContestText(int count) {
  return Repeated(" 15.08.1993    144 CW  12:01         QD1ABC       note\r\n", count + 1);
}
std::string Dbase(int count) { return std::string(386 + 82 * count, '2'); }
std::string LokiLoki(int count) {
  return Repeated("1508931201QD1ABC     5995793.5cw   via.bureau\r\n", count);
}
std::string VhfTest(int count) { return std::string(80 + 80 * count, '2'); }

void Tool(benchmark::State& state, const ToolRun& tool) {
  const int count = static_cast<int>(state.range(0));
  rig::Station station;
  station.AddShippedData();
  if (tool.Source != nullptr) station.Write("X.X", tool.Source(count));
  const std::string log = tool.Log(count);

  for (auto _ : state) {
    station.Write("KOTMAIN.LOG", log);
    rig::TerminalSession run(station, {.Program = "kottools", .Words = {"KOTMAIN.LOG"}});
    Await(run, "M E N U");
    Await(run.Press({Key::Enter, Key::F1}).Send(tool.Keys), tool.Prompt);
    Measure(state, [&] { Await(run.Send(tool.Start), tool.Done); });
  }
  state.SetLabel(std::string(Bound));
}

void Register(const std::string& name, const ToolRun& tool, int count = 30000) {
  benchmark::RegisterBenchmark(("Tools/" + name).c_str(), Tool, tool)
      ->Arg(count / 10)
      ->Arg(count)
      ->Iterations(5)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

// Showing, printing and deleting the DXCC statistic read no QSO, and so have no figure here.
[[maybe_unused]] const bool Registered = [] {
  constexpr std::string_view Menu = "Delete DXCC Statistic";
  constexpr std::string_view Code = "DXCC Force";
  constexpr std::string_view Note = "Note max";
  constexpr std::string_view Pages = "[PgDn]";
  // The flag tools leave the log pages in sight, so a second F1 tells their end.
  constexpr std::string_view F1Twice = "\x1bOP\x1bOP";

  Register("AddLog", {"ax.x\r\x1b[B", "Check Dupes", "\r", "Press...", rig::RealisticLog});
  Register("AddLogOfOneCall", {"ax.x\r\x1b[B", "Check Dupes", "\r", "Press...", OneCall, OneCall});
  Register("ImportHamAscii", {"bx.x\r\r930815\r", Note, "\r", Pages, HamAscii});
  Register("ImportResults", {"cx.x\r\r", Note, "\r", Pages, Results});
  Register("ImportContestText", {"dx.x\r", Code, "\r", Pages, ContestText});
  Register("ImportDbase", {"ex.x\r", Code, "\r", Pages, Dbase});
  Register("ImportLokiLoki", {"fx.x\r", Code, "\r", Pages, LokiLoki});
  Register("ImportVhfTest", {"gx.x\r\r", Note, "\r", Pages, VhfTest});
  Register("SortedCopy", {"", Menu, "h", Pages});
  Register("SortedCopyOfOneCall", {"", Menu, "h", Pages, nullptr, OneCall});
  Register("BandLog", {"i\x1b[B", "Band Choice", "\r", "using this again"});
  Register("ModeLog", {"j\x1b[B", "Mode Choice", "\r", "using this again"});
  Register("CountryLog", {"k", "Toggle", "\r", "using this again"});
  Register("TimeSort", {"", Menu, "l", "this sub again"}, 13000);
  Register("TextExport", {"", Menu, "m", "this sub again"});
  Register("ChangeAllFlags", {"n\r", "QslFlags -> 0", F1Twice, Menu});
  Register("ChangeSourceFlag", {"o\r\x1b[B\r", "QslFlags 0 -> 1", F1Twice, Menu});
  Register("FlagDupes", {"", Menu, "p", Pages});
  Register("FlagDupesOfOneCall", {"", Menu, "p", Pages, nullptr, OneCall});
  Register("Split", {"", Menu, "q", "Split them again"});
  Register("DxccStatistic", {"", Menu, "r", "Updated to DXCC"});
  return true;
}();

}  // namespace
}  // namespace kotra::bench
