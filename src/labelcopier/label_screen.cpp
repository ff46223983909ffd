/*
 * Paints the label copier's screen: a backdrop with a raised panel and three sunken field boxes,
 * the field texts over them, and the windows that come and go on top. The frame is drawn once and
 * first; after that the field texts can be repainted alone, since they set their own colours and
 * overwrite their whole width.
 */
#include "labelcopier/label_screen.h"

#include "shared/ui/box.h"
#include "shared/ui/keys.h"
#include "shared/ui/title_screens.h"

namespace kotra::labelcopier {
namespace {

void DrawFieldBox(Ui& ui, std::string_view title, Box box) {
  SetColour(ui, ColLightCyan, ColBlue);
  PrintAt(ui, box.Top - 1, box.Left, title);
  DrawFixedBox(ui, box, ColBlue, SunkenNoShadow);
}

// The text gets a blank on either side, so printing starts one column before the field: the code
// "602" at column 12 fills columns 11 to 15.
void ShowField(Ui& ui, Position at, std::string_view text) {
  SetColour(ui, ColYellow, ColBlue);
  PrintAt(ui, at.Row, at.Column - 1, Concat(' ', text, ' '));
}

}  // namespace

void DrawLabelScreen(Ui& ui) {
  DrawBackdropPattern(ui);
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, ScreenRows, 5, Concat("  KOTRA / Brantel    ", CreditText, "   Tagmill      "));
  DrawFixedBox(ui, {.Top = 4, .Bottom = 23, .Left = 7, .Width = 36}, ColBlue, Raised);
  DrawFieldBox(ui, "Label code", {.Top = 6, .Bottom = 8, .Left = 10, .Width = 6});
  DrawFieldBox(ui, "Text", {.Top = 11, .Bottom = 16, .Left = 10, .Width = 30});
  DrawFieldBox(ui, "# of copies", {.Top = 19, .Bottom = 21, .Left = 10, .Width = 10});
}

void ShowLabelFields(Ui& ui, const LabelJob& job) {
  ShowField(ui, CodePlace, job.LabelCode);
  ShowLabelLines(ui, job.LabelLines);
  ShowField(ui, CopiesPlace, job.CopiesText);
}

// Takes the lines rather than the job, so that the form editor can show its working copy before
// anything is accepted.
void ShowLabelLines(Ui& ui, std::span<const std::string> lines) {
  int row = TextPlace.Row;
  for (const std::string& line : lines) ShowField(ui, {row++, TextPlace.Column}, line);
}

void ShowEditLegend(Ui& ui) {
  SetColour(ui, ColBrightWhite, ColBlue);
  // Wipes columns 54 to 73 first, as the legend is narrower than the menu entries beneath it.
  for (int row = 9; row <= 17; ++row) PrintAt(ui, row, 54, Blanks(20));
  PrintColumn(ui, 60, {{11, "Ready"}, {16, "Cancel"}});
  PrintKeyCap(ui, 9, 60, "[ F1 ]");
  PrintKeyCap(ui, 14, 60, "[Esc ]");
}

void ShowLabelInfo(Ui& ui) {
  DrawFixedBox(ui, {.Top = 6, .Bottom = 16, .Left = 3, .Width = 66}, ColBlue, Raised);
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintColumn(ui, 9,
              {{7, "TAGMILL  version 2.00"},
               {9, CreditLine},
               {11, "With this program You can desing labels and duplicate them."},
               {13, "Fill in data in all tree window before printing."},
               {14, "The Label codes can be found in the instructions for the"},
               {15, "KOTRA logging program."}});
  WaitKey(ui);
}

}  // namespace kotra::labelcopier
