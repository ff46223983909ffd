/*
 * Keeps a grid of cells that drawing calls overwrite, and turns a whole screen into hexadecimal
 * text and back. Writing and reading cells share one bounds check, while scrolling throws on a bad
 * row. Encoder and decoder walk the cells row by row with the same digit counts and end with the
 * cursor, so a change to one needs the matching change in the other.
 */
#include "platform/screen.h"

namespace kotra {
namespace {

bool IsOnScreen(Position at) {
  return at.Row >= 1 && at.Row <= ScreenRows && at.Column >= 1 && at.Column <= ScreenColumns;
}

// TakeHex looks digits up here too, so "1f" reads as 31 but "1F" is refused.
constexpr std::string_view Digits = "0123456789abcdef";

void AppendHex(std::string& text, unsigned value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += Digits[(value >> shift) & 0xFU];
}

// Takes `digits` hexadecimal digits off the front of `text`.
std::optional<unsigned> TakeHex(std::string_view& text, int digits) {
  if (text.size() < static_cast<std::size_t>(digits)) return std::nullopt;
  unsigned value = 0;
  for (const char digit : text.substr(0, digits)) {
    const std::size_t place = Digits.find(digit);
    if (place == std::string_view::npos) return std::nullopt;
    value = value << 4 | static_cast<unsigned>(place);
  }
  // Reached only when all the digits were good, so a failed call leaves `text` as it was.
  text.remove_prefix(digits);
  return value;
}

}  // namespace

void Screen::Write(Position at, std::string_view text, Attribute colours) {
  for (const char glyph : text) {
    if (IsOnScreen(at)) rows_[at.Row - 1][at.Column - 1] = {glyph, colours};
    // Advances for dropped glyphs too: text written at column -1 shows from its third character,
    // in column 1.
    ++at.Column;
  }
}

void Screen::Clear(Attribute colours) {
  for (auto& row : rows_) row.fill({' ', colours});
}

void Screen::ScrollUp(int top, int bottom, Attribute colours) {
  // Going down from the top copies each row before it is overwritten. With `top` equal to `bottom`
  // nothing moves and the row is just blanked.
  for (int row = top; row < bottom; ++row) rows_.at(row - 1) = rows_.at(row);
  rows_.at(bottom - 1).fill({' ', colours});
}

Cell Screen::CellAt(Position at) const { return IsOnScreen(at) ? rows_[at.Row - 1][at.Column - 1] : Cell{}; }

std::string Screen::TextAt(Position at, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) text += CellAt({at.Row, at.Column + i}).Glyph;
  return text;
}

// A cell is its glyph, foreground and background; the cursor follows the cells.
std::string EncodeScreen(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const Cell cell = screen.CellAt({row, column});
      AppendHex(text, static_cast<unsigned char>(cell.Glyph), 2);
      AppendHex(text, cell.Colours.Foreground, 2);
      AppendHex(text, cell.Colours.Background, 1);
    }
  }
  const TextCursor& cursor = screen.Cursor();
  AppendHex(text, static_cast<unsigned>(cursor.At.Row), 2);
  AppendHex(text, static_cast<unsigned>(cursor.At.Column), 2);
  AppendHex(text, static_cast<unsigned>(cursor.Shape), 1);
  return text;
}

std::optional<Screen> DecodeScreen(std::string_view text) {
  Screen screen;
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      // Each call shortens `text`, so these must stay separate statements in the order that
      // EncodeScreen wrote.
      const std::optional<unsigned> glyph = TakeHex(text, 2);
      const std::optional<unsigned> foreground = TakeHex(text, 2);
      const std::optional<unsigned> background = TakeHex(text, 1);
      if (!glyph || !foreground || !background) return std::nullopt;
      screen.Write({row, column}, std::string(1, static_cast<char>(*glyph)),
                   MakeAttribute(static_cast<int>(*foreground), static_cast<int>(*background)));
    }
  }
  const std::optional<unsigned> row = TakeHex(text, 2);
  const std::optional<unsigned> column = TakeHex(text, 2);
  const std::optional<unsigned> shape = TakeHex(text, 1);
  // A whole screen is 25 x 80 cells of 5 digits and 5 more for the cursor, 10005 in all; one digit
  // more or less gives none.
  if (!row || !column || !shape || *shape > static_cast<unsigned>(CursorShape::Block) || !text.empty())
    return std::nullopt;
  screen.SetCursor({{static_cast<int>(*row), static_cast<int>(*column)}, static_cast<CursorShape>(*shape)});
  return screen;
}

}  // namespace kotra
