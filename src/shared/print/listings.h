// The printouts of QSOs that the log program and the QSL manager share: listings, QSL reports, search hits.
#pragma once

#include <string_view>

#include "shared/log/log_view.h"
#include "shared/print/printout.h"

namespace kotra {

// How a note follows its QSO's line, in condensed print.
enum class NoteRule { Never, WholeUnlessBlank, Whole, Trimmed };

struct ListingStyle {
  // Takes record number, date, time, call, both reports, band, mode and QSL code.
  std::string_view PrintLineFormat;
  NoteRule ListingNotes = NoteRule::Never;
  NoteRule ReportNotes = NoteRule::Never;
  std::string_view ReceivedCodes;  // what the report of received cards lists
};

struct ListingRange {
  int PrintStart = 1;
  int PrintCount = 0;  // 0 prints to the end
};

enum class QslReport { Open, Received, Waiting };

// Both print nothing for a start beyond the last QSO. A fault stops them at the next QSO, except that an A4
// listing goes on with a new page.
void PrintLogContinuous(Printout& printout, const ListingStyle& style, const LogView& view,
                        ListingRange range);
void PrintLogA4(Printout& printout, const ListingStyle& style, const LogView& view, ListingRange range);

void PrintQslReport(Printout& printout, const ListingStyle& style, const LogView& view, QslReport report);

void PrintSearchHits(Printout& printout, const ListingStyle& style, const LogView& hits,
                     std::string_view target, bool withNotes);

}  // namespace kotra
