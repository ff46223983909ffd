// The list of all QSOs with one call, and its printout.
#pragma once

#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// Gives the key that closed the list; C asks for the note to be copied. The caller restores the screen.
Key ShowCallHistory(Ui& ui, const LoggerState& state, std::string_view call);

}  // namespace kotra::logger
