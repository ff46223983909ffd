// Editing, inserting and deleting one QSO, from the question to the changed log. The caller restores the
// screen.
#pragma once

#include "qslmanager/state.h"
#include "shared/ui/ui.h"

namespace kotra::qslmanager {

// A QSO whose call is changed moves to its place in the order.
void EditQso(Ui& ui, ManagerState& state, int recordNo);
// The new QSO gets this record number, whatever its call is.
void InsertQso(Ui& ui, ManagerState& state, int recordNo);
void DeleteQso(Ui& ui, LogFile& log, int recordNo);

}  // namespace kotra::qslmanager
