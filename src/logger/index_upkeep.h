// Sorting the call index, and keeping its *.IND file.
//
// The file only saves work at the next start. When it cannot be read, written or deleted the operator is
// told, and whatever was under way goes on.
#pragma once

#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// From the log's *.IND file when that fits the log.
std::optional<CallIndex> ReadIndexFile(Ui& ui, const LogFile& log);
// Writes nothing while entries are waiting, or when the file is up to date.
void WriteIndexFile(Ui& ui, const LoggerState& state);

// The full sort, which deletes the file.
void SortCallIndex(Ui& ui, LoggerState& state);
// After a new QSO, while automatic sorting is on.
void SortNewestEntry(Ui& ui, LoggerState& state);
void SortWaitingEntries(Ui& ui, LoggerState& state);
void RebuildCallIndex(Ui& ui, LoggerState& state);

// These two ask first whether waiting entries are to be sorted, and leave their windows on the screen.
void TimesortCalls(Ui& ui, LoggerState& state);
void SaveIndexOnExit(Ui& ui, LoggerState& state);

}  // namespace kotra::logger
