/*
 * Paints two fixed lists of key commands over the present screen and holds them until a key is
 * pressed, after which the saved screen comes back as the function ends.
 */
#include "logger/key_help.h"

#include "shared/ui/box.h"
#include "shared/ui/keys.h"

namespace kotra::logger {

void ShowLogKeyHelp(Ui& ui) {
  constexpr int Column = 7;
  const SavedScreen saved(ui);
  DrawBox(ui, {.Top = 2, .Bottom = 24, .Left = 4, .Width = 61}, ColWhite, Raised);
  SetColour(ui, ColBlue, ColWhite);
  PrintColumn(ui, Column, {{3, " KEY CONTROLS"}, {5, " Log Writing"}, {16, " Logpages"}});
  // The list below fills rows 6 to 15 with its ten lines. An eleventh would overwrite the heading
  // on row 16, so the headings and the second list have to move down if it grows.
  SetColour(ui, ColBlack, ColWhite);
  // clang-format off
  PrintLines(ui, 6, Column, {" ALT  +  C       Dxcc Countries List",
                             " ALT  +  D       Checking Off / On  ( Toggle )",
                             " ALT  +  H       Key Commands Help Window",
                             " ALT  +  S       Checking characters in Log",
                             " ALT  +  X       Edit Previous Qso",
                             " ALT  +  Z       Super Check Partial   ( 80 % )",
                             " ALT  +  F1      DXCC Statistic Worked / Needed",
                             " ALT  +  F5      Read and Sort Logfile ( Force )",
                             " ALT  +  0 - 4   QslFlag to Current Qso",
                             " CTRL +  C       Wipe Qso"});
  // Seven lines from row 17 end on row 23, just above the bottom edge of the box on row 24. The
  // texts are not tied to the key handlers, so a changed command has to be changed here too.
  PrintLines(ui, 17, Column, {" F1   Alphabet  / Regular       F2   Search",
                              " F3   Printing Service          F4   Edit Qso",
                              " F5   DXCC Country",
                              " ALT + U       Search Unknown Qsos",
                              " ALT + 0-6     Change QslFlag",
                              " QslService: ALT + D  QslFlag / Dupe  ( Toggle )",
                              " Terminal  : ALT + F  Show F1 - F10 Key Commands"});
  // clang-format on
  WaitKey(ui);
}

}  // namespace kotra::logger
