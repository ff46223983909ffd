// Choosing a log, and opening it with its call index.
#pragma once

#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// The log named on the command line, or else at the prompt. A log that is open stays so until another has
// been opened. The caller restores the screen.
void OpenLog(Ui& ui, LoggerState& state);

}  // namespace kotra::logger
