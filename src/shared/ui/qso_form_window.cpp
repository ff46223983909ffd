/*
 * Draws a QSO form at the places given by a QsoFormShape and changes it through the band and mode
 * lists. The lists run under a SavedScreen, which removes their windows again on return. They
 * alter only the form and the remembered index, so the caller has to draw the fields again to show
 * a new choice.
 */
#include "shared/ui/qso_form_window.h"

#include "shared/ui/pick_lists.h"

namespace kotra {
namespace {

const FieldPlace& FieldPlaceOf(const QsoFormShape& shape, FormField field) {
  return shape.Fields[static_cast<int>(field)];
}

void PrintField(Ui& ui, const FieldPlace& place, std::string_view text) {
  PrintAt(ui, place.At.Row, place.At.Column, Fit(text, place.Width));
}

}  // namespace

Position PlaceOf(const QsoFormShape& shape, FormField field) { return FieldPlaceOf(shape, field).At; }

void DrawQsoFormFrame(Ui& ui, const QsoFormShape& shape) {
  DrawBox(ui, shape.Frame, ColWhite, Raised);
  DrawBox(ui, shape.DateBox, ColWhite, SunkenNoShadow);
  DrawBox(ui, shape.BandBox, ColWhite, SunkenNoShadow);
  PrintKeyCap(ui, shape.BandKey.Row, shape.BandKey.Column, "[ F3 ]");
  PrintKeyCap(ui, shape.BandKey.Row, shape.BandKey.Column + 10, "[ F4 ]");
  SetColour(ui, ColGray, ColWhite);
  for (const auto& [at, text] : shape.Labels) PrintAt(ui, at.Row, at.Column, text);
}

void DrawFormFields(Ui& ui, const QsoFormShape& shape, const QsoForm& form, FormField edited) {
  SetColour(ui, ColBlack, ColWhite);
  PrintField(ui, shape.Band, form.Band);
  PrintField(ui, shape.Mode, form.Mode);
  for (const FormField field : FormFields) {
    // The edited field is skipped because its text and cursor are drawn elsewhere.
    if (field != edited) PrintField(ui, FieldPlaceOf(shape, field), FieldText(form, field));
  }
}

void ChooseBand(Ui& ui, const BandTable& bands, int& currentBand, QsoForm& form, ListEsc esc) {
  const SavedScreen saved(ui);
  const std::optional<int> band = PickBand(ui, bands, currentBand);
  // Only TakesOpenEntry goes on after Esc; ResetsReports has no effect on a band and acts like
  // KeepsForm.
  if (!band && esc != ListEsc::TakesOpenEntry) return;
  // Pick drops the highlight on Esc, so the fallback is the entry at which the list opened: opened
  // at 3, moved to 5 and left with Esc, it yields 3.
  currentBand = band.value_or(currentBand);
  form.Band = BandName(bands, currentBand);
}

void ChooseMode(Ui& ui, int& currentMode, QsoForm& form, ListEsc esc) {
  const SavedScreen saved(ui);
  const std::optional<int> mode = PickMode(ui, currentMode);
  if (!mode && esc == ListEsc::KeepsForm) return;
  // Esc with ResetsReports passes over this block, so the mode stays and just the reports are set
  // anew below.
  if (mode || esc == ListEsc::TakesOpenEntry) {
    currentMode = mode.value_or(currentMode);
    form.Mode = ModeNames[currentMode];
  }
  SetDefaultRst(form);
}

void WipeCall(QsoForm& form, FormCursor& cursor) {
  // An empty call is a full width of blanks, not a string of length 0.
  form.Call = Blanks(CallText::Width);
  cursor = {};
}

bool FillsField(const QsoFormShape& shape, const QsoForm& form, bool wasInside, FormCursor cursor) {
  // Both conditions are needed: a cursor that already stood behind the field has not just filled
  // it. A full call then moves on only if the shape asks for it.
  if (!wasInside || !IsBehindField(form, cursor)) return false;
  return shape.FullCallMovesOn || cursor.Field != FormField::Call;
}

}  // namespace kotra
