/*
 * Writes text and colours into the screen held in `ui.Display`. Setting a colour only changes the
 * pen, which then applies to each PrintAt until it is set again, so the order of colour and print
 * calls matters. Key caps bring their own colours and leave the pen alone.
 */
#include "shared/ui/ui.h"

namespace kotra {
namespace {

Attribute AttributeOf(const Ui& ui, ColourSlot foreground, ColourSlot background) {
  // Slots are places in the program's palette, not colours; the palette gives the actual numbers,
  // so two programs may show one slot differently.
  return MakeAttribute(ui.Colours.Numbers[foreground], ui.Colours.Numbers[background]);
}

}  // namespace

void SetColour(Ui& ui, ColourSlot foreground, ColourSlot background) {
  ui.Pen = AttributeOf(ui, foreground, background);
}

void SetColour(Ui& ui, ColourPair colours) { SetColour(ui, colours.Foreground, colours.Background); }

void SetBlinkingColour(Ui& ui, ColourSlot foreground, ColourSlot background) {
  // The bit is added, not or-ed, so the palette number must not contain it already. Blinking lasts
  // until the pen is set again.
  ui.Pen = MakeAttribute(ui.Colours.Numbers[foreground] + BlinkBit, ui.Colours.Numbers[background]);
}

// The cleared area takes the current pen, so the wanted colours must be set first.
void ClearScreen(Ui& ui) { ui.Display.Clear(ui.Pen); }

void PrintAt(Ui& ui, int row, int column, std::string_view text) {
  ui.Display.Write({row, column}, text, ui.Pen);
}

void PrintColumn(Ui& ui, int column, std::initializer_list<RowText> texts) {
  for (const RowText& text : texts) PrintAt(ui, text.Row, column, text.Text);
}

void PrintLines(Ui& ui, int row, int column, std::initializer_list<std::string_view> texts, int step) {
  for (const std::string_view text : texts) {
    PrintAt(ui, row, column, text);
    // An empty text still uses up its step, which lets callers leave gaps: from row 9, the texts
    // "A", "" and "B" put B in row 11.
    row += step;
  }
}

void PrintKeyCap(Ui& ui, int row, int column, std::string_view cap) {
  // Written past PrintAt, since that would use the pen.
  ui.Display.Write({row, column}, cap, AttributeOf(ui, ColBrightWhite, ColBlack));
}

void PrintKeyCaps(Ui& ui, int row, int column, std::initializer_list<std::string_view> caps) {
  for (const std::string_view cap : caps) {
    PrintKeyCap(ui, row, column, cap);
    row += 2;
  }
}

void ShowCursor(Ui& ui, int row, int column) {
  ui.Display.SetCursor({{row, column}, ui.InsertMode ? CursorShape::Underline : CursorShape::Block});
}

// A default cursor has no place on the screen, which is what hides it.
void HideCursor(Ui& ui) { ui.Display.SetCursor({}); }

void Beep(Ui& ui) { ui.Pc.Operator.RingBell(); }

// A terminal has one sound only.
void RefuseKey(Ui& ui) { Beep(ui); }

}  // namespace kotra
