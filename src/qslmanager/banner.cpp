/*
 * Draws three block letters stepping down to the right, each starting on the row where the one
 * before ends, and then a raised title box at the lower left.
 */
#include "qslmanager/banner.h"

#include "shared/ui/title_screens.h"

namespace kotra::qslmanager {
namespace {

// clang-format off
constexpr std::array<BlockLetter, 3> Letters = {{
    {{.Top = 4, .Bottom = 10, .Left = 3, .Width = 14},
     {"####    ####",
      "### #### ###",
      "###  ##  ###",
      "###      ###",
      "###      ###"}},
    {{.Top = 9, .Bottom = 15, .Left = 20, .Width = 15},
     {"    #####",
      "   ### ###",
      "  ###   ###",
      " ### ### ###",
      "###       ###"}},
    {{.Top = 14, .Bottom = 20, .Left = 38, .Width = 13},
     {"####    ###",
      "#####   ###",
      "### ### ###",
      "###   #####",
      "###     ###"}},
}};
// clang-format on

}  // namespace

// The title lies on row 20, between the box's edges at 19 and 21. Its 11 characters run from
// column 8 to 18, within the box's columns 5 to 19.
void DrawBanner(Ui& ui) {
  for (const BlockLetter& letter : Letters) DrawBlockLetter(ui, letter);
  DrawBox(ui, {.Top = 19, .Bottom = 21, .Left = 5, .Width = 15}, ColBlue, Raised);
  SetColour(ui, ColLightCyan, ColBlue);
  PrintAt(ui, 20, 8, "QSL MANAGER");
}

}  // namespace kotra::qslmanager
