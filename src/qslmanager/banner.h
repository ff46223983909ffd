// The block letters beside the main menu.
#pragma once

#include "shared/ui/ui.h"

namespace kotra::qslmanager {

void DrawBanner(Ui& ui);

}  // namespace kotra::qslmanager
