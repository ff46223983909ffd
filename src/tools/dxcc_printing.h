// The DXCC printing service: the choice of a printout, and what the operator sees while it runs.
#pragma once

#include "shared/ui/ui.h"
#include "tools/state.h"

namespace kotra::tools {

void PrintDxccStatistic(Ui& ui, ToolsState& state);

}  // namespace kotra::tools
