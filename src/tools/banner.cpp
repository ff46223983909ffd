/*
 * Draws five block letters as a staircase from the top left to the bottom right of the screen,
 * each in a box of its own.
 */
#include "tools/banner.h"

#include "shared/ui/title_screens.h"

namespace kotra::tools {
namespace {

using LetterRows = decltype(BlockLetter::Rows);

constexpr LetterRows LetterT = {"#########", "   ###", "   ###", "   ###", "   ###"};
constexpr LetterRows LetterO = {" #########", "###     ###", "###     ###", "###     ###", " #########"};
constexpr LetterRows LetterL = {"###", "###", "###", "###", "#########"};
constexpr LetterRows LetterS = {" #########", "###    ", "  ######", "       ###", "#########"};

}  // namespace

void DrawBanner(Ui& ui) {
  // A box is two columns wider and two rows higher than its letter: T has 9 columns and 5 rows,
  // its box 11 and 7. A letter that changes its size needs a new box.
  DrawBlockLetter(ui, {{.Top = 2, .Bottom = 8, .Left = 3, .Width = 11}, LetterT});
  DrawBlockLetter(ui, {{.Top = 6, .Bottom = 12, .Left = 17, .Width = 13}, LetterO});
  DrawBlockLetter(ui, {{.Top = 10, .Bottom = 16, .Left = 33, .Width = 13}, LetterO});
  DrawBlockLetter(ui, {{.Top = 14, .Bottom = 20, .Left = 49, .Width = 11}, LetterL});
  DrawBlockLetter(ui, {{.Top = 17, .Bottom = 23, .Left = 63, .Width = 12}, LetterS});
}

}  // namespace kotra::tools
