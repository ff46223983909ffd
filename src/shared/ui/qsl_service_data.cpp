/*
 * Counts the QSOs of a log by QSL code in one pass and then shows the sums with their percentages.
 * The record number is redrawn during the pass as a sign of progress. The saved screen comes back
 * when the function ends after a key.
 */
#include "shared/ui/qsl_service_data.h"

#include "shared/text/format.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"

namespace kotra {
namespace {

std::string ShareLine(std::string_view label, int count, int total) {
  // An empty total gives 0 % instead of a division by zero. The factor 100.0 keeps the fraction: 1
  // of 8 is 12.5, not 12.
  return Format(R"(\         \ ##### pcs     ### %)", label, count, total == 0 ? 0.0 : 100.0 * count / total);
}

}  // namespace

void ShowQslServiceData(Ui& ui, const LogFile& log) {
  const SavedScreen saved(ui);
  DrawBox(ui, {.Top = 6, .Bottom = 20, .Left = 12, .Width = 34}, ColBlue, Raised);
  DrawBox(ui, {.Top = 7, .Bottom = 9, .Left = 13, .Width = 18}, ColBlue, SunkenNoShadow);
  SetColour(ui, ColYellow, ColBlue);
  PrintAt(ui, 8, 15, "QSL SERVICE DATA");
  SetColour(ui, ColLightCyan, ColBlue);

  std::array<int, QslCodeCount> counts{};
  for (LogReader reader(log); !reader.AtEnd(); reader.Advance()) {
    // A code without a number is counted under 0, together with the QSOs that have no card either
    // way.
    ++counts[NumberOf(reader.Qso().Qsl).value_or(0)];
    PrintAt(ui, 11, 15, Format("Qsos        ##### read", reader.RecordNo()));
    ShowProgress(ui);
  }

  // The names follow the code numbers, so a new or moved code must be matched here.
  const auto [none, sent, received, both, dupes, bothNoDxcc, bothForced] = counts;
  const int exchanged = both + bothNoDxcc + bothForced;
  const int all = log.QsoCount();
  // Exchanged cards count as both sent and received, and dupes leave the base of these two lines.
  // Of 100 QSOs with 10 dupes, 30 only sent and 15 exchanged give 45 of 90, or 50 %. The open and
  // dupe lines are shares of all 100.
  PrintLines(ui, 13, 15,
             {ShareLine("Qsl sent", sent + exchanged, all - dupes),
              ShareLine("Qsl rcvd", received + exchanged, all - dupes),
              ShareLine("Qsl open", none + received, all), ShareLine("Qso dupes", dupes, all)},
             2);
  WaitKey(ui);
}

}  // namespace kotra
