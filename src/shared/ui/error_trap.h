// The error trap: tells the operator of a failure, then lets the program go on or ends it, as its table says.
#pragma once

#include <functional>

#include "shared/ui/ui.h"

namespace kotra {

// Shows the message for its time. Returns when the program may go on, and else throws FatalError.
void ErrorTrap(Ui& ui, const Error& error);

// Runs one action of the operator. A failure abandons it, goes through the trap and gives false.
bool Attempt(Ui& ui, const std::function<void()>& action);

// Runs a whole program. A failure that gets this far ends it, even one that the table would resume after.
void RunTrapped(Ui& ui, const std::function<void()>& program);

}  // namespace kotra
