/*
 * Sends QSOs from a log view to the printer as a plain listing, numbered pages, a report chosen by
 * QSL code, or search hits. Each walks the positions in order, reads one record and prints its
 * line with the note behind it. Taking the printout's fault flag also clears it, so a test sees
 * only the faults since the one before. In the first three printouts a fault in a QSO's line is
 * therefore noticed only on the way to the next QSO or page.
 */
#include "shared/print/listings.h"

#include <algorithm>

#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra {
namespace {

constexpr int QsosPerPage = 50;

// The line end goes out before condensed print is switched off, so the switch back opens the next
// line. Under Whole and Trimmed, a blank note still sends both switch codes.
std::string NoteAndLineEnd(const NoteText& note, NoteRule rule) {
  if (rule == NoteRule::Never || (rule == NoteRule::WholeUnlessBlank && IsBlank(note)))
    return std::string(LineEnd);
  return Concat(CondensedOn, rule == NoteRule::Trimmed ? Trim(note) : note.View(), LineEnd, CondensedOff);
}

void PrintQsoLine(Printout& printout, const ListingStyle& style, const NumberedQso& entry, NoteRule notes) {
  const QsoRecord& qso = entry.Qso;
  printout.Print(Format(style.PrintLineFormat, entry.RecordNo, qso.Date, qso.Time, qso.Call, qso.RstSent,
                        qso.RstRcvd, qso.Band, qso.Mode, CodeText(qso.Qsl)) +
                 NoteAndLineEnd(qso.Note, notes));
}

// Start 11 with count 5 ends at 15, or at the last QSO if the view is shorter.
int LastPosition(const LogView& view, ListingRange range) {
  return range.PrintCount > 0 ? std::min(view.Count, range.PrintStart + range.PrintCount - 1) : view.Count;
}

// Rounds up: positions 1 to 50 are on page 1, 51 is on page 2, and an empty view has 0 pages.
int PageOf(int position) { return (position + QsosPerPage - 1) / QsosPerPage; }

struct ReportKind {
  std::string_view Title;
  std::string_view Codes;
};

ReportKind KindOf(QslReport report, const ListingStyle& style) {
  if (report == QslReport::Open) return {" Opening Qsl data", "02"};
  if (report == QslReport::Received) return {" Received Qsl Cards", style.ReceivedCodes};
  return {" Waiting Qsl Cards", "01"};
}

}  // namespace

void PrintLogContinuous(Printout& printout, const ListingStyle& style, const LogView& view,
                        ListingRange range) {
  if (range.PrintStart > view.Count) return;
  printout.PrintLine(Blanks(9) + view.Log.Name());
  if (printout.TakeErrorFlag()) return;
  printout.PrintEmptyLines(2);
  printout.SetWidth(ListingWidth);
  for (int position = range.PrintStart; position <= LastPosition(view, range); ++position) {
    if (printout.CancelOnEsc()) return;
    const NumberedQso entry = ReadLogRecord(view, position);
    if (printout.TakeErrorFlag()) return;
    PrintQsoLine(printout, style, entry, style.ListingNotes);
    if ((position - range.PrintStart + 1) % 25 == 0) printout.PrintLine();
  }
}

// The pages are numbered as in a listing of the whole log, wherever this one starts. A fault ends the page,
// and the QSO after it opens the next one.
void PrintLogA4(Printout& printout, const ListingStyle& style, const LogView& view, ListingRange range) {
  const int last = LastPosition(view, range);
  const int pages = PageOf(view.Count);
  printout.SetWidth(ListingWidth);
  int position = range.PrintStart;
  // A start at 60 opens page 2, which then holds 60 to 109, so the page breaks follow the start
  // and not the whole log.
  for (int page = PageOf(position); page <= pages && position <= last; ++page) {
    printout.PrintLine();
    // Also finds a fault left over from the last QSO or the form feed of the page before, and then
    // ends the listing.
    if (printout.TakeErrorFlag()) return;
    printout.PrintLine(Format(R"(    \            \                             Page ### / ###   )",
                              view.Log.Name(), page, pages));
    printout.PrintLine();
    for (int line = 0; line < QsosPerPage && position <= last; ++line, ++position) {
      if (printout.CancelOnEsc()) return;
      const NumberedQso entry = ReadLogRecord(view, position);
      // Leaves before `position` moves on, so the QSO just read but not printed opens the next
      // page.
      if (printout.TakeErrorFlag()) break;
      PrintQsoLine(printout, style, entry, style.ListingNotes);
      if ((position - range.PrintStart + 1) % 10 == 0) printout.PrintLine();
    }
    printout.Print(FormFeed);
  }
}

// Ends with a form feed however it stops, once its first line is out.
void PrintQslReport(Printout& printout, const ListingStyle& style, const LogView& view, QslReport report) {
  const ReportKind kind = KindOf(report, style);
  printout.SetWidth(ListingWidth);
  printout.PrintLine(Concat(view.Log.Name(), kind.Title));
  if (printout.TakeErrorFlag()) return;
  printout.PrintEmptyLines(2);
  if (view.Count == 0) return;
  for (int position = 1; position <= view.Count; ++position) {
    // Breaks instead of returning, so that the closing form feed is still sent.
    if (printout.CancelOnEsc()) break;
    const QsoRecord qso = ReadLogRecord(view, position).Qso;
    if (printout.TakeErrorFlag()) break;
    // Comes after the flag is taken, so even a QSO that is not listed brings an earlier fault to
    // light.
    if (!Contains(kind.Codes, CodeText(qso.Qsl))) continue;
    printout.Print(Format(R"(\    \ \  \ \          \ \ \ \ \ \     \ \  \ )", qso.Date, qso.Time, qso.Call,
                          qso.RstSent, qso.RstRcvd, qso.Band, qso.Mode) +
                   NoteAndLineEnd(qso.Note, style.ReportNotes));
  }
  printout.Print(FormFeed);
}

// Only a fault in the first line stops it: after that, a line that fails is lost and the next is tried.
void PrintSearchHits(Printout& printout, const ListingStyle& style, const LogView& hits,
                     std::string_view target, bool withNotes) {
  printout.PrintLine(Concat("Searching - ", target));
  if (printout.TakeErrorFlag()) return;
  printout.PrintLine();
  const NoteRule notes = withNotes ? NoteRule::WholeUnlessBlank : NoteRule::Never;
  for (int position = 1; position <= hits.Count; ++position) {
    // Neither Esc nor the flag is looked at in this loop, so a fault leaves the flag set for the
    // caller.
    PrintQsoLine(printout, style, ReadLogRecord(hits, position), notes);
  }
  printout.PrintLine(FormFeed);
}

}  // namespace kotra
