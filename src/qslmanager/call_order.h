// Searching and changing a log that is sorted by call. Nothing here holds more than one call's QSOs in
// memory.
//
// An inserted QSO stands where the operator put it, so the order may have flaws. They can misplace a QSO, but
// never lose one.
#pragma once

#include <string_view>

#include "shared/log/log_file.h"

namespace kotra::qslmanager {

// The first record whose call is not below `text`; one past the last when there is none.
int FirstNotBelow(const LogFile& log, std::string_view text);

// A QSO with this call, or else one of the two between which it would stand. The log must not be empty.
NumberedQso FindNeighbour(const LogFile& log, const CallText& call);

// Stores a QSO whose call has changed, and moves it next to the neighbour of its new call.
void RepositionRecord(LogFile& log, const NumberedQso& edited, const NumberedQso& neighbour);

// Puts the QSOs of each call into the order of their dates and times.
void TimesortCalls(LogFile& log);

// With the check, an added QSO that repeats an old one is flagged off, and a call's added QSOs come before
// its old ones. Without it they come after them.
void MergeAbcLog(LogFile& log, const LogFile& added, bool checkDupes);

}  // namespace kotra::qslmanager
