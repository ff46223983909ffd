/*
 * Opens a chosen log together with its call index, taken from the index file when that can be used
 * and built from the log otherwise. All reading is done on local objects, and the shared state is
 * replaced only at the end.
 */
#include "logger/log_opening.h"

#include <utility>

#include "logger/index_upkeep.h"
#include "logger/qso_changes.h"
#include "logger/styles.h"
#include "platform/file_names.h"
#include "shared/ui/file_prompt.h"
#include "shared/ui/notices.h"

namespace kotra::logger {
namespace {

void RefuseIndexFileAsLog(const FileSystem& files, const std::string& name) {
  if (DisplayName(files.Locate(name)).ends_with(".IND")) {
    throw Error(ErrorNumber::BadFileName, name, "a call index would overwrite this log");
  }
}

CallIndex BuildIndex(Ui& ui, const LogFile& log) {
  CallIndex index(log);
  ShowCheckingWindow(ui, "Sorting... ");
  // The sort by call comes first; TimesortCalls then works on the sorted index.
  index.SortCallIndex();
  ShowCheckingWindow(ui, "Swapping...");
  index.TimesortCalls(log);
  return index;
}

void OpenNamedLog(Ui& ui, LoggerState& state, const std::string& name) {
  RefuseIndexFileAsLog(ui.Pc.Files, name);
  ShowCheckingWindow(ui, "Reading... ");
  LogFile log(ui.Pc.Files, name, {.Limit = MostIndexedQsos});
  std::optional<CallIndex> stored = ReadIndexFile(ui, log);
  const bool rebuilds = !stored;
  state.Index = rebuilds ? BuildIndex(ui, log) : std::move(*stored);
  // Moved only now, because ReadIndexFile and BuildIndex still need the local log.
  state.Log = std::move(log);
  // Otherwise the entry form would take a call already shown for up to date, though it was looked
  // up in the old log.
  state.PanelCall.clear();
  LoadRecentCalls(state);
  if (rebuilds) WriteIndexFile(ui, state);
}

}  // namespace

void OpenLog(Ui& ui, LoggerState& state) {
  ChooseAndOpen(ui, {.Editor = PromptRules, .HandedOn = true}, state,
                [&](const std::string& name) { OpenNamedLog(ui, state, name); });
}

}  // namespace kotra::logger
