#include "platform/screen.h"

namespace kotra {
namespace {

bool IsOnScreen(Position at) {
  return at.Row >= 1 && at.Row <= ScreenRows && at.Column >= 1 && at.Column <= ScreenColumns;
}

}  // namespace

void Screen::Write(Position at, std::string_view text, Attribute colours) {
  for (const char glyph : text) {
    if (IsOnScreen(at)) rows_[at.Row - 1][at.Column - 1] = {glyph, colours};
    ++at.Column;
  }
}

void Screen::Clear(Attribute colours) {
  for (auto& row : rows_) row.fill({' ', colours});
}

void Screen::ScrollUp(int top, int bottom, Attribute colours) {
  for (int row = top; row < bottom; ++row) rows_.at(row - 1) = rows_.at(row);
  rows_.at(bottom - 1).fill({' ', colours});
}

Cell Screen::CellAt(Position at) const { return IsOnScreen(at) ? rows_[at.Row - 1][at.Column - 1] : Cell{}; }

std::string Screen::TextAt(Position at, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) text += CellAt({at.Row, at.Column + i}).Glyph;
  return text;
}

}  // namespace kotra
