/*
 * Runs the tools that derive files from the open log, from the operator's choice to the closing
 * message. They share one pattern: leave early if there is nothing to do, show a waiting notice,
 * produce the file, and print the result over the notice until a key is pressed. The ABC file is
 * the exception, as it ends without a message. The open log is just read here; what goes into the
 * files is mostly decided by the functions of derived_logs.
 */
#include "tools/derived_log_tools.h"

#include "platform/file_change.h"
#include "shared/country/country_lookup.h"
#include "shared/log/abc_file.h"
#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"
#include "shared/ui/country_list.h"
#include "shared/ui/keys.h"
#include "shared/ui/notices.h"
#include "shared/ui/pick_lists.h"
#include "tools/derived_logs.h"
#include "tools/tool_windows.h"

namespace kotra::tools {
namespace {

constexpr Box WorkBox = {.Top = 8, .Bottom = 20, .Left = 35, .Width = 23};
constexpr int WorkColumn = 41;
constexpr int ResultColumn = 40;
// Sixteen blanks, as wide as the longer result lines, to wipe out what the waiting notice left in
// a row.
constexpr std::string_view ErasedLine = "                ";

constexpr int LastEntry = -1;  // a pick list wraps around to it
constexpr int MostTimeSortedQsos = 13000;

// A step is printed over the one before it, so texts for the same row need the same length:
// "Reading...", "Sorting..." and "Writing..." all have ten characters.
void ShowStep(Ui& ui, int row, std::string_view step) {
  PrintAt(ui, row, WorkColumn, step);
  ShowProgress(ui);
}

void ShowCallInWork(Ui& ui, const CallText& call) {
  PrintAt(ui, 17, ResultColumn, Format(R"( \         \   )", call));
  ShowProgress(ui);
}

void ShowSelecting(Ui& ui, Box box, std::string_view step) {
  ShowNotice(ui, box, Raised, WorkColumn,
             {{12, "Qrx please,"}, {14, "I'm checking"}, {15, "Your log"}, {18, step}});
}

// Writes the band, mode or country log, and says so.
void WriteSelection(Ui& ui, const LogFile& log, std::string_view name,
                    const std::function<bool(const QsoRecord&)>& wanted) {
  // The selection is complete in memory before WriteLog starts, so a filter may draw its progress
  // while the log is being read.
  WriteLog(ui.Pc.Files, name, SelectQsos(log, wanted));
  PrintAt(ui, 12, ResultColumn, "You Have Now    ");
  PrintLines(ui, 14, ResultColumn,
             {Fit(name, ErasedLine.size()), ErasedLine, "Please, rename", Concat(name, " before"),
              "using this again"});
  WaitKey(ui);
}

void RefuseTimeSort(Ui& ui) {
  ShowNotice(ui, WorkBox, Raised, WorkColumn,
             {{12, "I'm Sorry"},
              {14, "This function"},
              {15, "is only for"},
              {16, "Max 13,000 Qsos"},
              {18, "Press..."}});
  Beep(ui);
  WaitSeconds(ui, 5);
}

}  // namespace

void CreateAbcFile(Ui& ui, ToolsState& state) {
  const LogFile& log = *state.Log;
  // Returns before anything is drawn, so the operator sees no notice in this case.
  if (!CanHaveAbcFile(ui.Pc.Files, log)) return;
  ShowCheckingLog(ui);
  ShowCheckingStep(ui, "Sorting... ");
  PrintLines(ui, 12, 46, {"I'm creating", Format(R"(\          \)", AbcFileName(log))});
  // An empty log still gets its file written; just the step text is left out.
  if (log.QsoCount() > 0) ShowCheckingStep(ui, "Writing...");
  WriteAbcFile(ui.Pc.Files, log);
}

void CreateBandLog(Ui& ui, ToolsState& state) {
  if (state.Log->QsoCount() == 0) return;
  const std::optional<int> choice = PickBand(ui, state.Bands, LastEntry);
  if (!choice) return;
  const std::string_view band = BandName(state.Bands, *choice);
  ShowSelecting(ui, WorkBox, "Writing...");
  // The filter copies the view and not the text behind it, so the band name has to stay in place
  // until WriteSelection returns.
  WriteSelection(ui, *state.Log, BandLogName, [band](const QsoRecord& qso) { return qso.Band == band; });
}

void CreateModeLog(Ui& ui, ToolsState& state) {
  if (state.Log->QsoCount() == 0) return;
  const std::optional<int> choice = PickMode(ui, LastEntry);
  if (!choice) return;
  const std::string_view mode = ModeNames[*choice];
  ShowSelecting(ui, WorkBox, "Writing...");
  WriteSelection(ui, *state.Log, ModeLogName, [mode](const QsoRecord& qso) { return qso.Mode == mode; });
}

void CreateCountryLog(Ui& ui, ToolsState& state) {
  const CountryFiles countries = LoadCountryFiles(ui.Pc.Files);
  // There is no test for an empty log here, unlike in the band and mode tools: the list is shown,
  // and the selection is then empty.
  const std::optional<int> countryNo = BrowseCountryList(ui, countries, state.ListRow);
  if (!countryNo) return;
  ShowSelecting(ui, {.Top = 8, .Bottom = 20, .Left = 36, .Width = 23}, "Reading...");
  // Capturing by reference holds because the filter is called before WriteSelection returns and is
  // not kept.
  WriteSelection(ui, *state.Log, CountryLogName, [&](const QsoRecord& qso) {
    const bool wanted = FindCountryOfCall(countries, qso.Call) == *countryNo;
    // Shows the calls that match, so the display stands still while other QSOs are passed over.
    if (wanted) ShowStep(ui, 18, Format(R"(\         \)", qso.Call));
    return wanted;
  });
}

void TimeSortLog(Ui& ui, ToolsState& state) {
  // Exactly 13,000 QSOs are still sorted; 13,001 are refused before any is read.
  if (state.Log->QsoCount() > MostTimeSortedQsos) {
    RefuseTimeSort(ui);
    return;
  }
  ShowNotice(ui, WorkBox, Raised, WorkColumn,
             {{12, "Qrx please,"}, {14, "I'm checking"}, {15, "Your log..."}, {17, "Reading..."}});
  const std::vector<QsoRecord> qsos = state.Log->ReadAll();
  ShowStep(ui, 17, "Sorting...");
  // Leaves out QSOs without a call, so the new file can be shorter than the log.
  const std::vector<QsoRecord> sorted = InTimeOrder(qsos);
  ShowStep(ui, 17, "Writing...");
  WriteLog(ui.Pc.Files, TimeSortLogName, sorted);

  PrintLines(ui, 11, ResultColumn,
             {"TIMESORT.LOG    ", "is created      ", ErasedLine, "NOTE:           ", "Please, Rename  ",
              "TIMESORT.LOG    ", "before using    ", "this sub again  "});
  WaitKey(ui);
}

void ExportAsciiLog(Ui& ui, ToolsState& state) {
  ShowNotice(ui, WorkBox, Sunken, WorkColumn,
             {{12, "Qrx please,"}, {14, "I'm Creating"}, {15, AsciiExportName}});
  // The lines are collected in the replacement, and the earlier export gives way at Commit. An
  // error inside the loop therefore leaves the old file standing.
  Replacement text(ui.Pc.Files, AsciiExportName);
  for (LogReader reader(*state.Log); !reader.AtEnd(); reader.Advance()) {
    text.Append(AsciiExportLine(reader.Qso()));
    text.Append(LineEnd);
    ShowCallInWork(ui, reader.Qso().Call);
  }
  text.Commit();

  PrintLines(ui, 11, ResultColumn,
             {"You Have Now", ErasedLine, "KOTASCII.ASC", ErasedLine, "Please, Rename  ", "KOTASCII.ASC    ",
              "before You use", "this sub again"});
  WaitKey(ui);
}

void SplitLogFile(Ui& ui, ToolsState& state) {
  const int lastOfFirst = state.Page.Position();
  // With the cursor on the last QSO the second half would be empty, so nothing is written. In a
  // log of 10 with the cursor on 4, records 1 to 4 go to the first file and 5 to 10 to the second.
  if (lastOfFirst >= state.Log->QsoCount()) return;
  ShowNotice(ui, WorkBox, Raised, WorkColumn, {{12, "Qrx please,"}, {14, "I'm splitting"}, {15, "Your log"}});
  std::string first;
  std::string second;
  for (LogReader reader(*state.Log); !reader.AtEnd(); reader.Advance()) {
    AppendQso(reader.RecordNo() <= lastOfFirst ? first : second, reader.Qso());
    ShowCallInWork(ui, reader.Qso().Call);
  }
  // Stops the build if HasFixedNames does not accept these names for this kind of change, so
  // renaming a split file means looking there too.
  static_assert(HasFixedNames(ChangeKind::SplitLog, {FirstSplitName, SecondSplitName}));
  // Both halves are complete in memory before either file is touched, and they are replaced in one
  // call.
  ReplaceAll(ui.Pc.Files, ChangeKind::SplitLog, {{FirstSplitName, first}, {SecondSplitName, second}});

  PrintAt(ui, 10, ResultColumn, "You Have Now");
  PrintLines(ui, 12, ResultColumn,
             {"Split1.Log      ", "    &", "Split2.Log      ", ErasedLine, "Please, Rename",
              "Logs before You", "Split them again"});
  WaitKey(ui);
}

}  // namespace kotra::tools
