// The window of a QSO form as the log program and the QSL manager share it: its frame and fields, the band
// and mode lists, wiping the call and moving on from a full field. Each program gives its places as a
// QsoFormShape.
#pragma once

#include <array>
#include <string_view>

#include "shared/log/bands.h"
#include "shared/ui/box.h"
#include "shared/ui/form_cursor.h"

namespace kotra {

struct FieldPlace {
  Position At;
  int Width = 0;  // when it is not being edited
};

struct FormLabel {
  Position At;
  std::string_view Text;
};

struct QsoFormShape {
  Box Frame;
  Box DateBox;       // around date and time
  Box BandBox;       // around band, mode and the reports
  Position BandKey;  // the key cap of F3; that of F4 stands ten columns on
  std::array<FormLabel, 6> Labels;
  std::array<FieldPlace, FormFields.size()> Fields;  // in the order of FormField
  FieldPlace Band;
  FieldPlace Mode;
  Position Note;
  bool FullCallMovesOn = false;
};

// What Esc in the band or the mode list does to the form.
enum class ListEsc {
  KeepsForm,
  ResetsReports,   // in the mode list only: the reports go back to those of the form's mode
  TakesOpenEntry,  // as if the entry at which the list opened had been picked
};

Position PlaceOf(const QsoFormShape& shape, FormField field);

// The white frame with its labels and key caps.
void DrawQsoFormFrame(Ui& ui, const QsoFormShape& shape);
// The band, the mode and all typed fields but `edited`, in black on white. The note is the caller's.
void DrawFormFields(Ui& ui, const QsoFormShape& shape, const QsoForm& form, FormField edited);

// A pick sets the form's band, or its mode and reports, and becomes where the list opens next.
void ChooseBand(Ui& ui, const BandTable& bands, int& currentBand, QsoForm& form, ListEsc esc);
void ChooseMode(Ui& ui, int& currentMode, QsoForm& form, ListEsc esc);

// Empties the call and puts the cursor at its start. The reports are the caller's.
void WipeCall(QsoForm& form, FormCursor& cursor);

// Whether the key that left the cursor behind its field has filled that field, so that the cursor moves on to
// the next. `wasInside` says where the cursor stood before the key: a call that was full when the form opened
// keeps the cursor behind it.
bool FillsField(const QsoFormShape& shape, const QsoForm& form, bool wasInside, FormCursor cursor);

}  // namespace kotra
