// Choosing the log, and getting its call index from the index file or from the log itself.
#pragma once

#include "domstat/state.h"
#include "shared/ui/ui.h"

namespace kotra::domstat {

// The last line of the waiting window, which stays on the screen until the lists are ready.
constexpr Position ActivityPlace = {17, 51};

// False when the operator cancels, or the log has nothing to list.
bool OpenLog(Ui& ui, DomStatState& state);

}  // namespace kotra::domstat
