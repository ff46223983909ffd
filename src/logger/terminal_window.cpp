/*
 * Prints the cluster's text in rows 1 to 23 and the key line in row 24. The caller keeps the
 * cursor and each printing call advances it, so text that arrives in pieces continues where the
 * last piece ended.
 */
#include "logger/terminal_window.h"

#include <algorithm>

#include "logger/terminal_text.h"
#include "shared/text/format.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"

namespace kotra::logger {
namespace {

constexpr int WindowRows = 23;
constexpr int TabWidth = 8;

void StartNewLine(Ui& ui, Position& cursor) {
  // In the last row the text moves up and the cursor stays in row 23, at column 1, which keeps the
  // key line untouched.
  if (cursor.Row == WindowRows) ui.Display.ScrollUp(1, WindowRows, ui.Pen);
  cursor = {std::min(cursor.Row + 1, WindowRows), 1};
}

// A full row wraps only when more follows, so that its own line end leaves no empty row.
void PrintGlyph(Ui& ui, Position& cursor, char glyph) {
  // After a full row the column stands at ScreenColumns + 1, and the new line starts only here.
  if (cursor.Column > ScreenColumns) StartNewLine(ui, cursor);
  PrintAt(ui, cursor.Row, cursor.Column++, {&glyph, 1});
}

// Prints at least one blank and stops at columns 9, 17 and so on: eight blanks from column 1, one
// from column 8.
void PrintTab(Ui& ui, Position& cursor) {
  do {
    PrintGlyph(ui, cursor, ' ');
  } while (cursor.Column % TabWidth != 1);
}

}  // namespace

void DrawTerminalKeys(Ui& ui, std::string_view openText) {
  constexpr int Row = WindowRows + 1;
  // The key caps have fixed places, and would cover the words behind a text as short as "COM1:".
  constexpr std::size_t ShortestThatFits = 13;
  constexpr int UsualLength = 15;
  // A short text is padded to 15 characters; one of 13 or more is printed whole, so a long one
  // pushes the words behind it to the right.
  const std::string port =
      openText.size() < ShortestThatFits ? Fit(openText, UsualLength) : std::string(openText);
  SetColour(ui, ColLightCyan, ColBlue);
  PrintAt(ui, Row, 15, Concat(port, "           +          Exit with Check on"));
  PrintKeyCap(ui, Row, 5, "[Esc]");
  PrintKeyCap(ui, Row, 34, "[Alt]");
  PrintKeyCap(ui, Row, 44, "[ F1 ]");
}

void ClearTerminalWindow(Ui& ui, Position& cursor) {
  for (int row = 1; row <= WindowRows; ++row) PrintAt(ui, row, 1, Blanks(ScreenColumns));
  cursor = {};
}

void PrintTerminalText(Ui& ui, Position& cursor, std::string_view text) {
  for (const char character : text) {
    switch (character) {
      // The carriage return alone ends a line, since CleanTerminalText has dropped the line feeds.
      case '\r': StartNewLine(ui, cursor); break;
      case '\a': Beep(ui); break;
      case '\t': PrintTab(ui, cursor); break;
      // Moves without erasing, and stops at column 1 instead of going back to the row above.
      case CursorLeft: cursor.Column = std::max(cursor.Column - 1, 1); break;
      default: PrintGlyph(ui, cursor, character);
    }
  }
}

void ShowFunctionKeyList(Ui& ui, const TerminalMacros& macros) {
  const SavedScreen saved(ui);
  HideCursor(ui);
  DrawBox(ui, {.Top = 4, .Bottom = 15, .Left = 10, .Width = 35}, ColBlack, Sunken);
  SetColour(ui, ColYellow, ColBlack);
  for (int i = 0; i < std::ssize(macros); ++i) {
    // The number has a field of two characters, so "1" and "10" leave the macros aligned.
    PrintAt(ui, 5 + i, 12, Format(R"( F\\   \                         \)", std::to_string(i + 1), macros[i]));
  }
  WaitKey(ui);
}

}  // namespace kotra::logger
