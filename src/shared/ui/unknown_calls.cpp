/*
 * Walks the log once, record by record, and prints the QSOs whose call the country lookup cannot
 * place, filling a page of rows and then waiting for a key. Esc ends the search between two
 * records or at a full page. The saved screen is held by the search function itself, so it lasts
 * through all pages and through the early returns.
 */
#include "shared/ui/unknown_calls.h"

#include "shared/country/country_lookup.h"
#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"
#include "shared/ui/qso_list.h"

namespace kotra {
namespace {

constexpr int FirstRow = 6;
constexpr int RowsPerPage = 17;
constexpr std::string_view RowTemplate = R"( ##### \    \  \  \  \          \   \ \  \ \ \      \ \ \ \\)";

Key AwaitPageEnd(Ui& ui) {
  PrintKeyCap(ui, 7, 65, "[... ]");
  return WaitKey(ui);
}

void ClearPage(Ui& ui) {
  PrintAt(ui, 7, 65, Blanks(6));
  for (int row = 0; row < RowsPerPage; ++row) PrintAt(ui, FirstRow + row, 5, Blanks(60));
}

}  // namespace

void SearchUnknownCalls(Ui& ui, const LogFile& log) {
  const CountryFiles countries = LoadCountryFiles(ui.Pc.Files);
  const SavedScreen saved(ui);
  DrawBox(ui, {.Top = 3, .Bottom = 23, .Left = 4, .Width = 68}, ColBlue, Raised);
  PrintKeyCap(ui, 5, 65, "[Esc ]");
  SetColour(ui, ColBrightWhite, ColBlue);
  int listed = 0;
  for (LogReader reader(log); !reader.AtEnd(); reader.Advance()) {
    if (EscPressed(ui)) return;
    PrintAt(ui, 4, 12, Format("Searching Unknown Calls ##,### ", reader.RecordNo()));
    if (FindCountryOfCall(countries, reader.Qso().Call) != NoCountry) continue;
    PrintAt(ui, FirstRow + listed, 5, FormatQsoRow(RowTemplate, {reader.RecordNo(), reader.Qso()}));
    // Rows 6 to 22 hold the 17 QSOs of a page. The wait follows the seventeenth at once, before a
    // later one could be printed over the frame.
    if (++listed < RowsPerPage) continue;
    if (AwaitPageEnd(ui) == Key::Esc) return;
    ClearPage(ui);
    listed = 0;
  }
  // Zero means that the last page was full and has had its wait, or that nothing was found.
  if (listed > 0) AwaitPageEnd(ui);
}

}  // namespace kotra
