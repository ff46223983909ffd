// The QSL window and the QSL menu, with this program's texts and labels. The caller restores the screen.
#pragma once

#include "qslmanager/state.h"
#include "shared/ui/ui.h"

namespace kotra::qslmanager {

// For the QSO under the cursor. True after an action that lets the QSL chain go on.
bool OpenQslWindow(Ui& ui, ManagerState& state);

void QslServiceMenu(Ui& ui, ManagerState& state);

}  // namespace kotra::qslmanager
