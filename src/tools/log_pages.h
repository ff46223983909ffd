// The log browser, from which F1 opens the service window. It only reads the log.
#pragma once

#include "shared/ui/ui.h"
#include "tools/state.h"

namespace kotra::tools {

// Returns on Esc. The caller restores the screen.
void LogPages(Ui& ui, ToolsState& state);

}  // namespace kotra::tools
