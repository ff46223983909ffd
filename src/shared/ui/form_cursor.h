// Moving and typing in the five typed fields of a QSO form, as the log program and the QSL manager share it.
#pragma once

#include <string>
#include <string_view>

#include "shared/log/qso_form.h"
#include "shared/ui/ui.h"

namespace kotra {

enum class FormField { Date, Time, Call, RstSent, RstRcvd };

constexpr std::array<FormField, 5> FormFields = {FormField::Date, FormField::Time, FormField::Call,
                                                 FormField::RstSent, FormField::RstRcvd};

struct FormCursor {
  FormField Field = FormField::Call;
  int Offset = 0;
};

enum class FormMove { NotTaken, Stay, NextField, PreviousField };

std::string& FieldText(QsoForm& form, FormField field);
const std::string& FieldText(const QsoForm& form, FormField field);

// The last field is followed by the call, and nothing lies before the date.
FormField FieldAfter(FormField field, FormMove move);
// Where typing most likely goes on: the day, the minutes, behind the call, the S of a report.
FormCursor CursorInto(const QsoForm& form, FormField field);
bool IsBehindField(const QsoForm& form, FormCursor cursor);

// Upper-cases the field and prints it between two blanks, in black on white.
void DrawEditedField(Ui& ui, Position at, std::string& text);

// Takes Space, Tab, Left and Right with and without Ctrl, and the keys of ApplyEditingKey.
FormMove ApplyFormKey(Ui& ui, QsoForm& form, FormCursor& cursor, Key key);

// Outside the call only characters of `allowed` are put in, but any character moves the cursor on. Behind the
// field it sounds the refusal tone.
void TypeIntoForm(Ui& ui, QsoForm& form, FormCursor& cursor, char character, std::string_view allowed,
                  bool insertMode);

}  // namespace kotra
