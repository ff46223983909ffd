// One run of the entry form: on the next new QSO, or nested on a stored one.
#pragma once

#include "shared/ui/form_cursor.h"

namespace kotra::logger {

struct Entry {
  QsoForm& Form;
  bool Nested = false;  // a stored QSO is edited, or one is inserted; the form lies over some other screen
  FormCursor Cursor;
  bool RedrawForm = false;  // the next pass paints only the form, and so leaves what stands in the panel
};

inline bool HasCallOrNote(const QsoForm& form) { return !IsBlank(form.Call) || !IsBlank(form.Note); }

}  // namespace kotra::logger
