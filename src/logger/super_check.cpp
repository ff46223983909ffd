/*
 * Lists logged calls similar to the typed one in a narrow box, or says for two seconds that there
 * are none.
 */
#include "logger/super_check.h"

#include "logger/call_checks.h"
#include "shared/ui/keys.h"
#include "shared/ui/notices.h"

namespace kotra::logger {

void SuperCheckPartial(Ui& ui, const CallIndex& index, std::string_view callField) {
  // From row 4, 18 keys reach down to row 21, just above the prompt in row 22.
  constexpr int MostKeys = 18;
  const SavedScreen saved(ui);
  ShowNotice(ui, {.Top = 3, .Bottom = 23, .Left = 4, .Width = 8}, Raised, 6, {{22, "Qrx..."}});
  const std::vector<std::string> keys = SimilarKeys(index, callField, MostKeys);
  if (keys.empty()) {
    PrintLines(ui, 13, 6, {"NOT", "FOUND"});
    WaitSeconds(ui, 2);
    return;
  }
  int row = 4;
  for (const std::string& key : keys) PrintAt(ui, row++, 5, Concat(' ', key, ' '));
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, 22, 6, "[... ]");
  WaitKey(ui);
}

}  // namespace kotra::logger
