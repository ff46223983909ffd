/*
 * Prints a heading, the entries of the current list and the sizes of all three lists. A fault in
 * the heading line ends the printout at once, while one among the entries only skips the rest of
 * them.
 */
#include "domstat/list_printout.h"

#include "shared/log/log_view.h"
#include "shared/text/format.h"

namespace kotra::domstat {
namespace {

// Indexed by DomesticList, so the names must keep the order of the enum.
constexpr std::array<std::string_view, DomesticListCount> DomesticListNames = {"SSB", "CW", "MIXED"};

void PrintEntries(Printout& printout, const LogView& list) {
  constexpr int LinesPerGroup = 25;
  for (int position = 1; position <= list.Count; ++position) {
    if (printout.CancelOnEsc()) return;
    const auto [recordNo, qso] = ReadLogRecord(list, position);
    // This asks about what was printed before this entry; a fault found here keeps the entry
    // itself from being printed.
    if (printout.TakeErrorFlag()) return;
    printout.PrintLine(Format(R"(##### \    \ \  \ \         \ \ \ \ \ \     \ \  \)", recordNo, qso.Date,
                              qso.Time, qso.Call, qso.RstSent, qso.RstRcvd, qso.Band, qso.Mode));
    // Leaves a gap after entries 25, 50 and so on.
    if (position % LinesPerGroup == 0) printout.PrintLine();
  }
}

// A list that broke off still gets its totals and its page ejected.
void PrintTotals(Printout& printout, const DomesticLists& lists) {
  printout.PrintLine();
  printout.PrintLine(Format("   WORKITUT OH-Unikit   Mixed #####     CW #####     SSB #####",
                            lists[MixedList].size(), lists[CwList].size(), lists[SsbList].size()));
  printout.PrintLine(FormFeed);
}

}  // namespace

void PrintDomesticList(Printout& printout, const DomStatState& state) {
  const LogView list = OfRecords(*state.Log, state.Lists[state.CurrentList]);
  printout.PrintLine(Format(R"(OH Qsot  \  \    \     \     Kutsu:   )", state.Year.YearText,
                            DomesticListNames[state.CurrentList]));
  if (printout.TakeErrorFlag()) return;
  printout.PrintEmptyLines(2);
  if (list.Count == 0) return;
  printout.SetWidth(ListingWidth);
  PrintEntries(printout, list);
  PrintTotals(printout, state.Lists);
}

}  // namespace kotra::domstat
