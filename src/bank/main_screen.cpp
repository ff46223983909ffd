/*
 * Paints the main screen from the outside in: backdrop, window, statistics panel, then buttons and
 * key caps. Later parts are drawn over earlier ones, so the order matters. The figures come from
 * the open bank at the time of the call, and a change shows only when the screen is drawn again.
 */
#include "bank/main_screen.h"

#include "shared/text/format.h"
#include "shared/ui/title_screens.h"

namespace kotra::bank {
namespace {

constexpr int TotalsRow = 9;
// The six bands fill rows 14 to 19.
constexpr int BandsRow = 14;
constexpr int SensitivityRow = 21;

// The labels contain the blanks in which ShowBankStats puts its numbers, so they must be printed
// first; printed later, they would wipe the numbers out.
void ShowStatLabels(Ui& ui) {
  constexpr int Column = 5;
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintLines(ui, TotalsRow, Column, {" Logs           pcs ", " Qsos           pcs ", " Calls          pcs "});
  for (int band = 0; band < BandCount; ++band) {
    PrintAt(ui, BandsRow + band, Column, Format(" ###            pcs ", BandMeters[band]));
  }
  PrintAt(ui, SensitivityRow, Column, " Sensitivity    times");
}

void ShowBankStats(Ui& ui, const BankFile& bank) {
  // Seven columns from 12 to 18, inside the gap between a label and its "pcs".
  const auto showTotal = [&ui](int row, int total) { PrintAt(ui, row, 12, Format("###,###", total)); };
  const BankConfig& config = bank.Config();
  SetColour(ui, ColYellow, ColBlue);
  showTotal(TotalsRow, config.LogsAdded);
  showTotal(TotalsRow + 1, config.QsosAdded);
  // The number of calls comes from the records themselves, while the other totals are running
  // counts kept in the configuration.
  showTotal(TotalsRow + 2, bank.BankCallCount());
  for (int band = 0; band < BandCount; ++band) showTotal(BandsRow + band, config.BandQsos[band]);
  PrintAt(ui, SensitivityRow, 17, Format("##", config.Sensitivity));
}

void DrawStatisticsPanel(Ui& ui, const BankFile& bank) {
  DrawFixedBox(ui, {.Top = 5, .Bottom = 22, .Left = 4, .Width = 23}, ColBlue, SunkenNoShadow);
  SetColour(ui, ColLightCyan, ColBlue);
  PrintAt(ui, 6, 6, bank.Name());
  ShowStatLabels(ui);
  ShowBankStats(ui, bank);
}

void DrawControls(Ui& ui) {
  for (const Button& button :
       {ViewBankButton, AddResButton, AnalyzeResButton, DeleteBankButton, ExitButton}) {
    DrawButton(ui, button);
  }
  // These two caps must stay on the cells that MainHotspots gives to plus and minus: columns 35 to
  // 37 and 42 to 44 of row 18.
  PrintKeyCap(ui, 18, 35, "[+]");
  PrintKeyCap(ui, 18, 42, "[-]");
  SetColour(ui, ColLightCyan, ColBlue);
  PrintAt(ui, 18, 47, "Sensitivity");
}

}  // namespace

void DrawMainScreen(Ui& ui, const BankFile& bank) {
  DrawBackdrop(ui, "1.00");
  DrawFixedBox(ui, {.Top = 4, .Bottom = 23, .Left = 2, .Width = 74}, ColBlue, Raised);
  DrawStatisticsPanel(ui, bank);
  DrawControls(ui);
}

}  // namespace kotra::bank
