// The menu of the 21 tools, lettered A to U.
#pragma once

#include "shared/ui/ui.h"
#include "tools/state.h"

namespace kotra::tools {

// Reads one key, runs its tool if it has one, and puts the screen back.
void ServiceWindow(Ui& ui, ToolsState& state);

}  // namespace kotra::tools
