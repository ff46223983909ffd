/*
 * Offers four jobs on the open log: two listings, the merge of another log, and the time sort. The
 * listings share one path and differ only in the print function handed to it; they read the log,
 * while the other two change it. A question left without an answer ends the job before anything is
 * printed or changed.
 */
#include "qslmanager/printing_service.h"

#include <algorithm>

#include "qslmanager/call_order.h"
#include "qslmanager/log_opening.h"
#include "qslmanager/styles.h"
#include "shared/text/number.h"
#include "shared/ui/keys.h"
#include "shared/ui/menus.h"
#include "shared/ui/notices.h"
#include "shared/ui/pick_lists.h"
#include "shared/ui/printing.h"

namespace kotra::qslmanager {
namespace {

using Listing = void (*)(Printout&, const ListingStyle&, const LogView&, ListingRange);

std::optional<int> AskStartQso(Ui& ui) {
  DrawBox(ui, {.Top = 10, .Bottom = 14, .Left = 15, .Width = 24}, ColRed, Sunken);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintAt(ui, 11, 18, "Start from Qso #");
  const std::optional<std::string> typed = EditLine(ui, {13, 18}, Blanks(20), ManagerEditor);
  if (!typed) return std::nullopt;
  // A number below 1 becomes 1, so 0 prints from the first QSO, while 250 stays 250.
  return std::max(WholeNumber(*typed), 1);
}

void PrintListing(Ui& ui, const LogFile& log, Listing print) {
  const std::optional<int> start = AskStartQso(ui);
  if (!start) return;
  // Started after the question, so that giving up there begins no printout.
  Printout printout = StartPrintout(ui);
  print(printout, ManagerListings, InRecordOrder(log), {.PrintStart = *start});
}

void AddAbcLog(Ui& ui, LogFile& log) {
  const std::string name = AskLogName(ui, AbcPrompt).value_or("");
  // A log is not merged into itself, as the merge would read the file it is changing.
  if (name.empty() || ui.Pc.Files.SameFile(name, log.Name())) return;
  const std::optional<bool> checkDupes = AskDupeCheck(ui, "to New QSOs");
  if (!checkDupes) return;
  const LogFile added(ui.Pc.Files, name, {.Mode = Access::Read});
  // An empty log has nothing to add, so the open one is not touched.
  if (added.QsoCount() == 0) return;
  ShowCheckingWindow(ui, "Reading...");
  MergeAbcLog(log, added, *checkDupes);
}

void Timesort(Ui& ui, LogFile& log) {
  ShowCheckingWindow(ui, "Swapping...");
  TimesortCalls(log);
}

}  // namespace

void PrintingServiceMenu(Ui& ui, LogFile& log) {
  DrawLetterMenu(ui, {.Frame = {.Top = 13, .Bottom = 23, .Left = 10, .Width = 35},
                      .Title = "Printing Service",
                      .EscColumn = 36,
                      .ItemColumn = 22,
                      .Items = {"A4 pages ", "Cont.Form", "Add new ABC logfile", "Timesort for Calls"}});
  // The letters follow the order of the items above, so both must be changed together. Any other
  // key closes the menu.
  switch (LetterOf(WaitKey(ui))) {
    case 'A': PrintListing(ui, log, PrintLogA4); break;
    case 'B': PrintListing(ui, log, PrintLogContinuous); break;
    case 'C': AddAbcLog(ui, log); break;
    case 'D': Timesort(ui, log); break;
    default: break;
  }
}

}  // namespace kotra::qslmanager
