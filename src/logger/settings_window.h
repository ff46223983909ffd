// The "ID Window", in which the settings are edited.
#pragma once

#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// F1 saves the settings and loads them anew. The caller restores the screen.
void EditSettings(Ui& ui, LoggerState& state);

}  // namespace kotra::logger
