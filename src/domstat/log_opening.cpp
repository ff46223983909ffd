/*
 * Asks for a log, loads it with its call index and tells the caller whether there is anything to
 * list. A usable index file is decoded; otherwise the index is built from the log and sorted, and
 * the old file is deleted. The log is put into the state last, so its presence means that the
 * index is there too.
 */
#include "domstat/log_opening.h"

#include <utility>

#include "shared/log/companion_names.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/file_prompt.h"
#include "shared/ui/keys.h"
#include "shared/ui/notices.h"
#include "shared/ui/title_screens.h"

namespace kotra::domstat {
namespace {

constexpr std::string_view Version = "1.01";
constexpr FilePrompt LogPrompt = {.Greeting = "KOTRA Lokiohjelmisto",
                                  .Question = "Anna lokitiedoston nimi ?"};

void ShowWaitingWindow(Ui& ui) {
  ShowNotice(
      ui, {.Top = 6, .Bottom = 19, .Left = 45, .Width = 23}, Raised, ActivityPlace.Column,
      {{11, "Odota hetki !"}, {13, "OH kutsujen"}, {14, "lajittelu  "}, {ActivityPlace.Row, "Lokiluku..."}});
}

// Only the log program writes index files, so a stale one is deleted and none takes its place.
CallIndex RebuildCallIndex(Ui& ui, const LogFile& log, std::string_view indexFileName) {
  CallIndex index(log);
  PrintAt(ui, ActivityPlace.Row, ActivityPlace.Column, "Sorttaus");
  ShowProgress(ui);
  index.SortCallIndex();
  // If the deletion fails, the index just sorted is returned all the same.
  Attempt(ui, [&] { ui.Pc.Files.DeleteFile(indexFileName); });
  return index;
}

// A file without a single record leaves `state.Log` empty.
void LoadLog(Ui& ui, DomStatState& state, const std::string& name) {
  FileSystem& files = ui.Pc.Files;
  DrawBackdrop(ui, Version);
  const std::string indexFileName = DistinctCompanionName(files, name, ".IND");
  // Only a file with room for at least one whole record counts; a shorter one is treated as empty.
  const bool hasRecords = RecordFile(files, name, Access::Read).Size() >= QsoRecordSize;
  const std::string indexFile = files.ReadOrCreate(indexFileName);
  if (!hasRecords) return;

  ShowWaitingWindow(ui);
  LogFile log(files, name, {.Mode = Access::Read, .Limit = MostIndexedQsos});
  std::optional<CallIndex> stored = CallIndex::Decode(indexFile, log);
  state.Index = stored ? std::move(*stored) : RebuildCallIndex(ui, log, indexFileName);
  state.Log = std::move(log);
}

}  // namespace

bool OpenLog(Ui& ui, DomStatState& state) {
  ChooseAndOpen(ui, LogPrompt, state, [&](const std::string& name) { LoadLog(ui, state, name); });
  if (!state.Log) return false;
  const IndexRange candidates = DomesticCandidates(state.Index);
  // First beyond Last means an empty range: no call in the log begins with "O".
  if (candidates.First <= candidates.Last) return true;
  PrintAt(ui, ActivityPlace.Row, ActivityPlace.Column, "Ei OH Qsoja ?!");
  WaitSeconds(ui, 5);
  return false;
}

}  // namespace kotra::domstat
