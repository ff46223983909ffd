#include "bank/result_intake.h"

#include <utility>

#include "bank/mouse_input.h"
#include "bank/result_disk.h"
#include "bank/uniques_view.h"
#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"

namespace kotra::bank {
namespace {

constexpr int TextColumn = 45;
constexpr int TextWidth = 19;  // up to the window's edge, which a long file name would cross

// How the reading of a result file looks while it is added to the bank and while it is checked.
struct ReadingLook {
  std::string_view Found;
  std::string_view CallTemplate;
};

// The check shows the call one character short of whole, also while it checks each QSO.
constexpr ReadingLook WhileAdding = {"Founded", R"(\          \)"};
constexpr ReadingLook WhileChecking = {"Founded        ", R"(\         \)"};

void DrawWorkWindow(Ui& ui) {
  DrawFixedBox(ui, {.Top = 6, .Bottom = 17, .Left = 40, .Width = 23}, ColBlue, Raised);
  SetColour(ui, ColYellow, ColBlue);
}

void ShowStep(Ui& ui, std::string_view step) {
  PrintAt(ui, 15, TextColumn, step);
  ShowProgress(ui);
}

ContestLog ReadResultFile(Ui& ui, const DriveFile& file, const ReadingLook& look) {
  // Kept on purpose; the manual lists it as deliberate: "cuts a long file name at its frame".
  PrintLines(ui, 9, TextColumn, {Columns(file.Name, 1, TextWidth), look.Found});
  ShowProgress(ui);
  ContestLog log = ParseContestLog(file.Name, ui.Pc.Files.ReadPath(file.Path));
  int count = 0;
  for (const ContestQso& qso : log.Qsos) {
    PrintAt(ui, 13, TextColumn, "Qso # " + Format("#,### ", ++count));
    ShowStep(ui, Format(look.CallTemplate, qso.Call));
  }
  return log;
}

std::optional<ContestLog> LoadResForAnalysis(Ui& ui) {
  const std::optional<std::vector<DriveFile>> disk = AskFloppyDrive(ui);
  if (!disk) return std::nullopt;
  DrawWorkWindow(ui);
  const std::optional<DriveFile> file = FindFileOnDrive(ui, *disk);
  if (!file) return std::nullopt;
  return ReadResultFile(ui, *file, WhileChecking);
}

void ShowCleanLog(Ui& ui) {
  DrawFixedBox(ui, {.Top = 12, .Bottom = 14, .Left = 28, .Width = 23}, ColWhite, Raised);
  SetColour(ui, ColBlue, ColWhite);
  PrintAt(ui, 13, 29, "  Clean Logfile !");
  Beep(ui);
  GetKeyOrClick(ui);
}

}  // namespace

void AddResFile(Ui& ui, BankFile& bank) {
  const std::optional<std::vector<DriveFile>> disk = AskFloppyDrive(ui);
  if (!disk) return;
  const std::optional<DriveFile> file = FindFileOnDrive(ui, *disk);
  if (!file) return;
  DrawWorkWindow(ui);
  const ContestLog log = ReadResultFile(ui, *file, WhileAdding);
  if (!log.HasLines) return;

  ShowStep(ui, "Sorting... ");
  const BankRecords workRecords = SortWorkByCall(log);
  ShowStep(ui, "Analyzing..");
  const BankRecords calls = CombineDuplicateCalls(workRecords);
  ShowStep(ui, "Writing... ");
  // Kept on purpose; the manual lists it as deliberate: "a result file added twice counts twice".
  bank.MergeIntoBank(calls, WithLogCounted(bank.Config(), log));
}

void AnalyzeResFile(Ui& ui, BankState& state) {
  // Kept by hand: a fault while reading is reported over the reading window, as when adding.
  const Screen mainScreen = ui.Display;
  const std::optional<ContestLog> log = LoadResForAnalysis(ui);
  if (!log) return;
  ShowStep(ui, "Analyzing..");
  // Each call is shown as it is checked; ShowStep sends no more frames than the screen takes.
  UniqueCheck check = FindProbablyUniques(
      *log, state.Bank->Records(), state.Bank->Config().Sensitivity,
      [&ui](const ContestQso& qso) { ShowStep(ui, Format(WhileChecking.CallTemplate, qso.Call)); });
  if (check.Uniques.empty()) {
    ui.Display = mainScreen;
    ShowCleanLog(ui);
  } else {
    ViewUniques(ui, state, std::move(check));
  }
}

}  // namespace kotra::bank
