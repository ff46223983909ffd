// The line editor of every prompt, and forms of several such fields. It writes in the caller's pen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/ui/ui.h"

namespace kotra {

enum class KeyRole { Refused, Accepts, Cancels };

// What becomes of typing at the end of a field.
enum class FieldEnd {
  StaysOnLast,  // the cursor stays on the last character, and typing replaces it
  Silent,       // the cursor moves behind the text, where typing is lost
  Tone,         // the same, with the refusal tone
};

enum class Casing { AsTyped, Upper, UpperAscii };

// Enter always accepts; Esc and Ctrl-Q always cancel. The defaults are the editor of the log tools.
struct EditorRules {
  KeyRole F1 = KeyRole::Refused;
  KeyRole Up = KeyRole::Refused;
  KeyRole Down = KeyRole::Refused;
  FieldEnd AtEnd = FieldEnd::Tone;
  Casing Letters = Casing::AsTyped;
  bool StartsBehindText = false;
  bool StartsInInsertMode = true;  // else in the mode that was last used
  bool HasMargins = true;          // a blank on either side of the text
  bool CtrlCAccepts = false;       // after emptying the field
};

constexpr EditorRules InCapitals(EditorRules rules) {
  rules.Letters = Casing::Upper;
  return rules;
}

struct EditedField {
  std::string Text;
  Key LeftBy = Key::Esc;
  bool Accepted = false;
};

// The field is as wide as `text` is long. The cursor is hidden afterwards.
EditedField EditField(Ui& ui, Position at, std::string text, const EditorRules& rules);
// Nothing when the operator cancels.
std::optional<std::string> EditLine(Ui& ui, Position at, std::string text, const EditorRules& rules);

struct FormState {
  std::vector<std::string> Fields;
  int Index = 0;
  int Step = 1;  // 1 after Enter or Down, -1 after Up
};

// Enter, Down and Up move between the fields, F1 accepts them all, Esc and Ctrl-Q cancel. Before each field
// `enterField` brings the index into range, paints the form, sets the pen and tells where that field stands.
std::optional<std::vector<std::string>> EditForm(Ui& ui, std::vector<std::string> fields, EditorRules rules,
                                                 const std::function<Position(FormState&)>& enterField);

}  // namespace kotra
