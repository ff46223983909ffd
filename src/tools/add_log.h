// The tool that appends another log of the suite to the open one, with a check for dupes if wanted.
#pragma once

#include "shared/ui/ui.h"
#include "tools/state.h"

namespace kotra::tools {

void AddKotLog(Ui& ui, ToolsState& state);

}  // namespace kotra::tools
