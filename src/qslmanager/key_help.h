// The help window of the log pages.
#pragma once

#include "shared/ui/ui.h"

namespace kotra::qslmanager {

// Waits for a key. The caller restores the screen.
void ShowManagerKeyHelp(Ui& ui);

}  // namespace kotra::qslmanager
