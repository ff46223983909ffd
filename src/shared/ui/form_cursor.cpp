/*
 * Moves a cursor through the five typed fields of a QSO form and edits the text under it.
 * ApplyFormKey handles a key within the field or answers with a FormMove, which FieldAfter turns
 * into the next field and CursorInto into a starting offset. Characters go through TypeIntoForm
 * instead.
 */
#include "shared/ui/form_cursor.h"

#include "shared/ui/field_editing.h"

namespace kotra {
namespace {

// Indexed by the value of FormField, so the order must be that of the enum and of FormFields.
constexpr std::array<std::string QsoForm::*, FormFields.size()> FieldTexts = {
    &QsoForm::Date, &QsoForm::Time, &QsoForm::Call, &QsoForm::RstSent, &QsoForm::RstRcvd};

}  // namespace

std::string& FieldText(QsoForm& form, FormField field) { return form.*FieldTexts[static_cast<int>(field)]; }

const std::string& FieldText(const QsoForm& form, FormField field) {
  return form.*FieldTexts[static_cast<int>(field)];
}

// Stay and NotTaken give the same field back, as does PreviousField on the date.
FormField FieldAfter(FormField field, FormMove move) {
  const int index = static_cast<int>(field);
  if (move == FormMove::NextField)
    return field == FormFields.back() ? FormField::Call : FormFields[index + 1];
  if (move == FormMove::PreviousField && index > 0) return FormFields[index - 1];
  return field;
}

FormCursor CursorInto(const QsoForm& form, FormField field) {
  switch (field) {
    case FormField::Date: return {field, 4};
    case FormField::Time: return {field, 2};
    // A call that fills its field puts the cursor behind it, where TypeIntoForm refuses characters
    // until the cursor moves back.
    case FormField::Call: return {field, TrimmedLength(form.Call)};
    default: return {field, 1};
  }
}

bool IsBehindField(const QsoForm& form, FormCursor cursor) {
  return cursor.Offset >= std::ssize(FieldText(form, cursor.Field));
}

void DrawEditedField(Ui& ui, Position at, std::string& text) {
  // Changes the form's own text, not just what is printed.
  text = UpperCase(text);
  SetColour(ui, ColBlack, ColWhite);
  PrintAt(ui, at.Row, at.Column - 1, Concat(' ', text, ' '));
}

FormMove ApplyFormKey(Ui& ui, QsoForm& form, FormCursor& cursor, Key key) {
  std::string& text = FieldText(form, cursor.Field);
  switch (key) {
    case Key::Space:
    case Key::Tab:
    case Key::CtrlRight: return FormMove::NextField;
    case Key::CtrlLeft: return FormMove::PreviousField;
    case Key::Left:
      if (cursor.Offset == 0) return FormMove::PreviousField;
      --cursor.Offset;
      return FormMove::Stay;
    case Key::Right:
      // Right steps as far as the place behind the typed text, then leaves. In "W1AW" padded to 7
      // it goes from offset 3 to 4, and from 4 to the next field. In a full field it leaves from
      // the last character.
      if (cursor.Offset >= std::ssize(Trim(text)) || cursor.Offset >= std::ssize(text) - 1)
        return FormMove::NextField;
      ++cursor.Offset;
      return FormMove::Stay;
    default:
      // Ins switches `ui.InsertMode`, but TypeIntoForm goes by the mode its caller passes.
      return ApplyEditingKey(text, cursor.Offset, ui.InsertMode, key) ? FormMove::Stay : FormMove::NotTaken;
  }
}

void TypeIntoForm(Ui& ui, QsoForm& form, FormCursor& cursor, char character, std::string_view allowed,
                  bool insertMode) {
  if (IsBehindField(form, cursor)) {
    RefuseKey(ui);
    return;
  }
  if (cursor.Field == FormField::Call || allowed.find(character) != std::string_view::npos) {
    PutCharacter(FieldText(form, cursor.Field), cursor.Offset, insertMode, character);
  }
  ++cursor.Offset;
}

}  // namespace kotra
