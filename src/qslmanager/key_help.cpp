/*
 * Draws a fixed list of key descriptions over the current screen and holds it there until a key is
 * pressed.
 */
#include "qslmanager/key_help.h"

#include "shared/ui/box.h"
#include "shared/ui/keys.h"

namespace kotra::qslmanager {

void ShowManagerKeyHelp(Ui& ui) {
  DrawBox(ui, {.Top = 5, .Bottom = 22, .Left = 10, .Width = 52}, ColWhite, Raised);
  SetColour(ui, ColBlue, ColWhite);
  PrintAt(ui, 6, 13, "KEY CONTROLS");
  SetColour(ui, ColBlack, ColWhite);
  // These texts are tied to nothing in the key handling of the log pages, so a key changed there
  // must be changed here by hand. F3 stands twice because it opens a different menu in each mode
  // of the pages.
  PrintLines(ui, 8, 13,
             {
                 "F1        Searching with characters",
                 "F2        Searching with Callsign",
                 "F3        Logpages    - Printing and File Service",
                 "F3        Qsl Service - QslLabel Service",
                 "F4        Edit Qso",
                 "F5        Current DXCC Country",
                 "F6        DXCC Statistic",
                 "F7        DXCC Data Updating",
                 "Ins       Insert Qso",
                 "Del       Delete Qso",
                 "Enter     Qso Data",
                 "ALT + U   Searching Unknown Qsos",
                 "ALT + 0-6 Change QslFlag",
                 "ALT + D   QslFlag / Dupe  ( Toggle )",
             });
  // The key is dropped, so it does not act on the log as well.
  WaitKey(ui);
}

}  // namespace kotra::qslmanager
