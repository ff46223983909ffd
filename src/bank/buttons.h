// Buttons: raised boxes with the name of a key and a text, which sink for a moment when they are pressed.
#pragma once

#include <string_view>

#include "shared/ui/box.h"

namespace kotra::bank {

constexpr Duration PressTime{300};

struct Button {
  Box Frame;
  std::string_view Cap;  // in the top left corner
  std::string_view Text;
  Position TextAt;
};

void DrawButton(Ui& ui, const Button& button);
// Shows the button sunken for PressTime, and draws it raised again.
void PressButton(Ui& ui, const Button& button);

}  // namespace kotra::bank
