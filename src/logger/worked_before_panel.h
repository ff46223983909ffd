// The panel beside the form, which lists the logged calls that begin like the typed one.
#pragma once

#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// When exactly this call is in the log, beeps and waits for one key, which may copy an earlier note into the
// form.
void ShowWorkedBefore(Ui& ui, LoggerState& state, const std::string& call);

}  // namespace kotra::logger
