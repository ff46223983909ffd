// Storing, inserting and deleting QSOs.
//
// The log is changed first and the index only after that has succeeded, so a failure leaves the two in step.
#pragma once

#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// Appends the form, or writes it where the innermost of `state.OpenForms` says, and marks its country as
// worked. False when the log is full; the window that says so stays on the screen.
bool StoreQso(Ui& ui, LoggerState& state, const QsoForm& form);

// Asks first.
void DeleteQso(Ui& ui, LoggerState& state, int recordNo);

void LoadRecentCalls(LoggerState& state);

}  // namespace kotra::logger
