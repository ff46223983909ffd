/*
 * Draws the backdrop, banner letters, credits and farewell. The backdrop is a shaded pattern with
 * a status line written over its last row. The about box waits for a key and restores the screen,
 * whereas the sign-off stays up for a set number of seconds and leaves its picture standing.
 */
#include "shared/ui/title_screens.h"

#include <algorithm>

#include "shared/text/format.h"
#include "shared/ui/keys.h"

namespace kotra {

static_assert(CreditText.size() == 25, "the status lines are laid out around this width");

void DrawBackdropPattern(Ui& ui) {
  // Parentheses matter: they make a string of ScreenColumns equal characters, where braces would
  // make one of two characters. The shade is a single byte in the screen's code page.
  const std::string lightShade(ScreenColumns, '\xB0');
  SetColour(ui, ColLightBlue, ColBrightWhite);
  for (int row = 1; row <= ScreenRows; ++row) PrintAt(ui, row, 1, lightShade);
}

void DrawBackdrop(Ui& ui, std::string_view version) {
  DrawBackdropPattern(ui);
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, ScreenRows, 1,
          Format(R"(     KOTRA / Brantel    &&\           \)", CreditText, "      Version #  ", version));
}

void DrawBlockLetter(Ui& ui, const BlockLetter& letter) {
  constexpr char LowerHalfBlock = '\xDC';
  DrawBox(ui, letter.Frame, ColBlue, Raised);
  SetColour(ui, ColLightCyan, ColBlue);
  int row = letter.Frame.Top;
  for (const std::string_view pattern : letter.Rows) {
    // The pattern is a read-only view, so the marks are replaced in a copy.
    std::string blocks(pattern);
    std::replace(blocks.begin(), blocks.end(), '#', LowerHalfBlock);
    // The row is raised before printing, which keeps the top border free: with Frame.Top 5 the
    // five patterns fill rows 6 to 10, so the bottom border belongs in row 11 or lower.
    PrintAt(ui, ++row, letter.Frame.Left + 2, blocks);
  }
}

void ShowAboutBox(Ui& ui) {
  const SavedScreen saved(ui);
  DrawBox(ui, {.Top = 5, .Bottom = 22, .Left = 4, .Width = 71}, ColBlue, Raised);
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, 7, 11, CreditLine);
  PrintLines(ui, 11, 11,
             {"KOTRA.EXE      Max 30,000 Qsos", "KOTRAMAN.EXE   No limit, Manager use ( Only *.ABC logs )",
              "KOTTOOLS.EXE   Filetoolkit"});
  WaitKey(ui);
}

void SignOff(Ui& ui, const Farewell& farewell) {
  // The box takes the background of the text colours, so the lines blend into it whatever pair the
  // caller gives.
  DrawBox(ui, {.Top = 9, .Bottom = 17, .Left = 30, .Width = 19}, farewell.Colours.Background, Raised);
  SetColour(ui, farewell.Colours);
  PrintAt(ui, 12, 34, "73 de VESKAR");
  // The indent moves these two lines but not the greeting: with 2 they start in column 36.
  PrintLines(ui, 14, 34 + farewell.Indent, {"Thank You", farewell.PartingLine});
  WaitSeconds(ui, farewell.Seconds);
}

}  // namespace kotra
