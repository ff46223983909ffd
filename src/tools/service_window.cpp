#include "tools/service_window.h"

#include <algorithm>

#include "shared/country/dxcc_status.h"
#include "shared/log/abc_file.h"
#include "shared/ui/dxcc_update.h"
#include "shared/ui/dxcc_viewers.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"
#include "shared/ui/menus.h"
#include "tools/add_log.h"
#include "tools/derived_log_tools.h"
#include "tools/dxcc_printing.h"
#include "tools/flag_tools.h"
#include "tools/import_formats.h"

namespace kotra::tools {
namespace {

struct Tool {
  std::string Text;
  std::function<void(Ui&, ToolsState&)> Run;
  std::vector<std::string_view> Outputs;  // the tool does nothing while one of these is the open log
  bool ClosesWindow = false;              // it asks its questions over the log pages
};

auto Importing(const ImportFormat& format) {
  return [&format](Ui& ui, ToolsState& state) { RunImport(ui, state, format); };
}

void BuildStatistic(Ui& ui, ToolsState& state) { BuildDxccStatistic(ui, state.Bands, *state.Log); }
void ShowStatistic(Ui& ui, ToolsState& state) { ShowDxccStatistic(ui, state.Bands); }
// Kept on purpose; the manual lists it as deliberate: "delete without asking".
void DeleteStatistic(Ui& ui, ToolsState& /*state*/) { ui.Pc.Files.DeleteFile(DxccFileName); }

// In the order of their letters.
std::vector<Tool> ToolsFor(FileSystem& files, const LogFile& log) {
  // Only the number of countries matters here, so no other country file is created.
  const CountryFiles countries = LoadCountryFiles(files, {.Prefixes = false, .NameOrder = false});
  const bool hasStatistic = LoadDxccStatus(files, countries).has_value();
  return {
      {"Add KOTRA *.LOG  ", AddKotLog},
      {"Add HAM *.ASC", Importing(HamAsciiFormat)},
      {"Add TAVO *.RES", Importing(ResultFormat)},
      {"Add NILO *.TXT", Importing(ContestTextFormat)},
      {"Add MERKAS *.DBF", Importing(DbaseFormat)},
      {"Add VARSO Lokiloki", Importing(LokiLokiFormat)},
      {"Add OH VHF/UHF Testlog", Importing(VhfTestFormat)},
      {"Create " + AbcFileName(log), CreateAbcFile},
      {"Create BAND.LOG", CreateBandLog, {BandLogName}},
      {"Create MODE.LOG", CreateModeLog, {ModeLogName}},
      {"Create COUNTRY.LOG", CreateCountryLog, {CountryLogName}},
      {"Create TIMESORT.LOG", TimeSortLog, {TimeSortLogName}},
      {"Create KOTASCII.ASC", ExportAsciiLog, {AsciiExportName}},
      {.Text = "Change All QslFlags", .Run = ChangeAllQslFlags, .ClosesWindow = true},
      {.Text = "Change Source QslFlag", .Run = ChangeSourceQslFlag, .ClosesWindow = true},
      {"Flag Dupes in this File", FlagDupesInLog},
      {"Split Logfile", SplitLogFile, {FirstSplitName, SecondSplitName}},
      {hasStatistic ? "Update DXCC Statistic" : "Create DXCC Statistic", BuildStatistic},
      {"DXCC DATA Statistic", ShowStatistic},
      {"DXCC Printing Service", PrintDxccStatistic},
      {"Delete DXCC Statistic", DeleteStatistic},
  };
}

// The title takes the first place of the left column.
Position PlaceOfTool(int index) {
  constexpr int PlacesPerColumn = 11;
  const int place = index + 1;
  return {3 + 2 * (place % PlacesPerColumn), place < PlacesPerColumn ? 6 : 38};
}

void DrawServiceWindow(Ui& ui, const std::vector<Tool>& tools) {
  DrawBox(ui, {.Top = 2, .Bottom = 24, .Left = 2, .Width = 74}, ColBlue, RaisedNoShadow);
  SetColour(ui, ColLightCyan, ColBlue);
  PrintAt(ui, 3, 6, "SERVICE WINDOW");
  SetColour(ui, ColWhite, ColBlue);
  for (int i = 0; i < std::ssize(tools); ++i) {
    const Position at = PlaceOfTool(i);
    PrintKeyCap(ui, at.Row, at.Column, LetterCap(static_cast<char>('A' + i)));
    PrintAt(ui, at.Row, at.Column + 7, tools[i].Text);
  }
}

bool WouldOverwriteLog(const FileSystem& files, const LogFile& log, const Tool& tool) {
  return std::ranges::any_of(tool.Outputs,
                             [&](std::string_view name) { return files.SameFile(log.Name(), name); });
}

}  // namespace

void ServiceWindow(Ui& ui, ToolsState& state) {
  const std::vector<Tool> tools = ToolsFor(ui.Pc.Files, *state.Log);
  const SavedScreen pages(ui);
  DrawServiceWindow(ui, tools);
  const int index = LetterOf(WaitKey(ui)) - 'A';
  if (index < 0 || index >= std::ssize(tools)) return;

  const Tool& tool = tools[index];
  if (WouldOverwriteLog(ui.Pc.Files, *state.Log, tool)) return;
  if (tool.ClosesWindow) pages.Restore();
  // Trapped here, so that a message stands over the window of the tool that failed.
  Attempt(ui, [&] { tool.Run(ui, state); });
}

}  // namespace kotra::tools
