/*
 * Draws a button in one of two looks that differ only in frame style and colours, so a press is
 * the same button drawn sunken and then raised again.
 */
#include "bank/buttons.h"

#include "shared/ui/keys.h"

namespace kotra::bank {
namespace {

struct ButtonLook {
  BoxStyle Style;
  ColourSlot Cap;
  ColourSlot Text;
};

constexpr ButtonLook Up = {RaisedNoShadow, ColBrightWhite, ColYellow};
constexpr ButtonLook Pressed = {SunkenNoShadow, ColWhite, ColWhite};

void Draw(Ui& ui, const Button& button, const ButtonLook& look) {
  DrawFixedBox(ui, button.Frame, ColBlue, look.Style);
  SetColour(ui, look.Cap, ColBlack);
  PrintAt(ui, button.Frame.Top + 1, button.Frame.Left + 2, button.Cap);
  SetColour(ui, look.Text, ColBlue);
  PrintAt(ui, button.TextAt.Row, button.TextAt.Column, button.Text);
}

}  // namespace

void DrawButton(Ui& ui, const Button& button) { Draw(ui, button, Up); }

// Blocks for PressTime, so the command behind the button starts only after it has come up.
void PressButton(Ui& ui, const Button& button) {
  Draw(ui, button, Pressed);
  Pause(ui, PressTime);
  Draw(ui, button, Up);
}

}  // namespace kotra::bank
