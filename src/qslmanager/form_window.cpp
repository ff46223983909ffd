#include "qslmanager/form_window.h"

#include "qslmanager/styles.h"
#include "shared/ui/box.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/form_cursor.h"
#include "shared/ui/keys.h"
#include "shared/ui/pick_lists.h"

namespace kotra::qslmanager {
namespace {

struct FieldPlace {
  Position At;
  int ShownWidth = 0;
};

// In the order of FormField.
constexpr std::array<FieldPlace, FormFields.size()> FieldPlaces = {
    {{{15, 9}, 6}, {{19, 10}, 4}, {{19, 19}, 13}, {{19, 40}, 3}, {{19, 50}, 3}}};
constexpr Position NoteAt = {21, 14};
constexpr std::string_view NumberCharacters = "1234567890?Aa";

const FieldPlace& PlaceOf(FormField field) { return FieldPlaces[static_cast<int>(field)]; }

void DrawFormFrame(Ui& ui, std::string_view title) {
  DrawBox(ui, {.Top = 11, .Bottom = 22, .Left = 5, .Width = 51}, ColWhite, Raised);
  DrawBox(ui, {.Top = 12, .Bottom = 20, .Left = 7, .Width = 9}, ColWhite, SunkenNoShadow);
  DrawBox(ui, {.Top = 12, .Bottom = 20, .Left = 33, .Width = 21}, ColWhite, SunkenNoShadow);
  PrintKeyCap(ui, 13, 37, "[ F3 ]");
  PrintKeyCap(ui, 13, 47, "[ F4 ]");
  SetColour(ui, ColGray, ColWhite);
  PrintColumn(ui, 10, {{13, "DATE"}, {17, "TIME"}});
  PrintAt(ui, 17, 19, "CALL");
  PrintAt(ui, 17, 38, "SENT");
  PrintAt(ui, 17, 48, "RCVD");
  PrintAt(ui, 21, 9, "NOTE");
  DrawBox(ui, {.Top = 14, .Bottom = 14, .Left = 18, .Width = 11}, ColRed, Sunken);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintAt(ui, 14, 18, title);
}

void DrawQsoForm(Ui& ui, QsoForm& form, FormCursor cursor) {
  const Position edited = PlaceOf(cursor.Field).At;
  DrawEditedField(ui, edited, FieldText(form, cursor.Field));
  PrintAt(ui, 15, 37, Fit(form.Band, 7));
  PrintAt(ui, 15, 49, Fit(form.Mode, 5));
  PrintAt(ui, NoteAt.Row, NoteAt.Column, form.Note);
  for (const FormField field : FormFields) {
    const auto [at, width] = PlaceOf(field);
    if (field != cursor.Field) PrintAt(ui, at.Row, at.Column, Fit(FieldText(form, field), width));
  }
  ShowCursor(ui, edited.Row, edited.Column + cursor.Offset);
}

// Esc leaves a stored QSO as it is, and gives a new one the entry at which the list opened.
void ChooseBand(Ui& ui, ManagerState& state, FormPurpose purpose, QsoForm& form) {
  const SavedScreen saved(ui);
  const std::optional<int> band = PickBand(ui, state.Bands, state.CurrentBand);
  // Kept on purpose: see the manual's list of deliberate behaviour.
  if (!band && purpose == FormPurpose::Edit) return;
  state.CurrentBand = band.value_or(state.CurrentBand);
  form.Band = BandName(state.Bands, state.CurrentBand);
}

void ChooseMode(Ui& ui, ManagerState& state, FormPurpose purpose, QsoForm& form) {
  const SavedScreen saved(ui);
  const std::optional<int> mode = PickMode(ui, state.CurrentMode);
  // Kept on purpose: see the manual's list of deliberate behaviour.
  if (!mode && purpose == FormPurpose::Edit) return;
  state.CurrentMode = mode.value_or(state.CurrentMode);
  form.Mode = ModeNames[state.CurrentMode];
  SetDefaultRst(form);
}

void EditNoteField(Ui& ui, QsoForm& form) {
  if (!HasStorableCall(form)) return;
  const SavedScreen saved(ui);
  SetColour(ui, ColBlack, ColWhite);
  form.Note = EditLine(ui, NoteAt, Fit(form.Note, NoteText::Width), ManagerEditor).value_or(form.Note);
}

void WipeCall(QsoForm& form, FormCursor& cursor) {
  if (cursor.Field != FormField::Call) return;
  form.Call = Blanks(CallText::Width);
  cursor.Offset = 0;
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
    case Key::F3: ChooseBand(ui, state, purpose, form); break;
    case Key::F4: ChooseMode(ui, state, purpose, form); break;
    case Key::F8:
    case Key::Down: EditNoteField(ui, form); break;
    case Key::CtrlC: WipeCall(form, cursor); break;
    default: return EditAtCursor(ui, form, cursor, key);
  }
  return FormMove::Stay;
}

// Filling a field moves on to the next. The cursor may rest behind a call that was full already, for only in
// the call field does Enter store.
void TakeKey(Ui& ui, ManagerState& state, FormPurpose purpose, QsoForm& form, FormCursor& cursor, Key key) {
  const bool wasInside = !IsBehindField(form, cursor);
  FormMove move = ApplyKey(ui, state, purpose, form, cursor, key);
  if (wasInside && IsBehindField(form, cursor)) move = FormMove::NextField;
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
