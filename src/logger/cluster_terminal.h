// The terminal for a DX cluster on the serial port.
//
// Esc closes the link. Alt-F1 leaves it open and watched: the terminal then pops up as soon as text arrives.
#pragma once

#include "logger/state.h"
#include "shared/ui/ui.h"

namespace kotra::logger {

// Does nothing when the settings name no port. Puts the screen back.
void RunTerminal(Ui& ui, LoggerState& state);

// For a key wait that the watched link has woken.
void PollTerminal(Ui& ui, LoggerState& state);

}  // namespace kotra::logger
