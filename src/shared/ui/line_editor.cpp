/*
 * Runs the edit loop behind the prompts: draw the field, wait for a key, apply it, then see
 * whether the key ends the field. EditField reports the text, the key and whether it was accepted;
 * EditLine reduces that to a text or nothing. EditForm calls EditField for one field after another
 * and picks the next by the key that ended the last. The insert mode lives in `ui`, so it can
 * carry over from one field to the next.
 */
#include "shared/ui/line_editor.h"

#include <utility>

#include "shared/text/text.h"
#include "shared/ui/field_editing.h"
#include "shared/ui/keys.h"

namespace kotra {
namespace {

// The capitals are written back into the text, so the caller receives them too.
void DrawField(Ui& ui, Position at, std::string& text, const EditorRules& rules) {
  if (rules.Letters == Casing::Upper) text = UpperCase(text);
  if (rules.Letters == Casing::UpperAscii) text = UpperCaseAscii(text);
  if (rules.HasMargins) {
    PrintAt(ui, at.Row, at.Column - 1, Concat(' ', text, ' '));
  } else {
    PrintAt(ui, at.Row, at.Column, text);
  }
}

KeyRole RoleOf(Key key, const EditorRules& rules) {
  switch (key) {
    case Key::Enter: return KeyRole::Accepts;
    case Key::Esc:
    case Key::CtrlQ: return KeyRole::Cancels;
    case Key::F1: return rules.F1;
    case Key::Up: return rules.Up;
    case Key::Down: return rules.Down;
    case Key::CtrlC: return rules.CtrlCAccepts ? KeyRole::Accepts : KeyRole::Refused;
    default: return KeyRole::Refused;
  }
}

void TypeCharacter(Ui& ui, std::string& text, int& cursor, char character, FieldEnd atEnd) {
  const int width = static_cast<int>(text.size());
  PutCharacter(text, cursor, ui.InsertMode, character);
  // In a field of 12, Silent and Tone let the cursor go from 11 to 12, and the next character is
  // put nowhere. StaysOnLast holds it at 11, where each further character replaces the last one.
  if (cursor < (atEnd == FieldEnd::StaysOnLast ? width - 1 : width)) {
    ++cursor;
  } else if (atEnd == FieldEnd::Tone) {
    RefuseKey(ui);
  }
}

// False for a key that neither edits nor moves the cursor.
bool Edit(Ui& ui, std::string& text, int& cursor, Key key, FieldEnd atEnd) {
  switch (key) {
    case Key::Left:
      if (cursor > 0) --cursor;
      return true;
    case Key::Right:
      // Right stops on the last character; only typing takes the cursor behind the text.
      if (cursor < std::ssize(text) - 1) ++cursor;
      return true;
    case Key::CtrlLeft: cursor = PreviousWordStart(text, cursor); return true;
    case Key::CtrlRight: cursor = NextWordStart(text, cursor); return true;
    case Key::CtrlC:
      text.assign(text.size(), ' ');
      cursor = 0;
      return true;
    default: break;
  }
  if (const std::optional<char> character = TypedCharacter(key)) {
    TypeCharacter(ui, text, cursor, *character, atEnd);
    return true;
  }
  return ApplyEditingKey(text, cursor, ui.InsertMode, key);
}

}  // namespace

EditedField EditField(Ui& ui, Position at, std::string text, const EditorRules& rules) {
  if (rules.StartsInInsertMode) ui.InsertMode = true;
  int cursor = rules.StartsBehindText ? TrimmedLength(text) : 0;
  while (true) {
    DrawField(ui, at, text, rules);
    ShowCursor(ui, at.Row, at.Column + cursor);
    const Key key = WaitKey(ui);
    HideCursor(ui);
    // The key edits before its role is looked up. Ctrl-C relies on this: where it accepts, the
    // field is already empty when it is returned.
    const bool edited = Edit(ui, text, cursor, key, rules.AtEnd);
    const KeyRole role = RoleOf(key, rules);
    // Undoes an Ins pressed in this field, so leaving by Esc has insert mode on again.
    if (key == Key::Esc && rules.StartsInInsertMode) ui.InsertMode = true;
    if (role != KeyRole::Refused) return {std::move(text), key, role == KeyRole::Accepts};
    // The tone is for keys that neither edit nor end the field.
    if (!edited) RefuseKey(ui);
  }
}

std::optional<std::string> EditLine(Ui& ui, Position at, std::string text, const EditorRules& rules) {
  EditedField field = EditField(ui, at, std::move(text), rules);
  if (!field.Accepted) return std::nullopt;
  return std::move(field.Text);
}

std::optional<std::vector<std::string>> EditForm(Ui& ui, std::vector<std::string> fields, EditorRules rules,
                                                 const std::function<Position(FormState&)>& enterField) {
  // These keys must end a field for the form to act on them; LeftBy then tells which one it was.
  // The caller's own roles for them are overridden.
  rules.F1 = rules.Up = rules.Down = KeyRole::Accepts;
  rules.StartsBehindText = false;
  FormState form{std::move(fields)};
  while (true) {
    const Position at = enterField(form);
    // Edits a copy, and at() throws if `enterField` left the index out of range, so the plain
    // indexing below is covered.
    EditedField field = EditField(ui, at, form.Fields.at(form.Index), rules);
    // Cancelling in one field drops the changes to all of them.
    if (!field.Accepted) return std::nullopt;
    form.Fields[form.Index] = std::move(field.Text);
    if (field.LeftBy == Key::F1) return std::move(form.Fields);
    // Every accepting key but F1 and Up goes forward, Ctrl-C included if the rules let it accept.
    form.Step = field.LeftBy == Key::Up ? -1 : 1;
    // May run out of range: with three fields, Enter on the last gives 3 and Up on the first gives
    // -1. `enterField` puts that right, and can use Step to go on in the same direction.
    form.Index += form.Step;
  }
}

}  // namespace kotra
