// The 80 x 25 text screen as a value: the programs draw on one, and the console shows it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kotra {

constexpr int ScreenRows = 25;
constexpr int ScreenColumns = 80;

// Rows and columns count from 1.
struct Position {
  int Row = 1;
  int Column = 1;

  bool operator==(const Position&) const = default;
};

constexpr int BlinkBit = 16;

// Numbers of the 16 VGA colours; a foreground plus BlinkBit blinks, and only 8 backgrounds exist.
struct Attribute {
  std::uint8_t Foreground = 7;
  std::uint8_t Background = 0;

  bool operator==(const Attribute&) const = default;
};

constexpr Attribute MakeAttribute(int foreground, int background) {
  return {static_cast<std::uint8_t>(foreground % 32), static_cast<std::uint8_t>(background % 8)};
}

struct Cell {
  char Glyph = ' ';
  Attribute Colours;

  bool operator==(const Cell&) const = default;
};

enum class CursorShape { Hidden, Underline, Block };

struct TextCursor {
  Position At;
  CursorShape Shape = CursorShape::Hidden;

  bool operator==(const TextCursor&) const = default;
};

class Screen {
 public:
  // What falls outside the screen is dropped.
  void Write(Position at, std::string_view text, Attribute colours);
  void Clear(Attribute colours);
  // Moves rows top + 1 to bottom up by one and blanks the bottom row.
  void ScrollUp(int top, int bottom, Attribute colours);

  // A blank cell for a position outside the screen.
  Cell CellAt(Position at) const;
  std::string TextAt(Position at, int length) const;

  const TextCursor& Cursor() const { return cursor_; }
  void SetCursor(TextCursor cursor) { cursor_ = cursor; }

 private:
  std::array<std::array<Cell, ScreenColumns>, ScreenRows> rows_;
  TextCursor cursor_;
};

// A screen as text of hexadecimal digits, and back; anything but a whole screen decodes to none.
std::string EncodeScreen(const Screen& screen);
std::optional<Screen> DecodeScreen(std::string_view text);

}  // namespace kotra
