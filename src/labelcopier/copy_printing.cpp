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

// False when a printer fault stopped the row. A fault in its last line or in the gap after it stops the next
// row before it begins.
bool PrintCopiesRow(Printout& printout, const LabelJob& job) {
  constexpr int TestedLines = 3;
  if (printout.TakeErrorFlag()) return false;
  if (!PrintLabelLines(printout, std::vector(job.Layout.LabelsAcross, job.LabelLines),
                       job.Layout.LabelColumnGap, TestedLines))
    return false;
  printout.PrintEmptyLines(job.Layout.LabelRowsGap);
  return true;
}

// Prints the first row again until it sits right on the sheet. False when the print is to stop.
bool AlignFirstRow(Ui& ui, Printout& printout, const LabelJob& job) {
  DrawFixedBox(ui, {.Top = 13, .Bottom = 16, .Left = 22, .Width = 18}, ColRed, Raised);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintLines(ui, 14, 25, {"Well pointed ?", "     Y/N"});
  return RepeatUntilAligned([&ui] { return AwaitAlignment(ui); },
                            [&] { return PrintCopiesRow(printout, job); });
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
