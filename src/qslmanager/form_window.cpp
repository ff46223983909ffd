#include "qslmanager/form_window.h"

#include "qslmanager/styles.h"
#include "shared/ui/box.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/form_cursor.h"
#include "shared/ui/keys.h"
#include "shared/ui/qso_form_window.h"

namespace kotra::qslmanager {
namespace {

// Typing the last place of the call moves on to the reports, as in every other field. The call field, entered
// again, takes Enter behind a full call all the same.
// Kept on purpose; the manual lists it as deliberate: "A call of all 12 characters is stored".
constexpr QsoFormShape FormShape = {
    .Frame = {.Top = 11, .Bottom = 22, .Left = 5, .Width = 51},
    .DateBox = {.Top = 12, .Bottom = 20, .Left = 7, .Width = 9},
    .BandBox = {.Top = 12, .Bottom = 20, .Left = 33, .Width = 21},
    .BandKey = {13, 37},
    .Labels = {{{{13, 10}, "DATE"},
                {{17, 10}, "TIME"},
                {{17, 19}, "CALL"},
                {{17, 38}, "SENT"},
                {{17, 48}, "RCVD"},
                {{21, 9}, "NOTE"}}},
    .Fields = {{{{15, 9}, 6}, {{19, 10}, 4}, {{19, 19}, 13}, {{19, 40}, 3}, {{19, 50}, 3}}},
    .Band = {{15, 37}, 7},
    .Mode = {{15, 49}, 5},
    .Note = {21, 14},
    .FullCallMovesOn = true};
constexpr std::string_view NumberCharacters = "1234567890?Aa";

void DrawFormFrame(Ui& ui, std::string_view title) {
  DrawQsoFormFrame(ui, FormShape);
  DrawBox(ui, {.Top = 14, .Bottom = 14, .Left = 18, .Width = 11}, ColRed, Sunken);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintAt(ui, 14, 18, title);
}

void DrawQsoForm(Ui& ui, QsoForm& form, FormCursor cursor) {
  const Position edited = PlaceOf(FormShape, cursor.Field);
  DrawEditedField(ui, edited, FieldText(form, cursor.Field));
  DrawFormFields(ui, FormShape, form, cursor.Field);
  PrintAt(ui, FormShape.Note.Row, FormShape.Note.Column, form.Note);
  ShowCursor(ui, edited.Row, edited.Column + cursor.Offset);
}

// Esc leaves a stored QSO as it is, and gives a new one the entry at which the list opened.
ListEsc EscInList(FormPurpose purpose) {
  // Kept on purpose; the manual lists it as deliberate: "Esc in the band or mode list".
  return purpose == FormPurpose::Edit ? ListEsc::KeepsForm : ListEsc::TakesOpenEntry;
}

void EditNoteField(Ui& ui, QsoForm& form) {
  if (!HasStorableCall(form)) return;
  const SavedScreen saved(ui);
  SetColour(ui, ColBlack, ColWhite);
  form.Note =
      EditLine(ui, FormShape.Note, Fit(form.Note, NoteText::Width), ManagerEditor).value_or(form.Note);
}

void WipeCallAndReports(QsoForm& form, FormCursor& cursor) {
  if (cursor.Field != FormField::Call) return;
  WipeCall(form, cursor);
  SetDefaultRst(form);
}

FormMove EditAtCursor(Ui& ui, QsoForm& form, FormCursor& cursor, Key key) {
  const FormMove move = ApplyFormKey(ui, form, cursor, key);
  if (move != FormMove::NotTaken) return move;
  if (const std::optional<char> character = TypedCharacter(key)) {
    TypeIntoForm(ui, form, cursor, *character, NumberCharacters, ui.InsertMode);
    std::string& text = FieldText(form, cursor.Field);
    text = UpperCase(text);
  } else {
    RefuseKey(ui);
  }
  return FormMove::Stay;
}

FormMove ApplyKey(Ui& ui, ManagerState& state, FormPurpose purpose, QsoForm& form, FormCursor& cursor,
                  Key key) {
  switch (key) {
    case Key::Enter: return FormMove::NextField;
    case Key::F3: ChooseBand(ui, state.Bands, state.CurrentBand, form, EscInList(purpose)); break;
    case Key::F4: ChooseMode(ui, state.CurrentMode, form, EscInList(purpose)); break;
    case Key::F8:
    case Key::Down: EditNoteField(ui, form); break;
    case Key::CtrlC: WipeCallAndReports(form, cursor); break;
    default: return EditAtCursor(ui, form, cursor, key);
  }
  return FormMove::Stay;
}

void TakeKey(Ui& ui, ManagerState& state, FormPurpose purpose, QsoForm& form, FormCursor& cursor, Key key) {
  const bool wasInside = !IsBehindField(form, cursor);
  FormMove move = ApplyKey(ui, state, purpose, form, cursor, key);
  if (FillsField(FormShape, form, wasInside, cursor)) move = FormMove::NextField;
  if (move != FormMove::Stay) cursor = CursorInto(form, FieldAfter(cursor.Field, move));
}

bool TryToStore(Ui& ui, const QsoForm& form, const QsoStore& store) {
  const SavedScreen saved(ui);  // a waiting window would stay on the form
  return Attempt(ui, [&] { store(RecordOf(form)); });
}

}  // namespace

void OpenQsoForm(Ui& ui, ManagerState& state, FormPurpose purpose, QsoForm form, const QsoStore& store) {
  DrawFormFrame(ui, purpose == FormPurpose::Edit ? " EDITING QSO " : " INSERT QSO  ");
  ui.InsertMode = true;
  FormCursor cursor = CursorInto(form, FormField::Call);
  while (true) {
    DrawQsoForm(ui, form, cursor);
    const Key key = WaitKey(ui);
    HideCursor(ui);
    if (key == Key::Esc || key == Key::CtrlQ) return;
    if (key == Key::Enter && cursor.Field == FormField::Call) {
      if (HasStorableCall(form) && TryToStore(ui, form, store)) return;
    } else {
      TakeKey(ui, state, purpose, form, cursor, key);
    }
  }
}

}  // namespace kotra::qslmanager
