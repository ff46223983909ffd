/*
 * Lays out the country statistic and the honor roll and sends them line by line to the printout.
 * The error flag is asked for at the head of a printout or page, where giving up costs little
 * paper, and not behind the lines that follow. Both end a page with a form feed.
 */
#include "tools/dxcc_printouts.h"

#include <algorithm>

#include "shared/country/dxcc_counts.h"
#include "shared/text/format.h"

namespace kotra::tools {
namespace {

bool IsSelected(const DxccStatusRecord& record, CountrySelection selection) {
  switch (selection) {
    case CountrySelection::Worked: return HasAnySlot(record, DxccLevel::Worked);
    // The exact opposite of Worked, so a country appears in one of these two selections and not in
    // both.
    case CountrySelection::Needed: return !HasAnySlot(record, DxccLevel::Worked);
    case CountrySelection::Confirmed: return HasAnySlot(record, DxccLevel::Confirmed);
    // Takes in the full statistic, which has no case of its own.
    default: return true;
  }
}

void PrintTotals(Printout& printout, std::span<const DxccStatusRecord> status, DxccLevel level) {
  constexpr int ClassColumn = 28;
  printout.PrintEmptyLines(2);
  for (const std::string& line : DxccSummary(CountDxcc(status, level), level, ClassColumn))
    printout.PrintLine(line);
}

}  // namespace

void PrintDxccCountries(Printout& printout, const BandTable& bands, const CountryFiles& countries,
                        std::span<const DxccStatusRecord> status, CountrySelection selection) {
  printout.PrintLine();
  if (printout.TakeErrorFlag()) return;
  printout.PrintLine(DxccHeading(CountryCount(countries), bands));
  if (printout.TakeErrorFlag()) return;
  printout.PrintLine();
  // Past the heading, a line that fails is lost and the next is tried.
  for (const int countryNo : countries.NameOrder) {
    if (countryNo == NoCountry) continue;
    // Country numbers start at 1 and the records at 0, so country 1 has status[0]. The status must
    // reach as far as the highest number in the name order.
    const DxccStatusRecord& record = status[countryNo - 1];
    if (IsSelected(record, selection))
      printout.PrintLine(DxccCountryLine(CountryOf(countries, countryNo), record, '|'));
  }
  // Counted from the whole status, so the totals are the same whatever was selected.
  PrintTotals(printout, status, DxccLevel::Worked);
  PrintTotals(printout, status, DxccLevel::Confirmed);
  printout.Print(FormFeed);
}

void PrintHonorRollPages(Printout& printout, std::span<const std::string_view> lines) {
  constexpr std::size_t LinesPerPage = 60;
  // 130 lines give pages of 60, 60 and 10; without lines not even a heading is printed.
  for (int page = 1; !lines.empty(); ++page) {
    const std::size_t count = std::min(lines.size(), LinesPerPage);
    printout.PrintLine(Format("HONOR ROLL  DXCC Country list       Call :                   Page ## ", page));
    if (printout.TakeErrorFlag()) return;
    printout.PrintLine();
    for (const std::string_view line : lines.first(count)) printout.PrintLine(line);
    printout.PrintLine();
    printout.PrintLine("KOTRA Brantel / Qsl Service");
    printout.Print(FormFeed);
    // Drops the printed lines from the view, which is also what ends the loop.
    lines = lines.subspan(count);
  }
}

}  // namespace kotra::tools
