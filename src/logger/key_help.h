// The help window of the entry form and the log pages.
#pragma once

#include "shared/ui/ui.h"

namespace kotra::logger {

// Waits for a key, and then puts the screen back.
void ShowLogKeyHelp(Ui& ui);

}  // namespace kotra::logger
