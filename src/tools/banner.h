// The block letters TOOLS behind the main menu.
#pragma once

#include "shared/ui/ui.h"

namespace kotra::tools {

void DrawBanner(Ui& ui);

}  // namespace kotra::tools
