// The tools that change QSL codes throughout the open log.
#pragma once

#include "shared/ui/ui.h"
#include "tools/state.h"

namespace kotra::tools {

void ChangeAllQslFlags(Ui& ui, ToolsState& state);
// Replaces one code by another.
void ChangeSourceQslFlag(Ui& ui, ToolsState& state);
// Switches the flag off in every QSO that repeats an earlier one.
void FlagDupesInLog(Ui& ui, ToolsState& state);

}  // namespace kotra::tools
