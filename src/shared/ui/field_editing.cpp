/*
 * Edits a text in place and keeps its length: whatever is taken out is made up with a blank at the
 * end, and whatever is put in costs the last character. ApplyEditingKey and PutCharacter change
 * the caller's text, while the two word searches only work out a new offset.
 */
#include "shared/ui/field_editing.h"

#include <algorithm>

namespace kotra {
namespace {

int LastPlace(const std::string& text) { return std::max(static_cast<int>(text.size()) - 1, 0); }

// The place behind the text counts as part of a word.
bool IsBlankAt(const std::string& text, int place) { return place < std::ssize(text) && text[place] == ' '; }

// "ABCD" with place 1 becomes "ACD ". Behind the text nothing happens.
void DeleteAt(std::string& text, int place) {
  if (place < std::ssize(text)) text.erase(place, 1).push_back(' ');
}

}  // namespace

bool ApplyEditingKey(std::string& text, int& cursor, bool& insertMode, Key key) {
  switch (key) {
    case Key::Ins: insertMode = !insertMode; break;
    case Key::Backspace:
      // At offset 0 Backspace changes nothing, yet still counts as taken.
      if (cursor > 0) DeleteAt(text, --cursor);
      break;
    case Key::Del: DeleteAt(text, cursor); break;
    case Key::Home: cursor = 0; break;
    case Key::End: cursor = LastPlace(text); break;
    default: return false;
  }
  return true;
}

void PutCharacter(std::string& text, int cursor, bool insertMode, char character) {
  if (cursor >= std::ssize(text)) return;
  if (insertMode) {
    // Inserting 'X' at 1 in "ABC" gives "AXBC", then "AXB".
    text.insert(cursor, 1, character).pop_back();
  } else {
    text[cursor] = character;
  }
}

int NextWordStart(const std::string& text, int cursor) {
  while (cursor < LastPlace(text) && !IsBlankAt(text, cursor)) ++cursor;
  while (cursor < LastPlace(text) && IsBlankAt(text, cursor)) ++cursor;
  return cursor;
}

// From the F of "AB CD EF" the loops stop at 5, 4 and 2, so the result is 3: the start of the word
// before, not of the cursor's own.
int PreviousWordStart(const std::string& text, int cursor) {
  while (cursor > 0 && !IsBlankAt(text, cursor)) --cursor;
  while (cursor > 0 && IsBlankAt(text, cursor)) --cursor;
  while (cursor > 0 && !IsBlankAt(text, cursor)) --cursor;
  return cursor == 0 ? 0 : cursor + 1;
}

}  // namespace kotra
