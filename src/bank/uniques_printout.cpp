/*
 * Prints the summary and then the uniques in the order they have in the check, with a form feed
 * after each full page and after a last one that is partly filled.
 */
#include "bank/uniques_printout.h"

#include "shared/text/format.h"
#include "shared/text/text.h"

namespace kotra::bank {
namespace {

constexpr int QsosOnFirstPage = 50;
constexpr int QsosOnLaterPages = 49;

}  // namespace

void PrintUniques(Printout& printout, const UniqueCheck& check) {
  printout.PrintLine(
      SummaryOf(check, R"(\          \  Total #,### Qsos / #,### Propably Uniques   ###.## %  )"));
  if (printout.TakeErrorFlag()) return;
  printout.PrintLine();
  int pageLength = QsosOnFirstPage;
  int onPage = 0;
  // Past the first line, one that fails is lost and the next is tried.
  for (const ProbableUnique& unique : check.Uniques) {
    if (printout.CancelOnEsc()) break;
    printout.PrintLine(Format("Qso ####   &", unique.Qso.LineNo, Columns(unique.Qso.Line, 1, 60)));
    if (++onPage == pageLength) {
      printout.Print(FormFeed);
      pageLength = QsosOnLaterPages;
      onPage = 0;
    }
  }
  // With exactly 50 uniques the loop has already ejected the page and onPage is 0, so no blank
  // page follows.
  if (onPage > 0) printout.Print(FormFeed);
}

}  // namespace kotra::bank
