/*
 * Asks for a second log, compares its QSOs with the open log if wanted, and appends them. The
 * questions come first, so giving up at one of them leaves the open log as it was. The added file
 * is then read whole, and the check changes QSL codes in that copy in memory. The append has to
 * follow the check, because the lookup must see the open log without the added QSOs.
 */
#include "tools/add_log.h"

#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/file_prompt.h"
#include "shared/ui/keys.h"
#include "shared/ui/pick_lists.h"
#include "tools/dupes.h"
#include "tools/tool_windows.h"

namespace kotra::tools {
namespace {

constexpr std::string_view LogExtension = ".LOG";

struct AddedLog {
  std::string Name;
  int QsoCount = 0;
  std::vector<QsoRecord> Qsos;  // those that have a call
};

std::optional<std::string> AskAddedName(Ui& ui) {
  ShowFileNames(ui, LogExtension);
  if (ui.Pc.Files.List(LogExtension).empty())
    ErrorTrap(ui, {ErrorNumber::FileNotFound, "*.LOG", "no such file"});
  const std::optional<std::string> name = AskSourceName(ui, {{10, "Add another"},
                                                             {11, "KOTRA format"},
                                                             {12, "Logfile !"},
                                                             {14, "Would You name"},
                                                             {15, "Your Logfile"}});
  if (!name) return std::nullopt;
  return WithExtension(*name, LogExtension);
}

// An empty log and an overlong one are offered no check.
std::optional<bool> AskWhetherToCheck(Ui& ui, ToolsState& state) {
  const int count = state.Log->QsoCount();
  // False goes on to append without a check, whereas an empty result makes AddKotLog give up.
  if (count == 0 || count > MostIndexedQsos) return false;
  return AskDupeCheck(ui, "to Readable QSOs", state.ChoiceIndex);
}

// Nothing for a file without a whole record. A missing one is created empty.
std::optional<AddedLog> ReadAddedLog(FileSystem& files, const std::string& name) {
  if (RecordFile(files, name, Access::Read).Size() < QsoRecordSize) return std::nullopt;
  const LogFile log(files, name, {.Mode = Access::Read});
  AddedLog added{name, log.QsoCount(), log.ReadAll()};
  // The count was taken before this, so the number on the screen includes records without a call,
  // which are not appended.
  std::erase_if(added.Qsos, [](const QsoRecord& qso) { return IsBlank(qso.Call); });
  return added;
}

void MarkKnownQsos(Ui& ui, ToolsState& state, AddedLog& added) {
  constexpr std::string_view CountTemplate = R"(Qsos in \           \ ##,####)";
  const std::string addedLine = Format(CountTemplate, added.Name, added.QsoCount);
  const std::string logLine = Format(CountTemplate, state.Log->Name(), state.Log->QsoCount());

  ShowCheckingStep(ui, "Sorting... ");
  // Built once and from the open log alone, so two equal QSOs within the added file are not found
  // as dupes of each other.
  const DupeIndex index(*state.Log);
  ShowCheckingStep(ui, "Checking.. ");
  for (QsoRecord& qso : added.Qsos) {
    ShowCheckingStep(ui, qso.Call);
    const Known known = index.LookupKnownQso(qso);
    // A dupe is not dropped: it stays in the list and is appended with its flag off.
    qso.Qsl = CodeAfterCheck(qso.Qsl, known);
    if (known == Known::Dupe) ++state.KnownCount;

    SetColour(ui, ColYellow, ColBlack);
    PrintLines(ui, 15, 1,
               {addedLine, logLine, Format("Qsos known before:    ##,####", state.KnownCount),
                Format(R"(Call known before: \           \)", known == Known::No ? "" : qso.Call.View())});
  }
}

}  // namespace

void AddKotLog(Ui& ui, ToolsState& state) {
  const std::optional<std::string> name = AskAddedName(ui);
  // A log must not be appended to itself, so choosing the open one ends the tool like a cancelled
  // question.
  if (!name || ui.Pc.Files.SameFile(*name, state.Log->Name())) return;
  const std::optional<bool> checksDupes = AskWhetherToCheck(ui, state);
  if (!checksDupes) return;

  ShowCheckingLog(ui);
  std::optional<AddedLog> added = ReadAddedLog(ui.Pc.Files, *name);
  if (!added) return;
  if (*checksDupes) MarkKnownQsos(ui, state, *added);
  state.Log->AppendAll(added->Qsos);

  // Without a check there are no counts to read, and the tool returns at once.
  if (*checksDupes) {
    Beep(ui);
    PrintAt(ui, 24, 50, " Press...");
    WaitKey(ui);
  }
}

}  // namespace kotra::tools
