// Editing a text of fixed width in place: what every line editor and both QSO forms are made of.
//
// The cursor is an offset from 0, and may stand one place behind the text. The text never changes its length.
#pragma once

#include <string>

#include "platform/key.h"

namespace kotra {

// Takes Ins, Backspace, Del, Home and End, and gives false for any other key.
bool ApplyEditingKey(std::string& text, int& cursor, bool& insertMode, Key key);

// Inserting pushes the last character out. Behind the text nothing is put. The cursor is the caller's to
// move.
void PutCharacter(std::string& text, int cursor, bool insertMode, char character);

int NextWordStart(const std::string& text, int cursor);
int PreviousWordStart(const std::string& text, int cursor);

}  // namespace kotra
