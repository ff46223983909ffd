#include "labelcopier/copy_printing.h"

#include <algorithm>
#include <vector>

#include "shared/text/number.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"
#include "shared/ui/printing.h"

namespace kotra::labelcopier {
namespace {

bool IsFilledIn(const LabelJob& job) {
  return !IsBlank(job.LabelCode) && !std::ranges::all_of(job.LabelLines, IsBlank) && !IsBlank(job.CopiesText);
}

void ShowFillInNotice(Ui& ui) {
  Beep(ui);
  DrawFixedBox(ui, {.Top = 11, .Bottom = 14, .Left = 30, .Width = 25}, ColRed, Raised);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintLines(ui, 12, 32, {"Fill Data in all tree", "Windows before printing"});
  WaitSeconds(ui, 10);
}

void DrawPrintingWindow(Ui& ui) {
  DrawFixedBox(ui, {.Top = 20, .Bottom = 22, .Left = 30, .Width = 28}, ColWhite, Raised);
  SetColour(ui, ColBlack, ColWhite);
  PrintAt(ui, 21, 34, "Printing...");
  PrintKeyCap(ui, 21, 50, "[ Esc ]");
}

// False after a printer fault.
bool PrintCopiesRow(Printout& printout, const LabelJob& job) {
  PrintLabelLines(printout, std::vector(job.Layout.LabelsAcross, job.LabelLines), job.Layout.LabelColumnGap);
  printout.PrintEmptyLines(job.Layout.LabelRowsGap);
  return !printout.ErrorFlag();
}

// Prints the first row again until it sits right on the sheet. False when the print is to stop.
bool AlignFirstRow(Ui& ui, Printout& printout, const LabelJob& job) {
  DrawFixedBox(ui, {.Top = 13, .Bottom = 16, .Left = 22, .Width = 18}, ColRed, Raised);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintLines(ui, 14, 25, {"Well pointed ?", "     Y/N"});
  while (true) {
    const Alignment answer = AwaitAlignment(ui);
    if (answer != Alignment::PrintAgain) return answer == Alignment::Good;
    // Kept on purpose: see the manual's list of deliberate behaviour.
    if (!PrintCopiesRow(printout, job)) return false;
  }
}

void PrintRows(Ui& ui, const LabelJob& job) {
  const double wanted = NumberValue(job.CopiesText);
  Printout printout = StartPrintout(ui);
  for (int row = 1; !printout.EscPressed() && PrintCopiesRow(printout, job); ++row) {
    if (row * job.Layout.LabelsAcross >= wanted) return;
    if (row == 1 && !AlignFirstRow(ui, printout, job)) return;
  }
}

}  // namespace

void PrintCopies(Ui& ui, LabelJob& job) {
  const std::string table = ui.Pc.Files.Read(LabelFileName);
  job.Layout = FindLabelCode(table, job.LabelCode, CodeMatch::IgnoresBlanks).value_or(job.Layout);
  if (!IsFilledIn(job)) {
    ShowFillInNotice(ui);
    return;
  }
  DrawPrintingWindow(ui);
  if (!EscPressed(ui)) PrintRows(ui, job);
}

}  // namespace kotra::labelcopier
