// The main menu of a program, and the small menus in which one letter chooses.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/ui/box.h"

namespace kotra {

struct MainMenu {
  int Top = 2;
  int Left = 0;
  std::vector<std::string_view> Items;  // each is indented and padded to the menu's width
  std::string_view ExitText = "F10  EXIT";
  int ExitIndent = 4;
};

void DrawMainMenu(Ui& ui, const MainMenu& menu, int menuIndex);
// Moves the highlight with Up and Down until Enter, F1 or F10 is pressed, and gives that key.
Key RunMainMenu(Ui& ui, const MainMenu& menu, int& menuIndex);
// The main loop of the QSL manager and the log tools, which F10 ends. F1 edits the country list; Enter hands
// the item's index to `runItem`, and then puts the screen back and the highlight on the first item.
void RunUtilityMenu(Ui& ui, const MainMenu& menu, const std::function<void(int)>& runItem);

// The items get the letters from A on.
struct LetterMenu {
  Box Frame;
  std::string_view Title;
  int EscColumn = 0;
  int ItemColumn = 0;
  std::vector<std::string> Items;
};

void DrawLetterMenu(Ui& ui, const LetterMenu& menu);

// "[ A ]"
std::string LetterCap(char letter);

}  // namespace kotra
