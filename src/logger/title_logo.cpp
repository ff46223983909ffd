/*
 * Paints five letters from a compile-time table, each a bitmap of five rows with its own frame. A
 * frame is two rows and two columns larger than its bitmap: the first spans rows 3 to 9 and 13
 * columns around 5 rows of 11. The frames share rows but no columns, so a wider or moved letter
 * must stay clear of its neighbours.
 */
#include "logger/title_logo.h"

#include "shared/ui/title_screens.h"

namespace kotra::logger {
namespace {

// clang-format off
constexpr std::array<BlockLetter, 5> Letters = {{
    {{.Top = 3, .Bottom = 9, .Left = 3, .Width = 13},
     {" ##     ## ",
      " ##   ##   ",
      " #####     ",
      " ##   ##   ",
      " ##     ## "}},
    {{.Top = 6, .Bottom = 12, .Left = 19, .Width = 12},
     {"  ######  ",
      " ##    ## ",
      " ##    ## ",
      " ##    ## ",
      "  ######  "}},
    {{.Top = 10, .Bottom = 16, .Left = 34, .Width = 7},
     {"#####",
      "  #  ",
      "  #  ",
      "  #  ",
      "  #  "}},
    {{.Top = 14, .Bottom = 20, .Left = 44, .Width = 13},
     {" ########  ",
      " ##     ## ",
      " ########  ",
      " ##   ##   ",
      " ##     ## "}},
    {{.Top = 17, .Bottom = 23, .Left = 60, .Width = 13},
     {"   #####   ",
      " ##     ## ",
      " ######### ",
      " ##     ## ",
      " ##     ## "}},
}};
// clang-format on

}  // namespace

void DrawTitleLogo(Ui& ui) {
  for (const BlockLetter& letter : Letters) DrawBlockLetter(ui, letter);
}

}  // namespace kotra::logger
