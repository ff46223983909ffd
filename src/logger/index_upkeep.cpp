/*
 * Keeps the call index sorted in memory and a copy of it on disk. New entries wait in an unsorted
 * tail until one of the sorts takes them in, and the file is written only when that tail is empty.
 * A full sort deletes the file, which comes back with a later WriteIndexFile. File work runs
 * inside Attempt, so a failure there does not stop the sorting.
 */
#include "logger/index_upkeep.h"

#include "shared/log/companion_names.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"
#include "shared/ui/notices.h"

namespace kotra::logger {
namespace {

std::string IndexFileName(const LogFile& log) { return CompanionName(log.Name(), ".IND"); }

void DeleteIndexFile(Ui& ui, const LogFile& log) {
  Attempt(ui, [&] { ui.Pc.Files.DeleteFile(IndexFileName(log)); });
}

void ShowSortingBox(Ui& ui) {
  HideCursor(ui);
  DrawBox(ui, {.Top = 14, .Bottom = 16, .Left = 19, .Width = 15}, ColBlue, Raised);
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, 15, 22, "Sorting...");
  ShowProgress(ui);
}

void OfferToSortWaitingEntries(Ui& ui, LoggerState& state) {
  if (state.Index.UnsortedTail() == 0) return;
  // Deleted before the question is asked: if the answer is no, the next start finds no file and
  // builds the index from the log.
  DeleteIndexFile(ui, *state.Log);
  ShowNotice(ui, {.Top = 13, .Bottom = 16, .Left = 22, .Width = 34}, Raised, 25,
             {{14, "Do You want to sort the Indexes"}, {15, "before quitting ? (Y)es / (N)o"}});
  if (LetterOf(ReadKey(ui)) != 'Y') return;
  PrintAt(ui, 15, 25, "Sorting...                    ");
  ShowProgress(ui);
  state.Index.SortCallIndex();
}

}  // namespace

std::optional<CallIndex> ReadIndexFile(Ui& ui, const LogFile& log) {
  const std::string name = IndexFileName(log);
  std::optional<std::string> content;
  Attempt(ui, [&] {
    if (ui.Pc.Files.Exists(name)) content = ui.Pc.Files.Read(name);
  });
  // A missing file and a failed read both leave `content` empty, and the caller then has to build
  // the index itself.
  return content ? CallIndex::Decode(*content, log) : std::nullopt;
}

void WriteIndexFile(Ui& ui, const LoggerState& state) {
  if (state.Index.UnsortedTail() > 0) return;
  FileSystem& files = ui.Pc.Files;
  const std::string name = IndexFileName(*state.Log);
  const std::string content = state.Index.Encode();
  Attempt(ui, [&] {
    // The old content is compared first to spare a needless write. If reading it fails, the
    // replacement is skipped as well.
    if (!files.Exists(name) || files.Read(name) != content) files.Replace(name, content);
  });
}

void SortCallIndex(Ui& ui, LoggerState& state) {
  state.Index.SortCallIndex();
  DeleteIndexFile(ui, *state.Log);
}

void SortNewestEntry(Ui& ui, LoggerState& state) {
  constexpr int LongLog = 8000;
  const SavedScreen saved(ui);
  const int count = state.Index.Count();
  // The box appears only when the sort may take a while: with 9,000 entries a key starting with D
  // brings it up and one starting with P does not. The count is tested first, so an empty index is
  // not asked for its last key.
  const bool hasFarToGo = count > LongLog && state.Index.CallKey(count) < "N";
  if (hasFarToGo) ShowSortingBox(ui);
  state.Index.SortNewestEntry();
}

void SortWaitingEntries(Ui& ui, LoggerState& state) {
  const SavedScreen saved(ui);
  ShowSortingBox(ui);
  // A single waiting entry is moved into place without the full sort, and the file is then not
  // deleted.
  if (state.Index.UnsortedTail() == 1) {
    state.Index.SortNewestEntry();
  } else {
    SortCallIndex(ui, state);
  }
}

void RebuildCallIndex(Ui& ui, LoggerState& state) {
  const SavedScreen saved(ui);
  ShowSortingBox(ui);
  // The fresh index replaces the old one whole, waiting entries included.
  state.Index = CallIndex(*state.Log);
  SortCallIndex(ui, state);
}

void TimesortCalls(Ui& ui, LoggerState& state) {
  ShowCheckingWindow(ui, "Swapping...");
  OfferToSortWaitingEntries(ui, state);  // first, because the full sort stirs up the fine order
  state.Index.TimesortCalls(*state.Log);
  // Writes nothing if the operator declined the sort, since entries are then still waiting.
  WriteIndexFile(ui, state);
}

void SaveIndexOnExit(Ui& ui, LoggerState& state) {
  OfferToSortWaitingEntries(ui, state);
  WriteIndexFile(ui, state);
}

}  // namespace kotra::logger
