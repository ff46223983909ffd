// The key loop in which a QSO is typed and stored.
#pragma once

#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// The Log Writing screen. What is typed but not stored stays in `state.Form`. The caller restores the screen.
void LogWriting(Ui& ui, LoggerState& state);

// These open the form over the present screen, until the QSO is stored or given up.
void EditStoredQso(Ui& ui, LoggerState& state, int recordNo, bool isLast);
void InsertQsoBefore(Ui& ui, LoggerState& state, int recordNo);

}  // namespace kotra::logger
