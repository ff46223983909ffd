#include "shared/print/listings.h"

#include <algorithm>

#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra {
namespace {

constexpr int QsosPerPage = 50;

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

int LastPosition(const LogView& view, ListingRange range) {
  return range.PrintCount > 0 ? std::min(view.Count, range.PrintStart + range.PrintCount - 1) : view.Count;
}

int PageOf(int position) { return (position + QsosPerPage - 1) / QsosPerPage; }

void EjectPage(Printout& printout, const ListingStyle& style) {
  if (style.EjectsAfterFault) printout.ClearErrorFlag();
  printout.Print(FormFeed);
}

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
  printout.PrintEmptyLines(2);
  printout.SetWidth(ListingWidth);
  for (int position = range.PrintStart; position <= LastPosition(view, range); ++position) {
    if (printout.ErrorFlag() || printout.CancelOnEsc()) return;
    PrintQsoLine(printout, style, ReadLogRecord(view, position), style.ListingNotes);
    if ((position - range.PrintStart + 1) % 25 == 0) printout.PrintLine();
  }
}

// The pages are numbered as in a listing of the whole log, wherever this one starts.
void PrintLogA4(Printout& printout, const ListingStyle& style, const LogView& view, ListingRange range) {
  const int last = LastPosition(view, range);
  const int pages = PageOf(view.Count);
  printout.SetWidth(ListingWidth);
  int position = range.PrintStart;
  for (int page = PageOf(position); page <= pages && position <= last; ++page) {
    printout.PrintLine();
    printout.PrintLine(Format(R"(    \            \                             Page ### / ###   )",
                              view.Log.Name(), page, pages));
    printout.PrintLine();
    if (printout.ErrorFlag()) return;
    for (int line = 0; line < QsosPerPage && position <= last; ++line, ++position) {
      if (printout.CancelOnEsc()) return;
      PrintQsoLine(printout, style, ReadLogRecord(view, position), style.ListingNotes);
      if ((position - range.PrintStart + 1) % 10 == 0) printout.PrintLine();
      if (printout.ErrorFlag()) break;  // this QSO opens the next page
    }
    EjectPage(printout, style);
  }
}

void PrintQslReport(Printout& printout, const ListingStyle& style, const LogView& view, QslReport report) {
  const ReportKind kind = KindOf(report, style);
  printout.SetWidth(ListingWidth);
  printout.PrintLine(Concat(view.Log.Name(), kind.Title));
  printout.PrintEmptyLines(2);
  if (printout.ErrorFlag() || view.Count == 0) return;
  for (int position = 1; position <= view.Count; ++position) {
    if (printout.ErrorFlag() || printout.CancelOnEsc()) break;
    const QsoRecord qso = ReadLogRecord(view, position).Qso;
    if (!Contains(kind.Codes, CodeText(qso.Qsl))) continue;
    printout.Print(Format(R"(\    \ \  \ \          \ \ \ \ \ \     \ \  \ )", qso.Date, qso.Time, qso.Call,
                          qso.RstSent, qso.RstRcvd, qso.Band, qso.Mode) +
                   NoteAndLineEnd(qso.Note, style.ReportNotes));
  }
  EjectPage(printout, style);
}

void PrintSearchHits(Printout& printout, const ListingStyle& style, const LogView& hits,
                     std::string_view target, bool withNotes) {
  printout.PrintLine(Concat("Searching - ", target));
  printout.PrintLine();
  const NoteRule notes = withNotes ? NoteRule::WholeUnlessBlank : NoteRule::Never;
  for (int position = 1; position <= hits.Count && !printout.ErrorFlag(); ++position) {
    PrintQsoLine(printout, style, ReadLogRecord(hits, position), notes);
  }
  printout.PrintLine(FormFeed);
}

}  // namespace kotra
