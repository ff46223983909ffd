/*
 * Runs the two menus that turn the log into listings, labels, reports and sorted copies. Each menu
 * saves the screen, draws its items, reads one key and takes the letter of that key as the choice.
 * Listings first ask for a start and a count, and follow the order in which the log pages are
 * being browsed; the QSL jobs are handed the log in index order instead.
 */
#include "logger/printing_service.h"

#include <algorithm>

#include "logger/index_upkeep.h"
#include "logger/styles.h"
#include "shared/log/abc_file.h"
#include "shared/text/format.h"
#include "shared/text/number.h"
#include "shared/ui/keys.h"
#include "shared/ui/menus.h"
#include "shared/ui/notices.h"
#include "shared/ui/printing.h"

namespace kotra::logger {
namespace {

// The field lies in the box's last inner row, below the lines of the question.
std::optional<std::string> Ask(Ui& ui, Box box, std::initializer_list<RowText> question) {
  const int column = box.Left + 3;
  ShowNotice(ui, box, Sunken, column, question);
  return EditLine(ui, {box.Bottom - 1, column}, Blanks(20), PromptRules);
}

// Leaving either question gives no range, and the caller then prints nothing. A count of 0 is
// passed on as it is, with the meaning that the second question gives it.
std::optional<ListingRange> AskStartQso(Ui& ui, const LoggerState& state) {
  const bool byCall = state.AlphabeticOrder;
  const std::optional<std::string> start = Ask(ui, {.Top = 10, .Bottom = 14, .Left = 15, .Width = 24},
                                               {{11, byCall ? "Start from Callsign" : "Start from Qso #"}});
  if (!start) return std::nullopt;
  const std::optional<std::string> count = Ask(ui, {.Top = 16, .Bottom = 20, .Left = 25, .Width = 24},
                                               {{17, "How many ??"}, {18, "( 0 = To The End )"}});
  if (!count) return std::nullopt;
  // In call order the start is a position in the index, not a record number: "oh" is looked up as
  // "OH" and gives the first call that does not sort below it. A typed 0 is raised to 1, since
  // records and positions count from 1.
  const int first = byCall ? state.Index.FirstNotBelow(UpperCase(TrimRight(*start))) : WholeNumber(*start);
  return ListingRange{.PrintStart = std::max(first, 1), .PrintCount = WholeNumber(*count)};
}

using Listing = void(Printout&, const ListingStyle&, const LogView&, ListingRange);

// Both questions come before StartPrintout, so leaving one of them starts no printout.
void PrintListing(Ui& ui, const LoggerState& state, Listing& listing) {
  const std::optional<ListingRange> range = AskStartQso(ui, state);
  if (!range) return;
  Printout printout = StartPrintout(ui);
  listing(printout, Listings, BrowsingOrder(state), *range);
}

// The notice stays up while the file is written, and goes when the menu restores its screen. An
// empty log still gets its file; only the word "Writing..." is left out.
void CreateAbcFile(Ui& ui, const LogFile& log) {
  if (!CanHaveAbcFile(ui.Pc.Files, log)) return;
  ShowNotice(ui, {.Top = 8, .Bottom = 20, .Left = 35, .Width = 23}, Raised, 41,
             {{12, "Qrx please,"},
              {14, "I'm creating"},
              {15, Format(R"(\          \)", AbcFileName(log))},
              {17, log.QsoCount() > 0 ? "Writing..." : ""}});
  WriteAbcFile(ui.Pc.Files, log);
}

}  // namespace

void PrintingServiceMenu(Ui& ui, LoggerState& state) {
  const SavedScreen saved(ui);
  DrawLetterMenu(ui, {.Frame = {.Top = 13, .Bottom = 23, .Left = 10, .Width = 36},
                      .Title = "Printing + Service",
                      .EscColumn = 38,
                      .ItemColumn = 22,
                      .Items = {"A4 pages ", "Cont.Form", "Create " + AbcFileName(*state.Log),
                                "FineSort for ABC Index"}});
  // The letters follow the order of the items above, 'A' for "A4 pages" and so on, so a new or
  // moved item needs its case changed too.
  switch (LetterOf(ReadKey(ui))) {
    case 'A': PrintListing(ui, state, PrintLogA4); break;
    case 'B': PrintListing(ui, state, PrintLogContinuous); break;
    case 'C': CreateAbcFile(ui, *state.Log); break;
    case 'D': TimesortCalls(ui, state); break;
    default: break;
  }
}

void QslServiceMenu(Ui& ui, LoggerState& state) {
  // The letter of the sixth item, "Qsl Service Data"; it has to change if the items are reordered.
  constexpr char QslDataItem = 'F';
  const SavedScreen saved(ui);
  DrawLetterMenu(ui,
                 {.Frame = {.Top = 8, .Bottom = 22, .Left = 10, .Width = 39},
                  .Title = "QSL Label & Print Service",
                  .EscColumn = 41,
                  .ItemColumn = 23,
                  .Items = {"All Qsos        ( Label )", "Only new ones   ( Label )", "Report for open data",
                            "Received Qsl Cards", "Waiting Qsl Cards", "Qsl Service Data"}});
  const char letter = LetterOf(ReadKey(ui));
  // This item starts on the screen as it was before the menu. The others run with the menu still
  // showing, and the screen comes back when `saved` goes out of scope.
  if (letter == QslDataItem) saved.Restore();
  RunQslMenuItem(ui, letter, *state.Log, InIndexOrder(*state.Log, state.Index), state.Labels, Listings);
}

}  // namespace kotra::logger
