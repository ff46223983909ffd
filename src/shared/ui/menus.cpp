/*
 * Draws the menus and runs the main one. RunUtilityMenu loops over RunMainMenu, which redraws on
 * each turn and returns only for Enter, F1 or F10, and it starts the chosen work inside Attempt,
 * so an error that the trap lets pass leads back to the menu. DrawLetterMenu only draws; reading
 * the letter is left to its caller.
 */
#include "shared/ui/menus.h"

#include "shared/text/text.h"
#include "shared/ui/country_list.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"
#include "shared/ui/pick_lists.h"

namespace kotra {

void DrawMainMenu(Ui& ui, const MainMenu& menu, int menuIndex) {
  constexpr int Width = 20;
  PickList list{.At = {menu.Top + 5, menu.Left + 1},
                .Plain = {ColBrightWhite, ColBlue},
                .Selected = {ColBlack, ColWhite}};
  for (const std::string_view item : menu.Items) list.Entries.push_back(Fit(Concat("    ", item), Width));
  // With Top 2 and 5 items the list starts on row 7, the exit text stands on row 13 and the frame
  // ends on row 15.
  const int exitRow = list.At.Row + static_cast<int>(menu.Items.size()) + 1;

  DrawBox(ui, {.Top = menu.Top, .Bottom = exitRow + 2, .Left = menu.Left, .Width = Width}, ColBlue, Raised);
  SetColour(ui, ColBrightWhite, ColBlue);
  PrintAt(ui, menu.Top + 3, menu.Left + 7, "M E N U");
  PrintAt(ui, exitRow, list.At.Column + menu.ExitIndent, menu.ExitText);
  DrawPickList(ui, list, menuIndex);
}

Key RunMainMenu(Ui& ui, const MainMenu& menu, int& menuIndex) {
  while (true) {
    // Up and Down may step past either end; wrapping here, before drawing and before any return,
    // means the caller gets an index that fits the items.
    menuIndex = WrapIndex(menuIndex, static_cast<int>(menu.Items.size()));
    DrawMainMenu(ui, menu, menuIndex);
    // ReadKey rather than WaitKey, so the serial link is served while the menu stands.
    const Key key = ReadKey(ui);
    if (key == Key::Enter || key == Key::F1 || key == Key::F10) return key;
    if (key == Key::Up) --menuIndex;
    if (key == Key::Down) ++menuIndex;
  }
}

void RunUtilityMenu(Ui& ui, const MainMenu& menu, const std::function<void(int)>& runItem) {
  int menuIndex = 0;
  while (true) {
    const Key key = RunMainMenu(ui, menu, menuIndex);
    if (key == Key::F10) return;
    if (key == Key::F1) {
      Attempt(ui, [&] { EditCountryList(ui); });
    } else {
      // Declared outside Attempt, so it lasts until the item has ended and the trap has shown any
      // message.
      const SavedScreen saved(ui);
      Attempt(ui, [&] { runItem(menuIndex); });
      menuIndex = 0;
    }
  }
}

void DrawLetterMenu(Ui& ui, const LetterMenu& menu) {
  const int titleRow = menu.Frame.Top + 1;
  const int letterColumn = menu.Frame.Left + 4;
  DrawBox(ui, menu.Frame, ColWhite, Raised);
  SetColour(ui, ColBlack, ColWhite);
  PrintAt(ui, titleRow, letterColumn, menu.Title);
  PrintKeyCap(ui, titleRow, menu.EscColumn, "[ Esc ]");
  for (int i = 0; i < std::ssize(menu.Items); ++i) {
    // Every second row: with the frame's top at 5 the title is on row 6, A on row 8 and B on row
    // 10.
    const int row = titleRow + 2 * (i + 1);
    PrintKeyCap(ui, row, letterColumn, LetterCap(static_cast<char>('A' + i)));
    PrintAt(ui, row, menu.ItemColumn, menu.Items[i]);
  }
}

std::string LetterCap(char letter) { return Concat("[ ", letter, " ]"); }

}  // namespace kotra
