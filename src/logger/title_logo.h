// The name of the program, stepping down across the main screen.
#pragma once

#include "shared/ui/ui.h"

namespace kotra::logger {

void DrawTitleLogo(Ui& ui);

}  // namespace kotra::logger
