/*
 * Searches a log for a text and lets the operator choose one hit or print them all. SearchLog
 * collects the record numbers and, if there are any, hands them as a view to RunHitList, which
 * draws the list and handles the keys. An empty result covers both "not found" and leaving the
 * list without a choice.
 */
#include "shared/ui/text_search.h"

#include "shared/log/log_search.h"
#include "shared/ui/keys.h"
#include "shared/ui/notices.h"
#include "shared/ui/pick_lists.h"
#include "shared/ui/printing.h"

namespace kotra {
namespace {

void PrintHits(Ui& ui, const SearchStyle& style, const LogView& hits, std::string_view target) {
  // Asked before the printout is started, so Esc here cancels with nothing printed.
  const std::optional<bool> withNotes = PickNotePrinting(ui);
  if (!withNotes) return;
  Printout printout = StartPrintout(ui);
  PrintSearchHits(printout, style.Printing, hits, target, *withNotes);
}

std::optional<int> RunHitList(Ui& ui, const SearchStyle& style, const LogView& hits,
                              std::string_view target) {
  const QsoListLayout layout = {.At = {4, style.Column},
                                .Shape = {.Height = style.Height, .HasCtrlKeys = false},
                                .RowTemplate = style.RowTemplate};
  // The hits start in row 4, so the border needs Height + 4: with 19 rows they fill rows 4 to 22
  // and the border is row 23.
  DrawBox(ui, {.Top = 3, .Bottom = style.Height + 4, .Left = 2, .Width = 75}, ColBlue, Raised);
  PrintKeyCaps(ui, 4, 71, {"[Esc ]", "[ F1 ]"});
  ListCursor cursor;
  while (true) {
    DrawQsoList(ui, layout, hits, cursor);
    const Key key = WaitKey(ui);
    // The position is valid here because DrawQsoList has just clamped the cursor and SearchLog
    // opens the list only when there are hits.
    if (key == Key::Enter) return hits.RecordNoAt(cursor.Position());
    if (key == Key::F1) PrintHits(ui, style, hits, target);
    // F1 gets here too, after its printout. The list stays open as long as MoveCursor returns
    // true.
    if (!MoveCursor(cursor, layout.Shape, hits.Count, key)) return std::nullopt;
  }
}

}  // namespace

std::optional<int> SearchLog(Ui& ui, const SearchStyle& style, const LogFile& log, std::string_view target) {
  ShowActivity(ui, {12, 19}, "Searching...", ColBrightWhite);
  const std::vector<int> hits = FindRecordsContaining(log, target, style.MostHits);
  if (!hits.empty()) return RunHitList(ui, style, OfRecords(log, hits), target);
  PrintAt(ui, 13, 22, "Not Found");
  WaitSeconds(ui, 1);
  return std::nullopt;
}

}  // namespace kotra
